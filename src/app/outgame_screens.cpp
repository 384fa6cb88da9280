/*
 * Builds the menu's screens from one table and connects them to the rest of the game. Each table
 * row pairs a layer with a function that loads a layout, gives the screen its links and records
 * its address in the controller's views. The links are chosen at compile time by the type of the
 * screen's `links` member, and carry a menu pointer, a function that reads the gateway's cache, or
 * both. BuildMenuScreens walks the table in order and then adds the hero screens; LinkOffers
 * separately gives the offers their analytics and their stored bundle count.
 */
#include "app/outgame_screens.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "app/outgame_scene.h"
#include "core/managers/balance_info_manager.h"
#include "core/ui/popup_layout.h"
#include "core/ui/ui_tab.h"
#include "net/gateway/server_network_manager.h"
#include "outgame/offer_actions.h"
#include "outgame/outgame_controller.h"
#include "outgame/outgame_views.h"
#include "screens/characters/character_popups.h"
#include "screens/characters/deploy/ui_popup_deploy.h"
#include "screens/characters/deploy/ui_popup_deploy_arena.h"
#include "screens/characters/growth_cache.h"
#include "screens/guild/guild_small_popups.h"
#include "screens/guild/ui_popup_guild.h"
#include "screens/guild/ui_popup_guild_chat.h"
#include "screens/home/summon/summon_links.h"
#include "screens/home/summon/ui_popup_gacha.h"
#include "screens/home/summon/ui_popup_gacha_result.h"
#include "screens/home/summon/ui_popup_summon_level_info.h"
#include "screens/modes/adventure/ui_popup_adventure_group.h"
#include "screens/modes/arena/arena_links.h"
#include "screens/modes/arena/ui_popup_arena.h"
#include "screens/modes/arena/ui_popup_select_arena.h"
#include "screens/modes/champion/ui_popup_champion_arena.h"
#include "screens/modes/champion/ui_popup_champion_arena_defence_result.h"
#include "screens/modes/champion/ui_popup_champion_arena_leaderboard.h"
#include "screens/modes/dungeon/dungeon_links.h"
#include "screens/modes/dungeon/ui_popup_dungeon_info.h"
#include "screens/modes/dungeon/ui_popup_dungeon_result.h"
#include "screens/modes/dungeon/ui_popup_dungeon_reward_result.h"
#include "screens/modes/dungeon/ui_popup_dungeon_skip_result.h"
#include "screens/modes/dungeon/ui_popup_dungeon_world_map.h"
#include "screens/modes/dungeon/ui_popup_level_up_reward.h"
#include "screens/modes/hall_of_fame/hall_of_fame_links.h"
#include "screens/modes/hall_of_fame/ui_popup_hall_of_fame.h"
#include "screens/modes/mine/mine_links.h"
#include "screens/modes/mine/ui_popup_mine.h"
#include "screens/modes/mine/ui_popup_mine_detail.h"
#include "screens/modes/temple/ui_popup_temple.h"
#include "screens/modes/tower/ui_popup_tower.h"
#include "screens/options/ui_popup_coupon.h"
#include "screens/options/ui_popup_nickname.h"
#include "screens/options/ui_popup_option.h"
#include "screens/rewards/ui_popup_daily_quest.h"
#include "screens/rewards/ui_popup_daily_reward.h"
#include "screens/rewards/ui_popup_growth_support.h"
#include "screens/rewards/ui_popup_inbox.h"
#include "screens/rewards/ui_popup_supply_box.h"
#include "screens/shop/ad_row_links.h"
#include "screens/shop/offer_popups.h"
#include "screens/shop/shop_links.h"
#include "screens/shop/ui_popup_received_item.h"
#include "screens/shop/ui_popup_shop.h"
#include "sdk/vantoric_panel.h"

