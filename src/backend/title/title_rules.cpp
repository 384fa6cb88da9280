/*
 * Tests a loaded title against the rules the game relies on and gathers every broken one, so that
 * a single run shows the whole list. TitleFaults passes one Checker through the checks; it parses
 * a title-data text on first use, keeps it for later checks and collects the faults. The readers
 * Text, Number, Length and Rows turn a missing or mistyped field into an empty or zero value,
 * which lets the checks go on past bad data. RequireTitleRules turns a non-empty list into one
 * TitleError.
 */
#include "backend/title/title_rules.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string_view>

#include "base/json.h"

namespace lumenfort::backend {
namespace {

constexpr std::string_view kDataFile = "title_data.json";
constexpr std::string_view kCatalogFile = "catalog.json";

constexpr int kLevelRows = 100;
constexpr int kStarRows = 5;
constexpr int kStarCostStep = 4;  // star costs are split into quarters
constexpr int kLowestMaxLevel = 40;
constexpr int kLowestMaxRank = 10;
constexpr int kMainDungeons = 8;
constexpr int kSpecialDungeons = 2;
constexpr int kWavePatterns = 15;
constexpr int kRewardPatterns = 15;
constexpr int kMonsterRows = 14;
constexpr int kSummonExpEntries = 11;
constexpr int kSummonBenefitEntries = 10;
constexpr int kDefaultTemples = 5;
constexpr int kLowestTowerFloors = 50;
constexpr int kMineSizes = 5;
constexpr int kLargestMine = 100;
constexpr int kChampionRewards = 7;
constexpr int kGuildBattleRewards = 12;
constexpr int kLowestRaidTopTier = 15;
constexpr int kRaidBossHitPointFactor = 3;  // headroom kept above the top boss's hit points
constexpr int kRaidTraitSteps = 2;          // increments the trait power may take above its base
constexpr int kHighestTraitPower = 100;
constexpr int kRaidTimeDecrementLimit = 30;
constexpr int kChineseServer = 3;
constexpr int kGlobalServer = 0;
constexpr int kDailyQuests = 7;

constexpr double kBasicCooldownLow = 3.5;
constexpr double kBasicCooldownHigh = 4.5;
constexpr double kHighestTimedPower = 5;  // seconds that Fearless and Reflect add at the top level
constexpr double kSkillTimeLimit = 3.5;
constexpr double kRunSeconds = 0.8;   // a melee fighter's run to its target
constexpr double kReleaseWait = 0.5;  // from a skill's release to its first frame
constexpr double kModifierTolerance = 1e-6;

// Seconds that each skill clip plays, which CheckSkill adds to a skill's total time. A clip that
// is not listed here is a fault, so a new clip needs an entry with its real length.
const std::map<std::string, double, std::less<>> kClipSeconds = {
    {"slash", 0.9}, {"thrust", 0.8}, {"shoot", 1.0}, {"cast", 1.2}, {"leap", 1.3}, {"ClearAnimation", 1.5}};
// Matched as parts of a skill's type, so a type "HealAll" counts as well as "Heal". Case matters.
constexpr std::array kOwnSideWords = {"Buff", "Heal", "Shield", "Fearless", "Reflect", "Taunt"};
// Also matched as parts: an id with "golden" in it is refused because it contains "gold".
constexpr std::array kForbiddenInIds = {"gold", "gem", "potion"};
constexpr std::array kGearSlots = {"S1", "S2", "S3", "S4", "S5", "S6"};
constexpr std::array kSummonBenefits = {
    "DailySkipTicket",        "FeatherChargeSpeed",    "ArenaCooltime",         "MineBattleCooltime",
    "ArenaTokenChopCooltime", "HeroTokenChopCooltime", "GuildTokenShopCooltime"};
constexpr std::array kQuestRewards = {"gold", "skip", "guild_token", "arena_token"};
// Used for two rules: the catalogue must sell each of these, and none of them counts as the
// further special package that CheckCatalog looks for. Adding a package here can therefore make
// that second rule fail.
constexpr std::array kRequiredCatalog = {"exp_potion_small",
                                         "exp_potion_normal",
                                         "exp_potion_big",
                                         "bundle_gacha_normal_01",
                                         "bundle_gacha_normal_10",
                                         "bundle_gacha_special_01",
                                         "bundle_gacha_special_10",
                                         "free_gem_ad",
                                         "ticket_nickname_change",
                                         "ticket_skip",
                                         "ticket_gacha",
                                         "ticket_booster",
                                         "bundle_feather_01",
                                         "bundle_feather_02",
                                         "bundle_gold_01",
                                         "bundle_gold_02",
                                         "bundle_gold_03",
                                         "bundle_skip_01",
                                         "bundle_skip_02",
                                         "bundle_exp_potion_01",
                                         "bundle_exp_potion_02",
                                         "bundle_exp_potion_03",
                                         "bundle_package_daily_30",
                                         "bundle_package_growth_1",
                                         "bundle_package_growth_2",
                                         "bundle_package_monthly_hero",
                                         "bundle_package_first_purchase",
                                         "bundle_package_first_purchase_2",
                                         "bundle_package_first_purchase_3",
                                         "bundle_package_first_purchase_4"};
// The skip bundles and how many tickets each holds; they are bought with feathers.
const std::map<std::string, std::string> kSkipBundles = {{"bundle_skip_01", "10"}, {"bundle_skip_02", "30"}};
// The currency code that a skip bundle's price must be listed under.
constexpr std::string_view kFeathers = "FE";

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Finds a part anywhere inside the text; OneOf below accepts only a whole match.
template <typename List>
bool AnyIn(std::string_view text, const List& parts) {
  return std::any_of(std::begin(parts), std::end(parts),
                     [&](const auto& part) { return Contains(text, part); });
}

// The text is a string_view, so == compares characters even where the options are plain char
// pointers.
template <typename List>
bool OneOf(std::string_view text, const List& options) {
  return std::any_of(std::begin(options), std::end(options),
                     [&](const auto& option) { return text == option; });
}

// A missing field, a value that is not a string and a row that is not an object all give an empty
// text. Callers can then test the result as a broken rule without catching exceptions.
std::string Text(const Json& row, const char* key) {
  const auto found = row.find(key);
  return found != row.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// A number written as a text counts as 0, just like a missing one. Rules that ask for a minimum
// therefore fail on an absent field, while rules that ask for 0 accept it.
double Number(const Json& row, const char* key) {
  const auto found = row.find(key);
  return found != row.end() && found->is_number() ? found->get<double>() : 0.0;
}

// A list that is absent has length 0, so a length rule reports it like a list that is too short.
std::size_t Length(const Json& table, const char* key) {
  const auto found = table.find(key);
  return found != table.end() && found->is_array() ? found->size() : 0;
}

// Returns a reference into the table, which must outlive it; the tables here live in the Checker.
// The empty list is static so that a reference to it stays valid too, and a loop over it does
// nothing.
const Json& Rows(const Json& table, const char* key) {
  static const Json kNone = Json::array();
  const auto found = table.find(key);
  return found != table.end() && found->is_array() ? *found : kNone;
}

// Collects the faults, and reads the title data's JSON texts, a missing or malformed one being a fault too.
class Checker {
 public:
  // Keeps a reference, so the title must outlive the checker.
  explicit Checker(const Title& title) : title_(title) {}

  // The returned reference stays good for the checker's life. The checks rely on this when they
  // hold several tables at once and still ask for more.
  const Json& Data(const std::string& key) {
    if (const auto cached = parsed_.find(key); cached != parsed_.end()) return cached->second;
    // The empty object is stored before anything can go wrong. A missing or malformed text is
    // therefore reported once, and later calls get the empty object, whose absent rows and numbers
    // may break further rules.
    Json& value = parsed_[key] = Json::object();
    const auto text = title_.data.find(key);
    if (text == title_.data.end()) {
      Fault(key, "", "the text is missing");
      return value;
    }
    try {
      value = ParseJson(text->second);
    } catch (const std::exception& error) {
      Fault(key, "", fmt::format("the text is not JSON: {}", error.what()));
    }
    return value;
  }

  // The row may be empty when a rule concerns the whole text; DescribeTitleFaults then leaves it
  // out.
  void Fault(const std::string& key, std::string row, std::string rule) {
    faults_.push_back({fmt::format("{} {}", kDataFile, key), std::move(row), std::move(rule)});
  }
  // The row and rule texts are built before the call even when the rule holds, so their arguments
  // must be valid in both cases.
  void Check(bool holds, const std::string& key, std::string row, std::string rule) {
    if (!holds) Fault(key, std::move(row), std::move(rule));
  }
  void CheckCatalog(bool holds, std::string row, std::string rule) {
    if (!holds) faults_.push_back({std::string(kCatalogFile), std::move(row), std::move(rule)});
  }
  // The rule says what must hold, not what was found: "MobPattern1 has 15 entries" is reported
  // when it has some other number.
  void CheckLength(const std::string& key, const Json& table, const char* list, std::size_t length) {
    Check(Length(table, list) == length, key, list, fmt::format("{} has {} entries", list, length));
  }

  const Title& title() const { return title_; }
  // Moves the list out, which is why it can be called only on an expiring checker, as TitleFaults
  // does in its last step.
  std::vector<TitleFault> Faults() && { return std::move(faults_); }

 private:
  const Title& title_;
  // A std::map keeps its elements in place when others are added. A container that moves them
  // would break the references that Data has already handed out.
  std::map<std::string, Json> parsed_;
  std::vector<TitleFault> faults_;
};

// Rows are counted from 1 for the reader: index 0 of LevelUpInfo is "LevelUpInfo row 1".
std::string RowName(const char* table, std::size_t index) {
  return fmt::format("{} row {}", table, index + 1);
}

constexpr const char* kGrowth = "balance_growth_json";
constexpr const char* kSettings = "setting_json";
constexpr const char* kCharacters = "balance_character_json";
constexpr const char* kSkills = "balance_skill_json";
constexpr const char* kNormalDungeons = "balance_dungeon_normal_json";
constexpr const char* kSpecialDungeonsKey = "balance_dungeon_special_json";
constexpr const char* kMonsters = "balance_dungeon_monster_json";

// Heroes are the growth rows that wear gear; the others are monsters.
std::set<std::string> HeroIds(Checker& check) {
  std::set<std::string> heroes;
  // Only slot S1 decides. Growth rows carry bare ids, so the prefix is added here to match the ids
  // in the catalogue and the character tables.
  for (const Json& row : Rows(check.Data(kGrowth), "CharacterGrowthInfo"))
    if (!Text(row, "S1").empty()) heroes.insert("character_" + Text(row, "Id"));
  return heroes;
}

// Checks the sizes of the growth tables, then the first rows, which describe a new hero.
void CheckGrowth(Checker& check) {
  const Json& growth = check.Data(kGrowth);
  const Json& settings = check.Data(kSettings);
  const auto maxRank = static_cast<std::size_t>(Number(settings, "MaxRank"));
  check.Check(Number(settings, "MaxLevel") >= kLowestMaxLevel, kSettings, "",
              fmt::format("MaxLevel is at least {}", kLowestMaxLevel));
  check.Check(maxRank >= kLowestMaxRank, kSettings, "", fmt::format("MaxRank is {} or more", kLowestMaxRank));
  check.CheckLength(kGrowth, growth, "LevelUpInfo", kLevelRows);
  check.CheckLength(kGrowth, growth, "StarUpInfo", kStarRows);
  // Rank 0 has a row of its own, so a MaxRank of 10 needs 11 rows.
  check.Check(Length(growth, "UpgradeInfo") == maxRank + 1, kGrowth, "UpgradeInfo",
              "an upgrade row for each rank from 0 to MaxRank");
  const Json& stars = Rows(growth, "StarUpInfo");
  for (std::size_t i = 0; i < stars.size(); ++i) {
    // An MP of 12 passes as four parts of 3; 14 leaves a remainder of 2 and is refused.
    check.Check(static_cast<long long>(Number(stars[i], "MP")) % kStarCostStep == 0, kGrowth,
                RowName("StarUpInfo", i), fmt::format("MP is a multiple of {}", kStarCostStep));
  }
  const Json& levels = Rows(growth, "LevelUpInfo");
  const Json& upgrades = Rows(growth, "UpgradeInfo");
  // The checks below read row 0 of each table, which an empty one does not have. The length rules
  // above have already reported the empty table.
  if (levels.empty() || stars.empty() || upgrades.empty()) return;
  check.Check(Number(levels[0], "C") == 0 && Number(levels[0], "S") == 0, kGrowth, RowName("LevelUpInfo", 0),
              "level 1 costs nothing: row n is the cost to reach n");
  check.Check(Number(stars[0], "MP") == 0 && Number(stars[0], "GP") == 0, kGrowth, RowName("StarUpInfo", 0),
              "star 1 costs nothing: row n is the cost to reach n");
  // Level 1, star 1 and rank 0 each bring a modifier, and the three are summed. Values 1, 0 and 0
  // pass, while 1, 1 and 1 would start a hero at three times the strength. The tolerance absorbs
  // the rounding of fractions such as 0.1.
  const double start = Number(levels[0], "CM") + Number(stars[0], "CM") + Number(upgrades[0], "CM");
  check.Check(
      std::abs(start - 1) < kModifierTolerance, kGrowth, "",
      fmt::format("the modifiers add up with no implicit base: a new hero's add up to {:g}, not 1", start));
}

// Checks table sizes, what the special dungeons pay and the monsters' slots. It then collects what
// the main dungeons can drop and compares that with what the upgrades ask for.
void CheckDungeons(Checker& check) {
  const Json& normal = check.Data(kNormalDungeons);
  const Json& special = check.Data(kSpecialDungeonsKey);
  const Json& monsters = check.Data(kMonsters);
  check.CheckLength(kNormalDungeons, normal, "DungeonTicketRewardInfo", kMainDungeons);
  check.CheckLength(kNormalDungeons, normal, "DungeonRewardPatternInfo", kRewardPatterns);
  check.CheckLength(kSpecialDungeonsKey, special, "DungeonTicketRewardInfo", kSpecialDungeons);
  check.CheckLength(kMonsters, monsters, "MobPattern1", kWavePatterns);
  check.CheckLength(kMonsters, monsters, "DungeonMobInfo", kMonsterRows);

  // A dungeon counts for potions only when both gold fields are 0, so one that pays gold and
  // potions counts for gold alone. One of each kind is required.
  int paysGold = 0, paysPotions = 0;
  for (const Json& row : Rows(special, "DungeonTicketRewardInfo")) {
    const double gold = Number(row, "SG") + Number(row, "GI");
    if (gold > 0) ++paysGold;
    if (Number(row, "SG") == 0 && Number(row, "GI") == 0 && Number(row, "SE") + Number(row, "EI") > 0)
      ++paysPotions;
  }
  check.Check(paysGold == 1 && paysPotions == 1, kSpecialDungeonsKey, "DungeonTicketRewardInfo",
              "one special dungeon pays gold; the other has gold 0 and pays potions");

  // Ids from the stat table, used to test that every monster row fills its six slots with known
  // characters. An empty slot is a fault as well.
  std::set<std::string> characters;
  for (const Json& row : Rows(check.Data(kCharacters), "CharacterStatInfo"))
    characters.insert(Text(row, "CharacterId"));
  const Json& mobs = Rows(monsters, "DungeonMobInfo");
  for (std::size_t i = 0; i < mobs.size(); ++i) {
    for (int slot = 1; slot <= 6; ++slot) {
      const std::string key = fmt::format("Slot{}", slot);
      check.Check(characters.contains(Text(mobs[i], key.c_str())), kMonsters, RowName("DungeonMobInfo", i),
                  key + " names a character");
    }
  }

  // Every ingredient that an upgrade asks of a gear must drop in some main dungeon.
  const Json& growth = check.Data(kGrowth);
  const Json& upgrades = Rows(growth, "UpgradeInfo");
  // Family "01" exists in tier 1 only, so its tier is forced to 1 on both the dropping and the
  // asking side: ("01", 3) becomes 1, while ("02", 3) stays 3.
  const auto tierOf = [](const std::string& family, int tier) { return family == "01" ? 1 : tier; };
  std::set<std::pair<std::string, int>> drops;
  for (const Json& dungeon : Rows(normal, "DungeonTicketRewardInfo")) {
    for (const Json& pattern : Rows(normal, "DungeonRewardPatternInfo")) {
      for (int k = 1; k <= 3; ++k) {
        // The lookup takes two steps: the dungeon's R1P names a column, and the pattern's value in
        // that column is the family. With R1P "A", a pattern whose "A" is "02" and R1T 3, the pair
        // ("02", 3) can drop. Every dungeon is combined with every pattern.
        const std::string family = Text(pattern, Text(dungeon, fmt::format("R{}P", k).c_str()).c_str());
        drops.insert(
            {family, tierOf(family, static_cast<int>(Number(dungeon, fmt::format("R{}T", k).c_str())))});
      }
    }
  }
  const Json& gears = Rows(growth, "GearIngredientInfo");
  for (std::size_t g = 0; g < gears.size(); ++g) {
    for (int k = 1; k <= 3; ++k) {
      const std::string family = Text(gears[g], fmt::format("I{}", k).c_str());
      // Tested once per ingredient, before the loop over upgrades, so that one bad id is not
      // reported for each rank.
      check.Check(!AnyIn(family, kForbiddenInIds), kGrowth, RowName("GearIngredientInfo", g),
                  "no ingredient id contains gold, gem or potion");
      // Starts at 1 because row 0 is the state before any upgrade; u is thus the rank being
      // reached.
      for (std::size_t u = 1; u < upgrades.size(); ++u) {
        const int tier = static_cast<int>(Number(upgrades[u], fmt::format("T{}", k).c_str()));
        // A count of 0 means that this rank does not ask for the ingredient, so its tier does not
        // matter.
        if (Number(upgrades[u], fmt::format("C{}", k).c_str()) <= 0) continue;
        check.Check(
            family != "01" || tier == 1, kGrowth, RowName("GearIngredientInfo", g),
            fmt::format("ingredient_01 has only tier 01, but upgrade {} asks tier {} of I{}", u, tier, k));
        // Looks up the forced tier, so an "01" asked at tier 3 is reported by the rule above and
        // not a second time here, as long as it drops at all. The message pads the tier: family
        // "02" at tier 3 reads ingredient_02_03.
        check.Check(drops.contains({family, tierOf(family, tier)}), kGrowth, RowName("GearIngredientInfo", g),
                    fmt::format("ingredient_{}_{:02} is needed by upgrade {} but drops nowhere", family,
                                tierOf(family, tier), u));
      }
    }
  }
}

bool OwnSide(std::string_view type) {
  return AnyIn(type, kOwnSideWords);
}

// Checks one skill by itself; rules that depend on who uses it are in CheckFighters. The top level
// is passed in because a skill's power grows with the level.
void CheckSkill(Checker& check, const Json& skill, std::size_t index, double maxLevel) {
  const std::string row = RowName("SkillInfo", index);
  const std::string type = Text(skill, "Type");
  const double range = Number(skill, "Range");
  check.Check(range == 0 || range == 1 || range == 4, kSkills, row, "Range is 0, 1 or 4");
  const bool melee = skill.value("IsMelee", false);
  if (OwnSide(type)) {
    check.Check(!melee, kSkills, row, "a skill on one's own side is not melee");
    check.Check(!Text(skill, "EffectTemplate").empty(), kSkills, row,
                "a skill on one's own side names its own effect");
  }
  // With a top level of 40, a LevelFactor of 0.125 gives exactly 5 seconds and passes, while 0.15
  // gives 6 and fails. An ATKFactor above 0 would make the duration grow with attack as well.
  if (type == "Fearless" || type == "Reflect") {
    check.Check(
        Number(skill, "ATKFactor") == 0 && Number(skill, "LevelFactor") * maxLevel <= kHighestTimedPower,
        kSkills, row,
        fmt::format("the power of {} is seconds: ATKFactor 0 and at most {:g} at the top level", type,
                    kHighestTimedPower));
  }
  const auto clip = kClipSeconds.find(Text(skill, "SkillAnimation"));
  check.Check(clip != kClipSeconds.end(), kSkills, row, "SkillAnimation is a skill clip of the rigs");
  // A melee "slash" with delays of 0.3 and 0.2 takes 0.5 + 0.3 + 0.2 + 0.9 + 0.8 = 2.7 seconds and
  // passes. A melee "leap" with delays adding up to 1 takes 3.6 and fails. An unknown clip has its
  // own fault above and adds nothing here.
  const double total = kReleaseWait + Number(skill, "FireDelay") + Number(skill, "ApplyDelay") +
                       (clip != kClipSeconds.end() ? clip->second : 0) + (melee ? kRunSeconds : 0);
  check.Check(total < kSkillTimeLimit, kSkills, row,
              fmt::format("run, delays and clip take {:.2f} s, not under {:g} s", total, kSkillTimeLimit));
}

// Links the skill, character, gear and growth tables by id and tests each fighter, hero or
// monster, against the rows it refers to.
void CheckFighters(Checker& check) {
  const Json& skillTable = check.Data(kSkills);
  const Json& characters = check.Data(kCharacters);
  const Json& growth = check.Data(kGrowth);
  const double maxLevel = Number(check.Data(kSettings), "MaxLevel");
  // This map and the three below point into tables held by the checker, which stay in place until
  // it is gone. When an id occurs twice, the later row replaces the earlier one.
  std::map<std::string, const Json*> skills;
  const Json& skillRows = Rows(skillTable, "SkillInfo");
  for (std::size_t i = 0; i < skillRows.size(); ++i) {
    // Indexing and checking share one loop, so each skill is judged once however many fighters use
    // it.
    skills[Text(skillRows[i], "SkillId")] = &skillRows[i];
    CheckSkill(check, skillRows[i], i, maxLevel);
  }
  std::map<std::string, const Json*> gearStats, growthRows, visuals;
  for (const Json& row : Rows(growth, "GearStatInfo")) gearStats[Text(row, "Id")] = &row;
  // The prefix is added so that growth rows can be found by the CharacterId of the other tables.
  for (const Json& row : Rows(growth, "CharacterGrowthInfo"))
    growthRows["character_" + Text(row, "Id")] = &row;
  for (const Json& row : Rows(characters, "CharacterVisualInfo")) visuals[Text(row, "CharacterId")] = &row;

  const Json& stats = Rows(characters, "CharacterStatInfo");
  for (std::size_t i = 0; i < stats.size(); ++i) {
    const Json& stat = stats[i];
    const std::string row = RowName("CharacterStatInfo", i);
    const std::string id = Text(stat, "CharacterId");
    check.Check(id.starts_with("character_"), kCharacters, row,
                "a hero's or monster's id starts with character_");
    check.Check(!AnyIn(id, kForbiddenInIds), kCharacters, row,
                "no character id contains gold, gem or potion");
    check.Check(visuals.contains(id), kCharacters, row, "the character has a visual row");
    check.Check(growthRows.contains(id), kCharacters, row, "the character has a growth row");
    for (int k = 1; k <= 3; ++k) {
      const std::string key = fmt::format("Skill{}", k);
      const auto skill = skills.find(Text(stat, key.c_str()));
      // The rules below read the skill's row, so a missing one is reported and the slot is
      // skipped.
      if (skill == skills.end()) {
        check.Fault(kCharacters, row, key + " has a skill row");
        continue;
      }
      // Skill1 is the basic attack, ruled by its cooldown; Skill2 and Skill3 are active skills,
      // ruled by their SP cost. Both ranges include their ends.
      if (k == 1) {
        check.Check(Text(*skill->second, "Type") != "AttackMust", kCharacters, row,
                    "no basic attack is AttackMust");
        const double cooldown = Number(*skill->second, "Cooldown");
        check.Check(kBasicCooldownLow <= cooldown && cooldown <= kBasicCooldownHigh, kCharacters, row,
                    fmt::format("the basic attack's cooldown is about 4 s ({:g} to {:g})", kBasicCooldownLow,
                                kBasicCooldownHigh));
      } else {
        const double sp = Number(*skill->second, "SP");
        check.Check(1 <= sp && sp <= 3, kCharacters, row, fmt::format("the active {} costs 1 to 3 SP", key));
      }
    }
    const auto grows = growthRows.find(id);
    // A fighter is magical when its MATK is above 0. Without a growth row its gear is unknown, so
    // the sum is skipped; the missing row has been reported above.
    if (Number(stat, "MATK") > 0 && grows != growthRows.end()) {
      double physical = Number(stat, "PATK");
      for (const char* slot : kGearSlots) {
        // One piece with PATK 4 in any of the six slots is enough to break the rule for a fighter
        // whose own PATK is 0. A slot whose gear is not in the table adds nothing.
        if (const auto gear = gearStats.find(Text(*grows->second, slot)); gear != gearStats.end())
          physical += Number(*gear->second, "PATK");
      }
      check.Check(physical == 0, kCharacters, row, "a magical fighter has PATK exactly 0, gear included");
    }
  }
  // The loop above starts from the stat rows, so a visual row without a stat row is reached only
  // here.
  for (const auto& [id, visual] : visuals) {
    check.Check(growthRows.contains(id), kCharacters, "CharacterVisualInfo " + id,
                "the character has a growth row");
  }
}

void CheckSummonsTemplesTower(Checker& check) {
  const Json& summon = check.Data("balance_gacha_bonus_json");
  check.CheckLength("balance_gacha_bonus_json", summon, "RequiredExp", kSummonExpEntries);
  // Each benefit is a list of its own and must have 10 entries, one fewer than RequiredExp.
  for (const char* benefit : kSummonBenefits)
    check.CheckLength("balance_gacha_bonus_json", summon, benefit, kSummonBenefitEntries);

  const char* templeKey = "balance_temple_json";
  const Json& temple = check.Data(templeKey);
  // The three temple lists depend on this level: a top level of 5 needs 7 chances, 7 bonuses and 6
  // buffs.
  const auto top = static_cast<std::size_t>(Number(temple, "TempleMaxLevel"));
  check.Check(Length(temple, "ProbabilityTable") == top + 2, templeKey, "ProbabilityTable",
              "temple chances have TempleMaxLevel + 2 entries");
  check.Check(Length(temple, "ProbabilityBonusTable") == top + 2, templeKey, "ProbabilityBonusTable",
              "temple chance bonuses have TempleMaxLevel + 2 entries");
  check.Check(Length(temple, "BuffValueTable") == top + 1, templeKey, "BuffValueTable",
              "temple buffs have TempleMaxLevel + 1 entries");
  for (const char* list : {"ProbabilityTable", "ProbabilityBonusTable"}) {
    for (const Json& chance : Rows(temple, list)) {
      // 2500 stands for 25 percent. The type is tested first because reading a text as a number
      // would throw.
      check.Check(chance.is_number() && chance.get<double>() >= 0 && chance.get<double>() <= 10000, templeKey,
                  list, "a temple chance is in ten-thousandths, 0 to 10000");
    }
  }
  const Json& temples = Rows(check.Data("default_temple_data"), "TempleList");
  // Starts from the count, so a list of the wrong size skips the loop. Entry 0 must have index 0,
  // entry 1 index 1 and so on. One fault covers both cases.
  bool inOrder = temples.size() == kDefaultTemples;
  for (std::size_t i = 0; inOrder && i < temples.size(); ++i)
    inOrder = Number(temples[i], "TempleTypeIndex") == static_cast<double>(i);
  check.Check(inOrder, "default_temple_data", "TempleList", "five default temples in temple-type order");

  const char* towerKey = "balance_tower_json";
  const Json& tower = check.Data(towerKey);
  const auto floors = static_cast<std::size_t>(Number(tower, "MaxFloor"));
  check.Check(floors >= kLowestTowerFloors, towerKey, "",
              fmt::format("at least {} tower floors", kLowestTowerFloors));
  for (const char* list : {"RewardTable", "MonsterTable"}) {
    const Json& rows = Rows(tower, list);
    // Row i must carry floor i + 1. Order and completeness are tested together, so a gap, a repeat
    // or a swapped pair breaks the rule.
    bool each = rows.size() == floors;
    for (std::size_t i = 0; each && i < rows.size(); ++i)
      each = Number(rows[i], "Floor") == static_cast<double>(i + 1);
    check.Check(each, towerKey, list, "a row for each floor up to MaxFloor, in order");
  }
}

// Checks the settings, some of them together with the guild rewards. It needs the hero ids because
// the pick-up must be a hero and not just some character.
void CheckSettings(Checker& check, const std::set<std::string>& heroes) {
  const Json& settings = check.Data(kSettings);
  check.Check(!Text(settings, "MinAndroidVersion").empty() && !Text(settings, "MiniOSVersion").empty(),
              kSettings, "", "both minimum versions are set");
  const Json& mine = Rows(settings, "MineSize");
  // The count is tested together with the values, since an empty list would pass the test of its
  // values. A size must be above 0 and may reach 100.
  check.Check(mine.size() == kMineSizes && std::all_of(mine.begin(), mine.end(),
                                                       [](const Json& size) {
                                                         return size.is_number() && size.get<double>() > 0 &&
                                                                size.get<double>() <= kLargestMine;
                                                       }),
              kSettings, "MineSize",
              fmt::format("MineSize has {} entries of at most {}", kMineSizes, kLargestMine));
  check.CheckLength(kSettings, settings, "ChampionArenaRewardGemList", kChampionRewards);
  const Json& guild = check.Data("guild_reward_info");
  check.CheckLength("guild_reward_info", guild, "GuildBattleRewardInfo", kGuildBattleRewards);
  check.Check(heroes.contains(Text(settings, "PickUpGachaCharacterId")), kSettings, "PickUpGachaCharacterId",
              "the pick-up is a hero");
  check.Check(settings.value("IsChampionArenaOpen", false) == true, kSettings, "",
              "IsChampionArenaOpen is on");
  const double topTier = Number(settings, "GuildRaidBossMaxTier");
  // The limit itself is not enough: tier 15 fails and 16 passes.
  check.Check(topTier > kLowestRaidTopTier, kSettings, "",
              fmt::format("GuildRaidBossMaxTier is above {}", kLowestRaidTopTier));
  // Computed as a double, so the test cannot overflow itself. At tier 20 an increment of
  // 35,000,000 gives 2,100,000,000 and fits, while 36,000,000 gives 2,160,000,000 and passes the
  // int32 limit of 2,147,483,647.
  check.Check(topTier * Number(settings, "GuildRaidBossHpIncrement") * kRaidBossHitPointFactor <=
                  std::numeric_limits<std::int32_t>::max(),
              kSettings, "", "the top raid boss's hit points times 3 stay inside int32");
  // The base comes from the guild rewards and the increment from the settings, so a change to
  // either can break the rule. A base of 60 with an increment of 20 gives exactly 100 and passes.
  const double trait = Number(guild, "GuildRaidBossTraitPower") +
                       kRaidTraitSteps * Number(settings, "GuildRaidTraitIncrement");
  check.Check(trait <= kHighestTraitPower, kSettings, "",
              fmt::format("the raid boss's trait power stays at most {}", kHighestTraitPower));
  check.Check(Number(settings, "GuildRaidTimeDecrement") < kRaidTimeDecrementLimit, kSettings, "",
              fmt::format("GuildRaidTimeDecrement is under {}", kRaidTimeDecrementLimit));
  const Json& types = Rows(settings, "VirtualServerTypeList");
  const Json& open = Rows(settings, "VirtualServerAvailList");
  // The two lists are parallel: entry i of one gives a server's type and entry i of the other says
  // whether it is open. With types 0 and 3 and only the first open, the GLOBAL rule holds and the
  // CHINESE one fails. An entry without a partner is ignored.
  const auto available = [&](int kind) {
    for (std::size_t i = 0; i < types.size() && i < open.size(); ++i)
      if (types[i] == kind && open[i] == true) return true;
    return false;
  };
  check.Check(available(kChineseServer), kSettings, "VirtualServerTypeList", "an available CHINESE server");
  check.Check(available(kGlobalServer), kSettings, "VirtualServerTypeList", "an available GLOBAL server");
}

// Searches the text for the quoted key without parsing it, so a longer key such as
// "package_value_2" does not match.
bool IsPackage(const CatalogEntry& entry) {
  return Contains(entry.customData, "\"package_value\"");
}

// Checks first what the catalogue must contain as a whole, then each entry. Its faults name the
// catalogue file, with the item id as the row.
void CheckCatalog(Checker& check, const std::set<std::string>& heroes) {
  const auto& catalog = check.title().catalog;
  std::set<std::string> ids;
  for (const CatalogEntry& entry : catalog) ids.insert(entry.itemId);
  for (const char* id : kRequiredCatalog)
    check.CheckCatalog(ids.contains(id), "", fmt::format("it sells {}", id));
  // Together with the character_ rule in the loop below, this makes the heroes on sale the same
  // set as the heroes of the growth table.
  for (const std::string& hero : heroes)
    check.CheckCatalog(ids.contains(hero), "", "it sells the hero " + hero);
  check.CheckCatalog(
      std::any_of(catalog.begin(), catalog.end(),
                  [](const CatalogEntry& entry) { return entry.itemId.starts_with("bundle_gem_"); }),
      "", "it sells gem bundles");
  // The marker is matched as raw text, so it must be written without spaces around the colon and
  // with "true" in quotes.
  check.CheckCatalog(std::any_of(catalog.begin(), catalog.end(),
                                 [](const CatalogEntry& entry) {
                                   return IsPackage(entry) &&
                                          Contains(entry.customData, "\"is_special\":\"true\"") &&
                                          !OneOf(entry.itemId, kRequiredCatalog);
                                 }),
                     "", "a further normal package is special");
  for (const CatalogEntry& entry : catalog) {
    const std::string row = entry.itemId;
    check.CheckCatalog(!entry.itemId.starts_with("character_") || heroes.contains(entry.itemId), row,
                       "only heroes are sold under character_ ids");
    // Compares two yes-or-no answers, so it fails both ways: for a package whose id lacks the
    // word, and for an id with the word whose data has no package value.
    check.CheckCatalog(Contains(entry.itemId, "package") == IsPackage(entry), row,
                       "an id contains \"package\" exactly when the item is a package");
    // Only hero ids are tested; other bundle items pass without a lookup.
    for (const std::string& item : entry.bundleItems)
      check.CheckCatalog(!item.starts_with("character_") || heroes.contains(item), row, item + " is a hero");
    if (const auto skip = kSkipBundles.find(entry.itemId); skip != kSkipBundles.end()) {
      // For bundle_skip_02 the data must contain "SkipTicket":"30". The price only has to be
      // listed in feathers; its amount is not tested.
      check.CheckCatalog(Contains(entry.customData, fmt::format("\"SkipTicket\":\"{}\"", skip->second)) &&
                             entry.prices.contains(std::string(kFeathers)),
                         row, fmt::format("it holds {} skip tickets and costs feathers", skip->second));
    }
  }
}

void CheckQuests(Checker& check) {
  const char* key = "daily_quest_data";
  const Json& quests = check.Data(key);
  std::map<std::string, const Json*> byId;
  // A missing text comes back as an empty object and not as a list. The map then stays empty, and
  // each of the seven quests is reported below.
  if (quests.is_array())
    for (const Json& quest : quests) byId[Text(quest, "QuestId")] = &quest;
  for (int n = 1; n <= kDailyQuests; ++n) {
    // Padded to three digits: 1 becomes quest_001.
    const std::string id = fmt::format("quest_{:03}", n);
    const auto quest = byId.find(id);
    if (quest == byId.end()) {
      check.Fault(key, id, "the quest exists");
      continue;
    }
    // A quest without a reward gets an empty object, whose missing ItemId then breaks the rule
    // below.
    const Json reward = quest->second->value("Reward", Json::object());
    check.Check(OneOf(Text(reward, "ItemId"), kQuestRewards), key, id,
                "a quest pays gold, skip, guild_token or arena_token");
    if (n == kDailyQuests)
      check.Check(Number(*quest->second, "GoalValue") == 1, key, id, "quest_007 has goal 1");
  }
}

}  // namespace

// The hero ids come first because two later checks need them. No check stops the next one, and the
// faults keep the order of these calls, so a text that several checks read is reported as missing
// under the first that asks for it.
std::vector<TitleFault> TitleFaults(const Title& title) {
  Checker check(title);
  const std::set<std::string> heroes = HeroIds(check);
  CheckGrowth(check);
  CheckDungeons(check);
  CheckFighters(check);
  CheckSummonsTemplesTower(check);
  CheckSettings(check, heroes);
  CheckCatalog(check, heroes);
  CheckQuests(check);
  return std::move(check).Faults();
}

// Writes one line per fault, without a newline at the end, so an empty list gives an empty text. A
// fault with a row reads "title_data.json setting_json, MineSize: ..." and one without leaves out
// the middle part.
std::string DescribeTitleFaults(const std::vector<TitleFault>& faults) {
  std::string text;
  for (const TitleFault& fault : faults) {
    if (!text.empty()) text += '\n';
    text += fault.row.empty() ? fmt::format("{}: {}", fault.file, fault.rule)
                              : fmt::format("{}, {}: {}", fault.file, fault.row, fault.rule);
  }
  return text;
}

// Throws once with the full list, so that whoever edits the title sees all the faults together.
void RequireTitleRules(const Title& title) {
  if (const auto faults = TitleFaults(title); !faults.empty())
    throw TitleError("the title breaks rules that the game relies on:\n" + DescribeTitleFaults(faults));
}

}  // namespace lumenfort::backend
