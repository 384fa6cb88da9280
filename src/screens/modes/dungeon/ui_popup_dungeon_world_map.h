#pragma once

#include <array>
#include <vector>

#include "engine/render/color.h"
#include "outgame/views/dungeon_views.h"
#include "screens/modes/dungeon/dungeon_links.h"

namespace lumenfort::engine::ui {
class Button;
class Image;
class Label;
class Layout;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

// One floor of the map: its name, the stars it was cleared with, a lock while it is closed and, on hard
// floors, the entries left today. A tap opens the floor's stage screen.
class ListItemDungeonFloor : public engine::Component {
 public:
  DungeonLinks links;
  int dungeonIndex = 0;
  int floorIndex = 0;
  bool isHard = false;
  bool isSpecial = false;

  void Bind(const engine::ui::Layout& layout);
  void UpdateEntity(bool isSpecial, bool isHard, int dungeonIndex, int floorIndex, int clearStar,
                    bool isLocked);
  void OnStageItemClicked();

  std::string FloorName() const;
  std::string DailyLimitText() const;
  bool IsLocked() const;
  int ShownStars() const;

 private:
  engine::Handle<engine::ui::Label> floorName_;
  engine::Handle<engine::ui::Image> clearMark_;
  std::array<engine::Handle<engine::Node>, 4> clearStarList_;
  engine::Handle<engine::Node> lockPanel_;
  engine::Handle<engine::Node> stars_;  // the rows of stars, whose place a closed floor's lock takes
  engine::Handle<engine::ui::Label> dailyLimitText_;
};

// The floors of one dungeon in one of three kinds: fifteen normal floors, three hard ones, or the seven
// floors of a special dungeon. Mode buttons switch between the kinds, paging buttons between the numbered
// dungeons; the hard and special buttons wait for the controller to load that mode's daily limits.
class UIPopupDungeonWorldMap : public DungeonMapView {
 public:
  DungeonLinks links;
  int dungeonIndex = 1;
  bool isHard = false;
  bool isSpecial = false;

  void Bind(const engine::ui::Layout& layout);

  // Refuses: the map needs its dungeon.
  void Open() override;
  void OpenWithValues(int dungeonIndex, bool isHard, bool isSpecial) override;
  bool Close() override;
  void Refresh() override;

  void OnPreStageButtonClicked();
  void OnNextStageButtonClicked();
  void OnNormalButtonClicked();
  void OnHardButtonClicked();
  void OnSpecialButtonClicked(int index);

  const std::vector<engine::Handle<ListItemDungeonFloor>>& Rows() const { return rows_; }

 private:
  engine::Handle<engine::ui::Image> backgroundImage_;
  engine::Handle<engine::ui::Label> dungeonName_;
  engine::Handle<engine::Node> stageListParent_;
  engine::Handle<engine::Node> rowTemplate_;
  engine::Handle<engine::Node> preStageButton_;
  engine::Handle<engine::Node> nextStageButton_;
  engine::Handle<engine::Node> hardLockPanel_;
  engine::Handle<engine::Node> specialLibraryLockPanel_;
  engine::Handle<engine::Node> specialBanditsLockPanel_;
  engine::Handle<engine::ui::Label> resetInfoText_;
  engine::Handle<engine::Node> resetPlate_;
  std::vector<engine::Color> tintsForMode_;
  std::vector<engine::Handle<ListItemDungeonFloor>> rows_;
};

}  // namespace lumenfort