namespace lumenfort {

namespace {

// Each room's screens read the gateway's cache as it is at the moment they draw; before the login they
// get an empty one and draw nothing of it.
template <typename Cache, typename Read>
std::function<Cache()> CacheReader(Read read) {
  // The reader is copied into the returned function, so it may be a temporary. The two managers
  // are looked up at each call and not captured, which lets a screen be built before the login and
  // still show the player's data afterwards.
  return [read] {
    ServerNetworkManager* gateway = ServerNetworkManager::Instance();
    BalanceInfoManager* balance = BalanceInfoManager::Instance();
    // Both are required, even by readers that ignore the tables: without the balance manager a
    // temple screen, for example, gets an empty cache too.
    if (!gateway || !balance) return Cache{};
    return read(*gateway, balance->Tables());
  };
}

// The unnamed second parameter of each LinksFor is there for its type alone, which picks the
// overload; its value is not read. The menu pointer is copied out of the kit and the cache
// function captures nothing of it, so the links do not depend on the kit staying alive. Without a
// menu the pointer is null.
DungeonLinks LinksFor(const SceneKit& kit, const DungeonLinks&) {
  return {.menu = kit.menu ? kit.menu->dungeonMenu : nullptr,
          .cache =
              CacheReader<DungeonCache>([](const ServerNetworkManager& gateway, const BalanceTables& tables) {
                return DungeonCacheOf(gateway, tables);
              })};
}

AdRowLinks LinksFor(const SceneKit& kit, const AdRowLinks&) {
  return {.menu = kit.menu ? kit.menu->adMenu : nullptr,
          .cache = CacheReader<AdRowCache>([](const ServerNetworkManager& gateway, const BalanceTables&) {
            // The cache carries a plain pointer to the user that the gateway owns. Take a fresh
            // cache for each drawing; one kept across a change of the user may point at a model
            // that is gone.
            return AdRowCache{.user = gateway.User().get(), .tutorialProgress = gateway.TutorialProgress()};
          })};
}

// Needs the user alone and no balance tables, so it does without CacheReader and checks the
// gateway itself. The result is null while there is no gateway or the gateway has no user.
OptionsLinks LinksFor(const SceneKit& kit, const OptionsLinks&) {
  return {.menu = kit.menu ? kit.menu->optionsMenu : nullptr, .user = []() -> const UserModel* {
            const ServerNetworkManager* gateway = ServerNetworkManager::Instance();
            return gateway ? gateway->User().get() : nullptr;
          }};
}

// The summon screens also show rows paid for by an ad, so their links nest a complete set of ad
// links, made by the overload above.
SummonLinks LinksFor(const SceneKit& kit, const SummonLinks&) {
  return {
      .menu = kit.menu ? kit.menu->summonMenu : nullptr,
      .cache = CacheReader<SummonCache>([](const ServerNetworkManager& gateway, const BalanceTables& tables) {
        return SummonCacheOf(gateway, tables);
      }),
      .ads = LinksFor(kit, AdRowLinks{})};
}

// Results read the very same cache as the dungeon screens, so both show one state; only the menu
// differs. A change to the dungeon reader therefore reaches the results as well.
DungeonResultLinks LinksFor(const SceneKit& kit, const DungeonResultLinks&) {
  return {.menu = kit.menu ? kit.menu->dungeonResultMenu : nullptr,
          .cache = LinksFor(kit, DungeonLinks{}).cache};
}

// This reader takes the gateway without const, because DeployCacheOf is given a gateway it may
// change. CacheReader passes a mutable one, which fits both kinds of reader.
DeployLinks LinksFor(const SceneKit& kit, const DeployLinks&) {
  return {.menu = kit.menu ? kit.menu->deployMenu : nullptr,
          .cache = CacheReader<DeployCache>(
              [](ServerNetworkManager& gateway, const BalanceTables&) { return DeployCacheOf(gateway); })};
}

// The hero screens get no menu through their links, only the cache, so the kit goes unused. The
// parameter stays so that the overload is called like the others.
GrowthLinks LinksFor(const SceneKit&, const GrowthLinks&) {
  return {.cache = CacheReader<GrowthCache>([](ServerNetworkManager& gateway, const BalanceTables&) {
            return GatewayGrowthCache(gateway);
          })};
}

// The tables are handed on together with the gateway, so the shop's cache can join the player's
// state with the balance data.
ShopLinks LinksFor(const SceneKit& kit, const ShopLinks&) {
  return {
      .menu = kit.menu ? kit.menu->shopMenu : nullptr,
      .cache = CacheReader<ShopCache>([](const ServerNetworkManager& gateway, const BalanceTables& tables) {
        return ShopCacheOf(gateway, tables);
      })};
}

// Same shape as the shop's links: the tables go along with the gateway, and the cache is put
// together anew at each read.
RewardLinks LinksFor(const SceneKit& kit, const RewardLinks&) {
  return {
      .menu = kit.menu ? kit.menu->rewardMenu : nullptr,
      .cache = CacheReader<RewardCache>([](const ServerNetworkManager& gateway, const BalanceTables& tables) {
        return RewardCacheOf(gateway, tables);
      })};
}

// The temple's cache comes from the gateway alone; the tables are accepted to fit CacheReader's
// call and left unnamed.
TempleLinks LinksFor(const SceneKit& kit, const TempleLinks&) {
  return {.menu = kit.menu ? kit.menu->templeMenu : nullptr,
          .cache = CacheReader<TempleCache>([](const ServerNetworkManager& gateway, const BalanceTables&) {
            return TempleCacheOf(gateway);
          })};
}

AdventureLinks LinksFor(const SceneKit& kit, const AdventureLinks&) {
  return {.menu = kit.menu ? kit.menu->adventureMenu : nullptr,
          .cache = CacheReader<AdventureCache>([](const ServerNetworkManager& gateway, const BalanceTables&) {
            return AdventureCacheOf(gateway);
          })};
}

// The arena and champion arena screens whose `links` have this type share one menu and one way of
// reading, so a change here reaches each of them.
ArenaLinks LinksFor(const SceneKit& kit, const ArenaLinks&) {
  return {.menu = kit.menu ? kit.menu->arenaMenu : nullptr,
          .cache = CacheReader<ArenaCache>(
              [](ServerNetworkManager& gateway, const BalanceTables&) { return ArenaCacheOf(gateway); })};
}

HallOfFameLinks LinksFor(const SceneKit& kit, const HallOfFameLinks&) {
  return {
      .menu = kit.menu ? kit.menu->hallOfFameMenu : nullptr,
      .cache = CacheReader<HallOfFameCache>([](const ServerNetworkManager& gateway, const BalanceTables&) {
        return HallOfFameCacheOf(gateway);
      })};
}

// Used by the guild screens through GuildScreen, which links a screen in the same way as Screen
// does.
GuildLinks LinksFor(const SceneKit& kit, const GuildLinks&) {
  return {.menu = kit.menu ? kit.menu->guildMenu : nullptr,
          .cache = CacheReader<GuildCache>(
              [](ServerNetworkManager& gateway, const BalanceTables&) { return GuildCacheOf(gateway); })};
}

MineLinks LinksFor(const SceneKit& kit, const MineLinks&) {
  return {.menu = kit.menu ? kit.menu->mineMenu : nullptr,
          .cache = CacheReader<MineCache>(
              [](ServerNetworkManager& gateway, const BalanceTables&) { return MineCacheOf(gateway); })};
}

// Gives a screen the links of its room, when it has any.
template <typename T>
void Link(const SceneKit& kit, T& screen) {
  // A screen without a `links` member compiles to nothing here. With one, its type selects the
  // overload: a member of type ShopLinks gets the shop's menu and cache. A new links type without
  // its own LinksFor fails to compile, so it cannot be left unconnected unnoticed.
  if constexpr (requires { screen.links; }) screen.links = LinksFor(kit, screen.links);
}

// One screen of the scene: its layer, and how it is built and handed to the controller's view of it.
struct ScreenPlace {
  // Kept apart from the function so that BuildMenuScreens can find the canvas before it calls
  // `build`.
  MenuLayer layer;
  std::function<void(const SceneKit&, engine::Node& canvas, OutgameViews&)> build;
};

// A screen of one layout file, of the behaviour T, that the controller reaches through `View`.
template <typename T, auto View>
ScreenPlace Screen(MenuLayer layer, std::string_view file, std::string_view name) {
  // The views of the file and the name are stored in a table that lives until the program ends, so
  // they must point at text that lives as long, such as the literals used below. The name becomes
  // a string of its own when the screen is built.
  return {layer, [file, name](const SceneKit& kit, engine::Node& canvas, OutgameViews& views) {
            T& screen = BuildScreen<T>(kit.layouts, file, std::string(name), canvas);
            Link(kit, screen);
            // `View` is a pointer to a member, fixed at compile time, so a row such as &V::tower
            // stores a UIPopupTower in `views.tower`, and a screen type that does not fit the
            // member is refused by the compiler.
            views.*View = &screen;
          }};
}

// A screen of the guild hall, that the guild actions reach through `View`; the hall itself is also the
// view whose raid countdown the controller redraws every second.
template <typename T, auto View>
ScreenPlace GuildScreen(MenuLayer layer, std::string_view file, std::string_view name) {
  // Differs from Screen in where the address goes: into the nested `guildPopups`, whose members
  // `View` names.
  return {layer, [file, name](const SceneKit& kit, engine::Node& canvas, OutgameViews& views) {
            T& screen = BuildScreen<T>(kit.layouts, file, std::string(name), canvas);
            Link(kit, screen);
            views.guildPopups.*View = &screen;
            // Decided by type: a screen derived from GuildView is also recorded as the
            // controller's guild view. The other guild popups skip the assignment, which would not
            // compile for them.
            if constexpr (std::is_base_of_v<GuildView, T>) views.guild = &screen;
          }};
}

// A summoning hall: one layout for both kinds of summon.
template <auto View>
ScreenPlace Hall(const GachaKind& kind, std::string_view name) {
  // `kind` is captured by reference and used again at each build, so pass an object that lives as
  // long as the table and not a temporary.
  return {
      MenuLayer::kSummon, [&kind, name](const SceneKit& kit, engine::Node& canvas, OutgameViews& views) {
        // Built by hand because the hall's constructor takes the kind of summon. The name is what
        // tells the two holders apart, as both load the same layout.
        engine::Node& holder = canvas.GetWorld().CreateNode(std::string(name), &canvas);
        holder.AddComponent<engine::ui::UiRect>(engine::ui::LayoutRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}});
        const engine::ui::Layout layout = kit.layouts.Load("summon/gacha.xml", holder);
        UIPopupGacha& hall = holder.AddComponent<UIPopupGacha>(kind);
        hall.Bind(layout);
        // The hall starts closed. An active holder would lie over the home screen at once and make
        // HomeStandsAlone false.
        holder.SetActive(false);
        Link(kit, hall);
        views.*View = &hall;
      }};
}

