// The title that the build makes holds every rule, and each kind of rule catches a table broken on purpose.
#include "backend/title/title_rules.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <functional>
#include <utility>

#include "base/files.h"
#include "base/installation.h"
#include "base/json.h"
#include "support/temporary_folder.h"

namespace lumenfort::backend {
namespace {

using ::testing::HasSubstr;

// Loaded on the first call and kept until the program ends. It is handed out as const, so a test
// that breaks something must take its own copy.
const Title& BuiltTitle() {
  static const Title title = LoadTitleFiles(AssetFolder() / "title");
  return title;
}

// Sets the value at `pointer` inside the JSON text of one title data key.
std::function<void(Title&)> Set(std::string key, std::string pointer, Json value) {
  // The arguments are moved into the returned function, which outlives this call: the table of
  // cases is built first and each change is applied later.
  return [key = std::move(key), pointer = std::move(pointer), value = std::move(value)](Title& title) {
    // Throws if the key is missing, so a misspelt key fails the test instead of quietly adding a
    // new table.
    Json text = ParseJson(title.data.at(key));
    // A pointer to a missing member creates it, and an index equal to the array's length appends.
    // That is how /StarUpInfo/5 adds a sixth row to a list of five.
    text[Json::json_pointer(pointer)] = value;
    title.data[key] = DumpJson(text);
  };
}

// Removes the element or member at `pointer` inside the JSON text of one title data key.
std::function<void(Title&)> Erase(std::string key, std::string pointer) {
  return [key = std::move(key), pointer = std::move(pointer)](Title& title) {
    Json text = ParseJson(title.data.at(key));
    const Json::json_pointer at(pointer);
    // An element can only be erased through its container, so the pointer is split into the parent
    // and its last part.
    Json& parent = text[at.parent_pointer()];
    // The last part of a pointer is text. For an array it must become a number, "99" to 99, while
    // for an object it is the member's name. Erasing from an array moves the later rows up by one.
    if (parent.is_array())
      parent.erase(std::stoul(at.back()));
    else
      parent.erase(at.back());
    // The value under each key is itself JSON text, so the change counts only once it is written
    // back.
    title.data[key] = DumpJson(text);
  };
}

// Changes every catalogue entry with this id. If none has it the title stays whole, and the case
// then fails because its fault is not reported.
std::function<void(Title&)> EditItem(std::string id, std::function<void(CatalogEntry&)> edit) {
  return [id = std::move(id), edit = std::move(edit)](Title& title) {
    for (CatalogEntry& entry : title.catalog)
      if (entry.itemId == id) edit(entry);
  };
}

// One way to break the built title, with the words that the report must contain. The first field
// is only shown when a case fails.
struct BrokenCase {
  const char* what;
  std::function<void(Title&)> breaks;
  const char* fault;  // a part of the one line that must name it
};

// Joins the two steps of the check, finding the faults and describing them, so that tests can
// search one text.
std::string Lines(const Title& title) {
  return DescribeTitleFaults(TitleFaults(title));
}

TEST(TitleRules, TheBuiltTitleHoldsThemAll) {
  // An empty text means that no rule is broken. The broken cases rely on this: their faults then
  // come from the change alone.
  EXPECT_EQ(Lines(BuiltTitle()), "");
}

TEST(TitleRules, NameTheFileTheRowAndTheRuleOfATableBrokenOnPurpose) {
  const std::string growth = "balance_growth_json", skills = "balance_skill_json";
  const std::string characters = "balance_character_json", settings = "setting_json";
  const std::string normal = "balance_dungeon_normal_json", monsters = "balance_dungeon_monster_json";
  // Pointers count from 0 but the rows in messages from 1, so /StarUpInfo/2 is reported as
  // StarUpInfo row 3. The indexes also lean on the present size of the tables. Erasing
  // /LevelUpInfo/99 takes the last of 100 rows, and setting /BuffValueTable/11 makes a list of 11
  // one longer. When a table is resized on purpose, its rule, its pointer and its message here
  // have to change together.
  const BrokenCase cases[] = {
      {"a level row too few", Erase(growth, "/LevelUpInfo/99"), "LevelUpInfo: LevelUpInfo has 100 entries"},
      {"level 1 that costs", Set(growth, "/LevelUpInfo/0/C", 10), "LevelUpInfo row 1: level 1 costs nothing"},
      {"a star cost off the quarter", Set(growth, "/StarUpInfo/2/MP", 10),
       "StarUpInfo row 3: MP is a multiple of 4"},
      {"a sixth star row", Set(growth, "/StarUpInfo/5", Json{{"MP", 4}}), "StarUpInfo has 5 entries"},
      {"an upgrade row missing", Erase(growth, "/UpgradeInfo/12"), "an upgrade row for each rank"},
      {"an implicit base", Set(growth, "/LevelUpInfo/0/CM", 0.0), "no implicit base"},
      {"a low level cap", Set(settings, "/MaxLevel", 30), "MaxLevel is at least 40"},
      {"a low rank cap", Set(settings, "/MaxRank", 9), "MaxRank is 10 or more"},
      {"a ninth main dungeon", Set(normal, "/DungeonTicketRewardInfo/8", Json::object()), "has 8 entries"},
      {"a wave pattern missing", Erase(monsters, "/MobPattern1/14"), "MobPattern1 has 15 entries"},
      {"a reward pattern missing", Erase(normal, "/DungeonRewardPatternInfo/14"), "has 15 entries"},
      {"a monster row missing", Erase(monsters, "/DungeonMobInfo/13"), "DungeonMobInfo has 14 entries"},
      {"an unknown monster", Set(monsters, "/DungeonMobInfo/0/Slot2", "character_999"),
       "DungeonMobInfo row 1: Slot2 names a character"},
      {"both special dungeons pay gold",
       Set("balance_dungeon_special_json", "/DungeonTicketRewardInfo/1/SG", 500),
       "one special dungeon pays gold"},
      {"an ingredient that drops nowhere", Set(growth, "/GearIngredientInfo/0/I3", "99"),
       "GearIngredientInfo row 1: ingredient_99_01 is needed by upgrade 1 but drops nowhere"},
      {"a higher tier of the first ingredient", Set(growth, "/UpgradeInfo/5/T1", 2),
       "ingredient_01 has only tier 01, but upgrade 5 asks tier 2 of I1"},
      {"a gem ingredient", Set(growth, "/GearIngredientInfo/0/I2", "gem"),
       "GearIngredientInfo row 1: no ingredient id contains gold, gem or potion"},
      {"a range of 2", Set(skills, "/SkillInfo/0/Range", 2), "SkillInfo row 1: Range is 0, 1 or 4"},
      {"a free active skill", Set(skills, "/SkillInfo/1/SP", 0),
       "CharacterStatInfo row 1: the active Skill2"},
      {"a melee heal", Set(skills, "/SkillInfo/2/Type", "Heal"),
       "SkillInfo row 3: a skill on one's own side is not"},
      {"a heal without its effect", Set(skills, "/SkillInfo/44/EffectTemplate", ""),
       "SkillInfo row 45: a skill on one's own side names its own effect"},
      {"Fearless as strong as an attack", Set(skills, "/SkillInfo/22/LevelFactor", 3.0),
       "SkillInfo row 23: the power of Fearless is seconds"},
      {"a basic attack that must hit", Set(skills, "/SkillInfo/0/Type", "AttackMust"),
       "CharacterStatInfo row 1: no basic attack is AttackMust"},
      {"a slow basic attack", Set(skills, "/SkillInfo/0/Cooldown", 9.0),
       "the basic attack's cooldown is about 4 s"},
      {"a skill that takes too long", Set(skills, "/SkillInfo/0/FireDelay", 2.5),
       "SkillInfo row 1: run, delays"},
      {"an unknown clip", Set(skills, "/SkillInfo/0/SkillAnimation", "dance"),
       "SkillAnimation is a skill clip"},
      {"a gold monster", Set(characters, "/CharacterStatInfo/30/CharacterId", "character_gold"),
       "no character id contains gold, gem or potion"},
      {"a monster without a visual row", Erase(characters, "/CharacterVisualInfo/30"), "has a visual row"},
      {"a monster without a growth row", Erase(growth, "/CharacterGrowthInfo/30"), "has a growth row"},
      {"a short exp list", Erase("balance_gacha_bonus_json", "/RequiredExp/10"),
       "RequiredExp has 11 entries"},
      {"a short benefit list", Erase("balance_gacha_bonus_json", "/ArenaCooltime/9"),
       "ArenaCooltime has 10 entries"},
      {"a short temple chance list", Erase("balance_temple_json", "/ProbabilityTable/11"),
       "TempleMaxLevel + 2 entries"},
      {"a long temple buff list", Set("balance_temple_json", "/BuffValueTable/11", 20),
       "TempleMaxLevel + 1 entries"},
      {"temples out of order", Set("default_temple_data", "/TempleList/0/TempleTypeIndex", 4),
       "temple-type order"},
      {"a tower floor without monsters", Erase("balance_tower_json", "/MonsterTable/49"),
       "MonsterTable: a row for each floor"},
      {"a low tower", Set("balance_tower_json", "/MaxFloor", 40), "at least 50 tower floors"},
      {"no minimum version", Set(settings, "/MiniOSVersion", ""), "both minimum versions"},
      {"a huge mine", Set(settings, "/MineSize/0", 120), "MineSize has 5 entries of at most 100"},
      {"a short champion reward list", Erase(settings, "/ChampionArenaRewardGemList/6"), "has 7 entries"},
      {"a short guild battle reward list", Erase("guild_reward_info", "/GuildBattleRewardInfo/11"),
       "has 12 entries"},
      {"a monster as the pick-up", Set(settings, "/PickUpGachaCharacterId", "character_101"),
       "the pick-up is a hero"},
      {"the champion arena closed", Set(settings, "/IsChampionArenaOpen", false),
       "IsChampionArenaOpen is on"},
      {"a low raid tier", Set(settings, "/GuildRaidBossMaxTier", 15), "GuildRaidBossMaxTier is above 15"},
      {"raid hit points past int32", Set(settings, "/GuildRaidBossHpIncrement", 50000000), "inside int32"},
      {"a strong trait", Set(settings, "/GuildRaidTraitIncrement", 40), "trait power stays at most 100"},
      {"a long time decrement", Set(settings, "/GuildRaidTimeDecrement", 30), "under 30"},
      {"no GLOBAL server", Set(settings, "/VirtualServerTypeList/2", 3), "an available GLOBAL server"},
      {"no CHINESE server open", Set(settings, "/VirtualServerAvailList", Json::array({false, false, true})),
       "an available CHINESE server"},
      {"a quest paying gems", Set("daily_quest_data", "/0/Reward/ItemId", "gem"),
       "daily_quest_data, quest_001: a quest pays gold"},
      {"quest_007's goal", Set("daily_quest_data", "/6/GoalValue", 3), "quest_007 has goal 1"},
      {"a quest missing", Erase("daily_quest_data", "/3"), "quest_004: the quest exists"},
      {"an unsold requirement",
       EditItem("ticket_booster", [](CatalogEntry& e) { e.itemId = "ticket_boost"; }),
       "catalog.json: it sells ticket_booster"},
      {"a package without its name",
       EditItem("bundle_package_starter", [](CatalogEntry& e) { e.itemId = "starter"; }),
       "catalog.json, starter: an id contains \"package\" exactly when"},
      {"skip tickets for gems",
       EditItem("bundle_skip_02",
                [](CatalogEntry& e) {
                  // Replaces the whole price list, so the feather price is gone rather than joined
                  // by a second one.
                  e.prices = {{"GE", 100}};
                }),
       "bundle_skip_02: it holds 30 skip tickets and costs feathers"},
      {"a monster for sale",
       EditItem("bundle_package_monthly_hero", [](CatalogEntry& e) { e.bundleItems = {"character_101"}; }),
       "character_101 is a hero"},
      {"a text that is not JSON", [](Title& t) { t.data["balance_tower_json"] = "{"; },
       "the text is not JSON"},
  };
  for (const BrokenCase& broken : cases) {
    // Each case starts from a new copy, so faults do not add up from one case to the next.
    Title title = BuiltTitle();
    broken.breaks(title);
    // Only a part of the text is compared, because one change may break several rules at once.
    // EXPECT lets the remaining cases run after a failure.
    EXPECT_THAT(Lines(title), HasSubstr(broken.fault)) << broken.what;
  }
}

// A magical fighter is one with magic attack; neither it nor its gear may add physical attack.
TEST(TitleRules, AMagicalFighterHasNoPhysicalAttackGearIncluded) {
  Title title = BuiltTitle();
  Json characters = ParseJson(title.data.at("balance_character_json"));
  Json growth = ParseJson(title.data.at("balance_growth_json"));
  // Finds the first fighter with magic attack instead of naming one, so the test survives changes
  // in the table. It relies on there being at least one such row.
  std::size_t mage = 0;
  while (characters["CharacterStatInfo"][mage]["MATK"] == 0) ++mage;
  const std::string id = characters["CharacterStatInfo"][mage]["CharacterId"];
  // The growth row's S1 is the id of the gear that is changed below.
  std::string weapon;
  // Growth rows hold the bare number, such as 001, so the prefix is added before comparing with
  // the character's id.
  for (const Json& row : growth["CharacterGrowthInfo"])
    if ("character_" + row["Id"].get<std::string>() == id) weapon = row["S1"];
  // Only the gear gets physical attack; the fighter's own PATK is left alone. The fault can
  // therefore appear only if the rule counts gear as well.
  for (Json& gear : growth["GearStatInfo"])
    if (gear["Id"] == weapon) gear["PATK"] = 5;
  title.data["balance_growth_json"] = DumpJson(growth);
  // The index counts from 0 and the message from 1, hence the added one.
  EXPECT_THAT(Lines(title), HasSubstr(fmt::format(
                                "CharacterStatInfo row {}: a magical fighter has PATK exactly 0", mage + 1)));
}

// The backend's loader refuses a folder whose title breaks a rule, and says where.
TEST(TitleRules, LoadingRefusesABrokenTitle) {
  // The files are copied so that the change below never reaches the installed title.
  TemporaryFolder folder;
  for (const char* name : {"title_data.json", "catalog.json"}) {
    std::filesystem::copy_file(AssetFolder() / "title" / name, folder.Path() / name);
  }
  // The untouched copy must load first. Otherwise the refusal at the end could come from the
  // copying and not from the broken quest.
  EXPECT_NO_THROW(LoadTitle(folder.Path()));
  Json data = ParseJson(*ReadFile(folder.Path() / "title_data.json"));
  // The quests are JSON text inside the JSON file, so they are parsed separately and turned back
  // into text before being stored.
  Json quests = ParseJson(data["daily_quest_data"].get<std::string>());
  // Index 6 is the seventh quest, quest_007, whose goal has to be 1; a goal of 2 breaks exactly
  // that rule.
  quests[6]["GoalValue"] = 2;
  data["daily_quest_data"] = DumpJson(quests);
  WriteFileAtomically(folder.Path() / "title_data.json", DumpJson(data));
  // The call is wrapped in a function so that the matcher can run it and catch the exception. The
  // message must lead to the spot: file, key and quest.
  EXPECT_THAT([&] { LoadTitle(folder.Path()); },
              ::testing::ThrowsMessage<TitleError>(HasSubstr("title_data.json daily_quest_data, quest_007")));
}

}  // namespace
}  // namespace lumenfort::backend
