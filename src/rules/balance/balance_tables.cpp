/*
 * Builds the balance tables from the six texts and answers look-ups from them. A load parses every
 * text, moves the lists into a fresh Tables object and swaps that object in as its last step, so
 * an exception on the way leaves the old tables in use. Look-ups by id return a null pointer on a
 * miss, while look-ups by number go through one shared range check that throws. Copies of a
 * BalanceTables hold the same Tables object, so a row stays valid while one of them still keeps
 * it.
 */
#include "rules/balance/balance_tables.h"

#include <fmt/core.h>

#include <functional>
#include <unordered_map>

namespace lumenfort {
namespace {

// Together with std::equal_to<> in the map, `is_transparent` lets Find take a string_view without
// building a std::string. The standard gives equal text the same hash in both types, which the
// look-up relies on.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

// The rows of one table, found by id in constant time; of rows that share an id the first is kept.
template <typename Row>
class IndexedRows {
 public:
  IndexedRows() = default;
  template <typename KeyOf>
  IndexedRows(std::vector<Row> rows, KeyOf keyOf) : rows_(std::move(rows)) {
    // try_emplace leaves an existing key alone: ids a, b, a give a -> 0 and b -> 1, and row 2
    // stays in the vector where Find cannot reach it.
    for (std::size_t i = 0; i < rows_.size(); ++i) index_.try_emplace(std::string(keyOf(rows_[i])), i);
  }

  // The pointer leads into this object's own vector, so it must not outlive the object.
  const Row* Find(std::string_view id) const {
    const auto found = index_.find(id);
    return found == index_.end() ? nullptr : &rows_[found->second];
  }

 private:
  std::vector<Row> rows_;
  // Maps to positions rather than pointers, so the index still fits after the object is copied or
  // moved.
  std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>> index_;
};

// Turns a number counted from `first` into a position and checks it. With five rows and `first` 1,
// number 5 reads position 4, while 0 (position -1) and 6 (position 5) throw.
template <typename Row>
const Row& RowAt(const std::vector<Row>& rows, int number, int first, std::string_view table) {
  const long position = static_cast<long>(number) - first;
  if (position < 0 || position >= static_cast<long>(rows.size())) {
    throw BalanceError(fmt::format("the {} table has no row {}", table, number));
  }
  return rows[position];
}

// One balance text, parsed; the key names the text in errors.
struct ParsedText {
  std::string_view key;
  BalanceInfoModel model;

