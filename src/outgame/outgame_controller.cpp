/*
 * Builds the menu scene's controller, ties its action objects together and follows the scene's
 * life from creation to teardown. The constructor gives each action object a reference back to the
 * controller and routes finished tower and dungeon battles to the objects that report them.
 * Creation registers the controller and connects the ads, the start hook then begins the login and
 * the one-second countdown, and destruction undoes the registration. The remaining methods handle
 * the back key and pass texts on to the views.
 */
#include "outgame/outgame_controller.h"

#include <fmt/core.h>

#include "base/log.h"
#include "core/managers/scene_change_manager.h"
#include "engine/scene/world.h"
#include "net/gateway/server_network_manager.h"
#include "outgame/account_actions.h"
#include "outgame/ad_actions.h"
#include "outgame/arena_actions.h"
#include "outgame/battle_trip.h"
#include "outgame/dungeon_actions.h"
#include "outgame/growth_actions.h"
#include "outgame/guild_actions.h"
#include "outgame/guild_battle_actions.h"
#include "outgame/login_flow.h"
#include "outgame/mine_actions.h"
#include "outgame/offer_actions.h"
#include "outgame/purchase_actions.h"
#include "outgame/reward_actions.h"
#include "outgame/second_ticker.h"
#include "outgame/team_editor.h"
#include "outgame/tower_actions.h"
#include "sdk/interstitial_rewarded_manager.h"
#include "sdk/vantoric_ads.h"

namespace lumenfort {

// Members are built in the header's declaration order, so while one action object is constructed
// the ones declared after it do not exist yet; its constructor may keep the reference but must not
// reach for them.
OutgameController::OutgameController(OutgameServices services)
    : services_(std::move(services)),
      ticker_(std::make_unique<SecondTicker>(*this)),
      login_(std::make_unique<LoginFlow>(*this)),
      account_(std::make_unique<AccountActions>(*this)),
      teams_(std::make_unique<TeamEditor>(*this)),
      trip_(std::make_unique<BattleTrip>(*this)),
      dungeons_(std::make_unique<DungeonActions>(*this)),
      tower_(std::make_unique<TowerActions>(*this)),
      purchases_(std::make_unique<PurchaseActions>(*this)),
      offers_(std::make_unique<OfferActions>(*this)),
      rewards_(std::make_unique<RewardActions>(*this)),
      growth_(std::make_unique<GrowthActions>(*this)),
      guild_(std::make_unique<GuildActions>(*this)),
      guildBattles_(std::make_unique<GuildBattleActions>(*this)),
      ads_(std::make_unique<AdActions>(*this)),
      arena_(std::make_unique<ArenaActions>(*this)),
      mine_(std::make_unique<MineActions>(*this)) {
  trip_->SetEndAction(BattleMode::kTower, [this](const BattleModel&, const BattleResultModel& result) {
    tower_->TowerEnd(result.didWin);
  });
  // A dungeon's end needs the place fought as well as the outcome, so the battle model is read
  // here too, and the surviving heroes are turned into stars first.
  trip_->SetEndAction(
      BattleMode::kDungeon, [this](const BattleModel& battle, const BattleResultModel& result) {
        dungeons_->DungeonEnd(battle.DungeonIndex, battle.FloorIndex, battle.IsHard, battle.IsSpecial,
                              result.didWin, DungeonStar(result.survivedHeros));
      });
}

// Defined here because destroying the unique_ptr members needs the complete action types, which
// the header only forward-declares.
OutgameController::~OutgameController() = default;

OutgameController* OutgameController::Instance() {
  return dynamic_cast<OutgameController*>(MenuController::Instance());
}

ServerNetworkManager& OutgameController::Gateway() const {
  ServerNetworkManager* gateway = ServerNetworkManager::Instance();
  // Callers get a reference and cannot test for null, so a missing gateway throws. The lookup is
  // repeated on each call instead of being cached.
  if (!gateway) throw std::logic_error("the menu scene runs without the backend gateway");
  return *gateway;
}

void OutgameController::OnCreated() {
  SetInstance(this);
  if (sdk::VantoricAds* ads = sdk::VantoricAds::Instance()) {
    ads->SetMenu(ads_.get());
    // The supply box plays its ad through the publisher's door for it.
    rewards_->showAd = [](const std::string& eventName, std::function<void(bool)> finished) {
      sdk::InterstitialRewardedManager& door = sdk::InterstitialRewardedManager::Instance();
      door.Init();
      // Only an ad that ran to its end passes true; every other result passes false.
      door.ShowAds(eventName, [finished = std::move(finished)](sdk::ShowResult result) {
        if (finished) finished(result == sdk::ShowResult::kFinished);
      });
    };
    // Copies the function, so it must follow the assignment above. Without the ads object both
    // stay empty.
    offers_->showAd = rewards_->showAd;
  }
}

void OutgameController::OnDestroyed() {
  // The ads object holds a raw pointer to ads_, which dies with this controller, so it is taken
  // back here.
  if (sdk::VantoricAds* ads = sdk::VantoricAds::Instance()) ads->SetMenu(nullptr);
  ClearInstance(this);
}

void OutgameController::OnStarted() {
  if (sdk::VantoricAds* ads = sdk::VantoricAds::Instance()) ads->RedrawRedPoints();
  login_->Start();
  ticker_->LogicOnEverySecondCoroutine();
}

void OutgameController::OnUpdate() {
  if (services_.backPressed && services_.backPressed()) OnBackKey();
}

void OutgameController::OnBackKey() {
  if (shell_.IsLoading() || shell_.IsFading()) return;
  // This asks the world, not the popup stack, so the stack may still be empty below; hence the
  // null check on Top().
  const bool anyPopupShown = !GetWorld().FindComponents<UIPopup>().empty();
  if (!anyPopupShown) {
    // The empty cancel action still gives a second button, since Ask replaces it with one that
    // does nothing.
    shell_.Ask("message_quit_check", [this] { OnQuit(); }, {});
    return;
  }
  if (UIPopup* top = popups_.Top()) top->Close();
}

void OutgameController::OnQuit() {
  Log::Info("Lumenfort: Goodbye!");
  if (services_.quit) services_.quit();
}

void OutgameController::ShowToast(std::string_view text, bool isImportant) {
  Redraw(views.toast, [&](UIPopupToast& toast) { toast.ShowToast(text, isImportant); });
}

void OutgameController::ShowTutorial(int tutorialIndex) {
  Redraw(views.dialogue, [&](UIPopupDialogue& dialogue) {
    // The index is padded to two digits: 3 gives "tutorial_03" and 12 gives "tutorial_12".
    dialogue.ShowDialogue(fmt::format("tutorial_{:02}", tutorialIndex));
  });
}

void OutgameController::AskTutorialReward() {
  account_->AskTutorialReward();
}

void OutgameController::ShowDialogue(std::string_view dialogueKey) {
  Redraw(views.dialogue, [&](UIPopupDialogue& dialogue) { dialogue.ShowDialogueWithChecking(dialogueKey); });
}

void OutgameController::ShowGenericInfo(std::string_view text) {
  Redraw(views.genericInfo, [&](UIPopupGenericInfo& info) { info.OpenWithValues(text); });
}

}  // namespace lumenfort