using V = OutgameViews;
using G = GuildViews;

// Every built screen of the menu, one line each. Within a layer a later line lies above an earlier one: the
// level-up reward over a battle's result. The welcome of a login opens the promotion, the hall of fame and
// the daily reward in that order, each over the one before: the promotions lie just under the hall of fame,
// so that the shop or summon hall a promotion leads to opens with nothing of the welcome left above it.
// clang-format off
const std::vector<ScreenPlace>& Places() {
  // Made on the first call and kept. A row holds no node, kit or view, since those arrive as
  // arguments of `build`; the same table therefore serves each later building of the scene. The
  // order of lines matters within one layer only: the shop is listed after the coupon popup, yet
  // it lies on the modes layer and so under it. The received item popup is the last line of the
  // popup layer, so that it shows above the shop, the supply box or whatever else gave the item.
  static const std::vector<ScreenPlace> places = {
      Screen<UIPopupDungeonWorldMap, &V::dungeonMap>(MenuLayer::kModes, "modes/dungeon_world_map.xml", "Dungeon World Map Popup"),
      Screen<UIPopupTower, &V::tower>(MenuLayer::kModes, "modes/tower.xml", "Tower Popup"),
      Screen<UIPopupSelectArena, &V::selectArena>(MenuLayer::kModes, "modes/arena_select.xml", "Select Arena Popup"),
      Screen<UIPopupArena, &V::arena>(MenuLayer::kModes, "modes/arena.xml", "Arena Popup"),
      Screen<UIPopupChampionArena, &V::championArena>(MenuLayer::kModes, "modes/champion_arena.xml", "Champion Arena Popup"),
      Screen<UIPopupMine, &V::mine>(MenuLayer::kModes, "modes/mine.xml", "Mine Popup"),
      Hall<&V::normalGacha>(kNormalGacha, "Normal Gacha Popup"),
      Hall<&V::specialGacha>(kSpecialGacha, "Special Gacha Popup"),
      Screen<UIPopupDungeonInfo, &V::dungeonInfo>(MenuLayer::kStage, "modes/dungeon_info.xml", "Dungeon Info Popup"),
      Screen<UIPopupPromotion, &V::promotion>(MenuLayer::kStage, "shop/promotion.xml", "Promotion Popup"),
      Screen<UIPopupPickupPromotion, &V::pickupPromotion>(MenuLayer::kStage, "shop/pickup_promotion.xml", "Pickup Promotion Popup"),
      Screen<UIPopupHallOfFame, &V::hallOfFame>(MenuLayer::kStage, "modes/hall_of_fame.xml", "Hall Of Fame Popup"),
      Screen<UIPopupHallOfFame2, &V::hallOfFame2>(MenuLayer::kStage, "modes/hall_of_fame_2.xml", "Hall Of Fame 2 Popup"),
      Screen<UIPopupChampionArenaDefenceResult, &V::championArenaDefenceResult>(MenuLayer::kStage, "modes/champion_defence_result.xml", "Champion Arena Defence Result Popup"),
      Screen<UIPopupChampionArenaLeaderboard, &V::championArenaLeaderboard>(MenuLayer::kStage, "modes/champion_leaderboard.xml", "Champion Arena Leaderboard Popup"),
      Screen<UIPopupMineDetail, &V::mineDetail>(MenuLayer::kStage, "modes/mine_detail.xml", "Mine Detail Popup"),
      Screen<UIPopupDeploy, &V::deploy>(MenuLayer::kDeploy, "characters/deploy.xml", "Deploy Popup"),
      Screen<UIPopupDeployArena, &V::deployArena>(MenuLayer::kDeploy, "characters/deploy_arena.xml", "Deploy Arena Popup"),
      Screen<UIPopupDungeonSkipResult, &V::dungeonSkipResult>(MenuLayer::kResults, "modes/dungeon_skip_result.xml", "Dungeon Skip Result Popup"),
      Screen<UIPopupDungeonResult, &V::dungeonResult>(MenuLayer::kResults, "modes/dungeon_result.xml", "Dungeon Result Popup"),
      Screen<UIPopupDungeonRewardResult, &V::dungeonRewardResult>(MenuLayer::kResults, "modes/dungeon_reward_result.xml", "Dungeon Reward Result Popup"),
      Screen<UIPopupLevelUpReward, &V::levelUpReward>(MenuLayer::kResults, "modes/level_up_reward.xml", "Level Up Reward Popup"),
      Screen<UIPopupArenaDefenseResult, &V::arenaDefenseResult>(MenuLayer::kResults, "modes/arena_defense_result.xml", "Arena Defense Result Popup"),
      Screen<UIPopupArenaReward, &V::arenaReward>(MenuLayer::kResults, "modes/arena_reward.xml", "Arena Reward Popup"),
      Screen<UIPopupChampionArenaReward, &V::championArenaReward>(MenuLayer::kResults, "modes/champion_reward.xml", "Champion Arena Reward Popup"),
      Screen<UIPopupGachaResult, &V::gachaResult>(MenuLayer::kResults, "summon/gacha_result.xml", "Gacha Result Popup"),
      Screen<UIPopupSummonLevelInfo, &V::summonLevelInfo>(MenuLayer::kResults, "summon/summon_level_info.xml", "Summon Level Info Popup"),
      Screen<UIPopupOption, &V::option>(MenuLayer::kPopups, "options/option.xml", kOptionPopup),
      Screen<UIPopupCoupon, &V::coupon>(MenuLayer::kPopups, "options/coupon.xml", "Coupon Popup"),
      Screen<UIPopupNickname, &V::nickname>(MenuLayer::kPopups, "options/nickname.xml", "Nickname Popup"),
      Screen<UIPopupShop, &V::shop>(MenuLayer::kModes, "shop/shop.xml", "Shop Popup"),
      Screen<UIPopupSpecialOffer, &V::specialOffer>(MenuLayer::kPopups, "shop/special_offer.xml", "Special Offer Popup"),
      Screen<UIPopupInbox, &V::inbox>(MenuLayer::kModes, "rewards/inbox.xml", "Inbox Popup"),
      Screen<UIPopupAdventureGroup, &V::adventureGroup>(MenuLayer::kModes, "modes/adventure_group.xml", "Adventure Group Popup"),
      Screen<UIPopupTemple, &V::temple>(MenuLayer::kModes, "modes/temple.xml", "Temple Popup"),
      Screen<UIPopupDailyReward, &V::dailyReward>(MenuLayer::kPopups, "rewards/daily_reward.xml", "Daily Reward Popup"),
      Screen<UIPopupDailyQuest, &V::dailyQuest>(MenuLayer::kPopups, "rewards/daily_quest.xml", "Daily Quest Popup"),
      Screen<UIPopupGrowthSupport, &V::growthSupport>(MenuLayer::kPopups, "rewards/growth_support.xml", "Growth Support Popup"),
      Screen<UIPopupSupplyBox, &V::supplyBox>(MenuLayer::kPopups, "rewards/supply_box.xml", "Supply Box Popup"),
      Screen<UIPopupPrayConfirm, &V::prayConfirm>(MenuLayer::kPopups, "modes/temple_pray_confirm.xml", "Pray Confirm Popup"),
      Screen<UIPopupReceivedItem, &V::receivedItem>(MenuLayer::kPopups, "shop/received_item.xml", "Received Item Popup"),
      GuildScreen<UIPopupGuild, &G::guild>(MenuLayer::kModes, "guild/guild.xml", "Guild Popup"),
      GuildScreen<UIPopupCreateGuild, &G::create>(MenuLayer::kStage, "guild/create_guild.xml", "Create Guild Popup"),
      GuildScreen<UIPopupSearchGuild, &G::search>(MenuLayer::kStage, "guild/search_guild.xml", "Search Guild Popup"),
      GuildScreen<UIPopupDonateGuild, &G::donate>(MenuLayer::kStage, "guild/donate_guild.xml", "Donate Guild Popup"),
      GuildScreen<UIPopupGuildDonator, &G::donator>(MenuLayer::kStage, "guild/donator.xml", "Guild Donator Popup"),
      GuildScreen<UIPopupGuildNoticeEdit, &G::noticeEdit>(MenuLayer::kStage, "guild/notice_edit.xml", "Guild Notice Edit Popup"),
      GuildScreen<UIPopupGuildApplicantList, &G::applicants>(MenuLayer::kStage, "guild/applicant_list.xml", "Guild Applicant List Popup"),
      GuildScreen<UIPopupGuildChat, &G::chat>(MenuLayer::kStage, "guild/chat.xml", "Guild Chat Popup"),
      GuildScreen<UIPopupGuildRaidReward, &G::raidReward>(MenuLayer::kResults, "guild/raid_reward.xml", "Guild Raid Reward Popup"),
      GuildScreen<UIPopupGuildReward, &G::reward>(MenuLayer::kResults, "guild/guild_reward.xml", "Guild Reward Popup"),
  };
  return places;
}
// clang-format on

}  // namespace

