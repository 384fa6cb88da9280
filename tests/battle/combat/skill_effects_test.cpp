#include "battle/combat/skill_effects.h"

#include <gmock/gmock.h>

#include <fmt/core.h>

#include <functional>
#include <set>

#include "base/random.h"
#include "battle/combat/prop.h"
#include "combat_fixture.h"

namespace lumenfort {
namespace {

using testing::MakeTestFighter;
using testing::RecordingStage;
using testing::Skill;

// The first two draws of this seed are neither a miss at the lowest odds (1 in 501) nor a critical hit
// for a user without critical rating.
constexpr std::uint64_t kSeed = 3;

// What a landing may change, on both fighters.
struct State {
  int hp, shield, gauge, patk, matk, pdef, mdef, spre, cri, flee, hit, userHp;
  std::vector<std::string> influences;
  bool operator==(const State&) const = default;
};

void PrintTo(const State& s, std::ostream* os) {
  *os << fmt::format(
      "hp {} shield {} gauge {} patk {} matk {} pdef {} mdef {} spre {} cri {} flee {} hit {} user {} [",
      s.hp, s.shield, s.gauge, s.patk, s.matk, s.pdef, s.mdef, s.spre, s.cri, s.flee, s.hit, s.userHp);
  for (const std::string& influence : s.influences) *os << influence << ' ';
  *os << ']';
}

std::string Describe(const SkillInfluence& influence) {
  constexpr const char* kBuffs[] = {"", "SPRE", "ATK", "PDEF", "MDEF", "CRI", "FLEE", "HIT"};
  constexpr const char* kBlesses[] = {"", "SHIELD", "FEARLESS", "REFLECT", "TAUNT"};
  constexpr const char* kDots[] = {"", "FIRE", "ICE", "POISON", "CURSE"};
  std::string kind = influence.ccType == CCType::STUN
                         ? "STUN"
                         : std::string(kBuffs[static_cast<int>(influence.buffType)]) +
                               kBlesses[static_cast<int>(influence.blessType)] +
                               kDots[static_cast<int>(influence.dotType)];
  return fmt::format("{} {} for {}", kind, influence.Power, influence.Duration);
}

State Capture(const Fighter& user, const Fighter& receiver) {
  const CharacterIdentity& r = receiver.Identity;
  State state{r.HP,   r.AdditionalHP, static_cast<int>(receiver.Action.skillPoint),
              r.PATK, r.MATK,         r.PDEF,
              r.MDEF, r.SPRE,         r.CRI,
              r.FLEE, r.HIT,          user.Identity.HP,
              {}};
  for (const SkillInfluence& influence : r.SkillInfluenceList)
    state.influences.push_back(Describe(influence));
  return state;
}

// The user has 200 attack of its kind, so a skill with attack factor 0.5 has power a = 0.5 x 200 = 100, and
// no critical rating, so d = a. The receiver: 1000 HP, a physical fighter with 50 PATK, PDEF 100 (a
// physical hit of 100 does 100 / (100/100 + 1) = 50), MDEF 300 (a magical one 100 / (300/100 + 1) = 25),
// SPRE 30, CRI 40, FLEE 10 (the user's HIT is 10 as well, so the odds of a miss are the lowest), HIT 20,
// and a gauge of 250. Every status lasts D = 2 s.
TEST(SkillEffects, EveryTypeWorkedByHand) {
  const struct Case {
    const char* type;
    bool physical;
    float additionalFactor;
    std::function<void(State&)> change;
    SkillResult result;
  } cases[] = {
      {"Attack", true, 0, [](State& s) { s.hp = 950, s.gauge = 0; }, {true, false, 50, 0}},
      // The stun lands before the hit and the gauge is kept.
      {"AttackStun",
       true,
       0,
       [](State& s) { s.hp = 950, s.influences = {"STUN 0 for 2"}; },
       {true, false, 50, 0}},
      // The user, at 500 HP, drinks (50 + 0) x 15 / 100 = 7.5, cut to 7.
      {"AttackSuck",
       true,
       0,
       [](State& s) { s.hp = 950, s.gauge = 0, s.userHp = 507; },
       {true, false, 50, 0}},
      {"AttackMust", true, 0, [](State& s) { s.hp = 950, s.gauge = 0; }, {true, false, 50, 0}},
      // A magical user's sure hit leaves the gauge alone.
      {"AttackMust", false, 0, [](State& s) { s.hp = 975; }, {true, false, 25, 0}},
      // floor(0.3 x 100) = 30 off the receiver's own attack, PATK 50, leaving 20.
      {"AttackDebuffATK",
       true,
       0.3f,
       [](State& s) { s.hp = 950, s.gauge = 0, s.patk = 20, s.influences = {"ATK -30 for 2"}; },
       {true, false, 50, 0}},
      // floor(0.5 x 100) = 50, but no more than the 30 SPRE there is.
      {"AttackDebuffSPRE",
       true,
       0.5f,
       [](State& s) { s.hp = 950, s.gauge = 0, s.spre = 0, s.influences = {"SPRE -30 for 2"}; },
       {true, false, 50, 0}},
      // PDEF 100 - 40 = 60 before the hit: 100 / (60/100 + 1) = 62.5, cut to 62.
      {"AttackDebuffPDEF",
       true,
       0.4f,
       [](State& s) { s.hp = 938, s.gauge = 0, s.pdef = 60, s.influences = {"PDEF -40 for 2"}; },
       {true, false, 62, 0}},
      // MDEF 300 - 50 = 250: 100 / (250/100 + 1) = 28.6, cut to 28.
      {"AttackDebuffMDEF",
       false,
       0.5f,
       [](State& s) { s.hp = 972, s.gauge = 0, s.mdef = 250, s.influences = {"MDEF -50 for 2"}; },
       {true, false, 28, 0}},
      // 100 wanted, 40 there.
      {"AttackDebuffCRI",
       true,
       1,
       [](State& s) { s.hp = 950, s.gauge = 0, s.cri = 0, s.influences = {"CRI -40 for 2"}; },
       {true, false, 50, 0}},
      {"AttackDebuffFLEE",
       true,
       0.5f,
       [](State& s) { s.hp = 950, s.gauge = 0, s.flee = 0, s.influences = {"FLEE -10 for 2"}; },
       {true, false, 50, 0}},
      // floor(0.1 x 100) = 10.
      {"AttackDebuffHIT",
       true,
       0.1f,
       [](State& s) { s.hp = 950, s.gauge = 0, s.hit = 10, s.influences = {"HIT -10 for 2"}; },
       {true, false, 50, 0}},
      // A physical bite is a third of the hit after defence: 100 / 2 / 3 = 16.7, cut once to 16.
      {"AttackFire", true, 0, [](State& s) { s.gauge = 0, s.influences = {"FIRE 16 for 2"}; }, {}},
      {"AttackIce", true, 0, [](State& s) { s.gauge = 0, s.influences = {"ICE 16 for 2"}; }, {}},
      {"AttackPoison", true, 0, [](State& s) { s.gauge = 0, s.influences = {"POISON 16 for 2"}; }, {}},
      // A magical bite: 100 / 4 / 3 = 8.3, cut to 8.
      {"AttackCurse", false, 0, [](State& s) { s.gauge = 0, s.influences = {"CURSE 8 for 2"}; }, {}},
      // From 950 HP a heal of 100 stops at 1000 and still reads 100.
      {"Heal", true, 0, [](State& s) { s.hp = 1000; }, {true, true, 100, 0}},
      // floor(0.5 x 100) = 50 more of the stat.
      {"HealBuffPDEF",
       true,
       0.5f,
       [](State& s) { s.hp = 1000, s.pdef = 150, s.influences = {"PDEF 50 for 2"}; },
       {true, true, 100, 0}},
      {"HealBuffMDEF",
       true,
       0.5f,
       [](State& s) { s.hp = 1000, s.mdef = 350, s.influences = {"MDEF 50 for 2"}; },
       {true, true, 100, 0}},
      {"HealBuffSPRE",
       true,
       0.5f,
       [](State& s) { s.hp = 1000, s.spre = 80, s.influences = {"SPRE 50 for 2"}; },
       {true, true, 100, 0}},
      {"HealBuffFearless",
       true,
       0,
       [](State& s) { s.hp = 1000, s.influences = {"FEARLESS 0 for 2"}; },
       {true, true, 100, 0}},
      // A buff of ATK raises the receiver's own kind of attack.
      {"BuffATK", true, 0, [](State& s) { s.patk = 150, s.influences = {"ATK 100 for 2"}; }, {}},
      {"BuffPDEF", true, 0, [](State& s) { s.pdef = 200, s.influences = {"PDEF 100 for 2"}; }, {}},
      {"BuffMDEF", true, 0, [](State& s) { s.mdef = 400, s.influences = {"MDEF 100 for 2"}; }, {}},
      {"BuffSPRE", true, 0, [](State& s) { s.spre = 130, s.influences = {"SPRE 100 for 2"}; }, {}},
      {"BuffCRI", true, 0, [](State& s) { s.cri = 140, s.influences = {"CRI 100 for 2"}; }, {}},
      {"BuffFLEE", true, 0, [](State& s) { s.flee = 110, s.influences = {"FLEE 100 for 2"}; }, {}},
      {"BuffHIT", true, 0, [](State& s) { s.hit = 120, s.influences = {"HIT 100 for 2"}; }, {}},
      {"Shield", true, 0, [](State& s) { s.shield = 100, s.influences = {"SHIELD 100 for 2"}; }, {}},
      // The bless lasts 2 + 100 s; the attack rises by 20 x 100 + 100 = 2100 for 2 s.
      {"Fearless",
       true,
       0,
       [](State& s) {
         s.patk = 2150, s.influences = {"FEARLESS 0 for 102", "ATK 2100 for 2"};
       },
       {}},
      // 0.3 x 100 = 30 percent, for 2 + 100 s.
      {"Reflect", true, 0.3f, [](State& s) { s.influences = {"REFLECT 30 for 102"}; }, {}},
      {"Taunt",
       true,
       0,
       [](State& s) {
         s.pdef = 200, s.mdef = 400, s.influences = {"TAUNT 100 for 2", "PDEF 100 for 2", "MDEF 100 for 2"};
       },
       {}},
  };
  std::set<std::string_view> covered;
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} by a {} user", c.type, c.physical ? "physical" : "magical"));
    covered.insert(c.type);
    SkillInfoModel row = Skill(c.type, 0.5f);
    row.AdditionalFactor = c.additionalFactor;
    row.Duration = 2;
    row.IsResetSP = true;
    const int attack = 200;
    FighterPtr user = MakeTestFighter(
        true, 0, {.patk = c.physical ? attack : 0, .matk = c.physical ? 0 : attack, .hit = 10}, {row});
    user->Identity.HP = 500;
    FighterPtr receiver = MakeTestFighter(
        false, 0, {.patk = 50, .pdef = 100, .mdef = 300, .cri = 40, .flee = 10, .hit = 20, .spre = 30});
    receiver->Action.skillPoint = 250;
    if (c.result.isHeal) receiver->Identity.HP = 950;
    State expected = Capture(*user, *receiver);
    c.change(expected);
    Random random(kSeed);
    RecordingStage stage;
    EffectContext context{random, stage};
    EXPECT_EQ(ApplySkillEffect(*user, 1, *receiver, context), c.result);
    EXPECT_EQ(Capture(*user, *receiver), expected);
  }
  std::set<std::string_view> all;
  for (const SkillTypeRow& row : SkillTypes()) all.insert(row.type);
  EXPECT_EQ(all.size(), 31u);
  EXPECT_EQ(covered, all);
}

