#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/managers/scene_controllers.h"
#include "outgame/outgame_services.h"
#include "outgame/outgame_shell.h"
#include "outgame/outgame_views.h"

namespace lumenfort {

class AccountActions;
class AdActions;
class ArenaActions;
class BattleTrip;
class DungeonActions;
class GrowthActions;
class GuildActions;
class GuildBattleActions;
class LoginFlow;
class MineActions;
class OfferActions;
class PurchaseActions;
class RewardActions;
class SecondTicker;
class ServerNetworkManager;
class TeamEditor;
class TowerActions;

// The controller of the menu scene: it signs the player in, keeps the scene's popup stack and the back
// key, counts the cached countdowns down every second, and turns the screens' buttons into requests.
//
// It is a small root: each group of actions is one object that it owns and hands out
// (`OutgameController::Instance()->Dungeons().DungeonStart(...)`). It is made with the scene and goes with
// it, while the gateway and its cache live on, so everything it hands the gateway is tied to it.
class OutgameController : public MenuController {
 public:
  explicit OutgameController(OutgameServices services);
  ~OutgameController() override;

  // The controller of the loaded menu scene, or nullptr.
  static OutgameController* Instance();

  OutgameViews views;
  // Played once while the login runs, and looped from the home screen on.
  std::string loadingSound = "Audio/Music/loading";
  std::string bgmSound = "Audio/Music/menu";

  const OutgameServices& Services() const { return services_; }
  OutgameShell& Shell() { return shell_; }
  SecondTicker& Ticker() { return *ticker_; }
  LoginFlow& Login() { return *login_; }
  AccountActions& Account() { return *account_; }
  TeamEditor& Teams() { return *teams_; }
  BattleTrip& Trip() { return *trip_; }
  DungeonActions& Dungeons() { return *dungeons_; }
  TowerActions& Tower() { return *tower_; }
  PurchaseActions& Purchases() { return *purchases_; }
  OfferActions& Offers() { return *offers_; }
  RewardActions& Rewards() { return *rewards_; }
  GrowthActions& Growth() { return *growth_; }
  GuildActions& Guild() { return *guild_; }
  GuildBattleActions& GuildBattles() { return *guildBattles_; }
  AdActions& Ads() { return *ads_; }
  ArenaActions& Arena() { return *arena_; }
  MineActions& Mine() { return *mine_; }

  // The gateway and its cached state; the menu scene never runs without it.
  ServerNetworkManager& Gateway() const;

  PopupStack& Popups() override { return popups_; }
  void ShowToast(std::string_view text, bool isImportant) override;
  void ShowTutorial(int tutorialIndex) override;
  void AskTutorialReward() override;
  void ShowDialogue(std::string_view dialogueKey) override;
  void ShowGenericInfo(std::string_view text) override;

  // The back key: it closes the popup on top, or asks whether to quit when none is shown. Ignored under
  // the loading cover and the fade.
  void OnBackKey();
  void OnQuit();

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnUpdate() override;
  void OnDestroyed() override;

 private:
  OutgameServices services_;
  OutgameShell shell_{*this};
  PopupStack popups_;
  std::unique_ptr<SecondTicker> ticker_;
  std::unique_ptr<LoginFlow> login_;
  std::unique_ptr<AccountActions> account_;
  std::unique_ptr<TeamEditor> teams_;
  std::unique_ptr<BattleTrip> trip_;
  std::unique_ptr<DungeonActions> dungeons_;
  std::unique_ptr<TowerActions> tower_;
  std::unique_ptr<PurchaseActions> purchases_;
  std::unique_ptr<OfferActions> offers_;
  std::unique_ptr<RewardActions> rewards_;
  std::unique_ptr<GrowthActions> growth_;
  std::unique_ptr<GuildActions> guild_;
  std::unique_ptr<GuildBattleActions> guildBattles_;
  std::unique_ptr<AdActions> ads_;
  std::unique_ptr<ArenaActions> arena_;
  std::unique_ptr<MineActions> mine_;
};

// Runs `call` on the controller of the loaded menu scene; does nothing while there is none, as between
// two scenes, so that a screen's menu can be handed out before the controller exists.
template <typename Call>
void WithController(Call call) {
  if (OutgameController* controller = OutgameController::Instance()) call(*controller);
}

}  // namespace lumenfort
