#pragma once

#include <functional>
#include <string_view>

#include "app/scenes.h"

namespace lumenfort {

class ArenaMenu;
class DeployMenu;
class DungeonMenu;
class DungeonResultMenu;
class HallOfFameMenu;
class GuildMenu;
class HomeMenu;
class MineMenu;
class SummonMenu;
class AdRowMenu;
class OptionsMenu;
class ShopMenu;
class RewardMenu;
class TempleMenu;
class AdventureMenu;
class PublisherPanel;
class SoundOutput;
class TowerReports;
namespace engine {
class Preferences;
}
namespace sdk {
class GameServices;
class SocialPlatformManager;
}  // namespace sdk

// What the menu scene is made from, beyond its layouts: the device's services for its controller, the
// publisher's sign-in panel of the moment, and the menu its screens act through.
struct MenuKit {
  engine::Preferences* preferences = nullptr;
  sdk::SocialPlatformManager* social = nullptr;
  sdk::GameServices* gameServices = nullptr;
  SoundOutput* sound = nullptr;
  TowerReports* tower = nullptr;
  // The sign-in panel that lives on from the sign-in scene; none when the menu was started without it.
  std::function<PublisherPanel*()> publisher;
  std::function<bool()> backPressed;
  std::function<void()> quit;
  std::function<void(std::string_view page)> openPage;
  // The menus through which each room's screens act.
  HomeMenu* homeMenu = nullptr;
  DungeonMenu* dungeonMenu = nullptr;
  DungeonResultMenu* dungeonResultMenu = nullptr;
  SummonMenu* summonMenu = nullptr;
  DeployMenu* deployMenu = nullptr;
  // The rows that a rewarded ad pays for, wherever they stand.
  AdRowMenu* adMenu = nullptr;
  OptionsMenu* optionsMenu = nullptr;
  ShopMenu* shopMenu = nullptr;
  RewardMenu* rewardMenu = nullptr;
  TempleMenu* templeMenu = nullptr;
  AdventureMenu* adventureMenu = nullptr;
  // The analytics events sent to the native layer.
  std::function<void(std::string_view event)> logEvent;
  ArenaMenu* arenaMenu = nullptr;
  HallOfFameMenu* hallOfFameMenu = nullptr;
  GuildMenu* guildMenu = nullptr;
  MineMenu* mineMenu = nullptr;
};

// The menu scene "Outgame": the persistent managers with the gateway, the controller, the home screen
// and every built screen on its layer, the start-up popups, and the shell's layers: the loading cover,
// the fade, the login's cover and what must show above the fade.
void BuildOutgameScene(engine::World& world, const SceneKit& kit);

// Whether the menu scene shows its home screen with its panels and no screen over it, nor a request's
// cover: what the player sees when the next tap is theirs.
bool HomeStandsAlone(const engine::World& world);

}  // namespace lumenfort
