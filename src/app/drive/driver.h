#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "app/drive/script.h"
#include "app/game.h"
#include "base/clock.h"
#include "engine/device/input.h"
#include "engine/device/window.h"

namespace lumenfort::engine {
class Node;
}

namespace lumenfort::drive {

// Plays the whole game without a display, on a stepped clock, from a journey script. Each frame is a
// fixed sixtieth of a second of real time, and the wall clock of game and backend moves with it; the
// backend answers every request before the next frame, so a journey runs the same way every time. Taps
// are real pointer events at the centre of the widget, after the checks a player's eye would make.
class Driver {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60;
  // How long wait-for steps before it gives up, in seconds of stepped time.
  static constexpr double kWaitForLimit = 30;

  // `out` receives what `tree` prints. Throws std::runtime_error when the game cannot start.
  Driver(GameSetup setup, std::ostream& out);
  ~Driver();

  // Runs the lines in order and stops at the first that fails: the message names the line, says what
  // was expected and shows what is on the screen. Nothing when every line passed.
  std::optional<std::string> Run(const Script& script, std::string_view scriptName);

  Game& GetGame() { return *game_; }
  ManualClock& WallClock() { return clock_; }
  // Runs one frame with these events.
  void Step(const engine::InputEvents& events = {});
  // Taps the widget as a script's tap does; the reason when it cannot be tapped.
  std::optional<std::string> TapWidget(const std::string& target) { return DoTap(target); }

 private:
  // Each gives the reason when the line fails.
  std::optional<std::string> Do(const Command& command);
  std::optional<std::string> DoTap(const std::string& target);
  std::optional<std::string> DoType(const std::string& text);
  std::optional<std::string> DoExpect(const Expect& expect);
  std::optional<std::string> DoShot(const std::string& file);
  std::optional<std::string> StepFor(double seconds);
  void ScrollIntoView(engine::Node& node);

  GameSetup setup_;
  std::ostream& out_;
  ManualClock clock_;
  // Outlives every game the driver starts, so that a restart keeps the loaded video driver.
  engine::VideoSystem video_;
  std::unique_ptr<Game> game_;
  std::optional<std::string> backendFault_;
};

}  // namespace lumenfort::drive
