// The game in a real window on a virtual X display, moved by xdotool as a player's mouse and keyboard
// would move it: clicks, the wheel, typing and a resize. Skipped where Xvfb or xdotool is missing.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app/drive/screen_reader.h"
#include "app/game.h"
#include "base/installation.h"
#include "engine/device/window.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/theme.h"
#include "support/temporary_folder.h"

namespace lumenfort {
namespace {

// One widget for each kind of input the test sends. The six rows take 6 * 96 + 5 * 8 = 616 units
// in a list 300 high, so the wheel has something to scroll. The test finds the widgets by these
// names, so a name changed here must change there too.
constexpr std::string_view kScreen = R"(<node name="Screen" anchor="stretch">
  <button name="Go" style="primary" text="go" anchor="top-left" margin="96" size="360 96"/>
  <label name="Result" text="waiting" anchor="top" margin="96" size="600 64"/>
  <scroll name="List" anchor="right" margin="96" size="400 300">
    <column name="Rows" gap="8" size-children="width" expand="width">
      <button name="Row 1" text="row" size="0 96"/>
      <button name="Row 2" text="row" size="0 96"/>
      <button name="Row 3" text="row" size="0 96"/>
      <button name="Row 4" text="row" size="0 96"/>
      <button name="Row 5" text="row" size="0 96"/>
      <button name="Row 6" text="row" size="0 96"/>
    </column>
  </scroll>
  <input name="Field" anchor="centre" size="600 96"/>
</node>)";

// Tries each folder of PATH in turn. With "/bin:/usr/bin" the first round tries /bin and leaves
// "/usr/bin"; the second finds no colon, takes all that is left and empties it, which ends the
// loop. An unset PATH gives false.
bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string rest = path ? path : "";
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    if (std::filesystem::exists(std::filesystem::path(rest.substr(0, colon)) / program)) return true;
    rest = colon == std::string::npos ? "" : rest.substr(colon + 1);
  }
  return false;
}

// Runs xdotool and gives what it printed.
std::string Xdotool(const std::string& arguments) {
  // Error output is joined to the normal output, so a complaint from xdotool ends up in the
  // returned text. The pointer closes the pipe with pclose, which also waits for the command to
  // end. If popen fails the result is empty.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(("xdotool " + arguments + " 2>&1").c_str(), "r"), pclose);
  std::string output;
  char buffer[256];
  while (pipe && fgets(buffer, sizeof buffer, pipe.get())) output += buffer;
  while (!output.empty() && output.back() == '\n') output.pop_back();
  return output;
}

