#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/record.h"
#include "rules/balance/character_rows.h"
#include "rules/balance/dungeon_rows.h"

namespace lumenfort {

// A balance row that is missing, a number outside its table, or a balance text that cannot be loaded.
class BalanceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The JSON form of one balance text. A list that the text lacks stays unset, so that a load can tell a
// missing table from an empty one.
struct BalanceInfoModel {
  std::optional<std::vector<CharacterVisualInfoModel>> CharacterVisualInfo;
  std::optional<std::vector<CharacterStatInfoModel>> CharacterStatInfo;
  std::optional<std::vector<CharacterGrowthInfoModel>> CharacterGrowthInfo;
  std::optional<std::vector<SkillInfoModel>> SkillInfo;
  std::optional<std::vector<GearStatInfoModel>> GearStatInfo;
  std::optional<std::vector<GearIngredientInfoModel>> GearIngredientInfo;
  std::optional<std::vector<LevelUpInfoModel>> LevelUpInfo;
  std::optional<std::vector<StarUpInfoModel>> StarUpInfo;
  std::optional<std::vector<UpgradeInfoModel>> UpgradeInfo;
  std::optional<std::vector<DungeonMobInfoModel>> DungeonMobInfo;
  std::optional<std::vector<DungeonMobPatternInfoModel>> MobPattern1;
  std::optional<std::vector<DungeonTicketRewardInfoModel>> DungeonTicketRewardInfo;
  std::optional<std::vector<DungeonRewardPatternInfoModel>> DungeonRewardPatternInfo;
  RECORD(BalanceInfoModel, CharacterVisualInfo, CharacterStatInfo, CharacterGrowthInfo, SkillInfo,
         GearStatInfo, GearIngredientInfo, LevelUpInfo, StarUpInfo, UpgradeInfo, DungeonMobInfo, MobPattern1,
         DungeonTicketRewardInfo, DungeonRewardPatternInfo)
};

// The six balance texts of the title data, by the keys they arrive under.
struct BalanceTexts {
  std::string_view balanceGrowth;          // "balance_growth_json"
  std::string_view balanceDungeonMain;     // "balance_dungeon_normal_json"
  std::string_view balanceDungeonSpecial;  // "balance_dungeon_special_json"
  std::string_view balanceCharacter;       // "balance_character_json"
  std::string_view balanceSkill;           // "balance_skill_json"
  std::string_view balanceDungeon;         // "balance_dungeon_monster_json"
};

// The game's balance data: characters and their looks, skills, growth costs and modifiers, gear, dungeon
// monsters and wave patterns, and dungeon rewards. It is filled from the six balance texts of the title
// data, all or nothing, and answers look-ups by id (the first row of an id wins) and by number.
//
// Rows never change once loaded. A later load replaces every table, so a caller that keeps a row beyond
// the next load keeps a copy of the row or of these tables.
class BalanceTables {
 public:
  // Copies share the rows they were loaded with; a load changes only the object it is called on.
  BalanceTables();
  BalanceTables(const BalanceTables&);
  BalanceTables& operator=(const BalanceTables&);
  ~BalanceTables();

  // Parses all six texts before it changes anything. A text that is not JSON, or that lacks one of the
  // lists it carries, throws BalanceError naming its key and leaves every table as it was.
  void LoadDataFromServer(const BalanceTexts& texts);

  // False until the first successful load; until then every look-up misses.
  bool IsLoaded() const;

  // By id; none when no row has it. Characters and monster rows are looked up by their full ids as stored,
  // growth rows by "character_" and gear rows by "gear_" followed by the row's id.
  const CharacterVisualInfoModel* GetCharacterVisual(std::string_view characterId) const;
  const CharacterStatInfoModel* GetCharacterStat(std::string_view characterId) const;
  const CharacterGrowthInfoModel* GetCharacterGrowth(std::string_view characterId) const;
  const SkillInfoModel* GetSkill(std::string_view skillId) const;
  const GearStatInfoModel* GetGearStat(std::string_view gearId) const;
  const GearIngredientInfoModel* GetGearIngredient(std::string_view gearId) const;
  const DungeonMobInfoModel* GetDungeonMobInfo(std::string_view dungeonId) const;

  // By number; a number outside the table throws BalanceError. Levels, stars, dungeons and floors count
  // from 1, ranks and gear upgrade levels from 0.
  const LevelUpInfoModel& GetLevelUpInfo(int level) const;
  const StarUpInfoModel& GetStarUpInfo(int star) const;
  const UpgradeInfoModel& GetUpgradeInfo(int upgrade) const;
  const DungeonMobPatternInfoModel& GetDungeonMobPatternInfo(int patternIndex, int floor) const;
  const DungeonTicketRewardInfoModel& GetDungeonMainTicketRewardInfo(int dungeonId) const;
  const DungeonRewardPatternInfoModel& GetDungeonMainRewardPatternInfo(int floor) const;
  const DungeonTicketRewardInfoModel& GetDungeonSpecialTicketRewardInfo(int dungeonId) const;

 private:
  struct Tables;
  std::shared_ptr<const Tables> tables_;
};

}  // namespace lumenfort
