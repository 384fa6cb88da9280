#include "screens/characters/character_screens.h"

#include <memory>

#include "core/ui/popup_layout.h"
#include "core/ui/screen_registry.h"
#include "screens/characters/info/ui_popup_character_info.h"

namespace lumenfort {

namespace {

constexpr int kSampleLevels = 60;
constexpr int kSampleRanks = 10;
constexpr const char* kSampleHero = "character_001";
constexpr const char* kRankedHero = "character_002";

// A player of level 32 with a rank-2 knight of level 24 part-way to the next level, a few potions of
// each size and tables that grow as the real ones do.
struct SampleSave {
  SampleSave() {
    BalanceInfoModel growth;
    growth.CharacterGrowthInfo = {{{.Id = "002",
                                    .SS = 2,
                                    .S1 = "sword_02",
                                    .S2 = "shield_02",
                                    .S3 = "plate_02",
                                    .S4 = "helm_02",
                                    .S5 = "ring_02",
                                    .S6 = "relic_02"},
                                   {.Id = "001",
                                    .SS = 2,
                                    .S1 = "sword_02",
                                    .S2 = "shield_02",
                                    .S3 = "plate_02",
                                    .S4 = "helm_02",
                                    .S5 = "ring_02",
                                    .S6 = "relic_02"}}};
    growth.GearStatInfo.emplace();
    growth.GearIngredientInfo.emplace();
    for (const char* gear : {"sword_02", "shield_02", "plate_02", "helm_02", "ring_02", "relic_02"}) {
      growth.GearStatInfo->push_back({.Id = gear, .HP = 120, .PATK = 18, .PDEF = 12, .MDEF = 10});
      growth.GearIngredientInfo->push_back({.Id = gear, .I1 = "ore", .I2 = "cloth", .I3 = "gem"});
    }
    growth.LevelUpInfo.emplace();
    for (int level = 1; level <= kSampleLevels; ++level)
      growth.LevelUpInfo->push_back({.C = level == 1 ? 0 : 80 * level * level,
                                     .S = 150 * level,
                                     .CM = 0.06f * static_cast<float>(level - 1)});
    growth.StarUpInfo = {{{.MP = 10, .GP = 5000, .CM = 0},
                          {.MP = 20, .GP = 20000, .CM = 0.1f, .SCM = 0.02f},
                          {.MP = 50, .GP = 60000, .CM = 0.25f, .SCM = 0.03f},
                          {.MP = 100, .GP = 150000, .CM = 0.45f, .SCM = 0.04f},
                          {.MP = 200, .GP = 400000, .CM = 0.7f, .SCM = 0.05f}}};
    growth.UpgradeInfo.emplace();
    for (int rank = 0; rank <= kSampleRanks; ++rank)
      growth.UpgradeInfo->push_back({.T1 = rank + 1,
                                     .C1 = 3 + rank,
                                     .T2 = rank + 1,
                                     .C2 = 2 + rank,
                                     .CM = 0.08f * static_cast<float>(rank),
                                     .GM = 1 + 0.2f * static_cast<float>(rank),
                                     .GP = 2000 * (rank + 1)});
    BalanceInfoModel dungeonMain;
    dungeonMain.DungeonTicketRewardInfo.emplace();
    dungeonMain.DungeonRewardPatternInfo.emplace();
    BalanceInfoModel dungeonSpecial;
    dungeonSpecial.DungeonTicketRewardInfo.emplace();
    BalanceInfoModel character;
    character.CharacterVisualInfo = {{{.CharacterId = kSampleHero, .Scale = 1, .KeyVoice = 1},
                                      {.CharacterId = kRankedHero, .Scale = 1, .KeyVoice = 1}}};
    character.CharacterStatInfo = {{{.CharacterId = kSampleHero,
                                     .Position = "front",
                                     .HP = 1800,
                                     .HPRE = 24,
                                     .SPRE = 12,
                                     .PATK = 160,
                                     .PDEF = 110,
                                     .MATK = 40,
                                     .MDEF = 90,
                                     .CRI = 8,
                                     .FLEE = 6,
                                     .HIT = 12}}};
    character.CharacterStatInfo->push_back(character.CharacterStatInfo->front());
    character.CharacterStatInfo->back().CharacterId = kRankedHero;
    BalanceInfoModel skill;
    skill.SkillInfo.emplace();
    BalanceInfoModel dungeon;
    dungeon.DungeonMobInfo.emplace();
    dungeon.MobPattern1.emplace();
    tables.LoadDataFromServer({growth.ToJson(), dungeonMain.ToJson(), dungeonSpecial.ToJson(),
                               character.ToJson(), skill.ToJson(), dungeon.ToJson()});

    user.Level = 32;
    setting.MaxLevel = kSampleLevels;
    setting.MaxRank = kSampleRanks;
    auto hero = std::make_shared<CharacterInstanceModel>();
    hero->CharacterId = kSampleHero;
    hero->GrowthInfo = {.Star = 2, .Rank = 2, .Level = 24, .Exp = 21400};
    hero->SlotInfo = {.Slot1 = 3, .Slot2 = 2, .Slot3 = 3, .Slot4 = 2, .Slot5 = 2, .Slot6 = 2};
    inventory.PurchasedCharacterList.push_back(hero);
    // A second knight whose sixth gear has just completed rank 2.
    auto ranked = std::make_shared<CharacterInstanceModel>(*hero);
    ranked->CharacterId = kRankedHero;
    ranked->SlotInfo = {.Slot1 = 2, .Slot2 = 2, .Slot3 = 2, .Slot4 = 2, .Slot5 = 2, .Slot6 = 2};
    inventory.PurchasedCharacterList.push_back(ranked);
    inventory.Gold = 1'234'567;
    inventory.SmallExpPotion = 48;
    inventory.NormalExpPotion = 7;
    inventory.BigExpPotion = 0;
    catalog.PotionList = {{.ItemId = "exp_potion_small", .GivingExp = 500},
                          {.ItemId = "exp_potion_normal", .GivingExp = 2500},
                          {.ItemId = "exp_potion_big", .GivingExp = 12000}};
  }

  GrowthCache Cache() const {
    return {.inventory = &inventory,
            .user = &user,
            .catalog = &catalog,
            .setting = &setting,
            .tables = &tables,
            .adventureGroupLevel = 3};
  }

  BalanceTables tables;
  UserModel user;
  SettingModel setting;
  InventoryModel inventory;
  CatalogModel catalog;
};

GrowthLinks SampleLinks() {
  static const SampleSave save;
  return {.cache = [] { return save.Cache(); }};
}

}  // namespace

void AddCharacterScreens(ScreenRegistry& registry) {
  registry.Add("Character Info", [](const ScreenStage& stage) {
    auto& popup = BuildScreen<UIPopupCharacterInfo>(stage.loader, "characters/info.xml",
                                                    "Character Info Popup", stage.popupCanvas);
    popup.links = SampleLinks();
    popup.OpenWithValues(kSampleHero, true);
  });
  registry.Add("Character Rank Up", [](const ScreenStage& stage) {
    auto& popup = BuildScreen<UIPopupCharacterInfo>(stage.loader, "characters/info.xml",
                                                    "Character Info Popup", stage.popupCanvas);
    popup.links = SampleLinks();
    popup.OpenWithValues(kRankedHero, true);
    popup.RefreshWithEffect(ItemSlotType::Relic);
  });
}

}  // namespace lumenfort
