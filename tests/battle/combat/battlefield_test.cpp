/*
 * Plays skills on a Battlefield step by step and compares the logged events with step numbers
 * worked out by hand. UseSkill raises a guard on its targets at once; the steps that follow carry
 * the skill to its release, through its flight and to its landing, where the guards come down
 * again. LogStage is given to the field as its stage and writes events under its own step counter,
 * which StepTimes moves along with the field. Other tests cover the ways a fight ends, the wave
 * tests by mode and the mode read from a BattleModel.
 */
#include "battle/combat/battlefield.h"

#include <gmock/gmock.h>

#include <fmt/core.h>

#include "combat_fixture.h"
#include "rules/battle/battle_model.h"

namespace lumenfort {
namespace {

using testing::MakeTestFighter;
using testing::Skill;

// Writes down, with the step it happened on, when skills go off and what lands.
class LogStage : public FixedStage {
 public:
  explicit LogStage(float runSeconds = 0, float clipSeconds = 1) : FixedStage(runSeconds, clipSeconds) {}
  void OnSkillReleased(const Fighter& user, int slot) override { Log("release", user, slot); }
  void OnNumber(const Fighter& at, int amount, NumberKind kind) override {
    Log(kind == NumberKind::Heal ? "heal" : kind == NumberKind::Damage ? "damage" : "other", at, amount);
  }
  // Has no side or slot to print; a later test picks out prop events by the word prop in this
  // line.
  void OnNumber(const Prop&, int amount, NumberKind) override {
    log.push_back(fmt::format("{} prop {}", step, amount));
  }
  void Log(const char* what, const Fighter& at, int value) {
    log.push_back(fmt::format("{} {} {}{} {}", step, what, at.Identity.isAlly ? 'A' : 'E',
                              at.Identity.slotIndex, value));
  }
  // Counted by StepTimes, not by the field, so the tests step through that function whenever they
  // read the log.
  int step = 0;
  std::vector<std::string> log;
};

void StepTimes(Battlefield& field, LogStage& stage, int steps) {
  for (int i = 0; i < steps; ++i) {
    // Goes up before the step runs, so what happens in the first step is logged as 1.
    ++stage.step;
    field.Step();
  }
}

// Delays are in seconds. A range of 1 aims at one target and 4 at a whole group.
SkillInfoModel Timed(std::string type, bool melee, float fireDelay, float applyDelay, int range = 1) {
  SkillInfoModel row = Skill(std::move(type), 1, range);
  row.IsMelee = melee;
  row.FireDelay = fireDelay;
  row.ApplyDelay = applyDelay;
  return row;
}

TEST(Battlefield, SkillsLandAfterTheirReleaseAndFlight) {
  // The release waits FireDelay + 0.5 s and the melee run; a ranged skill then flies 0.25 s, and the
  // apply delay adds its own steps. In sums of 0.02 in single precision 0.5 s is 25 steps, 0.6 s 31, 0.8 s
  // 41, 0.25 s 13 and 0.1 s 6.
  const struct {
    SkillInfoModel row;
    float run;
    std::vector<std::string> log;
  } cases[] = {
      {Timed("Attack", false, 0, 0), 0, {"25 release A0 0", "38 damage E0 10"}},
      {Timed("Attack", false, 0.1f, 0.1f), 0, {"31 release A0 0", "50 damage E0 10"}},
      {Timed("Attack", true, 0, 0), 0, {"25 release A0 0", "25 damage E0 10"}},
      {Timed("Attack", true, 0, 0), 0.3f, {"41 release A0 0", "41 damage E0 10"}},
  };
  // In the second case 0.1 + 0.5 = 0.6 s puts the release at step 31, and 13 steps of flight and 6
  // of apply delay give 50. A melee blow has no flight and lands on its release step; the last
  // case waits 0.3 + 0.5 = 0.8 s, so both come at 41.
  for (const auto& c : cases) {
    LogStage stage(c.run);
    Battlefield field({}, 1, 10, stage);
    field.allies = {MakeTestFighter(true, 0, {.patk = 10}, {c.row})};
    field.enemies = {MakeTestFighter(false, 0, {})};
    field.UseSkill(*field.allies[0], *field.enemies[0], 0);
    EXPECT_TRUE(field.allies[0]->Action.IsUsingSkill);
    EXPECT_TRUE(field.enemies[0]->IsDefending());
    EXPECT_EQ(field.enemies[0]->IsDefendingMelee(), c.row.IsMelee);
    StepTimes(field, stage, 60);
    EXPECT_EQ(stage.log, c.log);
    EXPECT_FALSE(field.allies[0]->Action.IsUsingSkill);
    EXPECT_FALSE(field.enemies[0]->IsDefending());
  }
}

TEST(Battlefield, OneCasterLingersAfterItsSecondSkill) {
  // A clip of 1.5 s keeps it busy 1.5 - 0.5 = 1 s (51 steps) after the release.
  LogStage stage(0, 1.5f);
  Battlefield field({}, 1, 10, stage);
  FighterPtr caster =
      MakeTestFighter(true, 0, {.patk = 10}, {Skill("Attack"), Skill("Attack"), Skill("Attack")});
  caster->Identity.CharacterId = "character_032";
  field.allies = {caster};
  field.enemies = {MakeTestFighter(false, 0, {})};
  field.UseSkill(*caster, *field.enemies[0], 2);
  // The release is at step 25 and the 51 busy steps end at 76, so the user is still busy at 75 and
  // free one step later.
  StepTimes(field, stage, 25 + 50);
  EXPECT_TRUE(caster->Action.IsUsingSkill);
  StepTimes(field, stage, 1);
  EXPECT_FALSE(caster->Action.IsUsingSkill);
}

TEST(Battlefield, AreaSkillsReachEveryoneUpAndReleaseOnlyWhatTheyTook) {
  // A melee group heal: it never raises the melee counts, so it cannot lower them; the caster is healed
  // last; the fallen are not counted.
  LogStage stage;
  Battlefield field({}, 1, 10, stage);
  SkillInfoModel heal = Timed("Heal", true, 0, 0, 4);
  for (int slot = 0; slot < 3; ++slot)
    field.allies.push_back(MakeTestFighter(true, slot, {.patk = 10}, {heal}));
  field.allies[2]->Identity.HP = 0;
  field.enemies = {MakeTestFighter(false, 0, {})};
  // This overload takes no target. Its last argument tells the side: true reaches the user's own
  // team, false the opponents.
  field.UseSkill(*field.allies[0], 0, true);
  // A fallen fighter gets no guard at the use, so lowering one at the landing would take its count
  // below zero.
  EXPECT_EQ(field.allies[2]->Action.defenceCount, 0);
  StepTimes(field, stage, 25);
  EXPECT_EQ(stage.log, (std::vector<std::string>{"25 release A0 0", "25 heal A1 10", "25 heal A0 10"}));
  for (const FighterPtr& ally : field.allies) {
    EXPECT_EQ(ally->Action.defenceCount, 0);
    EXPECT_EQ(ally->Action.meleeDefenceCount, 0);
  }
}

TEST(Battlefield, AreaAttacksInTheGuildBattlesHitTheProps) {
  // The same attack is aimed once at the opponents and once at the own side, where it must neither
  // raise the prop's guard nor hurt it.
  for (bool isAllySkill : {false, true}) {
    LogStage stage;
    Battlefield field({.isGuildRaid = true}, 1, 10, stage);
    field.allies = {MakeTestFighter(true, 0, {.patk = 10}, {Timed("Attack", false, 0, 0, 4)})};
    field.enemyProps = {std::make_shared<Prop>(PropType::BOSS, 100, 100)};
    field.UseSkill(*field.allies[0], 0, isAllySkill);
    EXPECT_EQ(field.enemyProps[0]->IsDefending(), !isAllySkill);
    StepTimes(field, stage, 40);
    EXPECT_EQ(field.enemyProps[0]->Damage, isAllySkill ? 0 : 10);
    EXPECT_FALSE(field.enemyProps[0]->IsDefending());
  }
}

// A prop that falls between the use and the release is neither hit nor shown as hit.
TEST(Battlefield, AreaAttacksPassOverAPropThatFellBeforeTheRelease) {
  struct AimStage : LogStage {
    void OnSkillAimed(const Fighter&, int, const Aim& aim) override { aimedProps = aim.props; }
    std::vector<const Prop*> aimedProps;
  } stage;
  Battlefield field({.isGuildArena = true}, 1, 10, stage);
  field.allies = {MakeTestFighter(true, 0, {.patk = 10}, {Timed("Attack", false, 0, 0, 4)})};
  field.enemyProps = {std::make_shared<Prop>(PropType::CRYSTAL, 100, 100),
                      std::make_shared<Prop>(PropType::CRYSTAL, 100, 100)};
  field.UseSkill(*field.allies[0], 0, false);
  // Both props were up at the use and had their guard raised. The targets are looked at again at
  // the release, and the fallen prop's guard still has to come down.
  field.enemyProps[0]->HP = 0;
  StepTimes(field, stage, 40);
  EXPECT_EQ(stage.aimedProps, (std::vector<const Prop*>{field.enemyProps[1].get()}));
  EXPECT_EQ(field.enemyProps[0]->Damage, 0);
  EXPECT_EQ(field.enemyProps[1]->Damage, 10);
  EXPECT_FALSE(field.enemyProps[0]->IsDefending());
}

// The boss flinches at every blow it takes, one of no damage too, but not at a skill that does nothing
// to a prop; only damage shows a number.
TEST(Battlefield, APropFlinchesAtEveryBlowButShowsOnlyDamage) {
  struct HitStage : LogStage {
    void OnPropHit(const Prop&) override { ++hits; }
    int hits = 0;
  };
  const struct {
    const char* type;
    int patk;
    int hits;
    std::vector<std::string> log;
  } cases[] = {{"Attack", 10, 1, {"38 prop 10"}}, {"Attack", 0, 1, {}}, {"AttackMust", 10, 0, {}}};
  // An attack power of 0 still counts as a blow and makes the boss flinch; AttackMust has 10 and
  // does not, so the kind of skill decides and not the damage.
  for (const auto& c : cases) {
    HitStage stage;
    Battlefield field({.isGuildRaid = true}, 1, 10, stage);
    field.allies = {MakeTestFighter(true, 0, {.patk = c.patk}, {Timed(c.type, false, 0, 0)})};
    field.enemyProps = {std::make_shared<Prop>(PropType::BOSS, 100, 100)};
    field.UseSkill(*field.allies[0], *field.enemyProps[0], 0);
    StepTimes(field, stage, 40);
    // Other events, such as the release, are logged too and would break the comparison.
    std::erase_if(stage.log, [](const std::string& line) { return line.find("prop") == std::string::npos; });
    EXPECT_EQ(stage.hits, c.hits) << c.type << " " << c.patk;
    EXPECT_EQ(stage.log, c.log) << c.type << " " << c.patk;
  }
}

TEST(Battlefield, NothingLandsOnTheFallenButTheirGuardIsReleased) {
  LogStage stage;
  Battlefield field({}, 1, 10, stage);
  field.allies = {MakeTestFighter(true, 0, {.patk = 10}, {Timed("Attack", true, 0, 0)})};
  field.enemies = {MakeTestFighter(false, 0, {})};
  field.UseSkill(*field.allies[0], *field.enemies[0], 0);
  // Falls after the use raised its melee guard and before the release at step 25, which still
  // happens.
  field.enemies[0]->Identity.HP = 0;
  // Shares the field's seed 1. Equal next bits at the end mean that no miss or critical roll was
  // drawn for the fallen target.
  Random probe(1);
  StepTimes(field, stage, 30);
  EXPECT_EQ(stage.log, (std::vector<std::string>{"25 release A0 0"}));
  EXPECT_EQ(field.enemies[0]->Action.meleeDefenceCount, 0);
  EXPECT_EQ(field.RandomForMissCritical.Bits(), probe.Bits());
}

TEST(Battlefield, AUserThatLeavesBeforeItsReleaseFreesItsTarget) {
  LogStage stage;
  Battlefield field({}, 1, 10, stage);
  field.allies = {MakeTestFighter(true, 0, {})};
  field.enemies = {MakeTestFighter(false, 0, {.patk = 10}, {Timed("Attack", true, 0, 0)})};
  field.UseSkill(*field.enemies[0], *field.allies[0], 0);
  // Takes the user out of the field, with no pointer kept by the test. The next step must free the
  // target, well before the release would have come.
  field.enemies.clear();
  StepTimes(field, stage, 1);
  EXPECT_FALSE(field.allies[0]->IsDefendingMelee());
  EXPECT_TRUE(stage.log.empty());
}

TEST(Battlefield, OnlyTheFirstEndCountsAndAGiveUpStopsTheFight) {
  // Damage that lands on a prop after the end still raises the reported score.
  LogStage stage;
  Battlefield field({.isGuildArena = true}, 1, 10, stage);
  field.allies = {MakeTestFighter(true, 0, {.patk = 10}, {Timed("Attack", false, 0, 0)})};
  field.enemyProps = {std::make_shared<Prop>(PropType::CRYSTAL, 1000, 1000)};
  BattleResultModel result;
  field.UseSkill(*field.allies[0], *field.enemyProps[0], 0);
  // The field keeps hold of result: the skill already used lands at step 38 and raises propDamage
  // to 10 after this call has returned. So result has to stay alive while the field is stepped.
  EXPECT_TRUE(field.EndBattle(&result));
  EXPECT_FALSE(field.EndBattle(nullptr));
  EXPECT_FALSE(field.GiveUp());
  StepTimes(field, stage, 40);
  EXPECT_EQ(result.propDamage, 10);

  Battlefield quitting({.isGuildArena = true}, 1, 10, stage);
  quitting.allies = field.allies;
  quitting.enemyProps = {std::make_shared<Prop>(PropType::CRYSTAL, 1000, 1000)};
  quitting.UseSkill(*field.allies[0], *quitting.enemyProps[0], 0);
  quitting.BeginFight();
  EXPECT_TRUE(quitting.GiveUp());
  EXPECT_FALSE(quitting.EndBattle(&result));
  // Enough steps for the skill to land if it still ran. Giving up drops it, unlike an ordinary
  // end, and stops the clock too.
  StepTimes(quitting, stage, 40);
  EXPECT_EQ(quitting.enemyProps[0]->Damage, 0);
  EXPECT_FALSE(quitting.IsFighting());
  EXPECT_EQ(quitting.timePassed, 0);
}

TEST(Battlefield, WaveTestsByMode) {
  enum Field { EnemiesUp, EnemiesDown, AlliesDown, TimeUp, TimeUpEnemiesDown, PropDown };
  const struct {
    BattleMode mode;
    Field state;
    bool cleared, lost;
  } cases[] = {
      {{}, EnemiesUp, false, false},
      {{}, EnemiesDown, true, false},
      {{}, AlliesDown, false, true},
      {{}, TimeUp, false, true},
      {{}, TimeUpEnemiesDown, true, true},
      // The guild arena runs to its time limit.
      {{.isGuildArena = true}, EnemiesDown, false, false},
      {{.isGuildArena = true}, TimeUpEnemiesDown, true, false},
      {{.isGuildArena = true}, TimeUp, false, true},
      {{.isGuildArena = true}, AlliesDown, false, true},
      // The raid is the boss alone.
      {{.isGuildRaid = true}, EnemiesUp, false, false},
      {{.isGuildRaid = true}, PropDown, true, false},
      {{.isGuildRaid = true}, TimeUp, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(
        fmt::format("arena {} raid {} state {}", c.mode.isGuildArena, c.mode.isGuildRaid, int{c.state}));
    LogStage stage;
    Battlefield field(c.mode, 1, 10, stage);
    field.allies = {MakeTestFighter(true, 0, {})};
    // The raid has no enemy fighters, so EnemiesUp there is just the untouched field.
    if (!c.mode.isGuildRaid) field.enemies = {MakeTestFighter(false, 0, {}), MakeTestFighter(false, 1, {})};
    if (c.mode.IsGuildMode()) field.enemyProps = {std::make_shared<Prop>(PropType::BOSS, 10, 10)};
    if (c.state == EnemiesDown || c.state == TimeUpEnemiesDown) {
      for (const FighterPtr& enemy : field.enemies) enemy->Identity.HP = 0;
    }
    if (c.state == AlliesDown) field.allies[0]->Identity.HP = 0;
    if (c.state == TimeUp || c.state == TimeUpEnemiesDown) field.leftTime = 0;
    if (c.state == PropDown) field.enemyProps[0]->HP = 0;
    EXPECT_EQ(field.CheckClearWave(), c.cleared);
    EXPECT_EQ(field.CheckLoseWave(), c.lost);
    field.BeginFight();
    // Both tests can hold at once: in the plain mode with the enemies down and time up, the wave
    // counts as cleared, not lost.
    EXPECT_EQ(field.Step(), c.cleared ? WaveEnd::Cleared : c.lost ? WaveEnd::Lost : WaveEnd::None);
  }
}

TEST(BattleMode, PlayerAndGuildModesFromTheRecord) {
  BattleModel record;
  EXPECT_FALSE(BattleMode::Of(record).isPlayerMode);
  record.IsMineBattle = true;
  EXPECT_TRUE(BattleMode::Of(record).isPlayerMode);
  // Clears the mine flag, which would otherwise still make this a player mode.
  record = {};
  record.IsGuildRaid = true;
  record.BossTraitIndex = 4;
  const BattleMode raid = BattleMode::Of(record);
  EXPECT_FALSE(raid.isPlayerMode);
  EXPECT_TRUE(raid.IsGuildMode());
  EXPECT_EQ(raid.bossTraitIndex, 4);
}

}  // namespace
}  // namespace lumenfort