  // Moves the list out but leaves the optional set, so a second Take of the same list would not
  // throw and could not count on getting the rows. Take each list once.
  template <typename Row>
  std::vector<Row> Take(std::optional<std::vector<Row>> BalanceInfoModel::*list, std::string_view listName) {
    // Only an absent list fails here; an empty one passes and gives a table without rows.
    if (!(model.*list)) throw BalanceError(fmt::format("{} lacks its {} list", key, listName));
    return std::move(*(model.*list));
  }
};

// Rethrows a JsonError as BalanceError, so callers of a load have one type to catch and learn
// which text was bad.
ParsedText Parse(std::string_view key, std::string_view text) {
  ParsedText parsed{key, {}};
  try {
    parsed.model.FromJson(text);
  } catch (const JsonError& error) {
    throw BalanceError(fmt::format("{} is not a balance text: {}", key, error.what()));
  }
  return parsed;
}

}  // namespace

// Tables searched by id are IndexedRows; those read by number stay plain vectors, where the order
// of the rows is their numbering.
struct BalanceTables::Tables {
  bool loaded = false;
  IndexedRows<CharacterVisualInfoModel> characterVisualInfoList;
  IndexedRows<CharacterStatInfoModel> characterStatInfoList;
  IndexedRows<SkillInfoModel> skillInfoList;
  IndexedRows<DungeonMobInfoModel> dungeonMobInfoList;
  // The outer position is the pattern index, the inner one the floor less one.
  std::vector<std::vector<DungeonMobPatternInfoModel>> dungeonMobPatternInfoLists;
  IndexedRows<CharacterGrowthInfoModel> characterGrowthInfoList;
  IndexedRows<GearStatInfoModel> gearStatInfoList;
  IndexedRows<GearIngredientInfoModel> gearIngredientInfoList;
  std::vector<LevelUpInfoModel> levelUpInfoList;
  std::vector<StarUpInfoModel> starUpInfoList;
  std::vector<UpgradeInfoModel> upgradeInfoList;
  std::vector<DungeonTicketRewardInfoModel> dungeonMainTicketRewardInfoList;
  std::vector<DungeonRewardPatternInfoModel> dungeonMainRewardPatternInfoList;
  std::vector<DungeonTicketRewardInfoModel> dungeonSpecialTicketRewardInfoList;
};

// Starts with an empty Tables rather than a null pointer, so the look-ups need no null check
// before the first load.
BalanceTables::BalanceTables() : tables_(std::make_shared<const Tables>()) {}
BalanceTables::BalanceTables(const BalanceTables&) = default;
BalanceTables& BalanceTables::operator=(const BalanceTables&) = default;
BalanceTables::~BalanceTables() = default;

void BalanceTables::LoadDataFromServer(const BalanceTexts& texts) {
  ParsedText growth = Parse("balance_growth_json", texts.balanceGrowth);
  ParsedText dungeonMain = Parse("balance_dungeon_normal_json", texts.balanceDungeonMain);
  ParsedText dungeonSpecial = Parse("balance_dungeon_special_json", texts.balanceDungeonSpecial);
  ParsedText character = Parse("balance_character_json", texts.balanceCharacter);
  ParsedText skill = Parse("balance_skill_json", texts.balanceSkill);
  ParsedText dungeon = Parse("balance_dungeon_monster_json", texts.balanceDungeon);

  using M = BalanceInfoModel;
  // Filled aside and not yet visible to look-ups; a Take that throws below simply drops it.
  auto next = std::make_shared<Tables>();
  next->loaded = true;
  next->characterGrowthInfoList = {growth.Take(&M::CharacterGrowthInfo, "CharacterGrowthInfo"),
                                   [](const CharacterGrowthInfoModel& row) { return row.CharacterId(); }};
  next->gearStatInfoList = {growth.Take(&M::GearStatInfo, "GearStatInfo"),
                            [](const GearStatInfoModel& row) { return row.GearId(); }};
  next->gearIngredientInfoList = {growth.Take(&M::GearIngredientInfo, "GearIngredientInfo"),
                                  [](const GearIngredientInfoModel& row) { return row.GearId(); }};
  next->levelUpInfoList = growth.Take(&M::LevelUpInfo, "LevelUpInfo");
  next->starUpInfoList = growth.Take(&M::StarUpInfo, "StarUpInfo");
  next->upgradeInfoList = growth.Take(&M::UpgradeInfo, "UpgradeInfo");
  next->dungeonMainTicketRewardInfoList =
      dungeonMain.Take(&M::DungeonTicketRewardInfo, "DungeonTicketRewardInfo");
  next->dungeonMainRewardPatternInfoList =
      dungeonMain.Take(&M::DungeonRewardPatternInfo, "DungeonRewardPatternInfo");
  next->dungeonSpecialTicketRewardInfoList =
      dungeonSpecial.Take(&M::DungeonTicketRewardInfo, "DungeonTicketRewardInfo");
  next->characterVisualInfoList = {character.Take(&M::CharacterVisualInfo, "CharacterVisualInfo"),
                                   [](const CharacterVisualInfoModel& row) { return row.CharacterId; }};
  next->characterStatInfoList = {character.Take(&M::CharacterStatInfo, "CharacterStatInfo"),
                                 [](const CharacterStatInfoModel& row) { return row.CharacterId; }};
  next->skillInfoList = {skill.Take(&M::SkillInfo, "SkillInfo"),
                         [](const SkillInfoModel& row) { return row.SkillId; }};
  next->dungeonMobInfoList = {dungeon.Take(&M::DungeonMobInfo, "DungeonMobInfo"),
                              [](const DungeonMobInfoModel& row) { return row.DungeonId; }};
  // The monster text carries one wave pattern list; it is pattern 0.
  next->dungeonMobPatternInfoLists.push_back(dungeon.Take(&M::MobPattern1, "MobPattern1"));
  // Nothing after this can fail. The former tables are freed here unless a copy still shares them,
  // and rows taken from them go too.
  tables_ = std::move(next);
}

bool BalanceTables::IsLoaded() const {
  return tables_->loaded;
}

const CharacterVisualInfoModel* BalanceTables::GetCharacterVisual(std::string_view characterId) const {
  return tables_->characterVisualInfoList.Find(characterId);
}

const CharacterStatInfoModel* BalanceTables::GetCharacterStat(std::string_view characterId) const {
  return tables_->characterStatInfoList.Find(characterId);
}

const CharacterGrowthInfoModel* BalanceTables::GetCharacterGrowth(std::string_view characterId) const {
  return tables_->characterGrowthInfoList.Find(characterId);
}

const SkillInfoModel* BalanceTables::GetSkill(std::string_view skillId) const {
  return tables_->skillInfoList.Find(skillId);
}

const GearStatInfoModel* BalanceTables::GetGearStat(std::string_view gearId) const {
  return tables_->gearStatInfoList.Find(gearId);
}

const GearIngredientInfoModel* BalanceTables::GetGearIngredient(std::string_view gearId) const {
  return tables_->gearIngredientInfoList.Find(gearId);
}

const DungeonMobInfoModel* BalanceTables::GetDungeonMobInfo(std::string_view dungeonId) const {
  return tables_->dungeonMobInfoList.Find(dungeonId);
}

const LevelUpInfoModel& BalanceTables::GetLevelUpInfo(int level) const {
  return RowAt(tables_->levelUpInfoList, level, 1, "level-up");
}

const StarUpInfoModel& BalanceTables::GetStarUpInfo(int star) const {
  return RowAt(tables_->starUpInfoList, star, 1, "star-up");
}

const UpgradeInfoModel& BalanceTables::GetUpgradeInfo(int upgrade) const {
  return RowAt(tables_->upgradeInfoList, upgrade, 0, "upgrade");
}

// The inner call picks the pattern, the outer one its floor: (0, 3) reads the third row of pattern
// 0. A load stores one pattern, so an index other than 0 throws.
const DungeonMobPatternInfoModel& BalanceTables::GetDungeonMobPatternInfo(int patternIndex, int floor) const {
  return RowAt(RowAt(tables_->dungeonMobPatternInfoLists, patternIndex, 0, "wave pattern"), floor, 1,
               "wave pattern floor");
}

const DungeonTicketRewardInfoModel& BalanceTables::GetDungeonMainTicketRewardInfo(int dungeonId) const {
  return RowAt(tables_->dungeonMainTicketRewardInfoList, dungeonId, 1, "main dungeon");
}

// Takes no dungeon id, because the main dungeons share one list of rows by floor.
const DungeonRewardPatternInfoModel& BalanceTables::GetDungeonMainRewardPatternInfo(int floor) const {
  return RowAt(tables_->dungeonMainRewardPatternInfoList, floor, 1, "reward pattern");
}

const DungeonTicketRewardInfoModel& BalanceTables::GetDungeonSpecialTicketRewardInfo(int dungeonId) const {
  return RowAt(tables_->dungeonSpecialTicketRewardInfoList, dungeonId, 1, "special dungeon");
}

}  // namespace lumenfort
