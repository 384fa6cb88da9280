/*
 * Runs a whole battle without a screen or player input and checks that it repeats exactly.
 * Hand-written balance sheets and a battle record go into a helper that builds the field, steps it
 * until one wave end is reported, and sums up the outcome as a comparable value. The test then
 * compares two fights from one record, and a third from a record with another floor.
 */
#include <gmock/gmock.h>

#include "battle/combat/battlefield.h"
#include "battle/combat/fighter_setup.h"
#include "combat_fixture.h"
#include "rules/balance/balance_tables.h"
#include "rules/balance_sheets.h"
#include "rules/battle/battle_model.h"

namespace lumenfort {
namespace {

// A knight who strikes in melee, stuns and taunts, and a mage who burns and heals the whole team. Level 1,
// star 1 and rank 0 leave the rows' stats as they stand.
BalanceTables FightTables() {
  testing::BalanceSheets sheets;
  // Two level rows, since the test's allies are level 2 and its enemies level 1.
  sheets.growth.LevelUpInfo = {{{.CM = 1}, {.CM = 1.2f}}};
  sheets.growth.StarUpInfo = {{{.CM = 0, .SCM = 0}}};
  sheets.growth.UpgradeInfo = {{{.CM = 0, .GM = 0}}};
  sheets.growth.CharacterGrowthInfo = {{{.Id = "knight"}, {.Id = "mage"}}};
  sheets.character.CharacterStatInfo = {{
      {.CharacterId = "character_knight",
       .HP = 900,
       .SPRE = 40,
       .PATK = 60,
       .PDEF = 60,
       .MDEF = 20,
       .CRI = 150,
       .FLEE = 30,
       .HIT = 20,
       .Skill1 = "slash",
       .Skill2 = "bash",
       .Skill3 = "guard"},
      {.CharacterId = "character_mage",
       .HP = 600,
       .SPRE = 80,
       .PDEF = 10,
       .MATK = 80,
       .MDEF = 60,
       .CRI = 100,
       .FLEE = 10,
       .HIT = 40,
       .Skill1 = "bolt",
       .Skill2 = "burn",
       .Skill3 = "mend"},
  }};
  // The designated initializers must keep the order in which SkillInfoModel declares its fields.
  auto skill = [](std::string id, std::string type, int sp, float cooldown, int range, bool melee) {
    SkillInfoModel row{.SkillId = std::move(id),
                       .SP = sp,
                       .Cooldown = cooldown,
                       .Range = range,
                       .ATKFactor = 1,
                       .LevelFactor = 2,
                       .AdditionalFactor = 0.2f,
                       .Type = std::move(type),
                       .Duration = 2,
                       .IsResetSP = true,
                       .IsMelee = melee,
                       .EffectTemplate = "effect",
                       .FireDelay = 0.2f};
    return row;
  };
  // These ids must match the Skill1 to Skill3 names in the stat rows above.
  sheets.skill.SkillInfo = {{
      skill("slash", "Attack", 0, 1, 1, true),
      skill("bash", "AttackStun", 1, 4, 1, true),
      skill("guard", "Taunt", 2, 8, 0, false),
      skill("bolt", "Attack", 0, 1.2f, 1, false),
      skill("burn", "AttackFire", 1, 5, 4, false),
      skill("mend", "Heal", 2, 6, 4, false),
  }};
  return sheets.Load();
}

// Knights stand in slots 0 and 2, mages in 1 and 3, because the position in the list becomes the
// slot.
Characters Team(int level) {
  Characters team;
  for (const char* id : {"character_knight", "character_mage", "character_knight", "character_mage"}) {
    team.push_back(std::make_shared<CharacterInstanceModel>(id, GrowthInfoModel{.Star = 1, .Level = level},
                                                            SlotInfoModel{}, SkillGrowthInfoModel{1, 2, 3}));
  }
  return team;
}

// The defaulted comparison covers every field, so two equal endings agree in length, final HP and
// each number shown, in order.
struct Ending {
  WaveEnd end = WaveEnd::None;
  int steps = 0;
  std::vector<int> hp;
  std::vector<testing::RecordingStage::Number> numbers;
  std::size_t skillsUsed = 0;
  bool operator==(const Ending&) const = default;
};

// Stage, field and fighters are built anew on each call, so no state carries over from one fight
// to the next. Both lists in the record need at least one team, as the first is read unchecked.
Ending Fight(const BattleModel& record, const BalanceTables& tables) {
  testing::RecordingStage stage;
  Battlefield field(BattleMode::Of(record), record.FloorIndex + record.DungeonIndex, 5, stage);
  const std::vector<int> noTemples;
  for (bool ally : {true, false}) {
    const Characters& team = ally ? record.CharacterList[0] : record.EnemyList[0];
    for (int slot = 0; slot < static_cast<int>(team.size()); ++slot) {
      field.Side(ally).push_back(
          MakeFighter(*team[slot], tables, slot, ally, BuffsFor(record, ally), noTemples));
    }
  }
  field.isAutoOn = true;
  field.BeginFight();
  Ending ending;
  // The cap stops a fight that never settles; its end then stays None, which the test rejects.
  while (ending.end == WaveEnd::None && ending.steps < 100000) {
    ending.end = field.Step();
    ++ending.steps;
  }
  for (bool ally : {true, false}) {
    for (const FighterPtr& fighter : field.Side(ally)) ending.hp.push_back(fighter->Identity.HP);
  }
  // Where a number stood changes from run to run; what it said does not.
  for (auto& number : stage.numbers) number.at = nullptr;
  // Copied only after the pointers are cleared, or equal fights would compare as different.
  ending.numbers = stage.numbers;
  ending.skillsUsed = stage.used.size();
  return ending;
}

TEST(Fight, TheSameRecordFightsTheSameBattle) {
  const BalanceTables tables = FightTables();
  BattleModel record;
  record.DungeonIndex = 2;
  record.FloorIndex = 3;
  record.CharacterList = {Team(2)};
  record.EnemyList = {Team(1)};
  record.AllyAdventureGroupBuffPower = 10;
  const Ending first = Fight(record, tables);
  EXPECT_NE(first.end, WaveEnd::None);
  EXPECT_GT(first.skillsUsed, 4u);
  // Of the eight final HP values at least four must be 0, as many as one full team.
  EXPECT_GT(std::ranges::count(first.hp, 0), 3);
  EXPECT_EQ(Fight(record, tables), first);

  // Another floor seeds the generators differently.
  record.FloorIndex = 4;
  // The sum of floor and dungeon handed to the field goes from 3 + 2 = 5 to 4 + 2 = 6.
  EXPECT_NE(Fight(record, tables).numbers, first.numbers);
}

}  // namespace
}  // namespace lumenfort
