/*
 * Gives tests a minimal set of balance sheets that loads as it is: the constructor creates the
 * required lists, a test fills in the rows it needs, and `Load` passes the set through the real
 * JSON path.
 */
#pragma once

#include <string>

#include "rules/balance/balance_tables.h"

namespace lumenfort::testing {

// The six balance texts as records, each with every list it must carry present and empty.
struct BalanceSheets {
  BalanceInfoModel growth;
  BalanceInfoModel dungeonMain;
  BalanceInfoModel dungeonSpecial;
  BalanceInfoModel character;
  BalanceInfoModel skill;
  BalanceInfoModel dungeon;

  // An unset list would be missing from the text, and the loader rejects a text without its lists.
  // An empty list is enough.
  BalanceSheets() {
    growth.CharacterGrowthInfo.emplace();
    growth.GearStatInfo.emplace();
    growth.GearIngredientInfo.emplace();
    growth.LevelUpInfo.emplace();
    growth.StarUpInfo.emplace();
    growth.UpgradeInfo.emplace();
    dungeonMain.DungeonTicketRewardInfo.emplace();
    dungeonMain.DungeonRewardPatternInfo.emplace();
    dungeonSpecial.DungeonTicketRewardInfo.emplace();
    character.CharacterVisualInfo.emplace();
    character.CharacterStatInfo.emplace();
    skill.SkillInfo.emplace();
    dungeon.DungeonMobInfo.emplace();
    dungeon.MobPattern1.emplace();
  }

  BalanceTables Load() const {
    const std::string texts[] = {growth.ToJson(),    dungeonMain.ToJson(), dungeonSpecial.ToJson(),
                                 character.ToJson(), skill.ToJson(),       dungeon.ToJson()};
    BalanceTables tables;
    // The texts are matched by position, so this order must stay that of the loader's argument.
    tables.LoadDataFromServer({texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]});
    return tables;
  }
};

}  // namespace lumenfort::testing
