/*
 * Registers the team popup in several modes, each time on a sample player made for that opening. A
 * shared pointer to the player is held by the popup's cache callback, which keeps the player alive
 * as long as the popup can ask for it. The menu behind the popup does nothing, so pressing a
 * button in a sample starts no battle and saves no team.
 */
#include "screens/characters/deploy/deploy_screens.h"

#include <memory>

#include "base/files.h"
#include "base/installation.h"
#include "base/json.h"
#include "base/log.h"
#include "core/ui/popup_layout.h"
#include "core/ui/screen_registry.h"
#include "rules/balance/balance_tables.h"
#include "rules/models/guild_models.h"
#include "rules/models/inventory_model.h"
#include "rules/models/shop_models.h"
#include "rules/models/user_model.h"
#include "screens/characters/deploy/ui_popup_deploy.h"
#include "screens/characters/deploy/ui_popup_deploy_arena.h"
#include "screens/sample_balance.h"
#include "screens/sample_heroes.h"

namespace lumenfort {

namespace {

constexpr std::string_view kDeployFile = "characters/deploy.xml";

// One held hero of the sample: id number, level, rank and stars.
struct SampleHero {
  int number;
  int level;
  int rank;
  int star;
};
// Each number here must also be in the catalogue, which holds 1 to 23 and 32, because
// BuildCandidates walks the catalogue and would pass over any other hero.
constexpr SampleHero kSampleHeroes[] = {{1, 42, 4, 3},  {2, 35, 3, 2},  {4, 28, 1, 1},  {6, 45, 6, 4},
                                        {9, 38, 3, 2},  {10, 31, 2, 2}, {12, 24, 1, 1}, {13, 50, 10, 5},
                                        {17, 40, 4, 3}, {18, 33, 2, 2}, {20, 29, 1, 1}, {22, 36, 3, 3},
                                        {23, 27, 0, 1}, {32, 44, 6, 4}};

// A player of level 40 with fourteen heroes of every row, a dungeon team of four, a tower team of three,
// two of the heroes stationed in the mine and a guild of level 6 whose raid has already seen every hero
// of one sample.
struct SampleSave {
  SampleSave() {
    user.Level = 40;
    // This order is the one the candidate list falls back on for ties and for an unknown arrange
    // type.
    for (int number = 1; number <= 23; ++number)
      catalog.CharacterList.push_back(std::make_shared<CharacterInstanceModel>(SampleHeroId(number)));
    catalog.CharacterList.push_back(std::make_shared<CharacterInstanceModel>(SampleHeroId(32)));
    for (const SampleHero& sample : kSampleHeroes)
      inventory.PurchasedCharacterList.push_back(
          MakeSampleHero(sample.number, sample.level, sample.rank, sample.star));
    user.DungeonSlotInfo = {SampleHeroId(6), SampleHeroId(9), SampleHeroId(17), SampleHeroId(32)};
    // The fourth place is empty, so one panel cell stays empty and the start button is off on the
    // tower screen.
    user.TowerSlotInfo = {SampleHeroId(13), SampleHeroId(22), SampleHeroId(1), ""};
    // Neither of these two is in the stationed list below, so opening the mine's popup does not
    // clear them from the team.
    user.MineSlot2Info = {SampleHeroId(2), SampleHeroId(10), "", ""};
    // Four owned heroes, which the mine's candidate list therefore leaves out.
    mineUsed = {SampleHeroId(4), SampleHeroId(12), SampleHeroId(20), SampleHeroId(23)};
    guild.GuildId = "guild_sample";
    guild.GuildLevel = 6;
  }

  // Not const, because the cache carries a writable user. The other entries are pointers and a
  // view into this save, and the temple fields keep their empty defaults.
  DeployCache Cache() {
    return {.user = &user,
            .inventory = &inventory,
            .catalog = &catalog,
            .balance = &SampleBalance(),
            .guild = &guild,
            .mineUsedCharacterIdList = mineUsed,
            .adventureGroupLevel = 5};
  }

