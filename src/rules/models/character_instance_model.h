#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/record.h"
#include "rules/balance/character_rows.h"

namespace lumenfort {

class BalanceTables;
struct TempleListModel;

// A character's star grade, sub-stars within it, rank, level and experience.
struct GrowthInfoModel {
  int Star = 0;
  int SubStar = 0;
  int Rank = 0;
  int Level = 0;
  int Exp = 0;
  RECORD(GrowthInfoModel, Star, SubStar, Rank, Level, Exp)
};

// The upgrade levels of the six gear places: main weapon, sub weapon, costume, helmet, accessory, relic.
struct SlotInfoModel {
  int Slot1 = 0;
  int Slot2 = 0;
  int Slot3 = 0;
  int Slot4 = 0;
  int Slot5 = 0;
  int Slot6 = 0;
  RECORD(SlotInfoModel, Slot1, Slot2, Slot3, Slot4, Slot5, Slot6)
};

struct SkillGrowthInfoModel {
  int Skill1Level = 0;
  int Skill2Level = 0;
  int Skill3Level = 0;
  RECORD(SkillGrowthInfoModel, Skill1Level, Skill2Level, Skill3Level)
};

// The six gear places; place k is gear slot k + 1.
enum class ItemSlotType { MainWeapon = 0, SubWeapon, Costume, Helmet, Accessory, Relic };

// The ten stats of a character, in the order of the balance rows.
enum class Stat { HP, HPRE, SPRE, PATK, PDEF, MATK, MDEF, CRI, FLEE, HIT };

// One character as the player owns it, or as an opponent, a catalogue entry or an enemy shows it: its
// growth, gear upgrade levels and skill levels. From these and the balance tables it computes the stats and
// combat power that every screen, the team order, the opponent choice and the battle use; these formulas
// are the game's one definition of them.
//
// The character's stat row, growth row and gear are read from the tables on first use and kept for the
// life of the instance, so a gear upgrade shows on the next instance, not this one. Level, star, sub-stars
// and rank are read afresh on every call. A look-up that misses throws BalanceError.
class CharacterInstanceModel {
 public:
  std::string CharacterId;
  GrowthInfoModel GrowthInfo;
  SlotInfoModel SlotInfo;
  SkillGrowthInfoModel SkillGrowthInfo;
  RECORD(CharacterInstanceModel, CharacterId, GrowthInfo, SlotInfo, SkillGrowthInfo)

  CharacterInstanceModel() = default;
  explicit CharacterInstanceModel(std::string characterId);
  CharacterInstanceModel(std::string characterId, const GrowthInfoModel& growthInfo,
                         const SlotInfoModel& slotInfo, const SkillGrowthInfoModel& skillGrowthInfo);
  // From the custom data of a backend character item: "GrowthInfo", "SlotInfo" and "SkillGrowthInfo" hold
  // the JSON texts of the three records; other keys are ignored. Throws JsonError on a text that is not one.
  CharacterInstanceModel(std::string characterId, const std::map<std::string, std::string>& customData);

  int CharacterStar() const { return GrowthInfo.Star; }
  void SetCharacterStar(int star) { GrowthInfo.Star = star; }
  int CharacterSubStar() const { return GrowthInfo.SubStar; }
  void SetCharacterSubStar(int subStar) { GrowthInfo.SubStar = subStar; }
  int CharacterRank() const { return GrowthInfo.Rank; }
  void SetCharacterRank(int rank) { GrowthInfo.Rank = rank; }
  int CharacterLevel() const { return GrowthInfo.Level; }
  void SetCharacterLevel(int level) { GrowthInfo.Level = level; }
  int CharacterExp() const { return GrowthInfo.Exp; }
  void SetCharacterExp(int exp) { GrowthInfo.Exp = exp; }
  int Skill1Level() const { return SkillGrowthInfo.Skill1Level; }
  void SetSkill1Level(int level) { SkillGrowthInfo.Skill1Level = level; }
  int Skill2Level() const { return SkillGrowthInfo.Skill2Level; }
  void SetSkill2Level(int level) { SkillGrowthInfo.Skill2Level = level; }
  int Skill3Level() const { return SkillGrowthInfo.Skill3Level; }
  void SetSkill3Level(int level) { SkillGrowthInfo.Skill3Level = level; }
  int SlotMainWeaponUpgrade() const { return SlotInfo.Slot1; }
  int SlotSubWeaponUpgrade() const { return SlotInfo.Slot2; }
  int SlotCostumeUpgrade() const { return SlotInfo.Slot3; }
  int SlotHelmetUpgrade() const { return SlotInfo.Slot4; }
  int SlotAccessoryUpgrade() const { return SlotInfo.Slot5; }
  int SlotRelicUpgrade() const { return SlotInfo.Slot6; }

  // The sum of the level, star, sub-star, gear and rank terms, each cut to a whole number on its own.
  int CurrentStat(Stat stat, const BalanceTables& tables) const;
  int CurrentHP(const BalanceTables& tables) const { return CurrentStat(Stat::HP, tables); }
  int CurrentHPRE(const BalanceTables& tables) const { return CurrentStat(Stat::HPRE, tables); }
  int CurrentSPRE(const BalanceTables& tables) const { return CurrentStat(Stat::SPRE, tables); }
  int CurrentPATK(const BalanceTables& tables) const { return CurrentStat(Stat::PATK, tables); }
  int CurrentPDEF(const BalanceTables& tables) const { return CurrentStat(Stat::PDEF, tables); }
  int CurrentMATK(const BalanceTables& tables) const { return CurrentStat(Stat::MATK, tables); }
  int CurrentMDEF(const BalanceTables& tables) const { return CurrentStat(Stat::MDEF, tables); }
  int CurrentCRI(const BalanceTables& tables) const { return CurrentStat(Stat::CRI, tables); }
  int CurrentFLEE(const BalanceTables& tables) const { return CurrentStat(Stat::FLEE, tables); }
  int CurrentHIT(const BalanceTables& tables) const { return CurrentStat(Stat::HIT, tables); }

  // Nine stats count; magical defence does not.
  int CurrentPower(const BalanceTables& tables) const;

  // The power with the owner's buffs: the adventure-group buff (twice its level), a guild buff, and the
  // temples, which count only when all five are given. `templeBuffValueTable` is the temple balance's buff
  // of each statue level; a level outside it throws BalanceError.
  int GetCurrentPowerWithBuffs(int adventureGroupBuff, int guildBuff, const TempleListModel* templeData,
                               std::span<const int> templeBuffValueTable, const BalanceTables& tables) const;

  // 0 for the front row, 1 for the centre and 2 for the rear; any other row counts as the front.
  int SortOrderByPosition(const BalanceTables& tables) const;

 private:
  const CharacterStatInfoModel& StatRow(const BalanceTables& tables) const;
  int StatByGears(Stat stat, const BalanceTables& tables) const;
  void FillGearCache(const BalanceTables& tables) const;

  mutable std::optional<CharacterStatInfoModel> characterStatInfo_;
  mutable std::optional<CharacterGrowthInfoModel> characterGrowthInfo_;
  mutable std::vector<GearStatInfoModel> gearStatInfoList_;
  mutable std::vector<float> gearModifierList_;
};

// Characters are shared: a team, a battle and the inventory that owns them hold the same instances, which
// outlive an inventory reload for as long as anyone holds them.
using CharacterPtr = std::shared_ptr<CharacterInstanceModel>;
using Characters = std::vector<CharacterPtr>;

}  // namespace lumenfort
