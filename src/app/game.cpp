/*
 * Puts the game together from its services, then runs it one frame at a time. The constructor
 * makes each service after those it borrows from, and loads the first scene last. Requests go from
 * the client through a counting and a fault-making layer to a server or to the world opened in the
 * data folder. Frame() delivers the answers that came in and runs the world, whose handlers lead
 * to OnInput() and OnDraw(). OnDraw() lays out the menus and skips drawing while their fingerprint
 * matches the frame last drawn. On the way out the scenes are destroyed first, and the pointers
 * lent to the shell and the platform store are taken back before their owners go.
 */
#include "app/game.h"

#include <stdexcept>

#include "app/counting_transport.h"
#include "app/data_folder_lock.h"
#include "app/device_bridge.h"
#include "app/embedded_world.h"
#include "app/frame_fingerprint.h"
#include "app/gateway_tower_reports.h"
#include "app/managers_template.h"
#include "app/memory_policy.h"
#include "app/outgame_scene.h"
#include "app/picture_read_ahead.h"
#include "app/publisher_panel.h"
#include "app/scenes.h"
#include "backend/backend.h"
#include "backend/pages/drop_table_page.h"
#include "backend/secrets.h"
#include "base/files.h"
#include "base/installation.h"
#include "base/log.h"
#include "battle/stage/battle_view.h"
#include "core/managers/engine_sound_output.h"
#include "core/managers/language_manager.h"
#include "core/managers/option_manager.h"
#include "core/managers/platform.h"
#include "core/managers/sound_manager.h"
#include "core/ui/built_widgets.h"
#include "core/ui/shell_services.h"
#include "core/ui/shell_templates.h"
#include "engine/audio/audio.h"
#include "engine/device/preferences.h"
#include "engine/device/services.h"
#include "engine/device/window.h"
#include "engine/render/renderer.h"
#include "engine/render/text.h"
#include "engine/render/texture_store.h"
#include "engine/resources/asset_index.h"
#include "engine/scene/world.h"
#include "engine/ui/interface.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/theme.h"
#include "net/backend_client.h"
#include "net/gateway/server_network_manager.h"
#include "net/transport_curl.h"
#include "net/transport_direct.h"
#include "net/transport_faults.h"
#include "outgame/account_actions.h"
#include "outgame/offer_actions.h"
#include "outgame/outgame_controller.h"
#include "screens/characters/outgame_character_menu.h"
#include "screens/guild/outgame_guild_menu.h"
#include "screens/home/outgame_home_menu.h"
#include "screens/home/summon/outgame_summon_menu.h"
#include "screens/modes/adventure/outgame_adventure_menu.h"
#include "screens/modes/arena/outgame_arena_menu.h"
#include "screens/modes/mine/outgame_mine_menu.h"
#include "screens/modes/outgame_dungeon_menu.h"
#include "screens/modes/temple/outgame_temple_menu.h"
#include "screens/options/outgame_options_menu.h"
#include "screens/rewards/outgame_reward_menu.h"
#include "screens/shop/outgame_ad_menu.h"
#include "screens/shop/outgame_shop_menu.h"
#include "sdk/native/apple_sign_in.h"
#include "sdk/native/desktop_native_call.h"
#include "sdk/native/desktop_store.h"
#include "sdk/native/phone_inbox.h"
#include "sdk/native/social_platform_manager.h"
#include "sdk/native/vantoric_interface.h"
#include "sdk/ui/stand_in_ad_view.h"
#include "sdk/vantoric_ads.h"
#include "sdk/vantoric_panel.h"

