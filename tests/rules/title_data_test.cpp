// The built title data against the readers that game and backend use: every table the content writes must
// load, and every hero must have what the stat formulas look up.
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/installation.h"
#include "base/json.h"
#include "rules/balance/balance_tables.h"
#include "rules/models/character_instance_model.h"
#include "rules/models/setting_model.h"

namespace lumenfort {
namespace {

class TitleData : public testing::Test {
 protected:
  // The file is read in SetUp and not in a constructor because a fatal assertion needs a function
  // returning void; when it fails here, the test body does not run.
  void SetUp() override {
    const auto text = ReadFile(AssetFolder() / "title" / "title_data.json");
    ASSERT_TRUE(text) << "the title data is not built";
    const Json data = ParseJson(*text);
    // Each table is stored as a string that itself holds JSON, so it is kept as text here and
    // parsed later by its own reader.
    for (const auto& [key, value] : data.items()) texts_[key] = value.get<std::string>();
  }

  const std::string& Text(const std::string& key) {
    const auto found = texts_.find(key);
    // Throwing makes a missing table fail the test under its key instead of passing empty text to
    // a reader.
    if (found == texts_.end()) throw std::runtime_error("no title data " + key);
    return found->second;
  }

  std::map<std::string, std::string> texts_;
};

TEST_F(TitleData, LoadsIntoTheBalanceTablesAndGivesEveryHeroItsStats) {
  BalanceTables tables;
  tables.LoadDataFromServer({.balanceGrowth = Text("balance_growth_json"),
                             .balanceDungeonMain = Text("balance_dungeon_normal_json"),
                             .balanceDungeonSpecial = Text("balance_dungeon_special_json"),
                             .balanceCharacter = Text("balance_character_json"),
                             .balanceSkill = Text("balance_skill_json"),
                             .balanceDungeon = Text("balance_dungeon_monster_json")});
  ASSERT_TRUE(tables.IsLoaded());

  // The growth text is parsed a second time to get a list of ids to walk through.
  const auto balance = FromJsonText<BalanceInfoModel>(Text("balance_growth_json"));
  ASSERT_TRUE(balance.CharacterGrowthInfo);
  int heroes = 0;
  for (const auto& growth : *balance.CharacterGrowthInfo) {
    const std::string id = growth.CharacterId();
    // Growth rows without a visual are passed over, so the count at the end is needed: without it
    // the test would pass even if no hero were checked.
    if (!tables.GetCharacterVisual(id)) continue;
    CharacterInstanceModel hero(id, {.Star = growth.StartStar(), .Level = 1}, {}, {1, 1, 1});
    EXPECT_GT(hero.CurrentHP(tables), 0) << id;
    EXPECT_GT(hero.CurrentPower(tables), 0) << id;
    ++heroes;
  }
  EXPECT_GE(heroes, 24);
}

TEST_F(TitleData, SettingsRead) {
  SettingModel settings;
  settings.FromJson(Text("setting_json"));
  EXPECT_GE(settings.MaxRank, 10);
}

}  // namespace
}  // namespace lumenfort
