/*
 * Turns the player's speed, automatic-skill and back presses into calls on the battle's host;
 * without a host they change nothing. Buttons act at once, while the back key only raises a flag
 * that the next fixed step consumes, and both ways out meet in Back. The give-up question stops
 * the world's time directly, so an answer that does not give up must put the speed back through
 * the host.
 */
#include "battle/hud/battle_controls.h"

#include "base/format.h"
#include "battle/hud/battle_hud_host.h"
#include "battle/hud/hud_rules.h"
#include "core/ui/popup_stack.h"
#include "core/ui/shell_services.h"
#include "core/ui/ui_manager.h"
#include "core/ui/ui_popup.h"
#include "engine/device/preferences.h"
#include "engine/scene/handle.h"
#include "engine/scene/world.h"
#include "rules/battle/battle_model.h"

namespace lumenfort {

namespace {

constexpr std::string_view kAutoSkillKey = "auto_skill";
constexpr std::string_view kGiveUpQuestion = "message_give_up";
constexpr std::string_view kDoubleSpeedRestriction = "message_2x_battle_speed_restriction";

}  // namespace

int BattleControls::StartSpeed() {
  if (!host_) return hud::kSpeedNormal;
  const int stored = host_->GetBattleSpeed();
  // An unchanged speed passes true for skipSaveValue and is only applied; a changed one passes
  // false, so it replaces the stored choice.
  const int speed =
      hud::ShownSpeed(stored, hud::AllowsDoubleSpeed(host_->SummonLevel(), host_->DailyThirty()));
  // A double speed that is no longer allowed falls back for good, without a word.
  host_->AdjustBattleSpeed(speed, speed == stored);
  return speed;
}

bool BattleControls::StartAuto() {
  if (!host_) return false;
  const engine::Preferences* preferences = ShellPreferences();
  // An auto-only battle wins over the preference and leaves it unwritten; a missing key counts as
  // off.
  const bool isOn = hud::IsAutoOnly(host_->BattleData()) || (preferences && preferences->Has(kAutoSkillKey) &&
                                                             preferences->GetInt(kAutoSkillKey) == 1);
  host_->OnAutoSkill(isOn);
  return isOn;
}

int BattleControls::OnSpeedButtonClicked(int speed) {
  if (!host_) return hud::kSpeedNormal;
  if (IsIgnored()) return host_->GetBattleSpeed();
  if (speed == hud::kSpeedDouble && !hud::AllowsDoubleSpeed(host_->SummonLevel(), host_->DailyThirty())) {
    host_->ShowToast(
        Format(ShellText(LanguageDataType::UI, kDoubleSpeedRestriction), hud::kDoubleSpeedLevelShown), true);
    speed = hud::kSpeedNormal;
  }
  host_->AdjustBattleSpeed(speed, false);
  return speed;
}

void BattleControls::OnAutoButtonClicked(bool isOn) {
  if (!host_ || IsIgnored()) return;
  if (engine::Preferences* preferences = ShellPreferences()) preferences->SetInt(kAutoSkillKey, isOn ? 1 : 0);
  host_->OnAutoSkill(isOn);
}

void BattleControls::OnBackButtonClicked() {
  if (!host_ || IsIgnored()) return;
  Back();
}

void BattleControls::PressBackKey() {
  if (!host_ || IsIgnored() || GetWorld().Time().timeScale <= 0) return;
  backWaiting_ = true;
}

void BattleControls::OnFixedStep() {
  if (!backWaiting_) return;
  // Cleared before the checks, so a press that cannot act in this step is lost instead of opening
  // the question later.
  backWaiting_ = false;
  if (!host_ || IsIgnored() || !host_->IsCountdownRunning()) return;
  Back();
}

bool BattleControls::IsIgnored() const {
  return isLoadingShowing && isLoadingShowing();
}

void BattleControls::Back() {
  PopupStack& popups = host_->Popups();
  if (popups.Count() > 0) {
    // One press closes at most the top popup, and an open popup keeps the question from being
    // asked.
    if (UIPopup* top = popups.Top()) top->Close();
    return;
  }
  if (!host_->IsBattleEnded() && !isAsking_) AskToGiveUp();
}

void BattleControls::AskToGiveUp() {
  const UIManager* manager = GetWorld().FindComponent<UIManager>();
  // Leaves before time is stopped, since a battle frozen with no question on screen would have no
  // answer to set it going again.
  if (!manager) return;
  isAsking_ = true;
  GetWorld().SetTimeScale(0);
  // The answer may come after this component is gone, so the callbacks hold a handle and check it.
  const engine::Handle<BattleControls> self(this);
  // Drawn over the fade, so that the question is never hidden under the loading cover.
  manager->ShowAlertLocalized(
      kGiveUpQuestion,
      [self] {
        BattleControls* controls = self.Get();
        if (!controls) return;
        controls->isAsking_ = false;
        if (controls->host_->IsBattleEnded()) return controls->RestoreSpeed();
        controls->host_->GiveUp();
      },
      [self] {
        if (BattleControls* controls = self.Get()) {
          controls->isAsking_ = false;
          controls->RestoreSpeed();
        }
      },
      true, true);
}

void BattleControls::RestoreSpeed() {
  // The chosen speed has not changed, only the time scale, so the save is skipped.
  host_->AdjustBattleSpeed(host_->GetBattleSpeed(), true);
}

}  // namespace lumenfort