namespace lumenfort {

namespace {

// Tells the world's random draws apart from the game's.
constexpr std::uint64_t kWorldStream = 0x5EED0F3B021D00ULL;
// Mixed into the seed, with the clock's reading in thousandths, when seeded public ids are asked
// for, so that the ids do not follow the same stream as the world's draws.
constexpr std::uint64_t kIdStream = 0x1D5EED0F3B0000ULL;
// The backend title this build plays.
constexpr std::string_view kTitleId = "lumenfort";
// Behind everything, where no backdrop reaches: the night of the interface.
constexpr engine::Color kBackground{0x17, 0x1B, 0x36, 0xFF};

// The shell keeps a reference to the interface, so it must be replaced before the interface is
// destroyed, as ~Game() does. The gateway and the publisher's panel are looked up when a callback
// runs, so the shell can be made before they exist.
ShellServices MakeShell(const engine::ui::Interface& ui) {
  ShellServices shell{.screen = [&ui] { return ui.Screen(); }};
  // The level gates of the menu's buttons open by the signed-in player's level.
  shell.userLevel = []() -> std::optional<int> {
    const ServerNetworkManager* gateway = ServerNetworkManager::Instance();
    // No signed-in player gives no level at all, which a caller can tell apart from a low level.
    if (!gateway || !gateway->user) return std::nullopt;
    return gateway->user->Level;
  };
  // The general tab of the menu's options is the publisher's settings panel.
  shell.openPublisherSettings = [] {
    if (sdk::VantoricPanel* panel = sdk::VantoricPanel::Instance()) panel->OpenSetting();
  };
  shell.closePublisherSettings = [] {
    if (sdk::VantoricPanel* panel = sdk::VantoricPanel::Instance()) panel->CloseSetting();
  };
  shell.setPublisherLogo = [](engine::ui::Image& target, bool isBig) {
    // SetLogo() is static, yet it is called only while a panel exists; without one the target
    // image is left as it was.
    if (sdk::VantoricPanel::Instance()) sdk::VantoricPanel::SetLogo(target, isBig);
  };
  return shell;
}

// The menu sells its real-money offers through the desktop store; a cancelled purchase ends quietly.
class DesktopStoreSale final : public Store {
 public:
  // The store is borrowed: it must outlive this object, so MakeMenuKit() makes it first.
  explicit DesktopStoreSale(sdk::DesktopStore& store) : store_(store) {}
  void Purchase(const std::string& itemId, const std::string& name, const std::string& price,
                std::function<void()> onGranted, std::function<void()> onFailed) override {
    store_.Purchase(
        itemId, name, price,
        [granted = std::move(onGranted), failed = std::move(onFailed)](sdk::StoreOutcome outcome) {
          // Either callback may be empty, and calling an empty std::function throws, so each is
          // tested along with its outcome. An outcome that is neither granted nor failed calls
          // neither.
          if (outcome == sdk::StoreOutcome::kGranted && granted) granted();
          if (outcome == sdk::StoreOutcome::kFailed && failed) failed();
        });
  }

