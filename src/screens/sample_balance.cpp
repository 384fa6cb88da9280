/*
 * Loads the balance tables from the title data on first use and hands out the same object from
 * then on.
 */
#include "screens/sample_balance.h"

#include "base/files.h"
#include "base/installation.h"
#include "base/json.h"
#include "base/log.h"
#include "rules/balance/balance_tables.h"

namespace lumenfort {

const BalanceTables& SampleBalance() {
  // A function-local static is initialised once, even when several threads call at the same time.
  static const BalanceTables tables = [] {
    BalanceTables loaded;
    const auto text = ReadFile(AssetFolder() / "title" / "title_data.json");
    // A file that cannot be read gives empty tables without a log entry, and that result is kept
    // until the program ends.
    if (!text) return loaded;
    try {
      const Json data = ParseJson(*text);
      // A missing key yields an empty string for its table instead of stopping the load.
      const auto part = [&](const char* key) { return data.value(key, std::string()); };
      loaded.LoadDataFromServer({.balanceGrowth = part("balance_growth_json"),
                                 .balanceDungeonMain = part("balance_dungeon_normal_json"),
                                 .balanceDungeonSpecial = part("balance_dungeon_special_json"),
                                 .balanceCharacter = part("balance_character_json"),
                                 .balanceSkill = part("balance_skill_json"),
                                 .balanceDungeon = part("balance_dungeon_monster_json")});
    } catch (const std::exception& error) {
      Log::Error("sample balance tables: {}", error.what());
    }
    return loaded;
  }();
  return tables;
}

}  // namespace lumenfort
