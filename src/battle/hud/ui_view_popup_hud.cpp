/*
 * Runs the end page of a battle as a small state machine. Either ShowResultPage fills in the texts
 * and banners and calls Begin, which starts the fade; OnUpdate then goes from Fading through
 * Holding to Waiting. The battle is left through the host, either from OnUpdate when the hold ends
 * or from the confirm button. Bind must have run for there to be anything to show, and SetHost for
 * anything to be left.
 */
#include "battle/hud/ui_view_popup_hud.h"

#include <algorithm>

#include "base/format.h"
#include "battle/hud/battle_hud_host.h"
#include "battle/hud/hud_rules.h"
#include "core/managers/option_manager.h"
#include "core/ui/shell_services.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "rules/battle/battle_model.h"

namespace lumenfort {

void UIViewPopupHUD::Bind(const engine::ui::Layout& layout) {
  resultPopup = &layout.Find("Result Page");
  resultGroup = resultPopup->GetComponent<engine::ui::GroupOpacity>();
  if (!resultGroup) resultGroup = &resultPopup->AddComponent<engine::ui::GroupOpacity>();
  resultTintImage = &layout.Get<engine::ui::Image>("Result Tint");
  resultText = &layout.Get<engine::ui::Label>("Result Text");
  winBanner = &layout.Find("Win Banner");
  loseBanner = &layout.Find("Lose Banner");
  boutBanner = &layout.Find("Bout Banner");
  // The listener holds a handle instead of this, so a click that comes after the page is destroyed
  // finds null and does nothing.
  const engine::Handle<UIViewPopupHUD> self(this);
  layout.Get<engine::ui::Button>("Confirm Button").onClick.AddListener([self] {
    if (UIViewPopupHUD* page = self.Get()) page->OnConfirmButtonClicked();
  });
  resultGroup->alpha = 0;
  resultPopup->SetActive(false);
}

void UIViewPopupHUD::ShowResultPage(bool didWin) {
  if (resultText) resultText->text = UiText(didWin ? "message_battle_win" : "message_battle_lose");
  if (resultTintImage) resultTintImage->tint = didWin ? winTintColor : loseTintColor;
  if (winBanner) winBanner->SetActive(didWin);
  if (loseBanner) loseBanner->SetActive(!didWin);
  if (boutBanner) boutBanner->SetActive(false);
  Begin(false);
}

void UIViewPopupHUD::ShowResultPage(int winCount, int loseCount) {
  if (resultText)
    resultText->text =
        Format(UiText("arena_defense_win"), winCount) + " " + Format(UiText("arena_defense_lose"), loseCount);
  if (resultTintImage) resultTintImage->tint = engine::kWhite;
  if (winBanner) winBanner->SetActive(false);
  if (loseBanner) loseBanner->SetActive(false);
  if (boutBanner) boutBanner->SetActive(true);
  Begin(true);
}

void UIViewPopupHUD::OnConfirmButtonClicked() {
  // With auto-retry on the button is dead, and leaving is up to the timed check in OnUpdate. The
  // option is read at each click, so switching it off brings the button back.
  if (!host_ || IsAutoRetryOn()) return;
  host_->OnQuit(false);
}

bool UIViewPopupHUD::IsAutoRetryOn() {
  // With no option manager present, auto-retry counts as off.
  const OptionManager* options = OptionManager::Instance();
  return options && options->IsAutoRetry;
}

void UIViewPopupHUD::Begin(bool isBoutScore) {
  isBoutScore_ = isBoutScore;
  phase_ = Phase::Fading;
  elapsed_ = 0;
  if (resultPopup) resultPopup->SetActive(true);
  if (resultGroup) resultGroup->alpha = 0;
  // The HUD under the page takes no more taps from the moment it starts to fade.
  for (const auto& hidden : toHideForResult)
    if (hidden) hidden->interactable = false;
}

void UIViewPopupHUD::OnUpdate() {
  if (phase_ == Phase::Hidden || phase_ == Phase::Waiting) return;
  elapsed_ += GetWorld().Time().delta;
  if (phase_ == Phase::Fading) {
    // Twice the elapsed time reaches 1 at 0.5 s, which is kFadeSeconds, so the two must change
    // together. At 0.2 s the page stands at 0.4 and the HUD under it at 0.6.
    const float page = std::min(1.0f, 2 * elapsed_);
    if (resultGroup) resultGroup->alpha = page;
    for (const auto& hidden : toHideForResult)
      if (hidden) hidden->alpha = 1 - page;
    if (elapsed_ < kFadeSeconds) return;
    if (resultGroup) resultGroup->alpha = 1;
    for (const auto& hidden : toHideForResult)
      if (hidden) hidden->alpha = 0;
    phase_ = Phase::Holding;
    // The clock starts anew, so the hold is counted from the end of the fade.
    elapsed_ = 0;
    return;
  }
  if (elapsed_ <= kHoldSeconds) return;
  // The phase moves on before the host is asked to quit, so this check runs once for each page
  // shown.
  phase_ = Phase::Waiting;
  if (!host_) return;
  const BattleModel& battle = host_->BattleData();
  // The page leaves by itself when auto-retry is on and the rules agree for this battle, or when
  // it shows a bout score in the champion arena. Otherwise it stays in Waiting.
  if ((IsAutoRetryOn() && hud::AutoRetryLeaves(battle)) || (isBoutScore_ && battle.IsChampionArena))
    host_->OnQuit(false);
}

}  // namespace lumenfort
