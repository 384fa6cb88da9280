#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/time/routine.h"
#include "outgame/views/dungeon_views.h"
#include "screens/modes/dungeon/ui_popup_dungeon_result_links.h"

namespace lumenfort::engine::ui {
class Image;
class Label;
class Layout;
class Slider;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

class ListItemResultCharacter;

// The moment a dungeon battle ends: the banner of the win or the loss, the player's level with the
// experience the battle gave, and each hero of the team with their level and experience. The banner lands
// first, then the player's bar fills while the experience counts up, then the heroes step in one by one.
// Closing it after a win leads to the rewards, after a loss back to the map. With the automatic retry on a
// normal floor it closes itself.
class UIPopupDungeonResult : public DungeonResultView {
 public:
  static constexpr float kAutoCloseSeconds = 1.5f;
  static constexpr float kBannerSeconds = 0.45f;
  static constexpr float kCountSeconds = 0.8f;
  static constexpr float kCharacterStepSeconds = 0.15f;

  DungeonResultLinks links;

  void Bind(const engine::ui::Layout& layout);

  // Refuses: the popup shows a battle that was fought.
  void Open() override;
  void OpenWithValues(const DungeonOutcome& outcome) override;
  void Refresh() override;
  bool Close() override;

  const DungeonOutcome& Outcome() const { return outcome_; }
  const std::vector<engine::Handle<ListItemResultCharacter>>& Rows() const { return rows_; }

 private:
  engine::Routine AutoRetryCoroutine();
  engine::Routine Stage();

  DungeonOutcome outcome_;
  engine::RoutineHandle autoRetry_;
  engine::RoutineHandle staging_;
  engine::Handle<engine::Node> characterListParentTransform_;
  engine::Handle<engine::Node> listItemCharacterTemplate_;
  engine::Handle<engine::Node> banner_;
  engine::Handle<engine::Node> winBanner_;
  engine::Handle<engine::Node> loseBanner_;
  engine::Handle<engine::Node> player_;
  engine::Handle<engine::ui::Image> glow_;
  engine::Handle<engine::ui::Label> resultText_;
  engine::Handle<engine::ui::Label> userLevelText_;
  engine::Handle<engine::ui::Label> addedExpText_;
  engine::Handle<engine::ui::Label> userExpInfoText_;
  engine::Handle<engine::ui::Slider> expSlider_;
  float expFill_ = 0;
  int addedExp_ = 0;
  std::vector<engine::Handle<ListItemResultCharacter>> rows_;
};

}  // namespace lumenfort
