#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/random.h"
#include "engine/device/input.h"
#include "engine/render/geometry.h"

namespace lumenfort::drive {
class Driver;
}

namespace lumenfort::trials {

// A player with no idea of the game, for finding what breaks it: from a seed, it taps anything that
// takes taps or anywhere at all, taps twice, drags, types, presses back, puts the game away and brings it
// back, lets hours and days pass, and makes the network fail, lag and answer out of order. Every so many
// actions, and at the end, it must find the home screen again: unobstructed, with no cover or dim
// background left over, the network well again. The same seed plays the same game.
class Monkey {
 public:
  Monkey(drive::Driver& driver, std::uint64_t seed);

  // Plays `actions` actions, looking for the home screen after every `checkEvery` of them and after the
  // last. `progress` hears of each check. The fault, naming the action, when the home screen could not
  // be reached or the game failed; nothing when all went well.
  std::optional<std::string> Play(int actions, int checkEvery,
                                  const std::function<void(int done)>& progress = nullptr);

  // Leaves whatever is open the way a player would, until the home screen shows; the reason when it
  // never does.
  std::optional<std::string> FindHome();

 private:
  // One action, chosen by weight.
  void Act();
  void TapControl();
  void TapAt(engine::Point point, int times);
  void TapAnywhere(int times);
  void Drag();
  void Type();
  void Back();
  void Pause();
  void PassTime();
  void Misbehave();
  void Restart();
  void Wait(double seconds);
  // One frame; held requests go on, in any order, once their time is up.
  void Step(const engine::InputEvents& events = {});
  void LetTheNetworkGo();

  bool HomeShows();

  drive::Driver& driver_;
  Random random_;
  int heldFrames_ = 0;  // while above 0, the network holds requests back
};

}  // namespace lumenfort::trials
