/*
 * Tests how a statue's prayer chance is worked out and worded, and then the popup that asks for a
 * prayer and takes its answer. The popup hands the menu a callback together with the question; the
 * menu keeps it, and the test calls it later in place of the server. Before each answer the test
 * changes the try count in the shared temple model, because the redraw takes it from there.
 */
#include <gtest/gtest.h>

#include "core/ui/layout_test.h"
#include "core/ui/popup_layout.h"
#include "engine/scene/world.h"
#include "engine/ui/layout_loader.h"
#include "screens/modes/temple/temple_rules.h"
#include "screens/modes/temple/ui_popup_temple.h"

namespace lumenfort {
namespace {

// The chance and bonus tables are read at the level plus one, as they describe the step to the
// next level, but the buff table is read at the level itself. Level 3 thus reads chance entry 4
// and buff entry 3, so the chance tables need one entry more than the buff table.
TempleBalanceModel Balance() {
  return {.TempleMaxLevel = 3,
          .RequireGem = 100,
          .ProbabilityTable = {0, 9000, 4000, 1500, 1000},
          .ProbabilityBonusTable = {0, 0, 50, 100, 100},
          .BuffValueTable = {0, 2, 4, 6}};
}

TEST(TempleRulesTest, ChanceGrowsByOneBonusStepForEachFailedPrayerAtTheLevel) {
  const TempleBalanceModel balance = Balance();
  EXPECT_EQ(PrayChanceOf(balance, 0, 0).probability, 9000) << "level 0 reads the table's entry 1";
  // Level 2 reads entry 3: 1500, plus two failed prayers at 100 each, makes 1700.
  const PrayChance afterTwo = PrayChanceOf(balance, 2, 2);
  EXPECT_EQ(afterTwo.originalProbability, 1500);
  EXPECT_EQ(afterTwo.probability, 1700);
  EXPECT_EQ(PrayChanceOf(balance, 3, 0).originalProbability, 1000) << "the top level still has an entry";
  EXPECT_EQ(PrayChanceOf(balance, 9, 4).probability, 0) << "past the table";
  EXPECT_EQ(TempleBuffValue(balance, 3), 6);
}

TEST(TempleRulesTest, ChanceLineNamesTheBonusOnlyWhenThereIsOne) {
  struct Case {
    int original, probability;
    std::string key, base, bonus;
  };
  // Chances are in hundredths of a percent, so 1250 reads "12.5" without trailing zeros. The bonus
  // is the difference between the two numbers: 3 less 1 reads "0.02".
  const Case cases[] = {{1500, 1700, "message_temple_upgrade_chance", "15", "2"},
                        {1250, 1250, "message_temple_upgrade_chance_no_bonus", "12.5", ""},
                        {1, 3, "message_temple_upgrade_chance", "0.01", "0.02"},
                        {10000, 10000, "message_temple_upgrade_chance_no_bonus", "100", ""}};
  for (const Case& c : cases) {
    const PrayChanceLine line = PrayChanceLineOf(c.original, c.probability);
    EXPECT_EQ(line.key, c.key) << c.original;
    EXPECT_EQ(line.base, c.base) << c.original;
    EXPECT_EQ(line.bonus, c.bonus) << c.original;
  }
}

TEST(TempleRulesTest, EachStatueTypeHasItsStatAndEvent) {
  EXPECT_EQ(TempleStatKey(0), "stat_patk");
  EXPECT_EQ(TempleStatKey(4), "stat_hp");
  EXPECT_EQ(TempleStatKey(5), "");
  EXPECT_EQ(TemplePrayEvent(1), "Click,soceryStatue");
  EXPECT_EQ(TemplePrayEvent(3), "Click,blessingStatue");
}

class PrayingMenu final : public QuietTempleMenu {
 public:
  void LogEvent(std::string_view event) override { events.emplace_back(event); }
  void ShowPrayConfirmPopup(int original, int probability, const std::string& id,
                            PrayResult result) override {
    asked.push_back({original, probability});
    askedId = id;
    // Keeping the callback leaves the prayer open, so a test can look at the screen and change the
    // model before it answers.
    pending = std::move(result);
  }
  void AddWhitecard() override { ++whitecards; }
  std::vector<std::string> events;
  std::vector<std::pair<int, int>> asked;
  std::string askedId;
  PrayResult pending;
  int whitecards = 0;
};

class TempleTest : public LayoutTest {
 protected:
  TempleTest() {
    temple_.TempleList = {{.TempleId = "temple_patk", .TempleTypeIndex = 0, .Level = 0},
                          {.TempleId = "temple_pdef", .TempleTypeIndex = 2, .Level = 2, .TryCount = 2},
                          {.TempleId = "temple_hp", .TempleTypeIndex = 4, .Level = 3}};
  }
  UIPopupTemple& Open() {
    engine::Node& holder = world_.CreateNode("Temple");
    UIPopupTemple& popup = BuildScreen<UIPopupTemple>(loader_, "modes/temple.xml", holder);
    popup.links = {.menu = &menu_,
                   .cache = [this] { return TempleCache{.temple = &temple_, .balance = &balance_}; }};
    popup.Open();
    return popup;
  }
  void Step(float seconds) {
    // Runs whole frames of 0.05 seconds, so a step of 0.05 is a single frame.
    for (float t = 0; t < seconds; t += 0.05f) world_.RunFrame(0.05f);
  }

