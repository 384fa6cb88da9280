/*
 * Sets up small teams by hand and checks which skill and target the decision functions pick for
 * them. A choice is state on the fighter's Action: ChooseSkillTarget fills in the target, the
 * enemy, automatic, basic and player choices also set the skill index, and ReleaseChosenSkills
 * starts what is pending and puts the index back to -1. Targets are weak pointers, so an expired
 * one means that no single target is set. Since a pending choice outlives the call that made it,
 * several tests call ClearChoice before choosing again.
 */
#include "battle/combat/battle_decisions.h"

#include <gmock/gmock.h>

#include "battle/combat/battlefield.h"
#include "combat_fixture.h"
#include "rules/list_shuffle.h"

namespace lumenfort {
namespace {

using testing::MakeTestFighter;
using testing::Skill;

// A member's place in the list is also its slot index, so the tests can name fighters by position.
std::vector<FighterPtr> Team(bool ally, int count, const std::vector<SkillInfoModel>& skills = {}) {
  std::vector<FighterPtr> team;
  team.reserve(count);
  for (int slot = 0; slot < count; ++slot) team.push_back(MakeTestFighter(ally, slot, {.patk = 10}, skills));
  return team;
}

// The stage comes first because members are built in order and the fields take it. Each test gets
// a new fixture, so the random generators start again from seed 5.
struct DecisionsTest : ::testing::Test {
  FixedStage stage{0, 1};
  Battlefield field{{}, 5, 10, stage};
  Battlefield guildRaid{{.isGuildRaid = true}, 5, 10, stage};
  Battlefield arena{{.isPlayerMode = true}, 5, 10, stage};
};

TEST_F(DecisionsTest, SingleTargetsGoToTauntersUnlessTheRuleSaysRearmost) {
  field.allies = Team(true, 1, {Skill("Attack")});
  field.enemies = Team(false, 4);
  Fighter& actor = *field.allies[0];
  field.enemies[2]->Identity.isTaunt = true;
  field.enemies[3]->Identity.isTaunt = true;
  ASSERT_TRUE(ChooseSkillTarget(field, actor, 0));
  EXPECT_EQ(actor.Action.CurrentTargetAction.lock(), field.enemies[2]);

  // Fallen taunters still draw the attack, which then finds nobody.
  field.enemies[2]->Identity.HP = field.enemies[3]->Identity.HP = 0;
  // Removes the first target, so that the expired pointer below shows that the second call set
  // none.
  actor.Action.ClearChoice();
  EXPECT_FALSE(ChooseSkillTarget(field, actor, 0));
  EXPECT_TRUE(actor.Action.CurrentTargetAction.expired());

  field.enemies[3]->Identity.HP = 5;
  // Slots 1 and 3 end up as the living taunters, and Rearmost must take 3, the one further back.
  actor.Action.skillModelList[0].Target = "Rearmost";
  field.enemies[1]->Identity.isTaunt = true;
  field.enemies[1]->Identity.HP = 5;
  ASSERT_TRUE(ChooseSkillTarget(field, actor, 0));
  EXPECT_EQ(actor.Action.CurrentTargetAction.lock(), field.enemies[3]);
}

TEST_F(DecisionsTest, MeleeTakesTheFirstAndRangedAShuffledPick) {
  SkillInfoModel melee = Skill("Attack");
  melee.IsMelee = true;
  field.allies = Team(true, 1, {melee, Skill("Attack")});
  field.enemies = Team(false, 4);
  field.enemies[0]->Identity.HP = 0;
  Fighter& actor = *field.allies[0];
  ASSERT_TRUE(ChooseSkillTarget(field, actor, 0));
  EXPECT_EQ(actor.Action.CurrentTargetAction.lock(), field.enemies[1]);
  // The pick is the first living fighter in a copy shuffled by the shuffle generator.
  Random probe(5);
  std::vector<FighterPtr> order = Shuffle(field.enemies, probe);
  const FighterPtr expected = *std::ranges::find_if(order, [](const FighterPtr& f) { return f->IsUp(); });
  ASSERT_TRUE(ChooseSkillTarget(field, actor, 1));
  EXPECT_EQ(actor.Action.CurrentTargetAction.lock(), expected);
}

TEST_F(DecisionsTest, OwnSideSkillsByTheirReach) {
  SkillInfoModel self = Skill("Shield", 1, 0);
  SkillInfoModel group = Skill("Heal", 1, 4);
  field.allies = Team(true, 2, {Skill("Attack"), self, group});
  Fighter& actor = *field.allies[1];
  ASSERT_TRUE(ChooseSkillTarget(field, actor, 1));
  EXPECT_EQ(actor.Action.CurrentTargetAction.lock(), field.allies[1]);
  actor.Action.ClearChoice();
  ASSERT_TRUE(ChooseSkillTarget(field, actor, 2));
  // A reach of 4 means the whole group, so the choice succeeds without naming a single target.
  EXPECT_TRUE(actor.Action.CurrentTargetAction.expired());
  // With no opponent at all an attack finds nobody.
  EXPECT_FALSE(ChooseSkillTarget(field, actor, 0));
}

TEST_F(DecisionsTest, InTheRaidEverySingleTargetOfAnAllyIsTheBoss) {
  guildRaid.allies = Team(true, 2, {Skill("Attack"), Skill("Heal", 1, 4), Skill("Shield", 1, 1)});
  guildRaid.enemyProps = {std::make_shared<Prop>(PropType::BOSS, 100, 100)};
  for (int i = 0; i < 20; ++i) {
    guildRaid.allies[0]->Action.ClearChoice();
    ASSERT_TRUE(ChooseSkillTarget(guildRaid, *guildRaid.allies[0], 0));
    EXPECT_EQ(guildRaid.allies[0]->Action.CurrentTargetProp.lock(), guildRaid.enemyProps[0]);
  }
  // Heals and shields are never picked by the automatic play, however full the gauge.
  guildRaid.isAutoOn = true;
  // With a full gauge and 1 HP, neither price nor health can be what holds the heal back.
  guildRaid.allies[1]->Action.skillPoint = 500;
  guildRaid.allies[1]->Identity.HP = 1;
  for (int i = 0; i < 10; ++i) ChooseAutoSkill(guildRaid);
  EXPECT_EQ(guildRaid.allies[1]->Action.CurrentTargetSkillIndex, -1);
}

TEST_F(DecisionsTest, AFailedSecondSkillEndsTheEnemyPassOnlyOutsideThePlayerModes) {
  // The second skill attacks one opponent, and none is up, so its target choice fails; the first shields
  // the caster itself.
  for (Battlefield* battle : {&field, &arena}) {
    battle->enemies = Team(false, 1, {Skill("Attack"), Skill("Shield", 1, 0), Skill("Attack")});
    battle->allies = Team(true, 1);
    battle->allies[0]->Identity.HP = 0;
    battle->enemies[0]->Action.skillPoint = 500;
    // 150 steps of 0.02 s are 3 s, so outside the player modes one choice falls due, at 2 s. The
    // counter then starts again and ends near 1; without a try it would be near 3.
    for (int i = 0; i < 150; ++i) ChooseEnemySkill(*battle);
  }
  EXPECT_EQ(field.enemies[0]->Action.CurrentTargetSkillIndex, -1);
  EXPECT_LT(field.aiSkillChoosePassed, 2);  // it did try, every two seconds
  EXPECT_EQ(arena.enemies[0]->Action.CurrentTargetSkillIndex, 1);
  // The price of 100 is taken once, when the choice is made, and not again while it is pending.
  EXPECT_EQ(arena.enemies[0]->Action.skillPoint, 400);
}

TEST_F(DecisionsTest, GatesOfHealsAndStuns) {
  SkillInfoModel groupHeal = Skill("Heal", 1, 4);
  SkillInfoModel stun = Skill("AttackStun");
  arena.enemies = Team(false, 2, {Skill("Attack"), stun, groupHeal});
  arena.allies = Team(true, 2);
  // Nobody needs healing and no opponent has half a bar: both skills are held.
  arena.enemies[0]->Action.skillPoint = 500;
  ChooseEnemySkill(arena);
  EXPECT_EQ(arena.enemies[0]->Action.CurrentTargetSkillIndex, -1);
  // A fallen member is below the caster's maximum.
  arena.enemies[1]->Identity.HP = 0;
  // One call is enough here: the player mode does not wait two seconds between choices.
  ChooseEnemySkill(arena);
  EXPECT_EQ(arena.enemies[0]->Action.CurrentTargetSkillIndex, 2);

  // The stun waits for an opponent with half a bar, unless none is up.
  arena.enemies[1]->Identity.HP = 1000;
  arena.enemies[1]->Action.skillPoint = 500;
  // With both back in health the heal stays held, so the index below tells about the stun alone.
  arena.enemies[0]->Identity.HP = 1000;
  ChooseEnemySkill(arena);
  EXPECT_EQ(arena.enemies[1]->Action.CurrentTargetSkillIndex, -1);
  // A bar is 100 points, so 50 is just half of one.
  arena.allies[1]->Action.skillPoint = 50;
  ChooseEnemySkill(arena);
  EXPECT_EQ(arena.enemies[1]->Action.CurrentTargetSkillIndex, 1);
}

TEST_F(DecisionsTest, BasicAttacksTakeTurnsByCount) {
  field.allies = Team(true, 2);
  field.enemies = Team(false, 1);
  std::vector<FighterPtr> order;
  for (int turn = 0; turn < 3; ++turn) {
    // 25 steps of 0.02 s are half a second, enough for the first turn to come round.
    for (int i = 0; i < 25; ++i) BasicAttack(field);
    for (const FighterPtr& fighter : {field.allies[0], field.allies[1], field.enemies[0]}) {
      if (fighter->Action.CurrentTargetSkillIndex == 0) {
        order.push_back(fighter);
        EXPECT_TRUE(fighter->Action.IsTryingToBasicAttack);
        // A choice left pending would be recorded again in the next round.
        fighter->Action.ClearChoice();
      }
    }
  }
  EXPECT_EQ(order, (std::vector<FighterPtr>{field.allies[0], field.allies[1], field.enemies[0]}));
}

TEST_F(DecisionsTest, APlayersPickMustBePaidAndReplacesThePendingOneWhole) {
  SkillInfoModel groupHeal = Skill("Heal", 1, 4);
  groupHeal.SP = 2;
  field.allies = Team(true, 1, {Skill("Attack"), groupHeal});
  field.enemies = Team(false, 1);
  Fighter& ally = *field.allies[0];
  // The heal costs two bars, 200 points: 150 cannot pay for it, while the 250 set later leaves 50.
  ally.Action.skillPoint = 150;
  OnSkillSelect(field, ally, 1);
  EXPECT_EQ(ally.Action.CurrentTargetSkillIndex, -1);

  for (int i = 0; i < 25; ++i) BasicAttack(field);
  ASSERT_EQ(ally.Action.CurrentTargetAction.lock(), field.enemies[0]);
  ally.Action.skillPoint = 250;
  OnSkillSelect(field, ally, 1);
  EXPECT_EQ(ally.Action.CurrentTargetSkillIndex, 1);
  // The group heal has no single target, so the one of the basic attack must not stay behind.
  EXPECT_TRUE(ally.Action.CurrentTargetAction.expired());
  EXPECT_FALSE(ally.Action.IsTryingToBasicAttack);
  EXPECT_EQ(ally.Action.skillPoint, 50);
}

TEST_F(DecisionsTest, ReleasesWaitForMeleeGuardsAndGoInActOrder) {
  SkillInfoModel melee = Skill("Attack");
  melee.IsMelee = true;
  field.allies = Team(true, 2, {melee, Skill("Attack")});
  field.enemies = Team(false, 1);
  Fighter& first = *field.allies[0];
  Fighter& second = *field.allies[1];
  field.enemies[0]->Action.IncrementDefenceCount(true);
  for (Fighter* fighter : {&first, &second}) {
    fighter->Action.CurrentTargetSkillIndex = 0;
    fighter->Action.CurrentTargetAction = field.enemies[0];
  }
  // Slot 1 is the ranged attack, which need not wait for the guard.
  second.Action.CurrentTargetSkillIndex = 1;
  ReleaseChosenSkills(field);
  EXPECT_EQ(first.Action.CurrentTargetSkillIndex, 0);  // waits for the other melee blow
  EXPECT_TRUE(second.Action.IsUsingSkill);
  EXPECT_EQ(second.Action.CurrentTargetSkillIndex, -1);

  // A fighter under attack holds back its own melee blow, not a ranged one.
  field.enemies[0]->Action.DecrementDefenceCount(true);
  // False means a ranged attack, and even that holds back the melee blow.
  first.Action.IncrementDefenceCount(false);
  ReleaseChosenSkills(field);
  EXPECT_FALSE(first.Action.IsUsingSkill);
  first.Action.CurrentTargetSkillIndex = 1;
  ReleaseChosenSkills(field);
  EXPECT_TRUE(first.Action.IsUsingSkill);
}

// Remembers who started a skill, in order.
class StartStage : public FixedStage {
 public:
  StartStage() : FixedStage(0, 1) {}
  void OnSkillStarted(const Fighter& user, int) override { started.push_back(&user); }
  std::vector<const Fighter*> started;
};

TEST(ReleaseOrder, MostAimedAtFirstThenEarliestChoice) {
  StartStage stage;
  Battlefield field({}, 1, 10, stage);
  field.allies = Team(true, 3, {Skill("Attack", 1, 4)});
  field.enemies = Team(false, 1, {Skill("Attack", 1, 4)});
  // The enemy has 2 hits and ally 2 has 1, so they lead, although ally 1 chose earlier than ally
  // 2. Allies 1 and 0 tie at 0 hits and go by time, 1 before 3.
  const float chosenAt[] = {3, 1, 2};
  for (int slot = 0; slot < 3; ++slot) {
    field.allies[slot]->Action.CurrentTargetSkillIndex = 0;
    field.allies[slot]->Action.TargetSetTime = chosenAt[slot];
  }
  field.enemies[0]->Action.CurrentTargetSkillIndex = 0;
  field.enemies[0]->Action.HitCountAfterLastSkill = 2;
  field.allies[2]->Action.HitCountAfterLastSkill = 1;
  ReleaseChosenSkills(field);
  EXPECT_EQ(stage.started, (std::vector<const Fighter*>{field.enemies[0].get(), field.allies[2].get(),
                                                        field.allies[1].get(), field.allies[0].get()}));
}

}  // namespace
}  // namespace lumenfort
