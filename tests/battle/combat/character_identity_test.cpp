#include "battle/combat/character_identity.h"

#include <gmock/gmock.h>

#include "combat_fixture.h"
#include "rules/balance/balance_tables.h"
#include "rules/balance_sheets.h"
#include "rules/models/character_instance_model.h"
#include "rules/models/temple_model.h"

namespace lumenfort {
namespace {

using testing::MakeTestFighter;

// The steps (from 1) on which the effect bit, and the step on which it ended.
struct StatusRun {
  std::vector<int> bites;
  int endedAt = 0;
};

StatusRun RunInfluence(CharacterIdentity& identity, int steps) {
  StatusRun run;
  for (int step = 1; step <= steps; ++step) {
    std::vector<HitAmounts> bites;
    identity.RebuildStatus(bites);
    if (!bites.empty()) run.bites.push_back(step);
    if (run.endedAt == 0 && identity.SkillInfluenceList.empty()) run.endedAt = step;
  }
  return run;
}

TEST(CharacterIdentity, ShieldsTakeHitsFirst) {
  const struct {
    int shield, hp, damage;
    HitAmounts taken;
    int shieldLeft, hpLeft;
  } cases[] = {
      {50, 40, 30, {0, 30}, 20, 40},
      {50, 40, 80, {30, 50}, 0, 10},
      // Overkill is reported in full.
      {50, 40, 200, {150, 50}, 0, 0},
  };
  for (const auto& c : cases) {
    FighterPtr fighter = MakeTestFighter(false, 0, {.hp = c.hp});
    fighter->Identity.AdditionalHP = c.shield;
    EXPECT_EQ(fighter->Identity.ReceiveReflectAttack(c.damage), c.taken) << c.damage;
    EXPECT_EQ(fighter->Identity.AdditionalHP, c.shieldLeft);
    EXPECT_EQ(fighter->Identity.HP, c.hpLeft);
  }
}

TEST(CharacterIdentity, DefenceDividesAndTheFirstAccountLevelTakesTokenHits) {
  FighterPtr ally = MakeTestFighter(true, 0, {.hp = 1000, .pdef = 100, .mdef = 300});
  FighterPtr enemy = MakeTestFighter(false, 0, {.hp = 100000, .pdef = -30});
  // At account level 1 an ally's 10000-point hit becomes 5: 5 / (100/100 + 1) = 2.5, cut to 2.
  EXPECT_EQ(ally->Identity.ReceivePhysicalAttack(10000, 1), (HitAmounts{2, 0}));
  // Magical defence 300 quarters a hit: 1000 / 4 = 250.
  EXPECT_EQ(ally->Identity.ReceiveMagicalAttack(1000, 2), (HitAmounts{250, 0}));
  // Defence below 0 counts as 0, and enemies take full hits at any account level.
  EXPECT_EQ(enemy->Identity.ReceivePhysicalAttack(10000, 1), (HitAmounts{10000, 0}));
  EXPECT_EQ(enemy->Identity.PDEFClamped(), 0);
  // Damage over time is not a direct hit: its bite is 30 / (100/100 + 1) / 3 = 5.
  ally->Identity.ReceivePhysicalDOT(DOTType::FIRE, 30, 1);
  EXPECT_EQ(ally->Identity.SkillInfluenceList.back().Power, 5);
}

TEST(CharacterIdentity, TimersCountSinglePrecisionSteps) {
  // Passing 1 s takes 51 steps of 0.02 s (50 of them add up to no more than 1); a bite needs 0.333 s, 17
  // steps, so the third falls on the last step. 3 s take 151 steps.
  FighterPtr fighter = MakeTestFighter(false, 0, {.hp = 1000});
  fighter->Identity.ReceiveMagicalDOT(DOTType::POISON, 30, 1.0f);
  StatusRun run = RunInfluence(fighter->Identity, 60);
  EXPECT_EQ(run.bites, (std::vector<int>{17, 34, 51}));
  EXPECT_EQ(run.endedAt, 51);
  EXPECT_EQ(fighter->Identity.HP, 1000 - 3 * 10);

  fighter->Identity.ReceiveCC(CCType::STUN, 3.0f);
  EXPECT_EQ(RunInfluence(fighter->Identity, 200).endedAt, 151);
  fighter->Identity.ReceiveCC(CCType::STUN, 0.25f);
  EXPECT_EQ(RunInfluence(fighter->Identity, 20).endedAt, 13);
}

TEST(CharacterIdentity, BitesEatTheShieldFirst) {
  FighterPtr fighter = MakeTestFighter(false, 0, {.hp = 100});
  fighter->Identity.ReceiveMagicalDOT(DOTType::CURSE, 0, 1);
  fighter->Identity.ReceiveMagicalDOT(DOTType::FIRE, 60, 1);  // bites 20
  fighter->Identity.AdditionalHP = 25;
  std::vector<HitAmounts> bites;
  for (int step = 0; step < 17; ++step) fighter->Identity.RebuildStatus(bites);
  // A bite of 0 still shows a shield number of 0; one of 20 takes 20 of the 25 shield points.
  EXPECT_EQ(bites, (std::vector<HitAmounts>{{0, 0}, {0, 20}}));
  bites.clear();
  for (int step = 0; step < 17; ++step) fighter->Identity.RebuildStatus(bites);
  EXPECT_EQ(bites, (std::vector<HitAmounts>{{0, 0}, {15, 5}}));
  EXPECT_EQ(fighter->Identity.HP, 85);
}

TEST(CharacterIdentity, EffectsStackSideBySideAndGiveBackWhatTheyGave) {
  FighterPtr fighter = MakeTestFighter(false, 0, {.hp = 100, .patk = 40});
  CharacterIdentity& identity = fighter->Identity;
  identity.ReceiveBless(BlessType::SHIELD, 100, 0.1f);
  identity.ReceiveBless(BlessType::SHIELD, 50, 1);
  identity.RecieveBuff(BuffType::ATK, 160, 0.1f);
  EXPECT_EQ(identity.AdditionalHP, 150);
  EXPECT_EQ(identity.PATK, 200);
  identity.PATK = 70;  // changed by something else meanwhile
  identity.AdditionalHP = 120;
  const int changes = identity.SkillInfluenceChangeCount;
  RunInfluence(identity, 6);
  EXPECT_EQ(identity.AdditionalHP, 20);
  EXPECT_EQ(identity.PATK, -90);
  EXPECT_EQ(identity.PATKClamped(), 0);
  EXPECT_EQ(identity.SkillInfluenceChangeCount, changes + 1);
  // A used-up shield ends every shield bless on its next step.
  identity.AdditionalHP = 0;
  RunInfluence(identity, 1);
  EXPECT_TRUE(identity.SkillInfluenceList.empty());
}

TEST(CharacterIdentity, FearlessnessCountsFromTheNextStep) {
  FighterPtr fighter = MakeTestFighter(false, 0, {});
  CharacterIdentity& identity = fighter->Identity;
  identity.ReceiveBless(BlessType::FEARLESS, 0, 5);
  identity.ReceiveCC(CCType::STUN, 1);
  std::vector<HitAmounts> bites;
  identity.RebuildStatus(bites);
  EXPECT_TRUE(identity.isStun);
  EXPECT_TRUE(identity.isFearless);
  identity.ReceiveCC(CCType::STUN, 1);
  EXPECT_EQ(identity.SkillInfluenceList.size(), 2u);
}

TEST(CharacterIdentity, TheFallenLoseEveryEffect) {
  FighterPtr fighter = MakeTestFighter(false, 0, {.pdef = 10});
  CharacterIdentity& identity = fighter->Identity;
  identity.RecieveBuff(BuffType::PDEF, 25, 10);
  identity.ReceiveBless(BlessType::TAUNT, 1, 10);
  identity.HP = 0;
  const int changes = identity.SkillInfluenceChangeCount;
  RunInfluence(identity, 3);
  EXPECT_TRUE(identity.SkillInfluenceList.empty());
  EXPECT_FALSE(identity.isTaunt);
  EXPECT_EQ(identity.PDEF, 10);
  EXPECT_EQ(identity.SkillInfluenceChangeCount, changes + 3);
}

// Stats from the balance tables: level 1, star 1 and rank 0 have modifiers 1, 0 and 0, so the row's
// stats stand as they are.
TEST(CharacterIdentity, SetUpFromTheCharacterAndItsSidesBuffs) {
  testing::BalanceSheets sheets;
  sheets.growth.LevelUpInfo = {{{.CM = 1}}};
  sheets.growth.StarUpInfo = {{{.CM = 0, .SCM = 0}}};
  sheets.growth.UpgradeInfo = {{{.CM = 0, .GM = 0}}};
  sheets.growth.CharacterGrowthInfo = {{{.Id = "knight"}}};
  sheets.character.CharacterStatInfo = {{{.CharacterId = "character_knight",
                                          .HP = 1000,
                                          .HPRE = 7,
                                          .SPRE = 9,
                                          .PATK = 300,
                                          .PDEF = 200,
                                          .MATK = 0,
                                          .MDEF = 100,
                                          .CRI = 11,
                                          .FLEE = 12,
                                          .HIT = 13}}};
  const BalanceTables tables = sheets.Load();
  const CharacterInstanceModel knight("character_knight", {.Star = 1, .Rank = 0, .Level = 1}, {},
                                      {.Skill1Level = 1, .Skill2Level = 2, .Skill3Level = 3});
  TempleListModel temples;
  for (int type = 0; type < 5; ++type) temples.TempleList.push_back({.TempleTypeIndex = type, .Level = type});
  temples.TempleList[4].Level = 99;  // beyond the table: its last entry
  const std::vector<int> buffValues = {0, 5, 10, 15};
  CharacterIdentity identity;
  // base = 100 + 10 + 4 + 6 = 120 percent; statues 0 to 4 add 0, 5, 10, 15 and 15 to it.
  identity.Init(knight, tables, 2, true,
                {.guildBuff = 10, .adventureGroupBuff = 4, .templeData = &temples, .enemyTowerBuff = 6},
                buffValues);
  EXPECT_EQ(identity.MaxHP, 1000 * 135 / 100);
  EXPECT_EQ(identity.HP, identity.MaxHP);
  EXPECT_EQ(identity.PATK, 300 * 120 / 100);
  EXPECT_EQ(identity.MATK, 0);
  EXPECT_EQ(identity.PDEF, 200 * 130 / 100);
  EXPECT_EQ(identity.MDEF, 100 * 135 / 100);
  EXPECT_EQ((std::vector<int>{identity.HPRE, identity.SPRE, identity.CRI, identity.FLEE, identity.HIT}),
            (std::vector<int>{7, 9, 11, 12, 13}));
  EXPECT_EQ(identity.SkillLevel, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(identity.IsPATKCharacter);
  EXPECT_EQ(identity.slotIndex, 2);

  // Four statues, or no buff table, give no temple buff.
  temples.TempleList.pop_back();
  identity.Init(knight, tables, 0, false, {.templeData = &temples}, buffValues);
  EXPECT_EQ(identity.PDEF, 200);
  temples.TempleList.push_back({.Level = 3});
  identity.Init(knight, tables, 0, false, {.templeData = &temples}, {});
  EXPECT_EQ(identity.MaxHP, 1000);
}

}  // namespace
}  // namespace lumenfort
