#pragma once

#include "engine/time/routine.h"
#include "outgame/views/dungeon_views.h"
#include "screens/modes/dungeon/ui_popup_dungeon_result_links.h"

namespace lumenfort::engine::ui {
class Label;
class Layout;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

// The congratulation on a new account level: the level before and the level now, and the feathers the
// higher maximum brought. The old level shows first, the new one bursts in beside it with a fanfare, and
// the feathers follow.
class UIPopupLevelUpReward : public LevelUpRewardView {
 public:
  static constexpr float kStepSeconds = 0.35f;

  DungeonResultLinks links;

  void Bind(const engine::ui::Layout& layout);

  // Refuses: the popup needs the feathers it gives.
  void Open() override;
  void OpenWithValues(int chargedFeatherCount) override;
  void OnPopupCloseCompleted() override;

  std::string PreviousLevelText() const;
  std::string CurrentLevelText() const;
  std::string RewardText() const;

 private:
  engine::Routine Stage();

  engine::RoutineHandle staging_;
  engine::Handle<engine::ui::Label> previousLevelText_;
  engine::Handle<engine::ui::Label> currentLevelText_;
  engine::Handle<engine::ui::Label> rewardText_;
  // The title, at its own place under the popup.
  engine::Handle<engine::ui::Label> levelUpText_;
  engine::Handle<engine::Node> newLevel_;
  engine::Handle<engine::Node> arrow_;
  engine::Handle<engine::Node> reward_;
  engine::Handle<engine::Node> glow_;
};

}  // namespace lumenfort
