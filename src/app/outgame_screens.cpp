#include "app/outgame_screens.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/outgame_scene.h"
#include "core/managers/balance_info_manager.h"
#include "core/ui/popup_layout.h"
#include "net/gateway/server_network_manager.h"
#include "outgame/outgame_controller.h"
#include "outgame/outgame_views.h"
#include "screens/characters/character_popups.h"
#include "screens/characters/deploy/ui_popup_deploy.h"
#include "screens/characters/growth_cache.h"
#include "screens/home/summon/summon_links.h"
#include "screens/home/summon/ui_popup_gacha.h"
#include "screens/home/summon/ui_popup_gacha_result.h"
#include "screens/home/summon/ui_popup_summon_level_info.h"
#include "screens/modes/dungeon/dungeon_links.h"
#include "screens/modes/dungeon/ui_popup_dungeon_info.h"
#include "screens/modes/dungeon/ui_popup_dungeon_result.h"
#include "screens/modes/dungeon/ui_popup_dungeon_reward_result.h"
#include "screens/modes/dungeon/ui_popup_dungeon_skip_result.h"
#include "screens/modes/dungeon/ui_popup_dungeon_world_map.h"
#include "screens/modes/dungeon/ui_popup_level_up_reward.h"
#include "screens/modes/mine/mine_links.h"
#include "screens/modes/mine/ui_popup_mine.h"
#include "screens/modes/mine/ui_popup_mine_detail.h"
#include "screens/modes/tower/ui_popup_tower.h"

namespace lumenfort {

namespace {

// Each room's screens read the gateway's cache as it is at the moment they draw; before the login they
// get an empty one and draw nothing of it.
template <typename Cache, typename Read>
std::function<Cache()> CacheReader(Read read) {
  return [read] {
    ServerNetworkManager* gateway = ServerNetworkManager::Instance();
    BalanceInfoManager* balance = BalanceInfoManager::Instance();
    if (!gateway || !balance) return Cache{};
    return read(*gateway, balance->Tables());
  };
}

DungeonLinks LinksFor(const SceneKit& kit, const DungeonLinks&) {
  return {.menu = kit.menu ? kit.menu->dungeonMenu : nullptr,
          .cache =
              CacheReader<DungeonCache>([](const ServerNetworkManager& gateway, const BalanceTables& tables) {
                return DungeonCacheOf(gateway, tables);
              })};
}

SummonLinks LinksFor(const SceneKit& kit, const SummonLinks&) {
  return {
      .menu = kit.menu ? kit.menu->summonMenu : nullptr,
      .cache = CacheReader<SummonCache>([](const ServerNetworkManager& gateway, const BalanceTables& tables) {
        return SummonCacheOf(gateway, tables);
      })};
}

DungeonResultLinks LinksFor(const SceneKit& kit, const DungeonResultLinks&) {
  return {.menu = kit.menu ? kit.menu->dungeonResultMenu : nullptr,
          .cache = LinksFor(kit, DungeonLinks{}).cache};
}

DeployLinks LinksFor(const SceneKit& kit, const DeployLinks&) {
  return {.menu = kit.menu ? kit.menu->deployMenu : nullptr,
          .cache = CacheReader<DeployCache>(
              [](ServerNetworkManager& gateway, const BalanceTables&) { return DeployCacheOf(gateway); })};
}

GrowthLinks LinksFor(const SceneKit&, const GrowthLinks&) {
  return {.cache = CacheReader<GrowthCache>([](ServerNetworkManager& gateway, const BalanceTables&) {
            return GatewayGrowthCache(gateway);
          })};
}

MineLinks LinksFor(const SceneKit& kit, const MineLinks&) {
  return {.menu = kit.menu ? kit.menu->mineMenu : nullptr,
          .cache = CacheReader<MineCache>(
              [](ServerNetworkManager& gateway, const BalanceTables&) { return MineCacheOf(gateway); })};
}

// Gives a screen the links of its room, when it has any.
template <typename T>
void Link(const SceneKit& kit, T& screen) {
  if constexpr (requires { screen.links; }) screen.links = LinksFor(kit, screen.links);
}

// One screen of the scene: its layer, and how it is built and handed to the controller's view of it.
struct ScreenPlace {
  MenuLayer layer;
  std::function<void(const SceneKit&, engine::Node& canvas, OutgameViews&)> build;
};

// A screen of one layout file, of the behaviour T, that the controller reaches through `View`.
template <typename T, auto View>
ScreenPlace Screen(MenuLayer layer, std::string_view file, std::string_view name) {
  return {layer, [file, name](const SceneKit& kit, engine::Node& canvas, OutgameViews& views) {
            T& screen = BuildScreen<T>(kit.layouts, file, std::string(name), canvas);
            Link(kit, screen);
            views.*View = &screen;
          }};
}

// A summoning hall: one layout for both kinds of summon.
template <auto View>
ScreenPlace Hall(const GachaKind& kind, std::string_view name) {
  return {
      MenuLayer::kSummon, [&kind, name](const SceneKit& kit, engine::Node& canvas, OutgameViews& views) {
        engine::Node& holder = canvas.GetWorld().CreateNode(std::string(name), &canvas);
        holder.AddComponent<engine::ui::UiRect>(engine::ui::LayoutRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}});
        const engine::ui::Layout layout = kit.layouts.Load("summon/gacha.xml", holder);
        UIPopupGacha& hall = holder.AddComponent<UIPopupGacha>(kind);
        hall.Bind(layout);
        holder.SetActive(false);
        Link(kit, hall);
        views.*View = &hall;
      }};
}

