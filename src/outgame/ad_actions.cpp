/*
 * Carries out what the rewarded ads ask of the menu scene while it runs. Each call is passed on
 * through the shared controller: to the shell, a view, the reward actions or the platform's game
 * services. Nothing is stored here, and a missing UI manager, social service or screen node turns
 * the call into a no-op.
 */
#include "outgame/ad_actions.h"

#include "base/log.h"
#include "core/ui/popup_layout.h"
#include "core/ui/ui_manager.h"
#include "engine/scene/node.h"
#include "outgame/outgame_controller.h"
#include "outgame/reward_actions.h"
#include "sdk/native/social_platform_manager.h"

namespace lumenfort {
namespace {

constexpr float kFullProgress = 100;
// The buttons of the home screen that carry an ad's red point.
constexpr std::string_view kSummonButton = "Summon Button";
constexpr std::string_view kShopButton = "Shop Button";
constexpr std::string_view kRedDot = "Red Dot";
// The shop's tab of the gold ad.
constexpr std::string_view kGoldTab = "Tab 2";

// A template because the home and shop screens have different view types. A missing screen, button
// or dot is passed over, so a layout without the dot needs no special case.
template <typename View>
void ShowDot(const engine::Handle<View>& screen, std::string_view button, bool shown) {
  if (!screen) return;
  engine::Node* holder = FindOptional(screen->GetNode(), button);
  if (engine::Node* dot = holder ? holder->Find(kRedDot) : nullptr) dot->SetActive(shown);
}

}  // namespace

void AdActions::ShowLoading() {
  root_.Shell().ShowLoading();
}

void AdActions::HideLoading() {
  root_.Shell().HideLoading();
}

void AdActions::ShowAlert(const std::string& text) {
  if (const UIManager* ui = UIManager::Instance()) ui->ShowAlert(text);
}

void AdActions::RefreshHome() {
  Redraw(root_.views.home, [](HomeView& home) { home.Refresh(); });
}

void AdActions::CloseNormalGacha() {
  if (IsActive(root_.views.normalGacha)) root_.views.normalGacha->Close();
}

// The reveal gets a callback that opens the normal gacha popup again. It goes through Alive and
// takes the controller as an argument instead of using the captured one.
void AdActions::ShowAdSummonResult(const GachaResultListModel& results) {
  Redraw(root_.views.gachaResult, [this, &results](GachaResultView& reveal) {
    reveal.OpenWithValues(results, root_.Shell().Alive([](OutgameController& root) {
      Redraw(root.views.normalGacha, [](UIPopup& popup) { popup.Open(); });
    }));
  });
  Redraw(root_.views.home, [](HomeView& home) { home.HideMainMenu(true); });
}

void AdActions::VantoricMissionReward(const std::string& questId) {
  root_.Rewards().VantoricMissionReward(questId);
}

void AdActions::ShowAdRedPoints(bool summon, bool shop, bool goldTab) {
  ShowDot(root_.views.home, kSummonButton, summon);
  ShowDot(root_.views.home, kShopButton, shop);
  ShowDot(root_.views.shop, kGoldTab, goldTab);
}

void AdActions::ReportSummonAchievement() {
  if (sdk::SocialPlatformManager* social = root_.Services().social)
    social->CompleteAchievement(static_cast<int>(sdk::AchievemenType::SUMMON), kFullProgress);
}

}  // namespace lumenfort
