#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/options.h"
#include "base/clock.h"
#include "base/random.h"
#include "engine/device/frame_pacer.h"
#include "engine/device/input.h"

namespace lumenfort::engine {
class AssetIndex;
class Audio;
class Preferences;
class Text;
class TextureStore;
class Window;
class World;
namespace ui {
class Interface;
class LayoutLoader;
class Theme;
}  // namespace ui
}  // namespace lumenfort::engine

namespace lumenfort {

class BackendClient;
class CountingTransport;
class DataFolderLock;
class EmbeddedWorld;
class GatewayTowerReports;
class OutgameArenaMenu;
class OutgameCharacterMenu;
class OutgameDungeonMenu;
class OutgameHomeMenu;
class OutgameMineMenu;
class OutgameSummonMenu;
class OutgameAdMenu;
class OutgameOptionsMenu;
class OutgameShopMenu;
class OutgameRewardMenu;
class OutgameTempleMenu;
class OutgameAdventureMenu;
class OutgameGuildMenu;
class PictureReadAhead;
class VantoricPublisher;
class VantoricSettingMenu;
class EngineSoundOutput;
class Store;
class FaultyTransport;
class Transport;
class WindowScreen;
struct CoreServices;
struct ManagersKit;
struct MenuKit;
struct SceneKit;
namespace backend {
class Backend;
}
namespace sdk {
class AppleSignIn;
class DesktopNativeCall;
class DesktopStore;
class PhoneInbox;
class LocalGameServices;
class SocialPlatformManager;
class VantoricInterface;
class VantoricAds;
struct VantoricPanelServices;
}  // namespace sdk

// The files of a data folder: the device's preferences, and the embedded backend's world.
inline constexpr std::string_view kGamePreferencesFile = "preferences.json";
inline constexpr std::string_view kGameWorldFile = "world.db";

// How one run of the game is set up.
struct GameSetup {
  GameOptions options;  // with the data folder already chosen and prepared
  bool headless = false;
  // A scripted run has no one to look at its frames: it draws one only when a picture is asked for.
  bool drawsOnlyWhenAsked = false;
  std::uint64_t seed = 0;
  // A run that must replay alike: the embedded world also draws the ids of new accounts and items from the
  // seed, mixed with the moment it opens, so that a restart later in the run draws ids of its own. A
  // player's world draws them from the system's generator, so that none can be guessed.
  bool seededIds = false;
};

// One running game, put together: the window (or an invisible one), the world with its scenes and the
// persistent managers' template, the interface, the device services, and the backend, embedded with its
// file in the data folder or reached over HTTP. Frame runs one frame: the backend's answers, then the
// world, whose draw step draws only when something on screen changed and never while minimised.
//
// The clock is handed in, so that the scripted driver can step it; real time is what Frame is told.
class Game {
 public:
  // Throws std::runtime_error with a reason a player can read when a part cannot be set up.
  Game(const GameSetup& setup, const Clock& clock);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  void Frame(float realSeconds, const engine::InputEvents& events);

  // Draws the current frame whether or not it changed, and leaves it unpresented for SaveFrame.
  void DrawNow();
  // Writes the frame last drawn; false when that failed.
  bool SaveFrame(const std::filesystem::path& file);

  bool QuitRequested() const { return quitRequested_; }
  // The shared server's address when the game plays on one and its last request got no answer.
  std::optional<std::string> UnreachableServer() const;
  // Whether the embedded world's last change was undone because the data folder's disk was full.
  bool IsDiskFull() const;
  bool Minimised() const;
  // Frames drawn since the start.
  int DrawCount() const { return drawCount_; }

  engine::World& World() { return *world_; }
  engine::ui::Interface& Interface() { return *ui_; }
  // Builds the screens from their layout files, as the scenes do.
  const engine::ui::LayoutLoader& Layouts() const { return *layouts_; }
  const engine::TextureStore& Textures() const { return *textures_; }
  // What the game reads ahead of the screens the player is likely to open next.
  PictureReadAhead& ReadAhead() { return *readAhead_; }
  engine::Window& Window() { return *window_; }
  engine::FramePacer& Pacer() { return pacer_; }
  FaultyTransport& Faults() { return *faults_; }
  CountingTransport& Requests() { return *counting_; }
  BackendClient& Client() { return *client_; }
  engine::Preferences& Preferences() { return *preferences_; }

