#pragma once

#include <span>
#include <string_view>

#include "battle/combat/combat_types.h"

namespace lumenfort {

class CombatStage;
class Random;

// What a landing skill may consult beyond its user and receiver.
struct EffectContext {
  Random& missCritical;  // the battle's generator for misses and critical hits
  CombatStage& stage;    // hears of reflected damage on the user
  int accountLevel = 0;
  bool isGuildRaid = false;
  int bossTraitIndex = 0;  // which attacks the raid boss shrugs off, and by how many percent
  int bossTraitPower = 0;
};

struct SkillLanding;

// One kind of skill: whether it can miss, when it empties the receiver's gauge, what it does to a prop,
// and its effects on a fighter in order.
struct SkillTypeRow {
  enum class GaugeReset { Never, WhenSet, WhenSetByPhysicalUser };
  enum class OnProp { Nothing, Hit, WholeDotAtOnce };
  std::string_view type;
  bool canMiss;
  GaugeReset gaugeReset;
  OnProp onProp;
  SkillResult (*apply)(SkillLanding&);
};

// Every skill kind the balance table may name.
std::span<const SkillTypeRow> SkillTypes();

// Resolves the user's skill in `slot` on a receiving fighter. Unless either is down it draws two numbers,
// for a miss and for a critical hit, whatever the kind. An unknown kind does nothing and reads as a miss.
SkillResult ApplySkillEffect(Fighter& user, int slot, Fighter& receiver, EffectContext& context);
// The same on a prop: no draw, no miss and no critical hit; only attacks count.
SkillResult ApplySkillEffect(Fighter& user, int slot, Prop& prop, EffectContext& context);

}  // namespace lumenfort
