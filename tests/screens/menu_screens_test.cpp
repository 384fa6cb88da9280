#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/ui/screen_stage.h"
#include "screens/characters/character_screens.h"
#include "screens/characters/deploy/deploy_screens.h"
#include "screens/guild/guild_screens.h"
#include "screens/home/home_screens.h"
#include "screens/home/summon/summon_screens.h"
#include "screens/modes/adventure/adventure_screens.h"
#include "screens/modes/arena/arena_screens.h"
#include "screens/modes/champion/champion_screens.h"
#include "screens/modes/dungeon/dungeon_screens.h"
#include "screens/modes/hall_of_fame/hall_of_fame_screens.h"
#include "screens/modes/mine/mine_screens.h"
#include "screens/modes/temple/temple_screens.h"
#include "screens/options/options_screens.h"
#include "screens/rewards/reward_screens.h"
#include "screens/shop/shop_screens.h"

namespace lumenfort {
namespace {

// Every screen of the menu opened with its sample data in every language and shape, checked as the shell's
// screens are: no missing text or picture, no missing glyph, no spilling text, no button off the screen.
// With LUMENFORT_GALLERY_DIR set, each picture is also written there.
class MenuScreensTest : public ::testing::TestWithParam<std::string> {};

ScreenRegistry MenuScreens() {
  ScreenRegistry registry;
  AddHomeScreens(registry);
  AddSummonScreens(registry);
  AddCharacterScreens(registry);
  AddDeployScreens(registry);
  AddDungeonScreens(registry);
  AddRewardScreens(registry);
  AddTempleScreens(registry);
  AddAdventureScreens(registry);
  AddOptionsScreens(registry);
  AddGuildScreens(registry);
  AddShopScreens(registry);
  AddArenaScreens(registry);
  AddHallOfFameScreens(registry);
  AddChampionScreens(registry);
  AddMineScreens(registry);
  return registry;
}

TEST_P(MenuScreensTest, EveryScreenShowsWhole) {
  const ScreenRegistry registry = MenuScreens();
  for (const ScreenShape& shape : kScreenShapes) {
    const ScreenCase screenCase{GetParam(), shape};
    const auto picture = [&](const ScreenEntry& screen, ScreenStageRig& rig) {
      const char* folder = std::getenv("LUMENFORT_GALLERY_DIR");
      if (!folder) return;
      std::filesystem::create_directories(folder);
      engine::SavePng(rig.Shot(), std::filesystem::path(folder) / (PictureName(screen.name) + "_" +
                                                                   GetParam() + "_" + shape.name + ".png"));
    };
    EXPECT_EQ(FaultsOfEveryScreen(registry, screenCase, picture), std::vector<std::string>{}) << shape.name;
  }
}

// Lines that a player reads on the way to a fight read at their font's own size, in every language.
TEST_P(MenuScreensTest, TheArenasHourlyTokensReadAtFullSize) {
  const ScreenRegistry registry = MenuScreens();
  const ScreenEntry* entry = registry.Find("Arena");
  ASSERT_NE(entry, nullptr);
  ScreenDrawing drawing(kScreenShapes[0].pixels);
  ScreenStageRig rig(GetParam(), kScreenShapes[0].pixels, drawing.renderer, drawing.textures, drawing.text);
  rig.Open(*entry);
  const engine::Node* node = rig.World().FindNode("Reward Per Hour");
  ASSERT_NE(node, nullptr);
  const auto* label = node->GetComponent<engine::ui::Label>();
  const auto* rect = node->GetComponent<engine::ui::UiRect>();
  ASSERT_FALSE(label->text.empty());
  const engine::TextStyle style = label->StyleFor(1, 1);
  EXPECT_EQ(drawing.text.Layout(label->text, style, rect->Size().x, rect->Size().y).size, style.size)
      << label->text;
}

// The shown labels under a node, at any depth.
void ShownLabels(const engine::Node& node, std::vector<const engine::Node*>& labels) {
  for (const engine::Node* child : node.Children()) {
    if (!child->IsActiveSelf()) continue;
    const auto* label = child->GetComponent<engine::ui::Label>();
    if (label && !label->text.empty() && child->GetComponent<engine::ui::UiRect>()) labels.push_back(child);
    ShownLabels(*child, labels);
  }
}

// The words of a column of like buttons read at one size, the font's own: none shrinks to fit its box
// while its siblings do not, nor the name on the lock over a tab not yet open.
TEST_P(MenuScreensTest, WordsOfTheSideButtonsAndTheDungeonTabsKeepTheirFontSize) {
  const struct {
    const char* screen;
    const char* column;
  } columns[] = {
      {"Home", "Left Bar"}, {"Dungeon World Map", "Mode Tabs"}, {"Dungeon World Map Locked", "Mode Tabs"}};
  const ScreenRegistry registry = MenuScreens();
  ScreenDrawing drawing(kScreenShapes[0].pixels);
  for (const auto& [screen, column] : columns) {
    const ScreenEntry* entry = registry.Find(screen);
    ASSERT_NE(entry, nullptr) << screen;
    ScreenStageRig rig(GetParam(), kScreenShapes[0].pixels, drawing.renderer, drawing.textures, drawing.text);
    rig.Open(*entry);
    const engine::Node* buttons = rig.World().FindNode(column);
    ASSERT_NE(buttons, nullptr) << column;
    int words = 0;
    std::vector<const engine::Node*> labels;
    ShownLabels(*buttons, labels);
    for (const engine::Node* node : labels) {
      const auto* label = node->GetComponent<engine::ui::Label>();
      const auto* rect = node->GetComponent<engine::ui::UiRect>();
      const engine::TextStyle style = label->StyleFor(1, 1);
      EXPECT_EQ(drawing.text.Layout(label->text, style, rect->Size().x, rect->Size().y).size, style.size)
          << screen << ": " << label->text;
      ++words;
    }
    EXPECT_GE(words, 4) << column;
  }
}

// The marks that a hero's growth tabs wear when something waits behind them stay in view beside the close
// button in the popup's corner, on every shape of screen.
TEST(MenuScreenMarks, TheCloseButtonLeavesTheMarksOfTheHerosTabsInView) {
  const ScreenRegistry registry = MenuScreens();
  const ScreenEntry* entry = registry.Find("Character Info");
  ASSERT_NE(entry, nullptr);
  for (const ScreenShape& shape : kScreenShapes) {
    SCOPED_TRACE(shape.name);
    ScreenDrawing drawing(shape.pixels);
    ScreenStageRig rig("en", shape.pixels, drawing.renderer, drawing.textures, drawing.text);
    rig.Open(*entry);
    engine::Node* tabs = rig.World().FindNode("Tab Buttons");
    ASSERT_NE(tabs, nullptr);
    std::vector<engine::Node*> marks;
    for (engine::Node* tab : tabs->Children())
      if (engine::Node* mark = tab->Find("Red Dot")) marks.push_back(mark);
    ASSERT_EQ(marks.size(), 4u);
    for (engine::Node* mark : marks) mark->SetActive(true);
    rig.LayOut();
    const engine::ui::Box close =
        rig.World().FindNode("Close Button")->GetComponent<engine::ui::UiRect>()->ShownBox();
    for (const engine::Node* mark : marks) {
      const engine::ui::Box box = mark->GetComponent<engine::ui::UiRect>()->ShownBox();
      EXPECT_TRUE(box.Max().x <= close.x || box.Max().y <= close.y || box.y >= close.Max().y)
          << mark->Parent()->Name();
    }
  }
}

// The champion arena's twelve defence places stand at under half their size, where the word of an empty
// place would be a smudge: an empty place says so by its look alone, while a held one still gives its level.
TEST(MenuScreenWords, AnEmptyChampionDefencePlaceShowsNoWord) {
  const ScreenRegistry registry = MenuScreens();
  const ScreenEntry* entry = registry.Find("Champion Arena");
  ASSERT_NE(entry, nullptr);
  ScreenDrawing drawing(kScreenShapes[0].pixels);
  ScreenStageRig rig("en", kScreenShapes[0].pixels, drawing.renderer, drawing.textures, drawing.text);
  rig.Open(*entry);
  int empty = 0;
  for (int place = 1; place <= 12; ++place) {
    const engine::Node* cell = rig.World().FindNode("Defence Slot " + std::to_string(place));
    ASSERT_NE(cell, nullptr);
    std::vector<const engine::Node*> labels;
    ShownLabels(*cell, labels);
    const engine::Node* socket = cell->Find("Empty");
    ASSERT_NE(socket, nullptr);
    if (socket->IsActiveSelf()) {
      ++empty;
      EXPECT_THAT(labels, ::testing::IsEmpty()) << "place " << place;
    } else {
      EXPECT_EQ(labels.size(), 1u) << "place " << place;
    }
  }
  EXPECT_EQ(empty, 1);
}

// The daily reset of the hard dungeons reads on a plate of its own, not on the painted land, which at the
// widest shape puts its compass there; the normal dungeons have no entries to reset and show neither.
TEST(MenuScreenWords, TheHardMapsResetTimeStandsOnItsPlate) {
  const ScreenRegistry registry = MenuScreens();
  for (const ScreenShape& shape : kScreenShapes) {
    ScreenDrawing drawing(shape.pixels);
    for (const char* screen : {"Dungeon World Map Hard", "Dungeon World Map"}) {
      SCOPED_TRACE(std::string(screen) + " " + shape.name);
      const ScreenEntry* entry = registry.Find(screen);
      ASSERT_NE(entry, nullptr);
      ScreenStageRig rig("en", shape.pixels, drawing.renderer, drawing.textures, drawing.text);
      rig.Open(*entry);
      // A node switched off is not found.
      const engine::Node* plate = rig.World().FindNode("Reset Plate");
      const engine::Node* words = rig.World().FindNode("Reset Info");
      if (!std::string_view(screen).ends_with("Hard")) {
        EXPECT_TRUE(plate == nullptr || !plate->ActiveInHierarchy());
        continue;
      }
      ASSERT_TRUE(plate && words);
      EXPECT_FALSE(words->GetComponent<engine::ui::Label>()->text.empty());
      const engine::ui::Box box = plate->GetComponent<engine::ui::UiRect>()->ShownBox();
      const engine::ui::Box text = words->GetComponent<engine::ui::UiRect>()->ShownBox();
      EXPECT_TRUE(text.x >= box.x && text.Max().x <= box.Max().x && text.y >= box.y &&
                  text.Max().y <= box.Max().y);
    }
  }
}

// The right end of what a node shows: its own box and those of its shown texts and buttons.
float RightOfContent(const engine::Node& node) {
  float right = -INFINITY;
  if (!node.IsActiveSelf()) return right;
  const auto* rect = node.GetComponent<engine::ui::UiRect>();
  const auto* label = node.GetComponent<engine::ui::Label>();
  if (rect && ((label && !label->text.empty()) || node.GetComponent<engine::ui::Button>()))
    right = rect->ShownBox().Max().x;
  for (const engine::Node* child : node.Children()) right = std::max(right, RightOfContent(*child));
  return right;
}

// On a wide screen the rows of a list are as wide as the list, and what they show reaches to their right
// end, as on a screen of the usual shape.
TEST(MenuScreenRows, RowsOfAListSpanItsWidthOnEveryShape) {
  const struct {
    const char* screen;
    const char* list;
  } lists[] = {{"Arena", "Opponents"}, {"Guild Ranking", "Ranking Rows"}};
  const ScreenRegistry registry = MenuScreens();
  for (const ScreenShape& shape : kScreenShapes) {
    ScreenDrawing drawing(shape.pixels);
    for (const auto& [screen, list] : lists) {
      SCOPED_TRACE(std::string(screen) + " " + shape.name);
      const ScreenEntry* entry = registry.Find(screen);
      ASSERT_NE(entry, nullptr);
      ScreenStageRig rig("en", shape.pixels, drawing.renderer, drawing.textures, drawing.text);
      rig.Open(*entry);
      const engine::Node* rows = rig.World().FindNode(list);
      ASSERT_NE(rows, nullptr);
      const engine::ui::Box span = rows->GetComponent<engine::ui::UiRect>()->ShownBox();
      int shown = 0;
      for (const engine::Node* row : rows->Children()) {
        if (!row->IsActiveSelf()) continue;
        const engine::ui::Box box = row->GetComponent<engine::ui::UiRect>()->ShownBox();
        EXPECT_NEAR(box.width, span.width, 1) << row->Name();
        EXPECT_GT(RightOfContent(*row), box.Max().x - 48) << row->Name();
        ++shown;
      }
      EXPECT_GE(shown, 3);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuScreensTest, ::testing::ValuesIn(kScreenLanguages),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace lumenfort
