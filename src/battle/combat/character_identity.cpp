/*
 * Works out a fighter's stats at the start of a battle and then changes them through hits, heals
 * and timed influences. Each hit reaches TakeHit, which spends the shield before the HP.
 * Influences enter through AddInfluence, which starts them, and RebuildStatus advances them,
 * collects their bites and derives the four status flags from those still alive. Init must come
 * first, since the buffs and the HP cap rest on what it sets.
 */
#include "battle/combat/character_identity.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "rules/models/character_instance_model.h"
#include "rules/models/temple_model.h"
#include "rules/stat_math.h"

namespace lumenfort {
namespace {

constexpr int kTempleCount = 5;
constexpr int kTokenHitDamage = 5;
constexpr int kTokenHitAccountLevel = 1;

// The buff of each statue, by TempleType; none unless all five statues are known.
std::array<int, kTempleCount> TempleBonuses(const TempleListModel* templeData,
                                            std::span<const int> buffValueTable) {
  std::array<int, kTempleCount> bonuses{};
  if (templeData == nullptr || templeData->TempleList.size() < kTempleCount || buffValueTable.empty()) {
    return bonuses;
  }
  const int top = static_cast<int>(buffValueTable.size()) - 1;
  for (int k = 0; k < kTempleCount; ++k) {
    // A level beyond the table uses its last entry: with 10 entries, level 12 reads index 9.
    bonuses[k] = buffValueTable[std::clamp(templeData->TempleList[k].Level, 0, top)];
  }
  return bonuses;
}

int Scaled(int stat, int percent) {
  // The product is taken in 64 bits, since 30,000,000 * 115 would overflow an int. A stat of 1,234
  // at 115 percent gives 1,419.
  return Saturated(std::int64_t{stat} * percent / 100);
}

// Damage after defence, in single precision as the game has always computed it.
int AfterDefence(int damage, int defence) {
  // A defence of 50 divides by 1.5, so 450 damage becomes 300.
  return Truncate(static_cast<float>(damage) / (static_cast<float>(defence) / 100.0f + 1.0f));
}

int DotPower(int damage, int defence) {
  // A third of the damage after defence, cut to an integer only once, at the end: 450 against a
  // defence of 50 gives 100.
  return Truncate(static_cast<float>(damage) / (static_cast<float>(defence) / 100.0f + 1.0f) / 3.0f);
}

}  // namespace

void CharacterIdentity::Init(const CharacterInstanceModel& character, const BalanceTables& tables, int slot,
                             bool ally, const SideBuffs& buffs, std::span<const int> buffValueTable) {
  CharacterId = character.CharacterId;
  slotIndex = slot;
  isAlly = ally;
  const auto bonus = TempleBonuses(buffs.templeData, buffValueTable);
  Level = character.CharacterLevel();
  // The percentages add up and do not multiply. Buffs of 10 and 5 with an HP statue of 5 make 120
  // percent, so 2,000 HP become 2,400. Regeneration, CRI, FLEE and HIT are not scaled.
  const int base =
      Saturated(std::int64_t{100} + buffs.guildBuff + buffs.adventureGroupBuff + buffs.enemyTowerBuff);
  auto with = [&](TempleType type) { return Saturated(std::int64_t{base} + bonus[static_cast<int>(type)]); };
  MaxHP = Scaled(character.CurrentHP(tables), with(TempleType::HP));
  HP = MaxHP;
  AdditionalHP = 0;
  HPRE = character.CurrentHPRE(tables);
  SPRE = character.CurrentSPRE(tables);
  PATK = Scaled(character.CurrentPATK(tables), with(TempleType::PATK));
  MATK = Scaled(character.CurrentMATK(tables), with(TempleType::MATK));
  PDEF = Scaled(character.CurrentPDEF(tables), with(TempleType::PDEF));
  MDEF = Scaled(character.CurrentMDEF(tables), with(TempleType::MDEF));
  CRI = character.CurrentCRI(tables);
  FLEE = character.CurrentFLEE(tables);
  HIT = character.CurrentHIT(tables);
  SkillLevel = {character.Skill1Level(), character.Skill2Level(), character.Skill3Level()};
  // Settled once from the scaled PATK; BuffedStat uses it to pick the attack stat, so later
  // changes to PATK do not switch it.
  IsPATKCharacter = PATK != 0;
}

HitAmounts CharacterIdentity::TakeHit(int damage) {
  // Damage equal to the shield ends here too, with the HP untouched.
  if (AdditionalHP >= damage) {
    AdditionalHP -= damage;
    return {0, damage};
  }
  const int shield = AdditionalHP;
  AdditionalHP = 0;
  const int throughShield = Saturated(std::int64_t{damage} - shield);
  HP = Saturated(std::max<std::int64_t>(std::int64_t{HP} - throughShield, 0));
  // The first amount is what passed the shield, not the HP lost. With 20 HP and a shield of 30, a
  // hit of 100 returns 70 and 30 and leaves 0 HP.
  return {throughShield, shield};
}

HitAmounts CharacterIdentity::ReceivePhysicalAttack(int damage, int accountLevel) {
  // The fixed damage replaces the blow before defence is applied, so a defence of 25 still lowers
  // 5 to 4.
  if (isAlly && accountLevel == kTokenHitAccountLevel) damage = kTokenHitDamage;
  return TakeHit(AfterDefence(damage, PDEFClamped()));
}

HitAmounts CharacterIdentity::ReceiveMagicalAttack(int damage, int accountLevel) {
  if (isAlly && accountLevel == kTokenHitAccountLevel) damage = kTokenHitDamage;
  return TakeHit(AfterDefence(damage, MDEFClamped()));
}

HitAmounts CharacterIdentity::ReceiveReflectAttack(int damage) {
  // Reflected damage skips both defence and the fixed damage of the first account level.
  return TakeHit(damage);
}

void CharacterIdentity::ReceiveHeal(int healAmount) {
  HP = Saturated(std::min<std::int64_t>(std::int64_t{HP} + healAmount, MaxHP));
}

void CharacterIdentity::AddInfluence(SkillInfluence influence) {
  // Started before it is copied into the list, so whatever the influence notes in itself at the
  // start is kept. Influences of the same type are not merged.
  influence.StartInfluence(*this);
  SkillInfluenceList.push_back(influence);
  ++SkillInfluenceChangeCount;
}

void CharacterIdentity::ReceiveCC(CCType type, float duration) {
  // Fearless refuses only the stun; other types are still added.
  if (type == CCType::STUN && isFearless) return;
  AddInfluence(SkillInfluence::Cc(type, duration));
}

void CharacterIdentity::ReceivePhysicalDOT(DOTType type, int damage, float duration) {
  // Defence is counted once, here, so a later change of PDEF does not alter the power of a running
  // influence.
  AddInfluence(SkillInfluence::Dot(type, DotPower(damage, PDEFClamped()), duration));
}

void CharacterIdentity::ReceiveMagicalDOT(DOTType type, int damage, float duration) {
  AddInfluence(SkillInfluence::Dot(type, DotPower(damage, MDEFClamped()), duration));
}

void CharacterIdentity::RecieveBuff(BuffType type, int power, float duration) {
  AddInfluence(SkillInfluence::Buff(type, power, duration));
}

void CharacterIdentity::ReceiveBless(BlessType type, int power, float duration) {
  AddInfluence(SkillInfluence::Bless(type, power, duration));
}

void CharacterIdentity::RebuildStatus(std::vector<HitAmounts>& bites) {
  isStun = isFearless = isReflect = isTaunt = false;
  if (HP <= 0) {
    // Each influence is stopped before the list is emptied, so that it can still act on the stats.
    // The change count rises on every call while the fighter is down.
    for (SkillInfluence& influence : SkillInfluenceList) influence.StopInfluence(*this);
    SkillInfluenceList.clear();
    ++SkillInfluenceChangeCount;
    return;
  }
  bool anyEnded = false;
  for (SkillInfluence& influence : SkillInfluenceList) {
    // The bite is taken before the check for the end, so an influence can still bite on its last
    // step, though it no longer sets a flag.
    if (auto bite = influence.UpdateInfluence(*this)) bites.push_back(*bite);
    if (!influence.isAlive) {
      anyEnded = true;
      continue;
    }
    isStun |= influence.ccType == CCType::STUN;
    isFearless |= influence.blessType == BlessType::FEARLESS;
    isReflect |= influence.blessType == BlessType::REFLECT;
    isTaunt |= influence.blessType == BlessType::TAUNT;
  }
  if (anyEnded) {
    // Removed only after the loop, because erasing inside it would invalidate the iteration.
    std::erase_if(SkillInfluenceList, [](const SkillInfluence& influence) { return !influence.isAlive; });
    ++SkillInfluenceChangeCount;
  }
}

int* CharacterIdentity::BuffedStat(BuffType type) {
  // Indexed by the BuffType value, so the order here must match the enum. The value 0 gives null,
  // which the caller must expect.
  int* const stats[] = {nullptr, &SPRE, IsPATKCharacter ? &PATK : &MATK, &PDEF, &MDEF, &CRI, &FLEE, &HIT};
  return stats[static_cast<int>(type)];
}

const SkillInfluence* CharacterIdentity::FirstReflect() const {
  for (const SkillInfluence& influence : SkillInfluenceList) {
    // New influences go to the back, so this is the oldest reflect. The pointer holds only until
    // the list changes.
    if (influence.blessType == BlessType::REFLECT) return &influence;
  }
  return nullptr;
}

}  // namespace lumenfort
