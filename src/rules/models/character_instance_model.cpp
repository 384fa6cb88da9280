/*
 * Turns a character's growth records and the balance tables into its ten stats and one combat
 * power. Power is built from CurrentStat results, and CurrentStat adds growth terms to a gear term
 * from StatByGears. The stat row, growth row, gear rows and gear modifiers are copied into the
 * instance the first time a calculation needs them, so the const methods fill mutable members and
 * later calls skip those look-ups. Each term is cut to a whole number at a fixed point, so moving
 * a cut or merging terms changes the results.
 */
#include "rules/models/character_instance_model.h"

#include <fmt/core.h>

#include "rules/balance/balance_tables.h"
#include "rules/models/temple_model.h"
#include "rules/stat_math.h"

namespace lumenfort {
namespace {

// Indexed by the number of a Stat, so the order must match that enum. A swapped pair would still
// compile and quietly compute the wrong stat.
constexpr int CharacterStatInfoModel::*kBaseStat[] = {
    &CharacterStatInfoModel::HP,   &CharacterStatInfoModel::HPRE, &CharacterStatInfoModel::SPRE,
    &CharacterStatInfoModel::PATK, &CharacterStatInfoModel::PDEF, &CharacterStatInfoModel::MATK,
    &CharacterStatInfoModel::MDEF, &CharacterStatInfoModel::CRI,  &CharacterStatInfoModel::FLEE,
    &CharacterStatInfoModel::HIT};

// The same order as kBaseStat, for the gear rows.
constexpr int GearStatInfoModel::*kGearStat[] = {
    &GearStatInfoModel::HP,   &GearStatInfoModel::HPRE, &GearStatInfoModel::SPRE, &GearStatInfoModel::PATK,
    &GearStatInfoModel::PDEF, &GearStatInfoModel::MATK, &GearStatInfoModel::MDEF, &GearStatInfoModel::CRI,
    &GearStatInfoModel::FLEE, &GearStatInfoModel::HIT};

constexpr int kGearPlaces = 6;

// What a character without gear wears in each of its six places.
GearStatInfoModel NoGear() {
  GearStatInfoModel row;
  row.HP = row.HPRE = row.SPRE = row.PDEF = row.MDEF = row.HIT = 1;
  return row;
}

// The share of hit points in the power, with the sum widened to double before it is scaled.
std::int64_t HitPointPower(std::int64_t hitPoints) {
  // The cast to float rounds sums above 16,777,216, so dropping it could change the power of very
  // large values. For a sum of 1005 the share is 301.5, cut to 301.
  return Truncate(static_cast<double>(static_cast<float>(hitPoints)) * 0.3);
}

struct StatPosition {
  std::string_view name;
  int order;
};
constexpr StatPosition kPositions[] = {{"FRONT", 0}, {"CENTER", 1}, {"REAR", 2}};

}  // namespace

CharacterInstanceModel::CharacterInstanceModel(std::string characterId)
    : CharacterId(std::move(characterId)) {}

CharacterInstanceModel::CharacterInstanceModel(std::string characterId, const GrowthInfoModel& growthInfo,
                                               const SlotInfoModel& slotInfo,
                                               const SkillGrowthInfoModel& skillGrowthInfo)
    : CharacterId(std::move(characterId)),
      GrowthInfo(growthInfo),
      SlotInfo(slotInfo),
      SkillGrowthInfo(skillGrowthInfo) {}

// A key that is absent leaves its record at the zero defaults.
CharacterInstanceModel::CharacterInstanceModel(std::string characterId,
                                               const std::map<std::string, std::string>& customData)
    : CharacterId(std::move(characterId)) {
  for (const auto& [key, value] : customData) {
    if (key == "GrowthInfo") GrowthInfo = FromJsonText<GrowthInfoModel>(value);
    if (key == "SlotInfo") SlotInfo = FromJsonText<SlotInfoModel>(value);
    if (key == "SkillGrowthInfo") SkillGrowthInfo = FromJsonText<SkillGrowthInfoModel>(value);
  }
}

// The reference points into this instance's own copy, so it must not outlive the instance. A miss
// throws before anything is stored, and the next call looks again.
const CharacterStatInfoModel& CharacterInstanceModel::StatRow(const BalanceTables& tables) const {
  if (!characterStatInfo_) {
    const CharacterStatInfoModel* row = tables.GetCharacterStat(CharacterId);
    if (!row) throw BalanceError(fmt::format("no stat row for {}", CharacterId));
    characterStatInfo_ = *row;
  }
  return *characterStatInfo_;
}

void CharacterInstanceModel::FillGearCache(const BalanceTables& tables) const {
  if (!characterGrowthInfo_) {
    const CharacterGrowthInfoModel* row = tables.GetCharacterGrowth(CharacterId);
    if (!row) throw BalanceError(fmt::format("no growth row for {}", CharacterId));
    characterGrowthInfo_ = *row;
  }
  const CharacterGrowthInfoModel& growth = *characterGrowthInfo_;
  // The first gear id alone decides whether the character has gear; the other five are then looked
  // up too, and one without a row throws.
  const bool hasGear = !growth.S1.empty();
  // An empty list means not filled yet. The rows are gathered in a local list and moved in only
  // when all six are there, so a throw halfway leaves the member empty, not partly filled.
  if (gearStatInfoList_.empty()) {
    std::vector<GearStatInfoModel> gear;
    if (hasGear) {
      for (const std::string& gearId : {growth.SlotMainWeapon(), growth.SlotSubWeapon(), growth.SlotCostume(),
                                        growth.SlotHelmet(), growth.SlotAccessory(), growth.SlotRelic()}) {
        const GearStatInfoModel* row = tables.GetGearStat(gearId);
        if (!row) throw BalanceError(fmt::format("no gear stat row for {}", gearId));
        gear.push_back(*row);
      }
    } else {
      gear.assign(kGearPlaces, NoGear());
    }
    gearStatInfoList_ = std::move(gear);
  }
  if (gearModifierList_.empty()) {
    std::vector<float> modifiers;
    if (hasGear) {
      // Slot order must equal the gear order above, because StatByGears pairs the two lists by
      // place.
      for (const int level :
           {SlotInfo.Slot1, SlotInfo.Slot2, SlotInfo.Slot3, SlotInfo.Slot4, SlotInfo.Slot5, SlotInfo.Slot6}) {
        modifiers.push_back(tables.GetUpgradeInfo(level).GM);
      }
    } else {
      // Without gear the character's rank, not the slot levels, picks the one modifier used in all
      // six places.
      modifiers.assign(kGearPlaces, tables.GetUpgradeInfo(GrowthInfo.Rank).GM);
    }
    gearModifierList_ = std::move(modifiers);
  }
}

int CharacterInstanceModel::StatByGears(Stat stat, const BalanceTables& tables) const {
  FillGearCache(tables);
  // The places are added as fractions and cut once at the end: six places of 1.5 give 9, where
  // cutting each one first would give 6.
  float sum = 0;
  for (int place = 0; place < kGearPlaces; ++place) {
    sum += gearModifierList_[place] * static_cast<float>(gearStatInfoList_[place].*kGearStat[int(stat)]);
  }
  return Truncate(sum);
}

int CharacterInstanceModel::CurrentStat(Stat stat, const BalanceTables& tables) const {
  const float base = static_cast<float>(StatRow(tables).*kBaseStat[int(stat)]);
  const LevelUpInfoModel& level = tables.GetLevelUpInfo(GrowthInfo.Level);
  const StarUpInfoModel& star = tables.GetStarUpInfo(GrowthInfo.Star);
  const float subStarStep = star.SCM * base;
  // Each product is cut before the sum, so two terms of 10.6 add 20, not 21. The sub-star step is
  // multiplied by the count first: a step of 2.5 with 3 sub-stars gives 7, not 6.
  const std::int64_t terms[] = {
      Truncate(level.CM * base),
      Truncate(star.CM * base),
      Truncate(subStarStep * static_cast<float>(GrowthInfo.SubStar)),
      StatByGears(stat, tables),
      Truncate(tables.GetUpgradeInfo(GrowthInfo.Rank).CM * base),
  };
  // The sum is kept in 64 bits so that large terms cannot wrap before it is narrowed to int.
  std::int64_t sum = 0;
  for (const std::int64_t term : terms) sum += term;
  return Saturated(sum);
}

int CharacterInstanceModel::CurrentPower(const BalanceTables& tables) const {
  // Without a buff or a temple every stat counts at its own value.
  return GetCurrentPowerWithBuffs(0, 0, nullptr, {}, tables);
}

int CharacterInstanceModel::GetCurrentPowerWithBuffs(int adventureGroupBuff, int guildBuff,
                                                     const TempleListModel* templeData,
                                                     std::span<const int> templeBuffValueTable,
                                                     const BalanceTables& tables) const {
  StatRow(tables);
  constexpr std::size_t kTempleCount = 5;
  // With no temple data or fewer than five temples every buff is 0, and the level check is not
  // reached. The list is indexed by the number of the TempleType, so its order must follow that
  // enum.
  const auto templeBuff = [&](TempleType type) -> std::int64_t {
    if (!templeData || templeData->TempleList.size() < kTempleCount) return 0;
    const int level = templeData->TempleList[static_cast<std::size_t>(type)].Level;
    if (level < 0 || static_cast<std::size_t>(level) >= templeBuffValueTable.size()) {
      throw BalanceError(fmt::format("the temple buff table has no level {}", level));
    }
    return templeBuffValueTable[level];
  };
  // Buffs are percentages added together, not multiplied in turn. With 10, 5 and a temple's 20, a
  // stat of 1000 becomes 1000 * 135 / 100 = 1350. Multiplying before dividing keeps the fraction
  // until the end, and 64 bits hold the larger product.
  const std::int64_t buff = std::int64_t{adventureGroupBuff} + guildBuff + 100;
  const auto buffed = [&](std::int64_t stat, TempleType type) {
    return stat * (templeBuff(type) + buff) / 100;
  };

  const std::int64_t hp = CurrentHP(tables);
  const std::int64_t hpre = CurrentHPRE(tables);
  const std::int64_t spre = CurrentSPRE(tables);
  const std::int64_t patk = CurrentPATK(tables);
  const std::int64_t pdef = CurrentPDEF(tables);
  const std::int64_t matk = CurrentMATK(tables);
  const std::int64_t cri = CurrentCRI(tables);
  const std::int64_t flee = CurrentFLEE(tables);
  const std::int64_t hit = CurrentHIT(tables);
  // Only attack, defence and hit points are buffed. HPRE joins the buffed hit points before the
  // share is taken, while the remaining stats count as they are.
  return Saturated(spre + buffed(patk, TempleType::PATK) + buffed(pdef, TempleType::PDEF) +
                   HitPointPower(buffed(hp, TempleType::HP) + hpre) + buffed(matk, TempleType::MATK) + cri +
                   flee + hit);
}

// The match is exact, letter case included, so a row reading "rear" would give 0, not 2.
int CharacterInstanceModel::SortOrderByPosition(const BalanceTables& tables) const {
  const std::string& position = StatRow(tables).Position;
  for (const StatPosition& known : kPositions) {
    if (position == known.name) return known.order;
  }
  return 0;
}

}  // namespace lumenfort