using V = OutgameViews;

// Every built screen of the menu, one line each; the champion arena's three-team popup takes its line here
// when it comes. Within a layer a later line lies above an earlier one: the level-up reward over a
// battle's result.
// clang-format off
const std::vector<ScreenPlace>& Places() {
  static const std::vector<ScreenPlace> places = {
      Screen<UIPopupDungeonWorldMap, &V::dungeonMap>(MenuLayer::kModes, "modes/dungeon_world_map.xml", "Dungeon World Map Popup"),
      Screen<UIPopupTower, &V::tower>(MenuLayer::kModes, "modes/tower.xml", "Tower Popup"),
      Screen<UIPopupMine, &V::mine>(MenuLayer::kModes, "modes/mine.xml", "Mine Popup"),
      Hall<&V::normalGacha>(kNormalGacha, "Normal Gacha Popup"),
      Hall<&V::specialGacha>(kSpecialGacha, "Special Gacha Popup"),
      Screen<UIPopupDungeonInfo, &V::dungeonInfo>(MenuLayer::kStage, "modes/dungeon_info.xml", "Dungeon Info Popup"),
      Screen<UIPopupMineDetail, &V::mineDetail>(MenuLayer::kStage, "modes/mine_detail.xml", "Mine Detail Popup"),
      Screen<UIPopupDeploy, &V::deploy>(MenuLayer::kDeploy, "characters/deploy.xml", "Deploy Popup"),
      Screen<UIPopupDungeonSkipResult, &V::dungeonSkipResult>(MenuLayer::kResults, "modes/dungeon_skip_result.xml", "Dungeon Skip Result Popup"),
      Screen<UIPopupDungeonResult, &V::dungeonResult>(MenuLayer::kResults, "modes/dungeon_result.xml", "Dungeon Result Popup"),
      Screen<UIPopupDungeonRewardResult, &V::dungeonRewardResult>(MenuLayer::kResults, "modes/dungeon_reward_result.xml", "Dungeon Reward Result Popup"),
      Screen<UIPopupLevelUpReward, &V::levelUpReward>(MenuLayer::kResults, "modes/level_up_reward.xml", "Level Up Reward Popup"),
      Screen<UIPopupGachaResult, &V::gachaResult>(MenuLayer::kResults, "summon/gacha_result.xml", "Gacha Result Popup"),
      Screen<UIPopupSummonLevelInfo, &V::summonLevelInfo>(MenuLayer::kResults, "summon/summon_level_info.xml", "Summon Level Info Popup"),
  };
  return places;
}
// clang-format on

}  // namespace

void BuildMenuScreens(const SceneKit& kit, const MenuCanvases& canvases, OutgameViews& views) {
  for (const ScreenPlace& place : Places()) place.build(kit, CanvasOf(canvases, place.layer), views);
  // The hero screens stack among themselves; the roster's close brings the home screen's bars back.
  AddCharacterPopups(kit.layouts, CanvasOf(canvases, MenuLayer::kHeroes), views, LinksFor(kit, GrowthLinks{}),
                     [] {
                       WithController([](OutgameController& root) {
                         Redraw(root.views.home, [](HomeView& home) { home.ShowMainMenu(); });
                       });
                     });
}

}  // namespace lumenfort