// Starts an X server, opens the game on it and loads the screen above as a scene. The tests then
// send input with xdotool and run frames with Pump until the game shows the effect. The clock is
// declared before the game that is built on it, so it is destroyed after it.
class RealWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping leaves SetUp here, but TearDown still runs, so it has to cope with no game and no
    // server.
    if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    // The server picks a free display and writes its number down the pipe, so that other test runs on
    // the same machine never share it.
    int number[2];
    ASSERT_EQ(pipe(number), 0);
    // Kept in a variable because the argument list holds only a pointer into this string, which
    // must live until the server is spawned.
    const std::string writeEnd = std::to_string(number[1]);
    const char* arguments[] = {"Xvfb",      "-displayfd", writeEnd.c_str(), "-screen", "0", "1600x900x24",
                               "-nolisten", "tcp",        nullptr};
    const int spawned =
        posix_spawnp(&server_, "Xvfb", nullptr, nullptr, const_cast<char**>(arguments), environ);
    // The server has its own copy of the write end. With this one closed, a server that dies
    // without writing ends the read below; left open, it would keep that read waiting forever.
    close(number[1]);
    std::string display = ":";
    char digit = 0;
    while (spawned == 0 && read(number[0], &digit, 1) == 1 && digit != '\n') display += digit;
    close(number[0]);
    ASSERT_EQ(spawned, 0);
    // The text starts as ":" and gains the digits up to the line break, so "5" makes ":5". A
    // length of 1 means that no number came.
    ASSERT_GT(display.size(), 1u) << "Xvfb did not start";
    // Must be set before the game opens its window, and xdotool inherits it as well.
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    GameSetup setup{.headless = false, .seed = 3};
    setup.options.dataDir = folder_.Path();
    setup.options.windowWidth = 1280;
    setup.options.windowHeight = 720;
    game_ = std::make_unique<Game>(setup, clock_);
    engine::World& world = game_->World();
    loader_ = std::make_unique<engine::ui::LayoutLoader>(
        world, theme_, AssetFolder() / "layouts", [](std::string_view key) { return std::string(key); });
    world.RegisterScene("Window Test", [this](engine::World& w) {
      engine::Node& canvas = w.CreateNode("Canvas");
      canvas.AddComponent<engine::ui::Canvas>().scaler.match = 1;
      loader_->LoadText(std::string(kScreen), "window_test.xml", canvas);
    });
    world.LoadScene("Window Test");
    // The condition never holds, so this simply runs frames for 0.3 s. The scene has to be loaded
    // by then, because the nodes looked up next are used without a check.
    Pump([] { return false; }, 0.3);
    engine::ui::Label* result = world.FindNode("Result")->GetComponent<engine::ui::Label>();
    world.FindNode("Go")->GetComponent<engine::ui::Button>()->onClick.AddListener(
        [result] { result->text = "clicked"; });
    // With --sync the search waits until a window of exactly this name exists. Its answer is the
    // window's id, which the later commands name.
    window_ = Xdotool("search --sync --name '^Lumenfort$'");
    ASSERT_FALSE(window_.empty());
  }

  // The game goes first, while the display its window lives on still exists. The check for a pid
  // above 0 matters because kill with pid 0 would signal the test's own process group. Waiting for
  // the server afterwards leaves no zombie process behind.
  void TearDown() override {
    game_.reset();
    if (server_ > 0) {
      kill(server_, SIGTERM);
      waitpid(server_, nullptr, 0);
    }
  }

  // Runs real frames with the window's own events until `done` holds, for at most `seconds`.
  bool Pump(const std::function<bool()>& done, double seconds = 5) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      // Each frame tells the game that 1/60 s has passed and the sleep below takes about as long,
      // so game time keeps close to real time.
      game_->Frame(1.0f / 60, game_->Window().PollEvents());
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    return done();
  }

  // xdotool arguments that move the pointer to the centre of a widget, in window coordinates.
  std::string Over(std::string_view name) {
    // The widget must be showing, as the result is used without a check. Its rectangle is in
    // pixels while xdotool counts in window coordinates, hence the division: at a scale of 2, a
    // widget at x 200 and 100 wide has its centre at pixel 250, which is 125 for xdotool.
    engine::Node* node = drive::FindShowing(game_->Interface(), name);
    const engine::Rect rect = drive::ScreenRect(game_->Interface(), *node).value();
    const float scale = game_->Window().PixelScale();
    return fmt::format("mousemove --window {} {} {}", window_,
                       static_cast<int>((rect.x + rect.width / 2) / scale),
                       static_cast<int>((rect.y + rect.height / 2) / scale));
  }

  std::string Text(std::string_view name) { return drive::ShownText(*game_->World().FindNode(name)); }

  TemporaryFolder folder_;
  ManualClock clock_;
  pid_t server_ = 0;
  std::unique_ptr<Game> game_;
  engine::ui::Theme theme_ = engine::ui::Theme::Load(AssetFolder() / "layouts/theme.xml");
  std::unique_ptr<engine::ui::LayoutLoader> loader_;
  std::string window_;
};

TEST_F(RealWindowTest, AnswersTheMouseTheWheelTheKeyboardAndAResize) {
  // The click is sent before any frame runs, and Pump then picks it up from the window's events.
  Xdotool(Over("Go") + " click 1");
  EXPECT_TRUE(Pump([&] { return Text("Result") == "clicked"; })) << Text("Result");

  auto* list = game_->World().FindNode("List")->GetComponent<engine::ui::ScrollView>();
  const float top = list->NormalizedPosition().y;
  // Button 5 is the wheel turned down under X. The normalized position falls as the list scrolls
  // down, and it must fall by more than 0.1 so that a tiny shift does not count.
  Xdotool(Over("List") + " click 5 click 5 click 5");
  EXPECT_TRUE(Pump([&] { return list->NormalizedPosition().y < top - 0.1f; }))
      << "from " << top << " to " << list->NormalizedPosition().y;

  Xdotool(Over("Field") + " click 1");
  // The field must have the focus before the typing starts, or the first letters would go nowhere.
  ASSERT_TRUE(Pump([&] { return game_->Interface().Focused() != nullptr; }));
  Xdotool(fmt::format("type --window {} --delay 20 'hello'", window_));
  EXPECT_TRUE(Pump([&] { return Text("Field") == "hello"; })) << Text("Field");

  Xdotool(fmt::format("windowsize {} 1000 600", window_));
  // The screen is measured in pixels, so the width of 1000 asked of the window is multiplied by
  // the scale before it is compared.
  EXPECT_TRUE(Pump([&] { return game_->Interface().Screen().x == 1000 * game_->Window().PixelScale(); }))
      << game_->Interface().Screen().x;
  EXPECT_EQ(drive::ScreenRect(game_->Interface(), *game_->World().FindNode("Screen"))->height,
            600 * game_->Window().PixelScale());
}

}  // namespace
}  // namespace lumenfort
