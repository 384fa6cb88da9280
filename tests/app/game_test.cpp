#include "app/game.h"

#include <gmock/gmock.h>

#include <chrono>
#include <string>

#include "app/game_fixture.h"
#include "app/game_loop.h"
#include "core/managers/scene_change_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "screens/home/summon/rig_preview.h"

namespace lumenfort {
namespace {

// A label that counts the seconds, as the menu's timers do.
engine::Routine CountSeconds(engine::ui::Label& label, int& ticks) {
  for (;;) {
    co_await engine::Seconds(1);
    label.text = std::to_string(++ticks);
  }
}

TEST_F(GameTest, DrawsOnlyFramesThatChangedAndNothingWhileMinimised) {
  Open(R"(<node name="Screen" anchor="stretch"><label name="Title" text="one" size="400 64"/></node>)");
  Game& game = driver.GetGame();
  engine::ui::Label& title = *game.World().FindNode("Title")->GetComponent<engine::ui::Label>();
  const auto drawsDuring = [&](int frames, const engine::InputEvents& first = {}) {
    const int before = game.DrawCount();
    driver.Step(first);
    for (int frame = 1; frame < frames; ++frame) driver.Step();
    return game.DrawCount() - before;
  };

  EXPECT_EQ(drawsDuring(10), 0) << "a still screen is drawn once";
  // A pointer that moves over nothing changes nothing.
  EXPECT_EQ(drawsDuring(3, {engine::PointerMove{10, 10}}), 0);
  title.text = "two";
  EXPECT_EQ(drawsDuring(10), 1);

  title.text = "three";
  EXPECT_EQ(drawsDuring(10, {engine::WindowHidden{}}), 0);
  EXPECT_TRUE(game.Minimised());
  EXPECT_EQ(drawsDuring(10, {engine::WindowShown{}}), 1) << "the change shows once the window is back";
  EXPECT_EQ(drawsDuring(3, {engine::WindowResized{1280, 720}}), 1) << "a resize draws again";
}

// What changes wholly beneath an opaque panel does not show, so the screen stays at rest; what shows past
// its edge, or through it while it fades, is drawn, and so is everything once the panel goes.
TEST_F(GameTest, ChangesHiddenUnderAnOpaquePanelDrawNothing) {
  Open(R"(<node name="Screen" anchor="stretch">
  <label name="Behind" text="0" anchor="centre" size="400 64"/>
  <panel name="Sheet" style="dialog" anchor="centre" size="900 600"/>
</node>)");
  Game& game = driver.GetGame();
  engine::Node& behind = *game.World().FindNode("Behind");
  engine::Node& sheet = *game.World().FindNode("Sheet");
  int count = 0;
  const auto drawsOfAChange = [&] {
    behind.GetComponent<engine::ui::Label>()->text = std::to_string(++count);
    const int before = game.DrawCount();
    for (int frame = 0; frame < 3; ++frame) driver.Step();
    return game.DrawCount() - before;
  };
  driver.Step();
  EXPECT_EQ(drawsOfAChange(), 0) << "wholly covered";
  sheet.GetComponent<engine::ui::UiRect>()->rect.sizeDelta = {300, 600};
  EXPECT_EQ(drawsOfAChange(), 1) << "wider than the panel";
  sheet.GetComponent<engine::ui::UiRect>()->rect.sizeDelta = {900, 600};
  EXPECT_EQ(drawsOfAChange(), 1) << "the panel grew back";
  EXPECT_EQ(drawsOfAChange(), 0);
  sheet.AddComponent<engine::ui::GroupOpacity>().alpha = 0.5f;
  EXPECT_EQ(drawsOfAChange(), 1) << "through a fading panel";
  sheet.SetActive(false);
  EXPECT_EQ(drawsOfAChange(), 1) << "uncovered";
}

// In its real-time loop, a still screen with a ticking timer sleeps from one tick to the next: each tick
// comes on time and is drawn, and hardly a frame runs between them.
TEST_F(GameTest, AStillScreenSleepsBetweenTheTicksOfATimer) {
  Open(R"(<node name="Screen" anchor="stretch"><label name="Timer" text="0" size="400 64"/></node>)");
  Game& game = driver.GetGame();
  engine::Node& timer = *game.World().FindNode("Timer");
  int ticks = 0;
  timer.StartRoutine(CountSeconds(*timer.GetComponent<engine::ui::Label>(), ticks));
  const int drawsBefore = game.DrawCount();
  FrameLoop loop(game);
  int frames = 0;
  const auto start = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(3500)) {
    game.Frame(loop.WaitForFrame(), {});
    ++frames;
  }
  EXPECT_NEAR(ticks, 3, 1) << "game time runs in full through the frames that slept";
  EXPECT_EQ(game.DrawCount() - drawsBefore, ticks);
  // Half a second at the full rate before resting, then two or three frames a tick; at the resting rate
  // alone it would be thirty more.
  EXPECT_LT(frames, 30 + 4 * 4);
}

// A window minimised during the first start still signs in and reaches the home screen beneath it.
TEST_F(GameTest, AStartGoesOnIntoTheMenuWhileTheWindowIsMinimised) {
  ASSERT_EQ(Run(kGuestSignIn), "");
  driver.Step({engine::WindowHidden{}});
  ASSERT_TRUE(driver.GetGame().Minimised());
  EXPECT_EQ(Run(kFirstStart), "");
}

// Back after a long absence, the menu starts again from its login; a short one changes nothing.
TEST_F(GameTest, ALongAbsenceFromTheMenuStartsItAgainFromTheLogin) {
  ASSERT_EQ(Run(kGuestSignIn), "");
  ASSERT_EQ(Run(kFirstStart), "");
  const auto changes = [] { return SceneChangeManager::Instance()->NumberOfSceneChanges(); };
  const int before = changes();
  const auto away = [&](int seconds) {
    driver.Step({engine::WindowHidden{}});
    EXPECT_EQ(Run("skip-time " + std::to_string(seconds)), "");
    driver.Step({engine::WindowShown{}});
    EXPECT_EQ(Run("wait 1"), "");
  };
  away(30);
  EXPECT_EQ(changes(), before);
  away(60);
  EXPECT_EQ(changes(), before + 1);
  EXPECT_EQ(Run("wait-for \"Dungeon Button\""), "");
}

// The dungeon team stands on the home screen as figures in their own skins, holding a pose, so that the
// screen the player rests on is drawn once and then left alone.
TEST_F(GameTest, TheHomeScreenShowsItsTeamAsStillFiguresAndRests) {
  ASSERT_EQ(Run(kGuestSignIn), "");
  ASSERT_EQ(Run(kFirstStart), "");
  Game& game = driver.GetGame();
  const engine::Node* first = game.World().FindNode("Hero 1");
  ASSERT_NE(first, nullptr);
  const RigPreview* figure = first->Find("Skin")->GetComponent<RigPreview>();
  ASSERT_NE(figure, nullptr);
  EXPECT_TRUE(figure->IsShowing());
  for (int frame = 0; frame < 3; ++frame) driver.Step();
  const int before = game.DrawCount();
  for (int frame = 0; frame < 10; ++frame) driver.Step();
  EXPECT_EQ(game.DrawCount(), before);
}

TEST_F(GameTest, OpensOnTheMakersMarkInChineseWithTheManagersThenSignsIn) {
  EXPECT_EQ(Run("wait-for \"Maker Text\"\nexpect \"Maker Text\" 梵托瑞克工作室"), "");
  EXPECT_NE(driver.GetGame().World().FindNode("Managers"), nullptr);
  EXPECT_EQ(Run("wait-for \"Guest Button\"\nexpect-gone \"Maker Text\""), "");
}

}  // namespace
}  // namespace lumenfort