 private:
  void MakeBackend(const GameSetup& setup, const Clock& clock);
  void MakeMenuKit(const Clock& clock);
  // The pages that the menu links to: the summoning rates, from the shared server, or written into the
  // data folder by the embedded backend. A headless game writes the page but opens nothing.
  void OpenPage(std::string_view page);
  void OnInput(const engine::InputEvents& events);
  void OnDraw();
  void Present();

  // Held first and let go last: nothing of this game touches the folder without it.
  std::unique_ptr<DataFolderLock> lock_;
  Random random_;
  std::filesystem::path dataDir_;
  std::string server_;  // empty while the backend is embedded
  bool headless_ = false;
  std::unique_ptr<engine::Preferences> preferences_;
  // The player's phone, where the embedded backend's text messages arrive.
  std::unique_ptr<sdk::PhoneInbox> phone_;
  // The backend and the road to it, in the order they are made; the client goes first.
  std::unique_ptr<EmbeddedWorld> backend_;
  std::unique_ptr<Transport> transport_;
  std::unique_ptr<FaultyTransport> faults_;
  std::unique_ptr<CountingTransport> counting_;
  std::unique_ptr<BackendClient> client_;

  std::unique_ptr<engine::Window> window_;
  std::unique_ptr<engine::AssetIndex> assets_;
  std::unique_ptr<engine::TextureStore> textures_;
  std::unique_ptr<engine::Text> text_;
  std::unique_ptr<engine::Audio> audio_;
  std::unique_ptr<EngineSoundOutput> sound_;
  std::unique_ptr<WindowScreen> screen_;
  std::unique_ptr<CoreServices> core_;
  std::unique_ptr<engine::ui::Theme> theme_;
  std::unique_ptr<sdk::DesktopNativeCall> native_;
  // The desktop store, and the menu's view of it as the platform's store.
  std::unique_ptr<sdk::DesktopStore> store_;
  std::unique_ptr<Store> storeSale_;
  std::unique_ptr<sdk::VantoricInterface> vantoric_;
  std::unique_ptr<sdk::VantoricAds> ads_;
  std::unique_ptr<sdk::LocalGameServices> gameServices_;
  std::unique_ptr<sdk::SocialPlatformManager> social_;
  std::unique_ptr<ManagersKit> managersKit_;
  std::unique_ptr<OutgameHomeMenu> homeMenu_;
  std::unique_ptr<OutgameDungeonMenu> dungeonMenu_;
  std::unique_ptr<OutgameArenaMenu> arenaMenu_;
  std::unique_ptr<OutgameSummonMenu> summonMenu_;
  std::unique_ptr<OutgameGuildMenu> guildMenu_;
  std::unique_ptr<OutgameCharacterMenu> characterMenu_;
  std::unique_ptr<OutgameAdMenu> adMenu_;
  std::unique_ptr<OutgameOptionsMenu> optionsMenu_;
  std::unique_ptr<OutgameShopMenu> shopMenu_;
  std::unique_ptr<OutgameRewardMenu> rewardMenu_;
  std::unique_ptr<OutgameTempleMenu> templeMenu_;
  std::unique_ptr<OutgameAdventureMenu> adventureMenu_;
  std::unique_ptr<OutgameMineMenu> mineMenu_;
  std::unique_ptr<VantoricPublisher> publisher_;
  std::unique_ptr<VantoricSettingMenu> settingMenu_;
  std::unique_ptr<GatewayTowerReports> tower_;
  std::unique_ptr<MenuKit> menuKit_;
  std::unique_ptr<sdk::VantoricPanelServices> signInKit_;
  std::unique_ptr<sdk::AppleSignIn> apple_;

  // The world and what its nodes and templates use; it goes before the services above.
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<engine::ui::LayoutLoader> layouts_;
  std::unique_ptr<SceneKit> kit_;
  std::unique_ptr<engine::ui::Interface> ui_;
  std::unique_ptr<PictureReadAhead> readAhead_;

  engine::FramePacer pacer_;
  std::optional<std::uint64_t> drawnFingerprint_;
  bool drawsOnlyWhenAsked_ = false;
  bool minimised_ = false;
  bool quitRequested_ = false;
  int drawCount_ = 0;
};

}  // namespace lumenfort
