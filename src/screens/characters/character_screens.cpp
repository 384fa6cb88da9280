/*
 * Registers a set of named hero screens, each a callback that builds one popup on the stage's
 * canvas, links it to a sample player and opens it on a fixed hero or ingredient. The sample
 * player is one constant object, built on the first call of Save and shared by the screens. What
 * the popups receive is a callback that returns pointers into that object, so it has to stay alive
 * and in place for as long as a popup may ask.
 */
#include "screens/characters/character_screens.h"

#include <memory>

#include "base/files.h"
#include "base/format.h"
#include "base/installation.h"
#include "core/ui/popup_layout.h"
#include "core/ui/screen_registry.h"
#include "screens/characters/guide/ui_popup_ingredient_guide.h"
#include "screens/characters/info/ui_popup_character_info.h"
#include "screens/characters/info/ui_popup_item_upgrade_info.h"
#include "screens/characters/list/outgame_cell_menu.h"
#include "screens/characters/list/ui_popup_character_list.h"
#include "screens/characters/locked/ui_popup_lock_character_info.h"

namespace lumenfort {

namespace {

// Owned, with uneven gear and part-filled experience, so the tabs of the info popup have progress
// to show.
constexpr const char* kSampleHero = "character_002";
// Owned, at rank 3 with its six gear slots at 3 as well.
constexpr const char* kRankedHero = "character_005";
// In the catalogue but not among the purchased heroes, which is what the locked sheet needs.
constexpr const char* kLockedHero = "character_017";
constexpr const char* kFullHero = "character_014";
// The sample reward rows are built around this ingredient, so the guide finds floors for it.
constexpr const char* kGuideIngredient = "ingredient_05_02";
// The catalogue numbers run from 1 to this count without a gap; kLastHero stands outside the run
// and is added by itself.
constexpr int kHeroCount = 23;
constexpr const char* kLastHero = "character_032";

// A sheet that cannot be read comes back as an empty string, so the failure shows in the tables
// rather than here.
std::string ReadSheet(const std::string& name) {
  return ReadFile(AssetFolder() / "Balance Sheets" / "Dummy" / (name + ".json")).value_or("");
}

// Makes a new instance on each call, so the catalogue's entry and the owned entry for one id are
// separate objects and may differ in level and stars.
CharacterPtr Hero(const std::string& id, GrowthInfoModel growth, SlotInfoModel slots,
                  SkillGrowthInfoModel skills) {
  auto hero = std::make_shared<CharacterInstanceModel>();
  hero->CharacterId = id;
  hero->GrowthInfo = growth;
  hero->SlotInfo = slots;
  hero->SkillGrowthInfo = skills;
  return hero;
}

// A player of level 32 part-way through the game, over the game's own balance tables: a handful of
// heroes at different stages of growth, ingredients, pieces and potions of each kind, and the first
// dungeons cleared, so that the ingredient guide has open floors to list.
struct SampleSave {
  SampleSave() {
    // The tables are loaded before anything else, because the catalogue loop below looks up each
    // hero's growth row in them.
    const std::string growth = ReadSheet("balance_growth_dummy");
    const std::string normal = ReadSheet("balance_dungeon_normal_dummy");
    const std::string special = ReadSheet("balance_dungeon_special_dummy");
    const std::string character = ReadSheet("balance_character_dummy");
    const std::string skill = ReadSheet("balance_skill_dummy");
    const std::string monster = ReadSheet("balance_dungeon_monster_dummy");
    tables.LoadDataFromServer({growth, normal, special, character, skill, monster});

    user.Level = 32;
    setting.MaxLevel = 100;
    setting.MaxRank = 12;
    // Clears each normal floor of dungeons 1 and 2, while the reward rows further down reach
    // dungeon 4, so the guide meets both cleared and uncleared floors.
    for (int dungeon = 1; dungeon <= 2; ++dungeon)
      for (int floor = 1; floor <= kNormalFloorCount; ++floor)
        user.DungeonNormalClearInfo.ClearInfoList.push_back({DungeonClearId(dungeon, floor), 3});
    user.DungeonHardClearInfo.ClearInfoList.push_back({DungeonClearId(1, 1), 2});

    // Runs 24 times: numbers 1 to 23 give character_001 to character_023, and the last pass gives
    // character_032.
    for (int number = 1; number <= kHeroCount + 1; ++number) {
      const std::string id = number > kHeroCount ? kLastHero : Format("character_{0:000}", number);
      const CharacterGrowthInfoModel* row = tables.GetCharacterGrowth(id);
      // A hero without a growth row starts at one star instead of stopping the sample from being
      // built.
      catalog.CharacterList.push_back(Hero(id, {.Star = row ? row->SS : 1, .Level = 1}, {}, {}));
    }
    // Fields left out of these braces keep their defaults, so character_009 has values for slots 1
    // and 3 alone and character_011 has no gear values set.
    inventory.PurchasedCharacterList = {
        Hero(kSampleHero, {.Star = 2, .SubStar = 2, .Rank = 2, .Level = 24, .Exp = 4200},
             {.Slot1 = 3, .Slot2 = 2, .Slot3 = 3, .Slot4 = 2, .Slot5 = 2, .Slot6 = 2},
             {.Skill1Level = 12, .Skill2Level = 8, .Skill3Level = 5}),
        // The sixth gear of this one has just completed its rank.
        Hero(kRankedHero, {.Star = 3, .Rank = 3, .Level = 30, .Exp = 900},
             {.Slot1 = 3, .Slot2 = 3, .Slot3 = 3, .Slot4 = 3, .Slot5 = 3, .Slot6 = 3},
             {.Skill1Level = 20, .Skill2Level = 18, .Skill3Level = 15}),
        Hero(kFullHero, {.Star = 5, .Rank = 7, .Level = 32},
             {.Slot1 = 8, .Slot2 = 7, .Slot3 = 7, .Slot4 = 8, .Slot5 = 7, .Slot6 = 7},
             {.Skill1Level = 32, .Skill2Level = 32, .Skill3Level = 30}),
        Hero("character_009", {.Star = 1, .Rank = 1, .Level = 18}, {.Slot1 = 1, .Slot3 = 2},
             {.Skill1Level = 5, .Skill2Level = 3, .Skill3Level = 1}),
        Hero("character_011", {.Star = 2, .Level = 9}, {},
             {.Skill1Level = 1, .Skill2Level = 1, .Skill3Level = 1}),
        Hero("character_020", {.Star = 4, .Rank = 4, .Level = 28},
             {.Slot1 = 5, .Slot2 = 4, .Slot3 = 4, .Slot4 = 4},
             {.Skill1Level = 14, .Skill2Level = 10, .Skill3Level = 9}),
    };
    inventory.Gold = 1'234'567;
    inventory.SmallExpPotion = 48;
    inventory.NormalExpPotion = 7;
    // One potion kind is held at zero, so the level tab also has to show a kind the player has run
    // out of.
    inventory.BigExpPotion = 0;
    // The locked hero has 12 pieces here although it is not owned, so its sheet has a count above
    // zero to show.
    inventory.OwnedMemoryPieceInfo.MemoryPieceList = {{.Id = kSampleHero, .Count = 14},
                                                      {.Id = kLockedHero, .Count = 12},
                                                      {.Id = "character_004", .Count = 60}};
    inventory.OwnedIngredientInfo.IngredientList = {{.Id = "ingredient_01_01", .Count = 40},
                                                    {.Id = "ingredient_02_02", .Count = 3},
                                                    {.Id = "ingredient_05_02", .Count = 9},
                                                    {.Id = "ingredient_06_02", .Count = 6}};
    catalog.PotionList = {{.ItemId = "exp_potion_small", .GivingExp = 500},
                          {.ItemId = "exp_potion_normal", .GivingExp = 2500},
                          {.ItemId = "exp_potion_big", .GivingExp = 12000}};
    // Takes floors 3, 7, 11 and so on up to the floor count, in each of dungeons 1 to 4.
    for (int dungeon = 1; dungeon <= 4; ++dungeon)
      for (int floor = 3; floor <= kNormalFloorCount; floor += 4)
        dungeonRewards.push_back(
            {.DungeonIndex = dungeon, .FloorIndex = floor, .rewardIngredient1 = kGuideIngredient});
    // Hard floor 1 of dungeon 1 is cleared above and floor 2 is not, and the ingredient sits in
    // the second reward place, unlike in the normal rows.
    dungeonRewards.push_back(
        {.IsHard = true, .DungeonIndex = 1, .FloorIndex = 1, .rewardIngredient2 = kGuideIngredient});
    dungeonRewards.push_back(
        {.IsHard = true, .DungeonIndex = 1, .FloorIndex = 2, .rewardIngredient2 = kGuideIngredient});
  }