// Fills in `views` as it goes, so code that reads a view must run afterwards. The canvases must
// already hold a node for every layer the table names.
void BuildMenuScreens(const SceneKit& kit, const MenuCanvases& canvases, OutgameViews& views) {
  // Walks the table from top to bottom, which is what turns the order of its lines into the
  // stacking within a layer.
  for (const ScreenPlace& place : Places()) place.build(kit, CanvasOf(canvases, place.layer), views);
  // The hero screens stack among themselves; the roster's close brings the home screen's bars back, drawn
  // afresh after what the heroes spent.
  AddCharacterPopups(kit.layouts, CanvasOf(canvases, MenuLayer::kHeroes), views, LinksFor(kit, GrowthLinks{}),
                     [] {
                       // Runs when the roster closes, long after this function has returned, so it
                       // captures nothing and asks for the controller of that moment. The bars are
                       // shown first and the values drawn next.
                       WithController([](OutgameController& root) {
                         Redraw(root.views.home, [](HomeView& home) {
                           home.ShowMainMenu();
                           home.Refresh();
                         });
                       });
                     });
}

// Connects the offers to services outside the menu's screens; the functions set here stay in use
// after the call, so they capture nothing from the kit.
void LinkOffers(const SceneKit& kit, OfferActions& offers) {
  // Copied from the kit. Without a menu the event function is left as it was.
  if (kit.menu) offers.logEvent = kit.menu->logEvent;
  // Read through the panel each time, since it may come or go while the offers live. Without a
  // panel the count is 0, the same as for a player with none stored.
  offers.goldBundleTimes = [] {
    sdk::VantoricPanel* panel = sdk::VantoricPanel::Instance();
    return panel ? panel->Account().GoldBundleTimes() : 0;
  };
  // The counterpart of the reader above. Without a panel the new count is dropped, and the next
  // read gives 0 until a panel exists.
  offers.setGoldBundleTimes = [](int times) {
    if (sdk::VantoricPanel* panel = sdk::VantoricPanel::Instance())
      panel->Account().SetGoldBundleTimes(times);
  };
}

}  // namespace lumenfort