  UserModel user;
  InventoryModel inventory;
  CatalogModel catalog;
  GuildModel guild;
  std::vector<std::string> mineUsed;
};

// Each screen opens on a save of its own, as the mine's popup changes the cached team it shows.
UIPopupDeploy& BuildDeploy(const ScreenStage& stage, std::shared_ptr<SampleSave> save) {
  // Static because the popup keeps a bare pointer to it. It has no state, so the popups can share
  // one.
  static QuietDeployMenu menu;
  auto& popup = BuildScreen<UIPopupDeploy>(stage.loader, kDeployFile, "Deploy Popup", stage.popupCanvas);
  // The callback takes over the shared pointer, so the save lives as long as the links do.
  popup.links = {.menu = &menu, .cache = [save = std::move(save)] { return save->Cache(); }};
  return popup;
}

// The same wiring as BuildDeploy, for the popup that has its own layout and also shows the
// opponent.
UIPopupDeployArena& BuildDeployArena(const ScreenStage& stage, std::shared_ptr<SampleSave> save) {
  static QuietDeployMenu menu;
  auto& popup = BuildScreen<UIPopupDeployArena>(stage.loader, "characters/deploy_arena.xml",
                                                "Deploy Arena Popup", stage.popupCanvas);
  popup.links = {.menu = &menu, .cache = [save = std::move(save)] { return save->Cache(); }};
  return popup;
}

// A rival's three stored teams; its second team has lost its third place.
Characters SampleDefenders() {
  Characters defenders;
  // Read in fours: 13, 6, 22, 9, then 1, 17, none, 32, then 2, 10, 18, 20. The zero stands for the
  // lost place and becomes a null entry, which keeps the later heroes in their places.
  for (const int number : {13, 6, 22, 9, 1, 17, 0, 32, 2, 10, 18, 20}) {
    if (!number) {
      defenders.push_back(nullptr);
      continue;
    }
    auto hero = std::make_shared<CharacterInstanceModel>(SampleHeroId(number));
    // Rivals share one growth, whatever the player's hero of the same number has: hero 13 is level
    // 44 here and 50 in the player's save.
    hero->GrowthInfo = {.Star = 3, .Rank = 4, .Level = 44};
    defenders.push_back(hero);
  }
  return defenders;
}

}  // namespace

void AddDeployScreens(ScreenRegistry& registry) {
  // No mode flag is set, so the target falls through to the dungeon.
  registry.Add("Deploy Dungeon", [](const ScreenStage& stage) {
    BuildDeploy(stage, std::make_shared<SampleSave>())
        .OpenWithValues({.dungeonIndex = 3, .floorIndex = 2}, {});
  });
  registry.Add("Deploy Tower", [](const ScreenStage& stage) {
    DeployTarget target{.dungeonIndex = 1, .floorIndex = 18, .isTowerBattle = true};
    // Heroes 4, 12, 20 and 23 are below level 30, so the list holds heroes on both sides of the
    // limit.
    target.additionalInfo.MinLevel = 30;
    BuildDeploy(stage, std::make_shared<SampleSave>()).OpenWithValues(target, {});
  });
  registry.Add("Deploy Mine Rear Row", [](const ScreenStage& stage) {
    // Index 1 means mine team 2, the one the sample save fills.
    DeployTarget target{.dungeonIndex = 1, .isMineBattle = true};
    target.additionalInfo.MinLevel = 25;
    UIPopupDeploy& popup = BuildDeploy(stage, std::make_shared<SampleSave>());
    // Set before opening, because OpenWithValues draws the list with the filter it finds here.
    popup.positionType = 2;
    popup.OpenWithValues(target, {});
  });
  registry.Add("Deploy Champion Arena Attack", [](const ScreenStage& stage) {
    auto save = std::make_shared<SampleSave>();
    // Filled in before the popup opens. Six of the twelve places are taken, and index 2 below
    // opens the second team.
    save->user.ArenaChampionSlotInfo = {.Slot1 = SampleHeroId(6),
                                        .Slot2 = SampleHeroId(9),
                                        .Slot3 = SampleHeroId(17),
                                        .Slot4 = SampleHeroId(32),
                                        .Slot5 = SampleHeroId(13),
                                        .Slot6 = SampleHeroId(1)};
    BuildDeployArena(stage, save)
        .OpenWithValues({.dungeonIndex = 2, .floorIndex = 1, .isChampionArena = true}, SampleDefenders(), 12,
                        std::nullopt, {});
  });
  registry.Add("Deploy Champion Arena Defence", [](const ScreenStage& stage) {
    DeployTarget target{.dungeonIndex = 1, .isChampionArena = true};
    // Turns the champion arena's target into its defence mode. There is no opponent to show, so
    // the defenders are empty.
    target.additionalInfo.IsDefence = true;
    BuildDeployArena(stage, std::make_shared<SampleSave>()).OpenWithValues(target, {}, 0, std::nullopt, {});
  });
  registry.Add("Deploy Guild Raid Without Heroes", [](const ScreenStage& stage) {
    auto save = std::make_shared<SampleSave>();
    // Marks each owned hero as used in the raid, so the candidate list comes out empty although
    // the player has heroes.
    for (const SampleHero& sample : kSampleHeroes)
      save->guild.GuildRaidData.UsedCharacterIdList.push_back(SampleHeroId(sample.number));
    BuildDeploy(stage, save).OpenWithValues({.dungeonIndex = 1, .isGuildRaid = true}, {});
  });
}

}  // namespace lumenfort
