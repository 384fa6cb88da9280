#pragma once

#include <string>
#include <vector>

#include "core/ui/ui_popup.h"
#include "screens/modes/adventure/adventure_links.h"

namespace lumenfort::engine::ui {
class Button;
class Image;
class Label;
class Layout;
class ScrollView;
class Slider;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

// One character of the mastery list: its portrait, how far it is toward mastery, and the gem reward once
// it gets there. A character already rewarded lies under the mastered cover.
class ListItemCharacterMaster : public engine::Component {
 public:
  AdventureLinks links;
  std::string characterId;

  void Bind(const engine::ui::Layout& layout);
  void UpdateEntity(const std::string& characterId, int level, int rank, bool isOwned, bool isMastered);
  void OnCharaterButtonClicked();
  void OnRequestRewardButtonClicked();

  std::string ExpText() const;
  bool CanRequestReward() const;
  bool IsMastered() const;

 private:
  engine::Handle<engine::ui::Image> backgroundImage_;
  engine::Handle<engine::ui::Image> thumbnailImage_;
  engine::Handle<engine::ui::Label> expText_;
  engine::Handle<engine::ui::Slider> expSlider_;
  engine::Handle<engine::Node> requestRewardButton_;
  engine::Handle<engine::Node> disableRequestRewardButton_;
  engine::Handle<engine::Node> masterPanel_;
};

// The adventure group: the player's collection rank with its picture, the experience to the next rank and
// the buff it gives every team, and the list of characters toward mastery.
class UIPopupAdventureGroup : public UIPopup {
 public:
  AdventureLinks links;

  void Bind(const engine::ui::Layout& layout);
  void Open() override;
  void OnOpen() override;
  bool Close() override;
  void Refresh() override;

  void OnAdventureGroupInfoButtonClicked();
  void OnAdventureGroupRankUpButtonClicked();

  const std::vector<engine::Handle<ListItemCharacterMaster>>& Rows() const { return rows_; }
  std::string RankValueText() const;
  std::string ExpText() const;
  std::string RankPicture() const;
  bool CanRankUp() const;
  bool ShowsArrows() const;

 private:
  engine::Handle<engine::ui::Image> rankBackground_;
  engine::Handle<engine::ui::Label> rankValueText_;
  engine::Handle<engine::ui::Label> expText_;
  engine::Handle<engine::ui::Slider> expSlider_;
  engine::Handle<engine::ui::Button> rankUpButton_;
  engine::Handle<engine::ui::Label> buffValueText_;
  std::vector<engine::Handle<engine::Node>> buffArrowIconList_;
  engine::Handle<engine::Node> listParent_;
  engine::Handle<engine::Node> rowTemplate_;
  engine::Handle<engine::ui::ScrollView> characterMasterRect_;
  std::vector<engine::Handle<ListItemCharacterMaster>> rows_;
};

}  // namespace lumenfort