TEST(SkillEffects, CriticalHitsDoubleDamageButNotDebuffs) {
  // CRI 2000 x 0.05 x 0.01 at equal levels is 1, above every draw. d = 2 x 100 = 200: after PDEF 40
  // (lowered from 100 by floor(0.6 x 100) = 60 first) 200 / 1.4 = 142.9, cut to 142.
  SkillInfoModel row = Skill("AttackDebuffPDEF", 0.5f);
  row.AdditionalFactor = 0.6f;
  FighterPtr user = MakeTestFighter(true, 0, {.patk = 200, .cri = 2000}, {row});
  FighterPtr receiver = MakeTestFighter(false, 0, {.pdef = 100});
  Random random(kSeed);
  RecordingStage stage;
  EffectContext context{random, stage};
  EXPECT_EQ(ApplySkillEffect(*user, 0, *receiver, context), (SkillResult{true, false, 142, 0}));
  EXPECT_EQ(receiver->Identity.PDEF, 40);
}

// A buff of PDEF +50 on PDEF 10 is taken away whole by a debuff of 60; when the buff runs out PDEF stands at
// -50, and a second debuff has nothing left to take: it must not raise the stat by 50.
TEST(SkillEffects, ADebuffOnAStatBelowZeroTakesNothing) {
  SkillInfoModel row = Skill("AttackDebuffPDEF", 0.5f);
  row.AdditionalFactor = 0.6f;
  row.Duration = 2;
  FighterPtr user = MakeTestFighter(true, 0, {.patk = 200}, {row});
  FighterPtr receiver = MakeTestFighter(false, 0, {.pdef = 10});
  receiver->Identity.RecieveBuff(BuffType::PDEF, 50, 0.1f);
  Random random(kSeed);
  RecordingStage stage;
  EffectContext context{random, stage};
  ApplySkillEffect(*user, 0, *receiver, context);
  EXPECT_EQ(receiver->Identity.PDEF, 0);
  std::vector<HitAmounts> bites;
  for (int step = 0; step < 6; ++step) receiver->Identity.RebuildStatus(bites);
  ASSERT_EQ(receiver->Identity.PDEF, -50);
  ApplySkillEffect(*user, 0, *receiver, context);
  EXPECT_EQ(receiver->Identity.PDEF, -50);
  ASSERT_EQ(receiver->Identity.SkillInfluenceList.size(), 2u);
  EXPECT_EQ(receiver->Identity.SkillInfluenceList.back().Power, 0);
}