 private:
  sdk::DesktopStore& store_;
};

}  // namespace

// If a step here throws, the members already made are destroyed but ~Game() does not run, so the
// preferences are not saved by it. The order of the steps matters, since many services are handed
// to later ones as plain pointers or references.
Game::Game(const GameSetup& setup, const Clock& clock)
    : random_(setup.seed),
      dataDir_(setup.options.dataDir),
      server_(setup.options.server),
      headless_(setup.headless),
      drawsOnlyWhenAsked_(setup.drawsOnlyWhenAsked) {
  KeepMemoryLean();
  const std::filesystem::path& data = setup.options.dataDir;
  // Taken before the preferences and the world's file in this folder are opened.
  lock_ = std::make_unique<DataFolderLock>(data);
  preferences_ = std::make_unique<engine::Preferences>(data / kGamePreferencesFile);
  if (!preferences_->SetAside().empty())
    Log::Warning("Game: the damaged preferences were moved to {}", preferences_->SetAside().string());
  // Started before the window, fonts and layouts are made, so that an embedded world can open on
  // its own thread in the meantime.
  MakeBackend(setup, clock);

  window_ = std::make_unique<engine::Window>(engine::WindowOptions{
      .size = {setup.options.windowWidth, setup.options.windowHeight}, .headless = setup.headless});
  // Pictures, sounds and texts are all found through this index, so it comes before the three
  // services that look names up in it.
  assets_ = std::make_unique<engine::AssetIndex>(AssetFolder());
  textures_ = std::make_unique<engine::TextureStore>(window_->GetRenderer(), ResolveInIndex(*assets_));
  const engine::FontFiles fonts = engine::FindSystemFonts();
  // Checked before the text service is made: without a regular font the game stops here with a
  // message rather than run without text.
  if (fonts.regular.empty()) throw std::runtime_error("no font to draw text with: install fonts-noto-cjk");
  text_ = std::make_unique<engine::Text>(window_->GetRenderer(), fonts);
  audio_ = std::make_unique<engine::Audio>(ResolveInIndex(*assets_));
  sound_ = std::make_unique<EngineSoundOutput>(*audio_);
  screen_ = std::make_unique<WindowScreen>(*window_);
  core_ = std::make_unique<CoreServices>(CoreServices{.preferences = preferences_.get(),
                                                      .texts = TextsInIndex(*assets_),
                                                      .screen = screen_.get(),
                                                      .sound = sound_.get()});
  // An empty option leaves the start language that CoreServices chooses by default.
  if (!setup.options.language.empty()) core_->startLanguage = setup.options.language;
  theme_ = std::make_unique<engine::ui::Theme>(engine::ui::Theme::Load(AssetFolder() / "layouts/theme.xml"));

  world_ = std::make_unique<engine::World>(clock, random_);
  // Pictures and text are released by group, and the group's name is the scene's, so unloading a
  // scene lets go of what was held under its name.
  world_->SetSceneUnloadedHook([this](const std::string& scene) {
    textures_->ReleaseGroup(scene);
    if (text_) text_->ReleaseGroup(scene);
  });
  layouts_ = std::make_unique<engine::ui::LayoutLoader>(
      *world_, *theme_, AssetFolder() / "layouts",
      [](std::string_view key) { return ShellText(LanguageDataType::UI, key); });
  layouts_->SetBuiltHook(GiveGameLook);
  readAhead_ = std::make_unique<PictureReadAhead>(*textures_, *layouts_);
  // Has to stand between two steps: the ad presenter takes world_ and layouts_ by reference, so
  // they must exist, while ui_ is made only later, which is why the back-key callbacks test it for
  // null.
  MakeMenuKit(clock);
  // Borrows menuKit_ and signInKit_, both made by MakeMenuKit() just above.
  kit_ = std::make_unique<SceneKit>(SceneKit{
      .layouts = *layouts_, .core = core_.get(), .menu = menuKit_.get(), .signIn = signInKit_.get()});
  ui_ = std::make_unique<engine::ui::Interface>(
      *world_, engine::ui::InterfaceServices{
                   .textures = textures_.get(),
                   .text = text_.get(),
                   .density = theme_->Density(),
                   .clipboardText = [] { return engine::ClipboardText(); },
                   .startTextInput = [this](const engine::Rect& caret) { window_->StartTextInput(caret); },
                   .stopTextInput = [this] { window_->StopTextInput(); }});
  // OnDraw() sets the same sizes again on each call, as the window may change; setting them here
  // gives the first scene a screen size before anything is drawn.
  const engine::Size drawable = window_->DrawableSize();
  textures_->SetScreenSize(drawable);
  ui_->SetScreen({static_cast<float>(drawable.width), static_cast<float>(drawable.height)});
  SetShell(MakeShell(*ui_));

  // RunFrame() reaches OnInput() and OnDraw() through these two handlers.
  world_->SetInputHandler([this](const engine::InputEvents& events) { OnInput(events); });
  world_->SetDrawHandler([this] { OnDraw(); });
  RegisterShellTemplates(*world_, *layouts_);
  managersKit_ = std::make_unique<ManagersKit>(ManagersKit{.core = *core_,
                                                           .client = client_.get(),
                                                           .gameServices = gameServices_.get(),
                                                           .titleId = std::string(kTitleId)});
  RegisterManagersTemplate(*world_, *managersKit_);
  RegisterScenes(*world_, *kit_);
  // Comes after the templates and scenes are registered, since the scene is asked for by its name.
  world_->LoadScene(FirstScene());
}

Game::~Game() {
  // The scenes go first, while everything their nodes use still exists.
  world_.reset();
  // The platform store and the shell are reached from outside this object and point at storeSale_
  // and ui_, so both are cleared while those members still exist.
  SetPlatformStore(nullptr);
  SetShell({});
  try {
    // An exception leaving a destructor would end the program, so a failed save is logged instead.
    preferences_->Save();
  } catch (const std::exception& error) {
    Log::Error("Game: the preferences were not saved: {}", error.what());
  }
}

// Sets up the path of a request: client_, counting_, faults_, then transport_. Each layer borrows
// the one made before it. With an embedded world, a list of blocked words that cannot be loaded
// counts as an empty one, and public ids come from the seed only when the setup asks for it.
void Game::MakeBackend(const GameSetup& setup, const Clock& clock) {
  // Made in both modes, because the sign-in kit takes the inbox either way; only the embedded
  // world is given a delivery that writes to it.
  phone_ = std::make_unique<sdk::PhoneInbox>();
  // An empty server option means the game plays on a world of its own in the data folder.
  if (setup.options.server.empty()) {
    // The world's chance follows the game's seed, so that a scripted run draws the same summons each
    // time; a stream of its own keeps it apart from the interface's draws.
    backend_ = std::make_unique<EmbeddedWorld>(
        setup.options.dataDir / kGameWorldFile, AssetFolder() / "title", clock,
        Random(setup.seed ^ kWorldStream),
        backend::PublisherSetup{
            .sms = std::make_shared<BannerSmsDelivery>(*phone_),
            .blockedWords = backend::LoadWordList((AssetFolder() / backend::kBlockedWordsFile).string())
                                .value_or(std::vector<std::string>{})},
        setup.seededIds ? backend::PublicIds::Seeded(setup.seed ^ kIdStream ^
                                                     static_cast<std::uint64_t>(clock.Now() * 1000))
                        : backend::PublicIds());
    // The handler holds a plain pointer to the embedded world. A request made early waits inside
    // Handle() until the world is open.
    transport_ = std::make_unique<DirectTransport>(
        [backend = backend_.get()](const HttpRequest& request) { return backend->Handle(request); });
  } else {
    transport_ = std::make_unique<CurlTransport>(setup.options.server);
  }
  faults_ = std::make_unique<FaultyTransport>(*transport_);
  // The outermost layer, so its counts take in what the faults do to a request. The sign-in kit
  // sends its publisher requests through it too, so Waiting() covers both kinds.
  counting_ = std::make_unique<CountingTransport>(*faults_);
  client_ = std::make_unique<BackendClient>(*counting_);
}

// Makes the menus and platform services in the order they depend on each other, then gathers them
// into two kits of borrowed pointers. The clock is kept by reference in several places, so the
// caller's clock must outlive the game.
void Game::MakeMenuKit(const Clock& clock) {
  store_ = std::make_unique<sdk::DesktopStore>(*client_, sdk::DesktopStore::GameDialog());
  storeSale_ = std::make_unique<DesktopStoreSale>(*store_);
  SetPlatformStore(storeSale_.get());
  gameServices_ = std::make_unique<sdk::LocalGameServices>(*preferences_);
  social_ = std::make_unique<sdk::SocialPlatformManager>(*gameServices_);
  native_ = std::make_unique<sdk::DesktopNativeCall>(
      sdk::DesktopNativeSettings{.titleId = std::string(kTitleId)},
      [](std::string_view url) { return engine::OpenUrl(url); },
      std::make_shared<sdk::StandInAdPresenter>(*world_, *layouts_),
      [this](const std::string& message) {
        // The native layer is made before the ads service that hears its answers; a message that
        // came in between would be dropped.
        if (ads_) sdk::OnNativeCallback(message, *ads_);
      });
  // The condition is worked out anew at each call from the signed-in player's inventory: a
  // DailyThirty of 3 gives true, while 0, no inventory or no gateway gives false.
  vantoric_ = std::make_unique<sdk::VantoricInterface>(*native_, [] {
    const ServerNetworkManager* gateway = ServerNetworkManager::Instance();
    return gateway && gateway->inventory && gateway->inventory->DailyThirty > 0;
  });
  ads_ = std::make_unique<sdk::VantoricAds>(sdk::VantoricAdsServices{
      .preferences = preferences_.get(), .native = vantoric_.get(), .client = client_.get(), .gateway = [] {
        // Passed as a function rather than a pointer, because the gateway may not exist yet when
        // the ads service is made.
        return ServerNetworkManager::Instance();
      }});
  // Copied into the callbacks of many menus, and it reaches vantoric_ through this object, so Game
  // must outlive those menus.
  const auto logEvent = [this](std::string_view event) { vantoric_->LogEvent(std::string(event)); };
  homeMenu_ = std::make_unique<OutgameHomeMenu>([&clock] { return clock.Now(); }, logEvent);
  dungeonMenu_ = std::make_unique<OutgameDungeonMenu>(clock, sound_.get(), logEvent);
  summonMenu_ = std::make_unique<OutgameSummonMenu>(sound_.get(), logEvent);
  guildMenu_ = std::make_unique<OutgameGuildMenu>(clock, logEvent);
  characterMenu_ = std::make_unique<OutgameCharacterMenu>();
  adMenu_ = std::make_unique<OutgameAdMenu>(logEvent);
  optionsMenu_ = std::make_unique<OutgameOptionsMenu>();
  shopMenu_ = std::make_unique<OutgameShopMenu>(OutgameShopMenu::Publisher{
      .goldBundleTimes =
          [] {
            sdk::VantoricPanel* panel = sdk::VantoricPanel::Instance();
            // Without a panel there is no account to ask, and the count is taken as zero.
            return panel ? panel->Account().GoldBundleTimes() : 0;
          },
      // The shop's ad rows are the ad menu's, as every other ad row is.
      .getAdInfo = [this](const std::string& adId,
                          std::function<void(AdState)> done) { adMenu_->GetAdInfo(adId, std::move(done)); },
      .showAd = [this](const std::string& adId,
                       std::function<void(AdState)> done) { adMenu_->ShowAd(adId, std::move(done)); },
      .setRewardGold = [this](int gold) { adMenu_->SetRewardGold(gold); },
      .storedAdCoolDown = [this](const std::string& adId) { return adMenu_->StoredAdCoolDown(adId); },
      .storeAdCoolDown = [this](const std::string& adId,
                                int seconds) { adMenu_->StoreAdCoolDown(adId, seconds); },
      .checkRedPointState = [this] { adMenu_->CheckRedPointState(); },
      .hasPicture = [this](std::string_view path) { return assets_->Has(path); },
      .logEvent = logEvent});
  rewardMenu_ = std::make_unique<OutgameRewardMenu>(clock);
  templeMenu_ = std::make_unique<OutgameTempleMenu>(logEvent);
  adventureMenu_ = std::make_unique<OutgameAdventureMenu>(logEvent);
  arenaMenu_ = std::make_unique<OutgameArenaMenu>(clock);
  mineMenu_ = std::make_unique<OutgameMineMenu>(logEvent);
  publisher_ = std::make_unique<VantoricPublisher>();
  settingMenu_ = std::make_unique<VantoricSettingMenu>();
  tower_ = std::make_unique<GatewayTowerReports>();
  apple_ = std::make_unique<sdk::DesktopAppleSignIn>();
  // The device id is a guest's login key: it comes from the system's generator, never from the game's seed,
  // which a scripted run repeats.
  signInKit_ = std::make_unique<sdk::VantoricPanelServices>(sdk::VantoricPanelServices{
      .preferences = preferences_.get(),
      .clock = &clock,
      .publisher = counting_.get(),
      .backend = client_.get(),
      .deviceId = [this] { return engine::DeviceId(*preferences_, backend::RandomSeed); },
      .logEvent = logEvent,
      .settings = {},
      .apple = apple_.get(),
      .sendMail = [this] { vantoric_->SendMail(); },
      .joinGroup = [this] { vantoric_->JoinGroup(); },
      .backPressed = [this] { return ui_ && ui_->BackPressed(); },
      .inbox = phone_.get(),
      .openPage = [this](std::string_view page) { OpenPage(page); },
      .settingMenu = settingMenu_.get()});
  // Game keeps ownership of everything listed here. Two objects fill two places each: dungeonMenu_
  // also shows the dungeon results, and arenaMenu_ is the hall of fame as well.
  menuKit_ =
      std::make_unique<MenuKit>(MenuKit{.preferences = preferences_.get(),
                                        .social = social_.get(),
                                        .gameServices = gameServices_.get(),
                                        .sound = sound_.get(),
                                        .tower = tower_.get(),
                                        .publisher = [this]() -> PublisherPanel* { return publisher_.get(); },
                                        // What the publisher's panel shows over the menu takes the key first.
                                        .backPressed =
                                            [this] {
                                              // The panel is asked only once the key is known to
                                              // be pressed, because OnBackKey() may act on it. If
                                              // the panel takes the key, the menu is told that
                                              // nothing was pressed, so one press does not close
                                              // two things.
                                              if (!ui_ || !ui_->BackPressed()) return false;
                                              sdk::VantoricPanel* panel = sdk::VantoricPanel::Instance();
                                              return !(panel && panel->OnBackKey());
                                            },
                                        .quit = [this] { quitRequested_ = true; },
                                        .openPage = [this](std::string_view page) { OpenPage(page); },
                                        .homeMenu = homeMenu_.get(),
                                        .dungeonMenu = dungeonMenu_.get(),
                                        .dungeonResultMenu = dungeonMenu_.get(),
                                        .summonMenu = summonMenu_.get(),
                                        .deployMenu = characterMenu_.get(),
                                        .adMenu = adMenu_.get(),
                                        .optionsMenu = optionsMenu_.get(),
                                        .shopMenu = shopMenu_.get(),
                                        .rewardMenu = rewardMenu_.get(),
                                        .templeMenu = templeMenu_.get(),
                                        .adventureMenu = adventureMenu_.get(),
                                        .logEvent = logEvent,
                                        .arenaMenu = arenaMenu_.get(),
                                        .hallOfFameMenu = arenaMenu_.get(),
                                        .guildMenu = guildMenu_.get(),
                                        .mineMenu = mineMenu_.get()});
}

// Help becomes a mail, and a page other than the drop table is only logged. The drop table is
// opened from the server when there is one; otherwise it is written to a file in the data folder
// and opened from there.
void Game::OpenPage(std::string_view page) {
  // Help is a message to the publisher's support, as the settings' support button writes.
  if (page == kHelpPage) {
    vantoric_->SendMail();
    return;
  }
  if (page != kDropTablePage) {
    Log::Info("Game: no address is set for the page {}", page);
    return;
  }
  OptionManager* options = OptionManager::Instance();
  // Falls back to zh_chs while no option manager exists.
  const std::string language(LanguageName(options ? options->Language() : LanguageModeType::zh_chs));
  if (!server_.empty()) {
    // The language is the last part of the address, after the server and the page's path. A
    // headless run opens nothing.
    if (!headless_) engine::OpenUrl(fmt::format("{}{}/{}", server_, backend::kDropTablePath, language));
    return;
  }
  if (!backend_) return;
  const std::filesystem::path file = dataDir_ / backend::kDropTableFile;
  // Opened() blocks until the world is open and throws if it could not be. It stands outside the
  // try below, which is there for errors of writing the file.
  const std::string html = backend::DropTablePage(backend_->Opened().GetTitle(),
                                                  backend::ReadPageTexts(backend::TextSheetFile(), language));
  try {
    WriteFileAtomically(file, html);
  } catch (const std::system_error& error) {
    // Returning here keeps a file left by an earlier call from being opened as if it were the new
    // page.
    Log::Error("Game: the summoning rates page could not be written to {}: {}", file.string(), error.what());
    return;
  }
  // A headless run still writes the file and skips only the opening.
  if (!headless_) engine::OpenLocalPage(file);
}

// Gives the server's address while the last request went unanswered, and nothing for an embedded
// world, which has no server to lose.
std::optional<std::string> Game::UnreachableServer() const {
  if (server_.empty() || !counting_->LastWentUnanswered()) return std::nullopt;
  return server_;
}

// With a server there is no backend_, and the answer is false.
bool Game::IsDiskFull() const {
  return backend_ && backend_->IsDiskFull();
}

// The order counts: the limit on the frame's length is set before the world runs, and answers are
// delivered before it so that the scenes can use them in the same frame. After a rest the limit is
// the longest rest plus one ordinary frame: were these 1 and 0.1 seconds, up to 1.1 would be let
// through, and otherwise 0.1.
void Game::Frame(float realSeconds, const engine::InputEvents& events) {
  if (backend_) {
    try {
      // The world opens on another thread, so its failure is asked for on each frame and raised
      // here, on the thread of the game, with the folder's name added.
      backend_->ThrowIfFailed();
    } catch (const std::exception& error) {
      throw std::runtime_error(
          fmt::format("cannot open the saved world in {}: {}", dataDir_.string(), error.what()));
    }
  }
  // A still screen sleeps until something is due, and the frame after carries all the time it slept.
  world_->SetLongestFrame(pacer_.Resting()
                              ? std::chrono::duration<float>(engine::FramePacer::kLongestRest).count() +
                                    engine::kMaxFrameSeconds
                              : engine::kMaxFrameSeconds);
  // An answer on its way is handled in the frame after it arrives, so the loop keeps its full rate.
  if (counting_->Waiting() > 0) pacer_.Wake();
  client_->DeliverAnswers();
  world_->RunFrame(realSeconds, events);
  readAhead_->AfterFrame(*world_);
  // The native layer's answers to an ad arrive after the frame that asked, as a phone's do.
  native_->DeliverMessages();
  audio_->Update();
  // Takes the real time as it was passed in, without the limit set on the world's frame.
  ads_->Update(realSeconds);
}

// Either source is enough: the flag that OnInput() keeps from the window's events, or what the
// window itself reports.
bool Game::Minimised() const {
  return minimised_ || window_->Minimised();
}

void Game::OnInput(const engine::InputEvents& events) {
  // Input may change what a resting screen shows, so the pacer is woken before the events are
  // handled.
  if (!events.empty()) pacer_.Wake();
  // Handled in order, so a batch that holds a hiding and then a showing ends with minimised_
  // false, and the menu hears of both.
  for (const engine::InputEvent& event : events) {
    // Only noted, so the rest of the batch and of the frame still run.
    if (std::holds_alternative<engine::QuitRequested>(event)) quitRequested_ = true;
    if (std::holds_alternative<engine::WindowHidden>(event)) {
      minimised_ = true;
      // The menu notes when the game went to the background, and on its return starts again from the
      // login after a long absence.
      if (OutgameController* menu = OutgameController::Instance()) menu->Account().OnApplicationPause();
    }
    if (std::holds_alternative<engine::WindowShown>(event)) {
      minimised_ = false;
      if (OutgameController* menu = OutgameController::Instance())
        menu->Account().RefreshForApplicationRefocused();
    }
    // The interface may look the same as before, and its fingerprint with it, yet the window needs
    // a new picture; invalidating asks for one regardless.
    if (std::holds_alternative<engine::WindowShown>(event) ||
        std::holds_alternative<engine::WindowResized>(event))
      pacer_.Invalidate();
  }
  // The interface gets the whole batch, window events included, after the game has acted on it.
  ui_->HandleInput(events);
}

// Decides whether this frame needs drawing. A menu frame is laid out first, then summed up, and
// drawn if the sum changed or something else invalidated the pacer.
void Game::OnDraw() {
  // A window that was uncovered may have lost its picture though nothing in the interface changed,
  // so the fingerprint alone would not bring it back.
  if (window_->TakeExposed()) pacer_.Invalidate();
  const engine::Size drawable = window_->DrawableSize();
  textures_->SetScreenSize(drawable);
  ui_->SetScreen({static_cast<float>(drawable.width), static_cast<float>(drawable.height)});
  // Layout still happens on each frame in this mode, battles included, so that DrawNow() finds it
  // up to date when it is called.
  if (drawsOnlyWhenAsked_) {
    ui_->LayOut();
    return;
  }
  // A battle moves on every frame, so each of its frames is drawn, and laid out as it is drawn.
  const bool isBattle = world_->FindComponent<BattleView>() != nullptr;
  if (!isBattle) ui_->LayOut();
  // A minimised window draws nothing, and is drawn again in full once restored. The menus are laid out even
  // so, for what goes on meanwhile (a sign-in that carries on into the menu) waits on their layout.
  if (Minimised()) {
    pacer_.TakeDraw(true);
    return;
  }
  // The fingerprint reads the boxes that LayOut() has just set, so it cannot be taken earlier. A
  // battle has none, which counts as changed below.
  const std::optional<std::uint64_t> fingerprint = isBattle ? std::nullopt : FrameFingerprint(*ui_, *world_);
  // After a battle drawnFingerprint_ is empty, so the first menu frame differs from it and is
  // drawn. If two menu frames in a row both give 42, the second does not invalidate the pacer.
  if (!fingerprint || fingerprint != drawnFingerprint_) pacer_.Invalidate();
  if (!pacer_.TakeDraw(false)) return;
  // A battle draws every frame and keeps the device busy with one while it makes the next; the menus draw
  // seldom, and each of their frames waits until the last is drawn rather than hold two on the device.
  window_->GetRenderer().SetFramesOverlap(isBattle);
  DrawNow();
  // Stored only once a frame has been drawn: after a skipped frame the comparison is still with
  // what the window shows.
  drawnFingerprint_ = fingerprint;
  Present();
}

// Both layers are prepared before the clear, then drawn from back to front: the battle first and
// the interface over it. Presenting is left to the caller.
void Game::DrawNow() {
  engine::Renderer& renderer = window_->GetRenderer();
  PrepareBattle(*world_, renderer, *textures_);
  ui_->Prepare(renderer);
  renderer.Clear(kBackground);
  DrawBattle(*world_, renderer, *textures_);
  ui_->Draw(renderer);
  renderer.Flush();
  // Counts frames really drawn, so those that OnDraw() skips do not add to it.
  ++drawCount_;
}

void Game::Present() {
  window_->GetRenderer().Present();
}

bool Game::SaveFrame(const std::filesystem::path& file) {
  return window_->SaveFrame(file);
}

}  // namespace lumenfort