  TempleListModel temple_;
  TempleBalanceModel balance_ = Balance();
  PrayingMenu menu_;
};

TEST_F(TempleTest, PrayerAsksWithTheStatuesChanceAndItsAnswerRedrawsTheStatue) {
  UIPopupTemple& popup = Open();
  ASSERT_EQ(popup.Rows().size(), 3u);
  EXPECT_EQ(popup.Rows()[0]->LevelText(), "-");
  EXPECT_FALSE(popup.Rows()[2]->CanPray()) << "the top level shows the max mark";

  // The middle statue is at level 2 of 3 with two failed tries, the only one here with both a
  // bonus and a level left to gain.
  ListItemTemple& iron = *popup.Rows()[1];
  iron.OnPrayButtonClicked();
  EXPECT_EQ(menu_.events, std::vector<std::string>{"Click,shieldsStatue"});
  ASSERT_EQ(menu_.asked.size(), 1u);
  EXPECT_EQ(menu_.asked[0], std::pair(1500, 1700));

  // A failure counted on the server: one more try at the same level.
  temple_.TempleList[1].TryCount = 3;
  // The answer gives the level first and then two flags. Three tries at 100 each now raise 1500 to
  // 1800.
  menu_.pending(2, false, false);
  EXPECT_EQ(iron.probability, 1800);
  EXPECT_EQ(menu_.whitecards, 0);

  // A rise starts the count again and glows.
  temple_.TempleList[1].TryCount = 0;
  iron.OnPrayButtonClicked();
  // The model still says level 2, so the new level comes from the answer: entry 4 with no tries is
  // 1000, and at level 3 the statue can no longer pray.
  menu_.pending(3, true, true);
  EXPECT_EQ(iron.probability, 1000);
  EXPECT_FALSE(iron.CanPray());
  EXPECT_EQ(menu_.whitecards, 1);
  Step(0.2f);
  EXPECT_GT(iron.GlowFade(), 0.5f);
  // Called while the glow is past its half, so a value under 0.5 one frame later can only come
  // from a fresh start.
  iron.ShowUpgradeEffect();
  Step(0.05f);
  EXPECT_LT(iron.GlowFade(), 0.5f) << "a second rise restarts the glow from its beginning";
  Step(1);
  EXPECT_EQ(iron.GlowFade(), 0);
}

}  // namespace
}  // namespace lumenfort