TEST(SkillEffects, StatsBelowZeroCountAsZero) {
  // An attack debuffed to -20 has power 1 x 0 = 0 and hits for 0; CRI -5 never crits, FLEE -100 over HIT
  // -100 gives the lowest odds of a miss.
  FighterPtr user = MakeTestFighter(true, 0, {.patk = 1, .cri = -5, .hit = -100}, {Skill("Attack")});
  user->Identity.PATK = -20;
  FighterPtr receiver = MakeTestFighter(false, 0, {.flee = -100});
  Random random(kSeed);
  RecordingStage stage;
  EffectContext context{random, stage};
  EXPECT_EQ(ApplySkillEffect(*user, 0, *receiver, context), (SkillResult{true, false, 0, 0}));
  EXPECT_EQ(receiver->Identity.HP, 1000);
}

TEST(SkillEffects, EveryLandingDrawsTwiceAndTheDeadDrawNothing) {
  FighterPtr user = MakeTestFighter(true, 0, {.patk = 10}, {Skill("Heal")});
  FighterPtr receiver = MakeTestFighter(true, 1, {});
  FighterPtr fallen = MakeTestFighter(true, 2, {.hp = 0});
  Random random(kSeed);
  Random probe(kSeed);
  RecordingStage stage;
  EffectContext context{random, stage};
  ApplySkillEffect(*user, 0, *receiver, context);
  ApplySkillEffect(*user, 0, *receiver, context);
  EXPECT_EQ(ApplySkillEffect(*user, 0, *fallen, context), (SkillResult{true, false, 0, 0}));
  for (int i = 0; i < 4; ++i) probe.Bits();
  EXPECT_EQ(random.Bits(), probe.Bits());
}

