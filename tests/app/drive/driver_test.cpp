/*
 * Plays short scripts through the driver against a headless game and checks the failure text, the
 * printed output and the state left behind. The tests on DriverTest share a small screen whose
 * buttons write their own name into the Result label, so a tap that got through can be told from
 * one that did not. The tests on GameTest keep the game's own start scene, because they restart it
 * and sign in to its backend. An empty text from Run means that the whole script passed.
 */
#include "app/drive/driver.h"

#include <SQLiteCpp/Database.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "app/game_fixture.h"
#include "engine/device/preferences.h"
#include "engine/render/image.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "net/backend_client.h"

namespace lumenfort {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// A screen with one of each thing a tap can meet: a working button, a locked one, one under a picture,
// a list whose last row starts out of view, and a text field.
constexpr std::string_view kScreen = R"(<node name="Screen" anchor="stretch">
  <button name="Go" style="primary" text="go" anchor="top-left" margin="96" size="360 96"/>
  <label name="Result" text="waiting" anchor="top" margin="96" size="600 64"/>
  <button name="Locked" style="primary" text="locked" anchor="left" margin="96" size="360 96"
          interactable="false"/>
  <button name="Under" style="primary" text="under" anchor="bottom-left" margin="96" size="360 96"/>
  <image name="Sheet" anchor="bottom-left" size="640 320" catches-input="true"/>
  <scroll name="List" anchor="right" margin="96" size="400 300">
    <column name="Rows" gap="8" size-children="width" expand="width">
      <button name="Row 1" text="row" size="0 96"/>
      <button name="Row 2" text="row" size="0 96"/>
      <button name="Row 3" text="row" size="0 96"/>
      <button name="Row 4" text="row" size="0 96"/>
      <button name="Row 5" text="row" size="0 96"/>
      <button name="Row 6" text="row" size="0 96"/>
      <button name="Last Row" text="last" size="0 96"/>
    </column>
  </scroll>
  <input name="Field" anchor="centre" size="600 96"/>
</node>)";

class DriverTest : public GameTest {
 protected:
  // Open has already stepped the frames that load the layout, so the lookups below find their
  // nodes. The listeners keep a plain pointer to the Result label, which therefore has to outlive
  // them; the names they hold are literals and last for the whole run.
  void SetUp() override {
    Open(std::string(kScreen));
    engine::World& world = driver.GetGame().World();
    engine::ui::Label* result = world.FindNode("Result")->GetComponent<engine::ui::Label>();
    for (std::string_view name : {"Go", "Under", "Last Row"}) {
      world.FindNode(name)->GetComponent<engine::ui::Button>()->onClick.AddListener(
          [result, name] { result->text = std::string(name) + " tapped"; });
    }
  }
};

// Result still reads "Last Row tapped" when the two tap-if lines begin, so the closing "Go tapped"
// can only come from the second of them. The first passes over a missing widget without failing
// the script.
TEST_F(DriverTest, TapsWithRealPointerEventsAndChecksTheScreen) {
  EXPECT_EQ(Run(R"(
    expect Result waiting
    tap Go
    expect Result "Go tapped"
    # a path, and a row scrolled into view before the tap
    tap "List/Last Row"
    expect Result "Last Row tapped"
    tap Field
    type 你好 world
    expect Field "你好 world"
    expect-gone Nowhere
    # only what shows is tapped
    tap-if Nowhere
    tap-if Go
    expect Result "Go tapped"
  )"),
            "");
}

// All the cases share one game, so each refusal has to leave the screen as it was for the next.
// Under is covered in full: with its margin it spans 96 to 456 across and 96 to 192 up from the
// corner, inside the 640 by 320 of Sheet.
TEST_F(DriverTest, RefusesTapsThatAPlayerCouldNotMake) {
  const struct {
    std::string_view line;
    std::string_view reason;
  } cases[] = {
      {"tap Missing", "no widget \"Missing\" shows"},
      {"tap Locked", "\"Canvas/Screen/Locked\" is disabled"},
      {"tap Under", "\"Canvas/Screen/Under\" is covered by \"Canvas/Screen/Sheet\""},
      {"tap Result", "\"Canvas/Screen/Result\" does not take taps"},
      {"type text", "no text field has the keyboard"},
      {"expect Result done", "\"Canvas/Screen/Result\" should read \"done\", but reads \"waiting\""},
      {"expect-gone Go", "\"Go\" should be gone, but shows as Canvas/Screen/Go"},
      {"wait-for Missing", "\"Missing\" did not show within 30 s"},
  };
  for (const auto& test : cases) {
    // The wait in front puts the tested line second, hence the 2 in the expected text. The tree
    // behind it would print to the output if the run went on after a failure.
    const std::string failure = Run(fmt::format("wait 0.1\n{}\ntree\n", test.line));
    // The failing line is named by its number and text, and the screen is shown.
    EXPECT_THAT(failure,
                AllOf(HasSubstr(fmt::format("test.journey:2: {}\n", test.line)), HasSubstr(test.reason),
                      HasSubstr("The screen shows:\n  Screen [0 0 1280x720]")))
        << failure;
  }
  EXPECT_EQ(out.str(), "") << "a failing line ends the run";
  EXPECT_EQ(driver.GetGame().World().FindNode("Result")->GetComponent<engine::ui::Label>()->text, "waiting");
}

