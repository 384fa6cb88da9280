#include "screens/characters/list/ui_popup_character_list.h"

#include <gtest/gtest.h>

#include "core/ui/shell_fixture.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_loader.h"
#include "rules/balance_sheets.h"
#include "screens/characters/cells/list_item_character.h"
#include "screens/characters/list/roster.h"

namespace lumenfort {
namespace {

// Five heroes in catalogue order: a and b at the front, c in the centre, d and e at the rear, with e the
// strongest. Levels cost 100 experience up to level 5, the last row of the level table.
class CharacterListTest : public ShellTest {
 protected:
  CharacterListTest() {
    testing::BalanceSheets sheets;
    for (int level = 1; level <= 5; ++level)
      sheets.growth.LevelUpInfo->push_back({.C = 100, .S = 10, .CM = static_cast<float>(level)});
    for (int star = 1; star <= 5; ++star) sheets.growth.StarUpInfo->push_back({.MP = 10, .GP = 100});
    sheets.growth.UpgradeInfo->push_back({.GM = 1});
    const std::pair<const char*, const char*> heroes[] = {
        {"a", "FRONT"}, {"b", "FRONT"}, {"c", "CENTER"}, {"d", "REAR"}, {"e", "REAR"}};
    for (const auto& [id, position] : heroes) {
      sheets.character.CharacterStatInfo->push_back(
          {.CharacterId = Id(id), .Position = position, .PATK = std::string_view(id) == "e" ? 5000 : 100});
      sheets.growth.CharacterGrowthInfo->push_back({.Id = id});
      catalogue.push_back(Hero(id, 1, 1));
    }
    tables = sheets.Load();
    user.Level = 5;
    setting.MaxRank = 3;
    setting.MaxLevel = 5;
  }
  static std::string Id(std::string_view id) { return "character_" + std::string(id); }
  static CharacterPtr Hero(std::string_view id, int level, int star) {
    auto hero = std::make_shared<CharacterInstanceModel>();
    hero->CharacterId = Id(id);
    hero->GrowthInfo = {.Star = star, .Level = level};
    hero->SkillGrowthInfo = {level, level, level};
    return hero;
  }
  // The roster as ids, a locked hero marked with a "*" and a dot with a "!".
  std::string Listed(int position, int arrange, const std::vector<std::string>& hidden = {}) {
    const GrowthContext context{tables, setting.MaxRank, setting.MaxLevel, user.Level, stock};
    std::string listed;
    for (const RosterEntry& entry : Roster(catalogue, owned, hidden, position, arrange, tables, context))
      listed += entry.character->CharacterId.substr(10) + (entry.isLocked ? "*" : "") +
                (entry.isReddotOn ? "!" : "") + " ";
    return listed;
  }
  GrowthCache Cache() {
    catalog.CharacterList = catalogue;
    inventory.PurchasedCharacterList = owned;
    return {
        .inventory = &inventory, .user = &user, .catalog = &catalog, .setting = &setting, .tables = &tables};
  }

  BalanceTables tables;
  UserModel user;
  SettingModel setting;
  GrowthStock stock;
  Characters catalogue;
  Characters owned;
  InventoryModel inventory;
  CatalogModel catalog;
};

TEST_F(CharacterListTest, OwnedHeroesComeFirstThenLockedOnesEachSortedAndFiltered) {
  owned = {Hero("b", 3, 2), Hero("d", 2, 4), Hero("e", 2, 1)};
  catalogue[2]->GrowthInfo.Star = 5;  // a locked five-star hero
  const struct {
    int position;
    int arrange;
    std::vector<std::string> hidden;
    std::string listed;
  } cases[] = {
      {kAllPositions, 0, {}, "b d e a* c* "},
      {kAllPositions, 1, {}, "e b d a* c* "},  // a and c, equally strong, keep catalogue order
      {kAllPositions, 3, {}, "d b e c* a* "},  // the locked five-star hero still after every owned one
      {2, 0, {}, "d e "},                      // the rear row: owned before locked
      {0, 2, {}, "b a* "},
      {kAllPositions, 0, {"character_d", "character_a"}, "b e c* "},  // hidden, owned or not
      {kAllPositions, 7, {}, "b d e a* c* "},                         // an unknown sort keeps catalogue order
  };
  for (const auto& c : cases)
    EXPECT_EQ(Listed(c.position, c.arrange, c.hidden), c.listed) << c.position << " " << c.arrange;
}

TEST_F(CharacterListTest, AHeroAtTheLastLevelOfTheTableIsFullAndTheRestStillShow) {
  stock.smallPotions = 3;
  // At level 5 the table has no next row; b below it can still drink.
  owned = {Hero("a", 5, 1), Hero("b", 3, 1)};
  EXPECT_EQ(Listed(kAllPositions, 0), "a b! c* d* e* ");
  stock.gold = 1000;
  owned[0]->SkillGrowthInfo = {1, 1, 1};
  EXPECT_EQ(Listed(kAllPositions, 0), "a! b! c* d* e* ") << "its skills can still be raised";
}

TEST_F(CharacterListTest, HideDuringTheOpeningStillClosesTheRosterAndItsDimming) {
  auto& list = Build<UIPopupCharacterList>("characters/character_list.xml", "Character List Popup");
  int closed = 0;
  list.links = {.cache = [this] { return Cache(); }, .onClosed = [&] { ++closed; }};
  owned = {Hero("c", 2, 1)};
  list.Open();
  ASSERT_TRUE(list.IsOpening());
  ASSERT_EQ(list.Cells().size(), 5U);
  EXPECT_FALSE(list.Cells()[0]->IsLocked());
  list.Hide();
  Seconds(0.5f);
  EXPECT_FALSE(list.IsOpen());
  EXPECT_FALSE(list.GetNode().IsActiveSelf());
  EXPECT_TRUE(!list.Background() || !list.Background()->IsActiveSelf()) << "no dimming is left behind";
  EXPECT_EQ(closed, 0) << "hiding does not bring back the home screen";

  // Unlocking moves the hero to the owned part on the next redraw; the filter and sort stay.
  list.Open();
  Seconds(0.5f);
  list.OnRareButtonClicked();
  ASSERT_EQ(list.Cells().size(), 2U);
  EXPECT_TRUE(list.Cells()[0]->IsLocked());
  owned.push_back(Hero("e", 1, 1));
  list.Refresh();
  EXPECT_FALSE(list.Cells()[0]->IsLocked());
  list.OnArrangeDropDown(1);
  EXPECT_EQ(preferences.GetInt(UIPopupCharacterList::kArrangeKey, -1), 1);
  EXPECT_TRUE(list.Close());
  Seconds(0.5f);
  EXPECT_EQ(closed, 1);
}

TEST_F(CharacterListTest, TheChosenFilterStandsPressedNotGreyedOut) {
  auto& list = Build<UIPopupCharacterList>("characters/character_list.xml", "Character List Popup");
  list.links = {.cache = [this] { return Cache(); }};
  list.Open();
  list.OnRareButtonClicked();
  Frames(1);
  const engine::ui::Layout layout("list", list.GetNode());
  const auto look = [&](std::string_view name) {
    return layout.Find(name).GetComponent<engine::ui::Image>()->picture;
  };
  const auto& rear = layout.Get<engine::ui::Button>("Rear Button");
  EXPECT_FALSE(rear.interactable) << "the chosen filter takes no tap";
  EXPECT_EQ(look("Rear Button"), rear.pressedPicture);
  EXPECT_EQ(look("All Button"), rear.normalPicture);
}

}  // namespace
}  // namespace lumenfort