TEST(SkillEffects, MissesAtTheOddsOfEvasionOverAccuracy) {
  // With FLEE 100 over HIT 0 a skill misses 100 / (500 + 100) = 1 time in 6; heals never miss.
  FighterPtr user = MakeTestFighter(true, 0, {.patk = 10}, {Skill("Attack"), Skill("Heal")});
  FighterPtr receiver = MakeTestFighter(false, 0, {.hp = 1000000000, .flee = 100});
  Random random(11);
  RecordingStage stage;
  EffectContext context{random, stage};
  constexpr int kTries = 6000;
  int misses = 0;
  for (int i = 0; i < kTries; ++i) misses += ApplySkillEffect(*user, 0, *receiver, context).landed ? 0 : 1;
  EXPECT_NEAR(misses, kTries / 6.0, kTries / 60.0);
  for (int i = 0; i < 100; ++i) EXPECT_TRUE(ApplySkillEffect(*user, 1, *receiver, context).landed);
  SkillInfoModel unknown = Skill("Smite");
  FighterPtr odd = MakeTestFighter(true, 0, {.patk = 10}, {unknown});
  EXPECT_EQ(ApplySkillEffect(*odd, 0, *receiver, context), (SkillResult{false, false, 0, 0}));
}

TEST(SkillEffects, ReflectionSendsAShareBack) {
  // The hit of 50 takes 20 shield points and 30 HP; 30 percent of 50 = 15 comes back, 5 of it on the
  // user's shield and 10 on its HP.
  FighterPtr user =
      MakeTestFighter(true, 0, {.patk = 200}, {Skill("Attack", 0.5f), Skill("AttackFire", 0.5f)});
  user->Identity.AdditionalHP = 5;
  FighterPtr receiver = MakeTestFighter(false, 0, {.pdef = 100});
  receiver->Identity.AdditionalHP = 20;
  receiver->Identity.ReceiveBless(BlessType::REFLECT, 30, 10);
  receiver->Identity.isReflect = true;
  Random random(kSeed);
  RecordingStage stage;
  EffectContext context{random, stage};
  EXPECT_EQ(ApplySkillEffect(*user, 0, *receiver, context), (SkillResult{true, false, 30, 20}));
  EXPECT_EQ(user->Identity.HP, 990);
  EXPECT_EQ(user->Identity.AdditionalHP, 0);
  EXPECT_EQ(stage.numbers, (std::vector<RecordingStage::Number>{{user.get(), 5, NumberKind::Shield},
                                                                {user.get(), 10, NumberKind::Damage}}));
  // Damage over time comes back as damage over time: 100 x 30 / 100 = 30, a bite of 30 / 1 / 3 = 10.
  ApplySkillEffect(*user, 1, *receiver, context);
  ASSERT_EQ(user->Identity.SkillInfluenceList.size(), 1u);
  EXPECT_EQ(Describe(user->Identity.SkillInfluenceList[0]), "FIRE 10 for 0");
}

