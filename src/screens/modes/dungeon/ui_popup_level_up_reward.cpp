/*
 * Presents a new level as a short staged animation. OpenWithValues fills the texts from the cache
 * and the passed count, then starts Stage, which reveals the arrow, the new level and the reward
 * in turn and goes on turning the glow. That routine has no end of its own, so staging_ keeps hold
 * of it and it is stopped on reopening and once the popup has closed.
 */
#include "screens/modes/dungeon/ui_popup_level_up_reward.h"

#include "base/format.h"
#include "base/log.h"
#include "engine/animation/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "rules/models/user_model.h"
#include "screens/home/button_labels.h"
#include "screens/modes/dungeon/dungeon_texts.h"

namespace lumenfort {

namespace {

constexpr std::string_view kTitlePath = "Inner Background/Level Up Text";
constexpr std::string_view kFanfareClip = "Audio/Reward/rank_up";
constexpr float kGlowDegreesPerSecond = 24;

// The start scale is set at once and the tween leads back to full size. The easing overshoots its
// target, so a node starting at 2.2 dips slightly below 1 before it settles.
void Pop(engine::Node& node, float from, float seconds) {
  node.SetLocalScale({from, from, 1});
  engine::ScaleTo(node, {1, 1, 1}, {.seconds = seconds, .ease = engine::Ease::kOutBack});
}

}  // namespace

void UIPopupLevelUpReward::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  previousLevelText_ = layout.Get<engine::ui::Label>("Inner Background/Levels/Previous/Level");
  currentLevelText_ = layout.Get<engine::ui::Label>("Inner Background/Levels/Current/Level");
  rewardText_ = layout.Get<engine::ui::Label>("Inner Background/Reward/Text");
  newLevel_ = &layout.Find("Inner Background/Levels/Current");
  arrow_ = &layout.Find("Inner Background/Levels/Arrow");
  reward_ = &layout.Find("Inner Background/Reward");
  glow_ = &layout.Find("Inner Background/Levels/Current/Glow");
  levelUpText_ = layout.Get<engine::ui::Label>(std::string(kTitlePath));
  layout.Get<engine::ui::Button>("Confirm Button").onClick.AddListener([this] { Close(); });
}

void UIPopupLevelUpReward::Open() {
  Log::Warning("UIPopupLevelUpReward shouldn't be open without parameters");
}

void UIPopupLevelUpReward::OpenWithValues(int chargedFeatherCount) {
  UIPopup::Open();
  const DungeonCache cache = links.cache ? links.cache() : DungeonCache{};
  // The previous level is simply one less: level 12 shows 11 and 12. Without a cache or user the
  // level counts as 1, giving 0 and 1.
  const int level = cache.user ? cache.user->Level : 1;
  previousLevelText_->text = std::to_string(level - 1);
  currentLevelText_->text = std::to_string(level);
  rewardText_->text = Format(UiText("desc_level_up_reward"), chargedFeatherCount);
  levelUpText_->text = VantoricText("level_up");
  // Reopening must end the earlier run first, or two routines would scale the same nodes and turn
  // the glow twice as fast.
  StopRoutine(staging_);
  staging_ = StartRoutine(Stage());
}

void UIPopupLevelUpReward::OnPopupCloseCompleted() {
  StopRoutine(staging_);
}

std::string UIPopupLevelUpReward::PreviousLevelText() const {
  return previousLevelText_->text;
}
std::string UIPopupLevelUpReward::CurrentLevelText() const {
  return currentLevelText_->text;
}
std::string UIPopupLevelUpReward::RewardText() const {
  return rewardText_->text;
}

// The old level, the arrow, the new level with its fanfare and its glow turning behind it, the feathers.
engine::Routine UIPopupLevelUpReward::Stage() {
  // Everything still to come is shrunk to nothing before the first wait, so it cannot show ahead
  // of its turn.
  for (const auto& node : {arrow_, newLevel_, reward_}) node->SetLocalScale({0, 0, 1});
  // With steps of 0.35 seconds the arrow starts at 0.175, the new level at 0.525 and the reward at
  // 0.875. The new level's pop lasts 0.49, so it is still settling when the reward appears.
  co_await engine::Seconds(kStepSeconds * 0.5f);
  Pop(*arrow_, 0, kStepSeconds);
  co_await engine::Seconds(kStepSeconds);
  if (links.menu) links.menu->PlayClip(kFanfareClip);
  Pop(*newLevel_, 2.2f, kStepSeconds * 1.4f);
  co_await engine::Seconds(kStepSeconds);
  Pop(*reward_, 0, kStepSeconds);
  for (;;) {
    co_await engine::NextFrame();
    // Scaling by the frame's time keeps the speed independent of the frame rate: at 60 frames a
    // second each adds 0.4.
    if (glow_)
      glow_->SetLocalRotation(glow_->LocalRotation() + kGlowDegreesPerSecond * GetWorld().Time().delta);
  }
}

}  // namespace lumenfort
