/*
 * Decides what a skill does when it lands on a fighter or a prop. Both entry points look up the
 * skill's kind by its name in one constant table, whose row gives the miss, gauge and prop rules
 * and a function for the effect on a fighter. On a fighter, the miss and critical draws come
 * first, then the gauge reset, then that function, which works through a SkillLanding bundling
 * both fighters, the skill row and the power. A prop takes plain damage worked out here, with the
 * raid boss's trait taken off first.
 */
#include "battle/combat/skill_effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "base/random.h"
#include "battle/combat/combat_stage.h"
#include "battle/combat/fighter.h"
#include "battle/combat/prop.h"
#include "rules/stat_math.h"

namespace lumenfort {

// One skill landing on one fighter: a is the skill's power, d the same doubled by a critical hit.
struct SkillLanding {
  Fighter& user;
  Fighter& receiver;
  const SkillInfoModel& row;
  int a;
  int d;
  EffectContext& context;

  // Works from a, not d, so a critical hit never strengthens a side effect. A factor of 0.5 on a
  // power of 75 gives 37.
  int FactorOfPower() const {
    return static_cast<int>(std::floor(row.AdditionalFactor * static_cast<float>(a)));
  }
};

namespace {

constexpr int kSuckPercent = 15;
constexpr int kFearlessAttackPerPower = 20;
constexpr int kFearlessAttackBase = 100;
// With the lead of FLEE over HIT held between 1 and kMaxEvasionLead, the miss chance is lead /
// (lead + 500).
constexpr float kMissScale = 500;
constexpr float kMaxEvasionLead = 1000;
// Each point of CRI is worth 0.05 percent between fighters of equal level; kPercent turns that
// into a fraction.
constexpr float kCriticalPerRating = 0.05f;
constexpr float kPercent = 0.01f;

CharacterIdentity& User(SkillLanding& l) {
  return l.user.Identity;
}
CharacterIdentity& Receiver(SkillLanding& l) {
  return l.receiver.Identity;
}

// Reflected damage comes back to the user without defence and never reflects again.
void ReflectHit(SkillLanding& l, HitAmounts hit) {
  const SkillInfluence* reflect = Receiver(l).isReflect ? Receiver(l).FirstReflect() : nullptr;
  if (reflect == nullptr) return;
  // The share is taken from HP and shield loss together, in 64 bits so that the product cannot
  // overflow. A reflect of 30 against a hit that took 40 HP and 10 shield sends back 15.
  const int back = Saturated(std::int64_t{reflect->Power} * (std::int64_t{hit.hp} + hit.shield) / 100);
  const HitAmounts taken = User(l).ReceiveReflectAttack(back);
  // The result returned for the skill covers only the receiver, so the user's own losses are told
  // to the stage here.
  if (taken.shield != 0) l.context.stage.OnNumber(l.user, taken.shield, NumberKind::Shield);
  if (taken.hp != 0) l.context.stage.OnNumber(l.user, taken.hp, NumberKind::Damage);
}

void ReflectDot(SkillLanding& l, DOTType type) {
  const SkillInfluence* reflect = Receiver(l).isReflect ? Receiver(l).FirstReflect() : nullptr;
  if (reflect == nullptr) return;
  // No bite has happened yet, so the share is taken from the power of each bite: d of 200 and a
  // reflect of 30 put a damage over time of 60 on the user, of the same type and duration.
  const int back = Saturated(std::int64_t{l.d} * reflect->Power / 100);
  if (User(l).IsPATKCharacter) {
    User(l).ReceivePhysicalDOT(type, back, l.row.Duration);
  } else {
    User(l).ReceiveMagicalDOT(type, back, l.row.Duration);
  }
}

// The user's attack kind, not the skill, decides which of the receiver's two defences applies.
HitAmounts Hit(SkillLanding& l) {
  return User(l).IsPATKCharacter ? Receiver(l).ReceivePhysicalAttack(l.d, l.context.accountLevel)
                                 : Receiver(l).ReceiveMagicalAttack(l.d, l.context.accountLevel);
}

SkillResult Landed(HitAmounts hit) {
  return {true, false, hit.hp, hit.shield};
}

SkillResult Attack(SkillLanding& l) {
  const HitAmounts hit = Hit(l);
  ReflectHit(l, hit);
  return Landed(hit);
}

SkillResult AttackStun(SkillLanding& l) {
  // The stun is handed over before the blow and does not depend on how much the blow takes.
  Receiver(l).ReceiveCC(CCType::STUN, l.row.Duration);
  return Attack(l);
}

// The user drinks a share of everything the hit took, shield included, before any reflection.
SkillResult AttackSuck(SkillLanding& l) {
  const HitAmounts hit = Hit(l);
  const std::int64_t gain = (std::int64_t{hit.hp} + hit.shield) * kSuckPercent / 100;
  // Drinking first matters because of the cap. A user at 90 of 100 HP who drinks 15 stops at 100,
  // and a reflection of 12 then leaves 88; the other order would leave 93.
  User(l).HP = Saturated(std::min<std::int64_t>(User(l).HP + gain, User(l).MaxHP));
  ReflectHit(l, hit);
  return Landed(hit);
}

// A debuff never takes more than the receiver has of the stat. A stat already below zero (a buff that ran
// out after a debuff had taken it all) has nothing left to take, so the debuff never turns into a buff.
template <BuffType kStat>
SkillResult AttackDebuff(SkillLanding& l) {
  // BuffedStat gives null for NONE, so this template must only be used with a real stat.
  const int have = std::max(*Receiver(l).BuffedStat(kStat), 0);
  // The loss is a buff of negative power, put on before the blow, so a lowered defence already
  // counts for this hit. With 80 asked and 50 left, the power is -50, and exactly 50 comes back
  // when it ends.
  Receiver(l).RecieveBuff(kStat, -std::min(l.FactorOfPower(), have), l.row.Duration);
  return Attack(l);
}

template <DOTType kDot>
SkillResult AttackOverTime(SkillLanding& l) {
  // Here d is the power of a single bite, not a total, so a critical hit doubles each bite.
  if (User(l).IsPATKCharacter) {
    Receiver(l).ReceivePhysicalDOT(kDot, l.d, l.row.Duration);
  } else {
    Receiver(l).ReceiveMagicalDOT(kDot, l.d, l.row.Duration);
  }
  ReflectDot(l, kDot);
  // Landed with zero amounts: the bites are reported later, as the fixed steps run them.
  return {};
}

// Heals show their full power even where the maximum caps the gain.
SkillResult Heal(SkillLanding& l) {
  // Heals use a, so a critical draw changes nothing about them.
  Receiver(l).ReceiveHeal(l.a);
  return {true, true, l.a, 0};
}

template <BuffType kStat>
SkillResult HealBuff(SkillLanding& l) {
  const SkillResult healed = Heal(l);
  // Only a share of the power, set by the row's factor, becomes the buff; a plain Buff skill gives
  // the whole power.
  Receiver(l).RecieveBuff(kStat, l.FactorOfPower(), l.row.Duration);
  return healed;
}

SkillResult HealBuffFearless(SkillLanding& l) {
  const SkillResult healed = Heal(l);
  Receiver(l).ReceiveBless(BlessType::FEARLESS, 0, l.row.Duration);
  return healed;
}

template <BuffType kStat>
SkillResult Buff(SkillLanding& l) {
  Receiver(l).RecieveBuff(kStat, l.a, l.row.Duration);
  return {};
}

SkillResult Shield(SkillLanding& l) {
  Receiver(l).ReceiveBless(BlessType::SHIELD, l.a, l.row.Duration);
  return {};
}

// The power lengthens the bless by as many seconds.
SkillResult Fearless(SkillLanding& l) {
  Receiver(l).ReceiveBless(BlessType::FEARLESS, 0, l.row.Duration + static_cast<float>(l.a));
  // The attack buff keeps the row's plain duration while the bless runs longer. A power of 3 on a
  // 5 second row gives 8 seconds of fearless and 5 seconds of +160 attack.
  Receiver(l).RecieveBuff(BuffType::ATK, kFearlessAttackPerPower * l.a + kFearlessAttackBase, l.row.Duration);
  return {};
}

SkillResult Reflect(SkillLanding& l) {
  // Here the bless's power is a percentage taken from the row, so a factor of 0.5 reflects 50
  // percent; the skill's own power only adds seconds.
  Receiver(l).ReceiveBless(BlessType::REFLECT, Truncate(l.row.AdditionalFactor * 100.0f),
                           l.row.Duration + static_cast<float>(l.a));
  return {};
}

SkillResult Taunt(SkillLanding& l) {
  // The taunt and the two defence buffs are separate effects that start with equal power and
  // duration.
  Receiver(l).ReceiveBless(BlessType::TAUNT, l.a, l.row.Duration);
  Receiver(l).RecieveBuff(BuffType::PDEF, l.a, l.row.Duration);
  Receiver(l).RecieveBuff(BuffType::MDEF, l.a, l.row.Duration);
  return {};
}

using Reset = SkillTypeRow::GaugeReset;
using OnProp = SkillTypeRow::OnProp;

// Rows are found by name, so their order is free but each name must be unique. AttackMust shares
// the Attack function and differs in its rules: it cannot miss, does nothing to props and resets
// the gauge only for a physical user.
constexpr std::array kSkillTypes = {
    SkillTypeRow{"Attack", true, Reset::WhenSet, OnProp::Hit, Attack},
    SkillTypeRow{"AttackStun", true, Reset::Never, OnProp::Hit, AttackStun},
    SkillTypeRow{"AttackSuck", true, Reset::WhenSet, OnProp::Hit, AttackSuck},
    SkillTypeRow{"AttackMust", false, Reset::WhenSetByPhysicalUser, OnProp::Nothing, Attack},
    SkillTypeRow{"AttackDebuffATK", true, Reset::WhenSet, OnProp::Hit, AttackDebuff<BuffType::ATK>},
    SkillTypeRow{"AttackDebuffSPRE", true, Reset::WhenSet, OnProp::Hit, AttackDebuff<BuffType::SPRE>},
    SkillTypeRow{"AttackDebuffPDEF", true, Reset::WhenSet, OnProp::Hit, AttackDebuff<BuffType::PDEF>},
    SkillTypeRow{"AttackDebuffMDEF", true, Reset::WhenSet, OnProp::Hit, AttackDebuff<BuffType::MDEF>},
    SkillTypeRow{"AttackDebuffCRI", true, Reset::WhenSet, OnProp::Hit, AttackDebuff<BuffType::CRI>},
    SkillTypeRow{"AttackDebuffFLEE", true, Reset::WhenSet, OnProp::Hit, AttackDebuff<BuffType::FLEE>},
    SkillTypeRow{"AttackDebuffHIT", true, Reset::WhenSet, OnProp::Hit, AttackDebuff<BuffType::HIT>},
    SkillTypeRow{"AttackFire", true, Reset::WhenSet, OnProp::WholeDotAtOnce, AttackOverTime<DOTType::FIRE>},
    SkillTypeRow{"AttackIce", true, Reset::WhenSet, OnProp::WholeDotAtOnce, AttackOverTime<DOTType::ICE>},
    SkillTypeRow{"AttackPoison", true, Reset::WhenSet, OnProp::WholeDotAtOnce,
                 AttackOverTime<DOTType::POISON>},
    SkillTypeRow{"AttackCurse", true, Reset::WhenSet, OnProp::WholeDotAtOnce, AttackOverTime<DOTType::CURSE>},
    SkillTypeRow{"Heal", false, Reset::Never, OnProp::Nothing, Heal},
    SkillTypeRow{"HealBuffPDEF", false, Reset::Never, OnProp::Nothing, HealBuff<BuffType::PDEF>},
    SkillTypeRow{"HealBuffMDEF", false, Reset::Never, OnProp::Nothing, HealBuff<BuffType::MDEF>},
    SkillTypeRow{"HealBuffSPRE", false, Reset::Never, OnProp::Nothing, HealBuff<BuffType::SPRE>},
    SkillTypeRow{"HealBuffFearless", false, Reset::Never, OnProp::Nothing, HealBuffFearless},
    SkillTypeRow{"BuffATK", false, Reset::Never, OnProp::Nothing, Buff<BuffType::ATK>},
    SkillTypeRow{"BuffPDEF", false, Reset::Never, OnProp::Nothing, Buff<BuffType::PDEF>},
    SkillTypeRow{"BuffMDEF", false, Reset::Never, OnProp::Nothing, Buff<BuffType::MDEF>},
    SkillTypeRow{"BuffSPRE", false, Reset::Never, OnProp::Nothing, Buff<BuffType::SPRE>},
    SkillTypeRow{"BuffCRI", false, Reset::Never, OnProp::Nothing, Buff<BuffType::CRI>},
    SkillTypeRow{"BuffFLEE", false, Reset::Never, OnProp::Nothing, Buff<BuffType::FLEE>},
    SkillTypeRow{"BuffHIT", false, Reset::Never, OnProp::Nothing, Buff<BuffType::HIT>},
    SkillTypeRow{"Shield", false, Reset::Never, OnProp::Nothing, Shield},
    SkillTypeRow{"Fearless", false, Reset::Never, OnProp::Nothing, Fearless},
    SkillTypeRow{"Reflect", false, Reset::Never, OnProp::Nothing, Reflect},
    SkillTypeRow{"Taunt", false, Reset::Never, OnProp::Nothing, Taunt},
};

// The name must match exactly. The pointer leads into the constant table and stays valid for the
// whole run.
const SkillTypeRow* FindSkillType(std::string_view type) {
  const auto row = std::ranges::find(kSkillTypes, type, &SkillTypeRow::type);
  return row == kSkillTypes.end() ? nullptr : &*row;
}

int AttackOf(const CharacterIdentity& user) {
  return user.IsPATKCharacter ? user.PATKClamped() : user.MATKClamped();
}

int PowerOf(const Fighter& user, int slot) {
  // SkillLevel needs an entry for the slot, since at() throws without one.
  return user.Action.GetSkillInfoModel(slot).Power(AttackOf(user.Identity),
                                                   user.Identity.SkillLevel.at(slot));
}

// The kind sets the condition and the row's IsResetSP must agree, so setting that flag on a kind
// marked Never has no effect.
bool ResetsGauge(const SkillTypeRow& kind, const SkillInfoModel& row, const CharacterIdentity& user) {
  switch (kind.gaugeReset) {
    case Reset::Never: return false;
    case Reset::WhenSet: return row.IsResetSP;
    case Reset::WhenSetByPhysicalUser: return row.IsResetSP && user.IsPATKCharacter;
  }
  return false;
}

// Which attacks each raid-boss trait shrugs off, by trait index.
bool TraitMatches(int traitIndex, const CharacterIdentity& user, std::string_view type) {
  constexpr std::array<std::string_view, 4> kDotTraits = {"AttackFire", "AttackIce", "AttackPoison",
                                                          "AttackCurse"};
  // Trait 1 matches magical users, 2 physical ones, and 3 to 6 one damage over time each, so 4
  // means AttackIce. Any other index matches nothing.
  if (traitIndex == 1) return !user.IsPATKCharacter;
  if (traitIndex == 2) return user.IsPATKCharacter;
  if (traitIndex >= 3 && traitIndex <= 6) return type == kDotTraits[traitIndex - 3];
  return false;
}

}  // namespace

std::span<const SkillTypeRow> SkillTypes() {
  return kSkillTypes;
}

SkillResult ApplySkillEffect(Fighter& user, int slot, Fighter& receiver, EffectContext& context) {
  // A fighter that is down on either side ends this before the draws, so the generator does not
  // move.
  if (user.Identity.HP < 1 || receiver.Identity.HP < 1) return {};
  const SkillInfoModel& row = user.Action.GetSkillInfoModel(slot);
  const int a = PowerOf(user, slot);
  // FLEE 700 against HIT 200 leads by 500 and misses half the time. The lower bound of 1 keeps the
  // division below valid and leaves a miss chance of about 0.2 percent; the upper bound caps it at
  // two thirds.
  const float lead =
      std::clamp(static_cast<float>(receiver.Identity.FLEEClamped() - user.Identity.HITKBuffDebuffApplied()),
                 1.0f, kMaxEvasionLead);
  // The miss number is drawn before the critical one. Swapping or skipping a draw would change the
  // outcome of this and later skills for the same generator state.
  const float r1 = static_cast<float>(context.missCritical.Unit());
  const float r2 = static_cast<float>(context.missCritical.Unit());
  const bool missed = 1.0f / (kMissScale / lead + 1.0f) >= r1;
  const float levelRatio =
      static_cast<float>(user.Identity.Level) / static_cast<float>(receiver.Identity.Level);
  // CRI 200 gives 10 percent at equal levels and 20 percent when the user's level is twice the
  // receiver's.
  const bool critical =
      static_cast<float>(user.Identity.CRIClamped()) * kCriticalPerRating * kPercent * levelRatio > r2;
  const SkillTypeRow* kind = FindSkillType(row.Type);
  // Leaving here, ahead of the gauge reset and the effect, means that a miss changes nothing on
  // the receiver.
  if (kind == nullptr || (kind->canMiss && missed)) return {false, false, 0, 0};
  if (ResetsGauge(*kind, row, user.Identity)) receiver.Action.ResetSkillPoint();
  SkillLanding landing{user, receiver, row, a, critical ? Saturated(std::int64_t{a} * 2) : a, context};
  SkillResult result = kind->apply(landing);
  // The functions in the table do not know of the critical draw, so it is marked here.
  result.isCritical = critical && result.landed && !result.isHeal;
  return result;
}

SkillResult ApplySkillEffect(Fighter& user, int slot, Prop& prop, EffectContext& context) {
  if (user.Identity.HP < 1 || prop.HP < 1) return {};
  const SkillInfoModel& row = user.Action.GetSkillInfoModel(slot);
  std::int64_t damage = PowerOf(user, slot);
  if (context.isGuildRaid && prop.IsBoss() && TraitMatches(context.bossTraitIndex, user.Identity, row.Type)) {
    // The trait takes off a percentage: a power of 30 turns 200 damage into 140.
    damage = (100 - std::int64_t{context.bossTraitPower}) * damage / 100;
  }
  const SkillTypeRow* kind = FindSkillType(row.Type);
  if (kind == nullptr || kind->onProp == OnProp::Nothing) return {false, false, 0, 0};
  // A prop runs no status effects, so it takes the power once per second of duration in a single
  // blow: 140 over 5 seconds is 700.
  if (kind->onProp == OnProp::WholeDotAtOnce) damage *= Truncate(row.Duration);
  const HitAmounts taken = prop.ReceiveDamage(Saturated(damage));
  return {true, false, taken.hp, 0};
}

}  // namespace lumenfort
