/*
 * Checks the skill gauge, the cooldowns, the prices and the skill classes of a CharacterAction
 * without any battlefield. Each test builds its own from a list of skill rows and then drives it
 * by hand, one call for each step of 0.02 s.
 */
#include "battle/combat/character_action.h"

#include <gmock/gmock.h>

#include "combat_fixture.h"

namespace lumenfort {
namespace {

using testing::Skill;

CharacterAction Action(std::vector<SkillInfoModel> rows) {
  CharacterAction action;
  action.Init(std::move(rows));
  return action;
}

TEST(CharacterAction, GaugeFillsToExactlyFiveHundred) {
  CharacterAction action = Action({Skill("Attack")});
  EXPECT_EQ(action.SkillPoint(), 0);
  EXPECT_EQ(action.GetCooldownLeft(0), 0);
  action.IncremenetSkillPoint(0);
  EXPECT_FLOAT_EQ(action.SkillPoint(), 0.3f);
  // SPRE 16: 16^0.75 = 8, so 0.02 x 15 x 108 / 100 = 0.324 a step.
  CharacterAction quick = Action({Skill("Attack")});
  quick.IncremenetSkillPoint(16);
  EXPECT_FLOAT_EQ(quick.SkillPoint(), 0.324f);
  // At 0.3 a step the gauge is full after 1,667 steps, so the rest of the 2,000 show that it stops
  // at 500.
  for (int i = 0; i < 2000; ++i) action.IncremenetSkillPoint(0);
  EXPECT_EQ(action.SkillPoint(), 500);
}

TEST(CharacterAction, CooldownsRunFasterOnAFullGauge) {
  SkillInfoModel row = Skill("Attack");
  row.Cooldown = 1;
  CharacterAction action = Action({row});
  // A full gauge runs cooldowns one and a half times as fast: 33 x 0.03 s is 0.99 s, so 1 s takes
  // 34 steps.
  const struct {
    float gauge;
    int steps;
  } cases[] = {{500, 34}, {499.9f, 51}};
  for (const auto& c : cases) {
    action.coolPassed[0] = 0;
    action.skillPoint = c.gauge;
    int steps = 0;
    while (action.GetCooldownLeft(0) != 0) {
      action.AdvanceCooldowns();
      ++steps;
    }
    EXPECT_EQ(steps, c.steps) << c.gauge;
  }
}

TEST(CharacterAction, PricesAreCountedInBars) {
  SkillInfoModel row = Skill("Attack");
  row.SP = 3;
  CharacterAction action = Action({row});
  action.skillPoint = 250;
  EXPECT_FALSE(action.CanAfford(0));
  // The price of 300 is more than the 250 there, and the gauge stops at 0 instead of going
  // negative.
  action.DecrementSkillPoint(0);
  EXPECT_EQ(action.SkillPoint(), 0);
  action.skillPoint = 300;
  EXPECT_TRUE(action.CanAfford(0));
}

TEST(CharacterAction, ClassesAndBorrowedEffects) {
  SkillInfoModel basic = Skill("Attack");
  basic.IsMelee = true;
  basic.EffectTemplate = "slash";
  basic.MoodTemplate = "dusk";
  SkillInfoModel borrowed = Skill("AttackDebuffATK");
  borrowed.EffectTemplate = "";
  SkillInfoModel heal = Skill("HealBuffPDEF", 1, 4);
  heal.EffectTemplate = "glow";
  // Slot 0 lends to the others: its melee class and effect to the attack in slot 1, its mood to
  // the heal.
  CharacterAction action = Action({basic, borrowed, heal});
  EXPECT_TRUE(action.GetSkillUseMelee(1));
  EXPECT_EQ(action.GetSkillEffectTemplate(1), "slash");
  EXPECT_EQ(action.GetSkillMoodTemplate(2), "dusk");
  EXPECT_FALSE(action.GetSkillUseMelee(2));
  // "Debuff" has a small b, so an attack debuff is no own-side skill.
  EXPECT_FALSE(action.GetSkillTargetSameTeam(1));
  EXPECT_TRUE(action.GetSkillTargetSameTeam(2));
  EXPECT_TRUE(action.GetSkillTargetSameTeamAndNoBuff(2));
  EXPECT_TRUE(action.GetSkillTargetSameTeamAndMultiHeal(2));
  EXPECT_FALSE(action.GetSkillTargetSameTeamAndSingleHeal(2));
  EXPECT_FALSE(action.GetSkillStun(0));
}

}  // namespace
}  // namespace lumenfort
