#pragma once

#include <array>
#include <string>

#include "outgame/views/dungeon_views.h"
#include "screens/modes/dungeon/dungeon_links.h"
#include "screens/modes/dungeon/dungeon_stage_rules.h"

namespace lumenfort::engine::ui {
class Button;
class Image;
class Label;
class Layout;
class Toggle;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

class ListItemDungeonMonster;
class ListItemDungeonReward;

// One floor before the battle: its enemies over the three waves, its rewards, the stars already won and
// the feathers a run costs. The start button forms the team for it; a floor cleared with three stars can
// instead be swept several runs at once with skip tickets. Running reward events show as badges, and
// otherwise the reward booster can be switched on for the next run.
class UIPopupDungeonInfo : public DungeonInfoView {
 public:
  DungeonLinks links;
  int dungeonIndex = 1;
  int floorIndex = 1;
  bool isHard = false;
  bool isSpecial = false;
  int usedSkipTicketCount = 1;

  void Bind(const engine::ui::Layout& layout);

  // Refuses: the screen needs its floor.
  void Open() override;
  void OpenWithValues(int dungeonIndex, int floorIndex, bool isHard, bool isSpecial) override;
  void Refresh() override;

  void OnUseSkipTicketPlusClicked();
  void OnUseSkipTicketMinusClicked();
  void OnSkipButtonClicked();
  void OnStartButtonClicked();
  void OnRewardBoosterUseToggle(bool isOn);
  void OnHotTimeEventBadgeClicked(const std::string& eventId);
  bool IsOnHotTimeEvent(std::string_view eventId) const;

  StageButtons Buttons() const;
  const std::array<engine::Handle<ListItemDungeonMonster>, 6>& Monsters() const { return monsterInfoList_; }
  const std::array<engine::Handle<ListItemDungeonReward>, kStageRewardCells>& Rewards() const {
    return rewardInfoList_;
  }

 private:
  double Now() const;

  engine::Handle<engine::ui::Label> dungeonName_;
  std::array<engine::Handle<engine::Node>, 3> clearStarList_;
  engine::Handle<engine::Node> hotTimeEventInfo_;
  engine::Handle<engine::Node> expHotTimeBadge_;
  engine::Handle<engine::Node> goldHotTimeBadge_;
  engine::Handle<engine::Node> itemHotTimeBadge_;
  engine::Handle<engine::Node> rewardBoosterTicketInfo_;
  engine::Handle<engine::ui::Label> rewardBoosterTicketCount_;
  engine::Handle<engine::ui::Toggle> rewardBoosterUseToggle_;
  std::array<engine::Handle<ListItemDungeonMonster>, 6> monsterInfoList_;
  std::array<engine::Handle<ListItemDungeonReward>, kStageRewardCells> rewardInfoList_;
  engine::Handle<engine::Node> starIconList_;
  engine::Handle<engine::ui::Label> skipTicketUseCount_;
  engine::Handle<engine::ui::Label> skipTicketCount_;
  engine::Handle<engine::ui::Button> useSkipMinusButton_;
  engine::Handle<engine::ui::Button> useSkipPlusButton_;
  engine::Handle<engine::ui::Button> skipButton_;
  engine::Handle<engine::ui::Button> startButton_;
  engine::Handle<engine::ui::Label> featherInfo_;
  engine::Handle<engine::Node> leftTryCount_;
  engine::Handle<engine::ui::Label> leftTryCountText_;
  // The way to the shop's ticket tab, shown while the player has no skip ticket left.
  engine::Handle<engine::Node> skipTicketShopButton_;
};

}  // namespace lumenfort