// The first line is sound and would change Result if it ran, so the label still reading "waiting"
// shows that the script is read to its end before anything is played.
TEST_F(DriverTest, ReportsEveryUnreadableLineBeforeRunningAny) {
  EXPECT_EQ(
      Run("tap Go\njump\nwait soon\nexpect \"Result\nback now\n"),
      "test.journey:2: \"jump\" is not a command; the commands are tap, type, back, wait, wait-for, expect, "
      "expect-gone, skip-time, restart, fail, tree and shot\n"
      "test.journey:3: wait: \"soon\" is not a number of seconds\n"
      "test.journey:4: expect: a quoted text is not closed\n"
      "test.journey:5: back: too much on the line: \"now\"");
  EXPECT_EQ(driver.GetGame().World().FindNode("Result")->GetComponent<engine::ui::Label>()->text, "waiting");
}

TEST_F(DriverTest, PrintsTheTreeAndWritesAShot) {
  const std::filesystem::path shot = folder.Path() / "shot.png";
  EXPECT_EQ(Run(fmt::format("tree\nshot \"{}\"", shot.string())), "");
  // Layout units come out at two thirds in this 1280x720 window: a margin of 96 gives 64, and a
  // size of 360 by 96 gives 240x64. Locked is centred in height, so its top is (720 - 64) / 2 =
  // 328.
  EXPECT_THAT(out.str(), AllOf(HasSubstr("Screen [0 0 1280x720]\n"), HasSubstr("Go [64 64 240x64]"),
                               HasSubstr("\"waiting\""), HasSubstr("Locked [64 328 240x64] (disabled)")));
  // Reading the file back proves that it is a whole picture, and its size has to be that of the
  // window set in HeadlessSetup.
  const std::optional<engine::Image> image = engine::LoadPng(shot);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 1280);
  EXPECT_EQ(image->height, 720);
}

TEST_F(GameTest, MovesTheClockFailsCallsAndRestartsOnTheSameSave) {
  const double start = driver.WallClock().Now();
  EXPECT_EQ(Run("skip-time 3600\nwait 1"), "");
  EXPECT_NEAR(driver.WallClock().Now() - start, 3601 + drive::Driver::kFrameSeconds, 0.05);

  // A failed call reaches the client in the next frame, with no waiting on the backend's thread.
  const auto login = [&] {
    // The text stays "none" if neither callback ran within the single step below, so a late answer
    // fails the test too.
    std::string answer = "none";
    driver.GetGame().Client().LoginWithCustomId(
        "player", true, [&](const BackendLogin&) { answer = "signed in"; },
        [&](const BackendFailure&) { answer = "failed"; });
    driver.Step();
    return answer;
  };
  EXPECT_EQ(Run("fail login"), "");
  // One "fail login" spends itself on one call: the first login fails and the next goes through.
  EXPECT_EQ(login(), "failed");
  EXPECT_EQ(login(), "signed in");

  driver.GetGame().Preferences().SetInt("kept", 7);
  EXPECT_EQ(Run("restart\nwait-for \"Maker Text\""), "");
  EXPECT_EQ(driver.GetGame().Preferences().GetInt("kept"), 7);
}

// The world of a scripted run hands out the same ids for the same seed, so that everything the rivals do
// by id replays alike; a restart goes on with ids of its own instead of drawing the first ones again.
TEST_F(GameTest, TheSameSeedGivesTheSameIdsAndARestartDrawsNewOnes) {
  const auto signIn = [](drive::Driver& on, const std::string& customId) {
    std::string playerId = "none";
    on.GetGame().Client().LoginWithCustomId(
        customId, true, [&](const BackendLogin& login) { playerId = login.playerId; },
        [&](const BackendFailure&) { playerId = "failed"; });
    on.Step();
    return playerId;
  };
  const std::string first = signIn(driver, "player");
  // The second game needs a folder of its own, since the first still holds the fixture's, and an
  // empty one, so that both worlds draw their ids from the start. It is declared before the driver
  // and so outlives it.
  TemporaryFolder otherFolder;
  // This brings the same seed as the fixture's game; only the folder differs.
  GameSetup other = HeadlessSetup();
  other.options.dataDir = otherFolder.Path();
  std::ostringstream otherOut;
  drive::Driver again(other, otherOut);
  EXPECT_EQ(signIn(again, "player"), first);

  EXPECT_EQ(Run("restart\nwait-for \"Maker Text\""), "");
  EXPECT_EQ(signIn(driver, "player"), first) << "the same account";
  // A new account has to draw a new id. Had the restart begun the seed's sequence over, this could
  // be the first player's id again.
  const std::string later = signIn(driver, "someone else");
  EXPECT_NE(later, "failed");
  EXPECT_NE(later, first);
  // No id was handed out twice, to an account or to an item.
  SQLite::Database world((folder.Path() / kGameWorldFile).string(), SQLite::OPEN_READONLY);
  // UNION ALL keeps repeated ids, where a plain UNION would drop them and make the two counts
  // agree every time. With ids a, b and b the counts would be 3 and 2, and the check would fail.
  const std::string ids = "SELECT player_id AS id FROM accounts UNION ALL SELECT instance_id FROM items";
  EXPECT_EQ(world.execAndGet("SELECT count(*) FROM (" + ids + ")").getInt(),
            world.execAndGet("SELECT count(DISTINCT id) FROM (" + ids + ")").getInt());
}

}  // namespace
}  // namespace lumenfort