TEST(SkillEffects, PropsTakeOnlyAttacks) {
  // Power 100; the four damages over time deal theirs at once, 100 x truncate(2.9) = 200.
  const struct {
    const char* type;
    bool physical;
    bool raid;
    PropType prop;
    int trait;
    SkillResult result;
  } cases[] = {
      {"Attack", true, false, PropType::CRYSTAL, 0, {true, false, 100, 0}},
      {"AttackDebuffHIT", false, false, PropType::CRYSTAL, 0, {true, false, 100, 0}},
      {"AttackFire", true, false, PropType::CRYSTAL, 0, {true, false, 200, 0}},
      {"AttackMust", true, false, PropType::CRYSTAL, 0, {false, false, 0, 0}},
      {"Heal", true, false, PropType::CRYSTAL, 0, {false, false, 0, 0}},
      // The raid boss shrugs off 30 percent of what its trait names: (100 - 30) x 100 / 100 = 70.
      {"Attack", false, true, PropType::BOSS, 1, {true, false, 70, 0}},
      {"Attack", true, true, PropType::BOSS, 1, {true, false, 100, 0}},
      {"Attack", true, true, PropType::BOSS, 2, {true, false, 70, 0}},
      {"AttackIce", true, true, PropType::BOSS, 4, {true, false, 140, 0}},
      {"AttackIce", true, true, PropType::BOSS, 3, {true, false, 200, 0}},
      {"Attack", true, true, PropType::CRYSTAL, 2, {true, false, 100, 0}},
      {"Attack", true, false, PropType::BOSS, 2, {true, false, 100, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} trait {} raid {}", c.type, c.trait, c.raid));
    SkillInfoModel row = Skill(c.type, 0.5f);
    row.Duration = 2.9f;
    FighterPtr user =
        MakeTestFighter(true, 0, {.patk = c.physical ? 200 : 0, .matk = c.physical ? 0 : 200}, {row});
    Prop prop(c.prop, 150, 150);
    Random random(kSeed);
    Random probe(kSeed);
    RecordingStage stage;
    EffectContext context{random, stage, 0, c.raid, c.trait, 30};
    EXPECT_EQ(ApplySkillEffect(*user, 0, prop, context), c.result);
    EXPECT_EQ(prop.Damage, c.result.hpAmount);
    EXPECT_EQ(prop.HP, std::max(150 - c.result.hpAmount, 0));
    EXPECT_EQ(random.Bits(), probe.Bits());
  }
}

}  // namespace
}  // namespace lumenfort
