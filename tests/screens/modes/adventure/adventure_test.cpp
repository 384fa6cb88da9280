/*
 * Checks the rules of hero mastery as plain functions, then the list row that shows one hero's
 * mastery. The rules turn level, rank and ownership into progress towards a goal, and a catalogue
 * of heroes into sorted rows. The row test loads the real layout into a small world of its own and
 * compares the portrait's brightness from one update to the next.
 */
#include <gtest/gtest.h>

#include "base/clock.h"
#include "base/installation.h"
#include "base/random.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/theme.h"
#include "screens/modes/adventure/adventure_rules.h"
#include "screens/modes/adventure/ui_popup_adventure_group.h"

namespace lumenfort {
namespace {

// Level and rank stay 0 for catalogue entries, where only the id matters.
std::shared_ptr<CharacterInstanceModel> Hero(std::string id, int level = 0, int rank = 0) {
  auto hero = std::make_shared<CharacterInstanceModel>();
  hero->CharacterId = std::move(id);
  hero->GrowthInfo.Level = level;
  hero->GrowthInfo.Rank = rank;
  return hero;
}

TEST(AdventureRulesTest, MasteryCountsOwningEachLevelAndRanksUpToNine) {
  // With a top level of 60 the goal is 100 + 60 x 10 + 9 x 50 = 1150.
  const AdventureGroupBalanceModel balance{
      .UnlockExpReward = 100, .RankUpExpReward = 50, .LevelUpExpReward = 10};
  struct Case {
    int level, rank;
    bool owned;
    int progress;
    bool reached;
  };
  // A hero not owned has no progress at all. Rank 12 earns no more than rank 9, so it cannot make
  // up for a missing level: level 59 stops at 1140, ten short of the goal.
  const Case cases[] = {{0, 0, false, 0, false},
                        {60, 9, true, 600 + 450 + 100, true},
                        {60, 12, true, 600 + 450 + 100, true},
                        {59, 12, true, 590 + 450 + 100, false},
                        {10, 2, true, 100 + 100 + 100, false}};
  for (const Case& c : cases) {
    const MasteryProgress mastery = MasteryProgressOf(balance, 60, c.level, c.rank, c.owned);
    EXPECT_EQ(mastery.goal, 100 + 600 + 450);
    EXPECT_EQ(mastery.progress, c.progress) << c.level << " " << c.rank;
    EXPECT_EQ(mastery.IsReached(), c.reached) << c.level << " " << c.rank;
  }
}

TEST(AdventureRulesTest, RowsLeaveOutHiddenHeroesAndComeInIdOrder) {
  const Characters catalogue{Hero("character_003"), Hero("character_001"), Hero("character_009"),
                             Hero("character_002")};
  // The arguments are the catalogue, the hidden ids, the held heroes and the mastered ids. Mastery
  // and ownership come from separate lists, so character_001 can be mastered without being owned.
  const std::vector<MasteryRow> rows =
      MasteryRows(catalogue, {"character_009"}, {Hero("character_002", 30, 4)}, {"character_001"});
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].characterId, "character_001");
  EXPECT_TRUE(rows[0].isMastered);
  EXPECT_FALSE(rows[0].isOwned);
  EXPECT_EQ(rows[1].level, 30);
  EXPECT_EQ(rows[1].rank, 4);
  EXPECT_EQ(rows[2].level, 0) << "a hero not owned counts nothing";
}

TEST(AdventureRulesTest, ALevelPastThePicturesKeepsTheLast) {
  // Five pictures have indexes 0 to 4, so level 12 is held at 4.
  EXPECT_EQ(RankPictureIndex(0, 5), 0);
  EXPECT_EQ(RankPictureIndex(4, 5), 4);
  EXPECT_EQ(RankPictureIndex(12, 5), 4);
}

// How bright a mastery row draws its portrait: its tint, blended by a wash towards the wash's colour.
TEST(AdventureRowTest, AHeroNotOwnedYetHasADimmerPortraitThanAnOwnedOne) {
  // Each object here is handed to a later one, so the order of declaration matters: what is used
  // is built first and destroyed last.
  ManualClock clock;
  Random random{1};
  engine::World world{clock, random};
  const engine::ui::Theme theme = engine::ui::Theme::Load(AssetFolder() / "layouts/theme.xml");
  // The text lookup gives back the key itself, so no language table is needed.
  engine::ui::LayoutLoader loader{world, theme, AssetFolder() / "layouts",
                                  [](std::string_view key) { return std::string(key); }};
  engine::Node& holder = world.CreateNode("Row");
  loader.Load("modes/adventure_master_row.xml", holder);
  engine::Node& root = *holder.Children().front();
  const engine::ui::Layout layout("modes/adventure_master_row.xml", root);
  auto& row = root.AddComponent<ListItemCharacterMaster>();
  row.Bind(layout);
  const engine::ui::Image& portrait = layout.Get<engine::ui::Image>("Portrait/Thumbnail");
  // Brightness runs from 0 to 1, as 765 is three channels of 255. A white tint under a black wash
  // of 0.4 gives 1 + (0 - 1) x 0.4 = 0.6.
  const auto gain = [&] {
    const auto level = [](engine::Color c) { return (c.r + c.g + c.b) / 765.f; };
    return level(portrait.tint) + (level(portrait.washColour) - level(portrait.tint)) * portrait.wash;
  };

  row.UpdateEntity("character_003", 20, 2, true, false);
  const float owned = gain();
  row.UpdateEntity("character_003", 0, 0, false, false);
  EXPECT_LT(gain(), owned);
  // The same row object is updated again, so a dimming that was not undone would show here. Equal
  // inputs must give exactly the same brightness.
  row.UpdateEntity("character_003", 20, 2, true, false);
  EXPECT_EQ(gain(), owned) << "owned again, the portrait comes back whole";
}

}  // namespace
}  // namespace lumenfort