  // Hands out addresses of this object's members. The cache copies none of the lists, so it must
  // not outlive the save.
  GrowthCache Cache() const {
    return {.inventory = &inventory,
            .user = &user,
            .catalog = &catalog,
            .setting = &setting,
            .tables = &tables,
            .adventureGroupLevel = 3,
            .hiddenCharacters = &hidden,
            .dungeonRewards = &dungeonRewards};
  }

  BalanceTables tables;
  UserModel user;
  SettingModel setting;
  InventoryModel inventory;
  CatalogModel catalog;
  // Left empty, so the sample hides no hero.
  std::vector<std::string> hidden;
  std::vector<DungeonRewardCacheModel> dungeonRewards;
};

// The static is built on the first call and lives to the end of the program, which keeps each
// pointer from Cache valid. It is const, so one screen cannot change what the next one shows.
const SampleSave& Save() {
  static const SampleSave save;
  return save;
}

// The callback captures nothing and asks Save afresh each time, so it can be copied and kept
// freely.
GrowthLinks SampleLinks() {
  return {.cache = [] { return Save().Cache(); }};
}

// The links go in before the popup opens, so that opening can read the sample, and the tab is
// chosen last, on a popup that already has its hero.
UIPopupCharacterInfo& OpenInfo(const ScreenStage& stage, const char* hero, int tab) {
  auto& popup = BuildScreen<UIPopupCharacterInfo>(stage.loader, "characters/info.xml", "Character Info Popup",
                                                  stage.popupCanvas);
  popup.links = SampleLinks();
  popup.OpenWithValues(hero, true);
  popup.OnTabButtonClicked(tab);
  return popup;
}

}  // namespace

void AddCharacterScreens(ScreenRegistry& registry) {
  // The sample player, balance tables and all, is made with the registry, as the game holds its player's
  // state before any of these screens opens: opening one builds the screen alone.
  Save();
  registry.Add("Character Info", [](const ScreenStage& stage) {
    OpenInfo(stage, kSampleHero, UIPopupCharacterInfo::kGearTab);
  });
  registry.Add("Character Level", [](const ScreenStage& stage) {
    OpenInfo(stage, kSampleHero, UIPopupCharacterInfo::kLevelTab);
  });
  registry.Add("Character Skills", [](const ScreenStage& stage) {
    OpenInfo(stage, kSampleHero, UIPopupCharacterInfo::kSkillTab);
  });
  registry.Add("Character Stars", [](const ScreenStage& stage) {
    OpenInfo(stage, kSampleHero, UIPopupCharacterInfo::kStarTab);
  });
  registry.Add("Character Top Stars",
               [](const ScreenStage& stage) { OpenInfo(stage, kFullHero, UIPopupCharacterInfo::kStarTab); });
  registry.Add("Character Rank Up", [](const ScreenStage& stage) {
    OpenInfo(stage, kRankedHero, UIPopupCharacterInfo::kGearTab).RefreshWithEffect(ItemSlotType::Relic);
    // Past the white flash, once the stage has lit up and the portrait has landed.
    constexpr float kShowLitSeconds = 1.5f;
    // Runs the stage's show forward by 1.5 seconds, so the picture is taken at that moment and not
    // at the start of the effect.
    stage.RunShow(kShowLitSeconds);
  });
  registry.Add("Item Upgrade Info", [](const ScreenStage& stage) {
    auto& popup = BuildScreen<UIPopupItemUpgradeInfo>(stage.loader, "characters/item_upgrade.xml",
                                                      "Item Upgrade Info Popup", stage.popupCanvas);
    popup.links = SampleLinks();
    popup.OpenWithValues(kSampleHero, "gear_shield", ItemSlotType::SubWeapon, 3);
  });
  registry.Add("Ingredient Guide", [](const ScreenStage& stage) {
    auto& popup = BuildScreen<UIPopupIngredientGuide>(stage.loader, "characters/ingredient_guide.xml",
                                                      "Ingredient Guide Popup", stage.popupCanvas);
    popup.links = SampleLinks();
    popup.OpenWithValues(kGuideIngredient);
  });
  // No reward row of the sample names this ingredient, so the same popup opens with no floors to
  // offer.
  registry.Add("Ingredient Guide Empty", [](const ScreenStage& stage) {
    auto& popup = BuildScreen<UIPopupIngredientGuide>(stage.loader, "characters/ingredient_guide.xml",
                                                      "Ingredient Guide Popup", stage.popupCanvas);
    popup.links = SampleLinks();
    popup.OpenWithValues("ingredient_07_05");
  });
  registry.Add("Character List", [](const ScreenStage& stage) {
    auto& popup = BuildScreen<UIPopupCharacterList>(stage.loader, "characters/character_list.xml",
                                                    "Character List Popup", stage.popupCanvas);
    // The list takes a menu as well as the cache, so its links are written out here instead of
    // coming from SampleLinks.
    popup.links = {.cache = [] { return Save().Cache(); }, .menu = &OutgameCellMenu()};
    popup.Open();
  });
  registry.Add("Lock Character Info", [](const ScreenStage& stage) {
    auto& popup = BuildScreen<UIPopupLockCharacterInfo>(stage.loader, "characters/lock_character_info.xml",
                                                        "Lock Character Info Popup", stage.popupCanvas);
    popup.links = SampleLinks();
    popup.OpenWithValues(kLockedHero);
  });
}

}  // namespace lumenfort
