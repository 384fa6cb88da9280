/*
 * Runs a real OutgameController against the real gateway and the embedded backend, with the
 * screens and the publisher's panel replaced by fakes that write what they are asked into one log.
 * The fixture's constructor points gCalls at that log and registers the managers and scenes; Enter
 * then loads the menu, and BuildMenu creates the canvases, the controller and the fakes. Tests act
 * on the controller and read calls, Alerts and Covered. The tower, social and game service
 * pointers have to be set before Enter, because BuildMenu passes them on.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "backend/title/title.h"
#include "core/managers/balance_info_manager.h"
#include "core/managers/inter_scene_manager.h"
#include "core/managers/language_manager.h"
#include "core/managers/option_manager.h"
#include "core/managers/scene_change_manager.h"
#include "core/ui/popup_layout.h"
#include "core/ui/shell_services.h"
#include "core/ui/shell_templates.h"
#include "core/ui/ui_manager.h"
#include "core/ui/ui_popup_alert.h"
#include "engine/device/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui_rect.h"
#include "net/gateway/gateway_fixture.h"
#include "outgame/outgame_controller.h"
#include "sdk/native/social_platform_manager.h"

namespace lumenfort {

// Every call the fake screens were asked, in order: "home.Refresh", "map.Open 1 hard".
using CallLog = std::vector<std::string>;

// Null while no fixture lives, and Record then drops the call. There is one log for the process,
// so only one fixture may exist at a time.
inline CallLog* gCalls = nullptr;
inline void Record(std::string call) {
  if (gCalls) gCalls->push_back(std::move(call));
}

// A popup that opens and closes as popups do, and notes its opening.
template <typename Base>
class FakePopup : public Base {
 public:
  std::string name;
  void Open() override {
    Record(name + ".Open");
    OpenUnrecorded();
  }
  void Refresh() override { Record(name + ".Refresh"); }

 protected:
  // Opens at once, for a fake whose own record of the opening says more than the plain one.
  void OpenUnrecorded() {
    // Base is a template parameter, so an inherited member is found only through `this`.
    this->skipAnimation = true;
    // The qualified name calls UIPopup's own Open and not the override above, which would record
    // again and come back here without end.
    UIPopup::Open();
  }
};

class FakeHome final : public HomeView {
 public:
  void Refresh() override { Record("home.Refresh"); }
  void StartUpdateTime() override { Record("home.StartUpdateTime"); }
  void ShowMainMenu() override { Record("home.ShowMainMenu"); }
  void HideMainMenu(bool hideTopBar) override {
    // "home.HideMainMenu all" means that the top bar goes too.
    Record(hideTopBar ? "home.HideMainMenu all" : "home.HideMainMenu");
  }
  void RefreshRefundOffer() override { Record("home.RefreshRefundOffer"); }
  void RefreshSupplyBox() override { Record("home.RefreshSupplyBox"); }
  void RefreshLeftbar() override { Record("home.RefreshLeftbar"); }
  void RefreshLeftVerticalbar() override { Record("home.RefreshLeftVerticalbar"); }
};

class FakeServers final : public FakePopup<ServerSelectionView> {
 public:
  void ForceClose() override { Record("servers.ForceClose"); }
};

// OpenWithValues notes the values and leaves the popup closed, unlike FakeArena's. Dungeon 3 with
// both flags reads "map.Open 3 hard special".
class FakeMap final : public FakePopup<DungeonMapView> {
 public:
  void OpenWithValues(int dungeon, bool isHard, bool isSpecial) override {
    Record(fmt::format("map.Open {}{}{}", dungeon, isHard ? " hard" : "", isSpecial ? " special" : ""));
  }
};

class FakeFloor final : public FakePopup<DungeonInfoView> {
 public:
  void OpenWithValues(int dungeon, int floor, bool, bool) override {
    // The two flags have no part in the entry: dungeon 2, floor 5 reads "floor.Open 2-5" whatever
    // they are.
    Record(fmt::format("floor.Open {}-{}", dungeon, floor));
  }
};

class FakeResult final : public FakePopup<DungeonResultView> {
 public:
  // The whole outcome of the last opening, for tests that need more than the gold and the cleared
  // flag in the log.
  DungeonOutcome shown;
  void OpenWithValues(const DungeonOutcome& outcome) override {
    shown = outcome;
    Record(fmt::format("result.Open gold {} cleared {}", outcome.rewardGold, outcome.isCleared));
  }
};

class FakeSkipResult final : public FakePopup<DungeonSkipResultView> {
 public:
  void OpenWithValues(const DungeonSkipOutcome& outcome) override {
    Record(fmt::format("skip.Open tickets {} gold {}", outcome.usedSkipTicket, outcome.rewardTotalGold));
  }
};

class FakeTower final : public FakePopup<TowerView> {
 public:
  void OpenWithValues(int floor, int maxFloor, std::optional<Characters> enemies) override {
    // No enemies given and an empty set both read "enemies 0".
    Record(fmt::format("tower.Open {}/{} enemies {}", floor, maxFloor, enemies ? enemies->size() : 0));
  }
};

class FakeArena final : public FakePopup<ArenaView> {
 public:
  void OpenWithValues() override {
    Record("arena.Open");
    // The popup really opens here, through the helper that adds no second "arena.Open".
    OpenUnrecorded();
  }
  void RefreshOpponentList() override { Record("arena.Opponents"); }
  void RefreshArenaInformation() override { Record("arena.Information"); }
  void RefreshArenaCooldownInformation() override { Record("arena.RefreshCooldown"); }
};

class FakeMine final : public FakePopup<MineView> {
 public:
  void RefreshFloors() override { Record("mine.RefreshFloors"); }
};

class FakeMineDetail final : public FakePopup<MineDetailView> {
 public:
  int teamNumber = 0;
  void OpenWithValues(int team) override {
    teamNumber = team;
    Record(fmt::format("mineDetail.Open {}", team));
    OpenUnrecorded();
  }
  void RefreshOpponentList() override { Record("mineDetail.RefreshOpponentList"); }
  // Leaves no entry, so Screens has nothing to filter for it.
  void RefreshMineCooldownInformation() override {}
};

// What the publisher's panel would answer: a fixed account, every text accepted.
class FakePublisher final : public PublisherPanel {
 public:
  std::string LoggedAccountId() const override { return "publisher-account"; }
  std::string PublisherText(const std::string& key) const override { return key; }
  void CloseSettings() override {}
  void ShowSettingsAlert(const std::string& text) override { Record("publisher.Alert " + text); }
  void SetSettingsNickname(const std::string&) override {}
  void CheckMessageLegal(const std::string&, std::function<void()> accepted,
                         std::function<void(const std::string&)>) override {
    // Accepts within the call and never uses the refusal callback, so the caller's next step has
    // run by the time this returns.
    accepted();
  }
  void LogDungeonEvent() override { Record("publisher.LogDungeonEvent"); }
};

// The menu scene over the real gateway and the embedded backend: the controller with fake screens, the
// canvases, real alerts with their keys as texts, and the persistent managers beside the gateway.
class OutgameTest : public GatewayTest {
 protected:
  OutgameTest() {
    gCalls = &calls;
    // The sheet is made when it is asked for, so extraTexts filled before then are part of it. Any
    // other path gets no text.
    core_.texts = [this](std::string_view path) -> std::optional<std::string> {
      if (path != LanguageManager::kLanguageSheet) return std::nullopt;
      return KeysAsTexts(extraTexts);
    };
    RegisterShellTemplates(world_, loader_);
    // The managers sit on the gateway's node. Keeping it over scene loads lets a test Enter again
    // with the same gateway and a new menu.
    world_.KeepAcrossScenes(*node_);
    node_->AddComponent<SceneChangeManager>(core_);
    node_->AddComponent<InterSceneManager>();
    balance_ = &node_->AddComponent<BalanceInfoManager>(core_);
    node_->AddComponent<OptionManager>(core_);
    node_->AddComponent<LanguageManager>(core_);
    // An empty scene, so that a change to it finds something to load.
    world_.RegisterScene("Ingame", [](engine::World&) {});
    world_.RegisterScene(std::string(kMenuScene), [this](engine::World& w) { BuildMenu(w); });
  }
  // The log goes with this object, while the world and its fakes belong to the base class and go
  // later. A call recorded in between would write to a destroyed vector.
  ~OutgameTest() override { gCalls = nullptr; }

  // A text sheet whose alert texts are their own keys, so that a test reads which alert it sees.
  // Rows already in `sheet` stay beside them.
  static std::string KeysAsTexts(LanguageDataModel sheet = {}) {
    // An alert whose text a test compares needs its key here or in `sheet`. In the second list {0}
    // takes the value: "message_confirm_purchase {0}" with "10 item_skip" reads
    // "message_confirm_purchase 10 item_skip".
    for (const char* key :
         {"message_dungeon_init_fail", "message_dungeon_start_fail_exceeded_daily_limit", "message_etc",
          "message_link_fail", "message_not_enough_gem", "message_quit_check", "message_test_failed"})
      sheet.UI.push_back({.Id = key, .English = key});
    // Texts that take a value show it after their key.
    for (const char* key : {"message_confirm_purchase", "message_thank_you_with_pick_up_character",
                            "message_purchase_success", "message_thank_you_with_rewards"})
      sheet.UI.push_back({.Id = key, .English = std::string(key) + " {0}"});
    for (const char* key :
         {"message_not_enough_gold", "message_not_enough_gacha_point", "message_purchase_fail",
          "message_thank_you", "message_not_enough_arena_token", "item_feather", "item_skip",
          "message_dungeon_start_fail_not_enough_feather", "message_store_unavailable",
          "message_mail_get_fail", "message_mail_get_feather_limit", "message_no_ad_avail"})
      sheet.UI.push_back({.Id = key, .English = key});
    sheet.Entity.push_back({.Id = "bundle_gold_01", .English = "Pouch of Coins"});
    return sheet.ToJson();
  }

  // Loads the menu scene and runs its first frame.
  void Enter() {
    // Neither frame waits for the backend; a test that needs the finished login pumps until
    // "home.ShowMainMenu" is recorded. A second Enter makes a new controller and new fakes, so
    // pointers kept from the first are stale.
    world_.LoadScene(kMenuScene);
    world_.RunFrame(0.02f);
    world_.RunFrame(0.02f);
  }
  // The balance tables that the login hands the managers in the game.
  void LoadBalance() {
    // The views point into title_, which outlives the call; at() throws when a table is missing.
    const auto text = [this](const char* key) { return std::string_view(title_.data.at(key)); };
    // The six texts are told apart by position alone, so their order matters.
    balance_->LoadDataFromServer({text("balance_growth_json"), text("balance_dungeon_normal_json"),
                                  text("balance_dungeon_special_json"), text("balance_character_json"),
                                  text("balance_skill_json"), text("balance_dungeon_monster_json")});
  }

  void BuildMenu(engine::World& w) {
    const auto canvas = [&](std::string_view name, bool shown) {
      engine::Node& node = w.CreateNode(std::string(name));
      node.AddComponent<engine::ui::Canvas>().SetEnabled(shown);
      return &node;
    };
    // Must exist before the first Popup call, which hangs its node under it.
    popupCanvas_ = canvas(kPopupCanvas, true);
    canvas(kPopupCanvasOverFade, true);
    canvas(kLoadingCanvas, false);
    canvas(kFadeCanvas, false);
    w.CreateNode("UI Manager").AddComponent<UIManager>();
    OutgameServices services{.preferences = &preferences,
                             .publisher = &publisher,
                             .tower = tower,
                             .social = social_,
                             .gameServices = gameServices_,
                             .backPressed = [this] { return std::exchange(backKey, false); },
                             .quit = [] { Record("quit"); }};
    controller = &w.CreateNode("Outgame Controller").AddComponent<OutgameController>(std::move(services));
    OutgameViews& views = controller->views;
    views.home = &w.CreateNode("Home").AddComponent<FakeHome>();
    views.consent = &Popup<FakePopup<UIPopup>>("consent");
    views.opening = &Popup<FakePopup<UIPopup>>("opening");
    views.serverSelection = &Popup<FakeServers>("servers");
    views.dungeonMap = &Popup<FakeMap>("map");
    views.dungeonInfo = &Popup<FakeFloor>("floor");
    views.dungeonResult = result = &Popup<FakeResult>("result");
    views.dungeonSkipResult = &Popup<FakeSkipResult>("skip");
    views.tower = &Popup<FakeTower>("tower");
    views.arena = &Popup<FakeArena>("arena");
    views.mine = &Popup<FakeMine>("mine");
    views.mineDetail = &Popup<FakeMineDetail>("mineDetail");
  }
  template <typename T>
  T& Popup(const std::string& name) {
    engine::Node& node = world_.CreateNode(name, popupCanvas_);
    node.AddComponent<engine::ui::UiRect>();
    // Switched off before the popup is added, so that it starts closed.
    node.SetActive(false);
    T& popup = node.AddComponent<T>();
    popup.name = name;
    return popup;
  }

  // The texts of the alerts on screen, oldest first.
  std::vector<std::string> Alerts() const {
    std::vector<std::string> texts;
    // A closed alert may still be found in the world, so only open ones count.
    for (UIPopupAlert* alert : world_.FindComponents<UIPopupAlert>())
      if (alert->IsOpen() && alert->contentText) texts.push_back(alert->contentText->text);
    return texts;
  }
  // The calls without the redraws of the per-second routine, which come whenever a second has passed.
  CallLog Screens() const {
    CallLog screens;
    for (const std::string& call : calls)
      if (call != "home.RefreshSupplyBox" && call != "arena.RefreshCooldown") screens.push_back(call);
    return screens;
  }
  bool Covered() const { return IsCanvasShowing(world_, kLoadingCanvas); }
  // Compares whole entries: "map.Open 1" does not find "map.Open 1 hard".
  bool Has(const std::string& call) const { return std::ranges::find(calls, call) != calls.end(); }
  // Runs until the request's answer has been handled.
  void Settle() {
    // Goes straight on when no cover is up, so it belongs after the action that sent the request.
    // A failed ASSERT leaves only this function and skips Drain.
    ASSERT_TRUE(Pump([&] { return !Covered(); }));
    Drain();
  }

  CallLog calls;
  LanguageDataModel extraTexts;
  engine::Preferences preferences{folder_.Path() / "preferences.json"};
  CoreServices core_{.preferences = &preferences};
  backend::Title title_ = backend::LoadTitle(AssetFolder() / "title");
  engine::ui::Theme theme_ = engine::ui::Theme::Load(AssetFolder() / "layouts/theme.xml");
  // Built from theme_, which therefore has to stay declared above it.
  engine::ui::LayoutLoader loader_{world_, theme_, AssetFolder() / "layouts",
                                   [](std::string_view) { return ""; }};
  FakePublisher publisher;
  TowerReports* tower = nullptr;
  sdk::SocialPlatformManager* social_ = nullptr;
  sdk::GameServices* gameServices_ = nullptr;
  // One press of the back key: the backPressed service reads it and clears it in the same step, so
  // a press is seen once.
  bool backKey = false;
  BalanceInfoManager* balance_ = nullptr;
  engine::Node* popupCanvas_ = nullptr;
  // Belongs to the menu scene and is replaced each time the scene is built, as are the views and
  // `result`.
  OutgameController* controller = nullptr;
  FakeResult* result = nullptr;
};

}  // namespace lumenfort
