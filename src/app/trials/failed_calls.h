#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/drive/script.h"

namespace lumenfort::drive {
class Driver;
}

namespace lumenfort::trials {

// A new game at the journey's start, on a data folder of its own; the game may need the folder kept for
// as long as the driver lives.
struct FreshGame {
  std::shared_ptr<void> folder;
  std::unique_ptr<drive::Driver> driver;
};
using StartGame = std::function<FreshGame()>;

// What failing each call of a journey found: the calls, in the order first made, and for each one that
// went wrong a line saying how.
struct FailedCallsReport {
  std::vector<std::string> calls;
  std::vector<std::string> faults;
};

// Plays the journey once to learn the calls it makes, then once for each of them with that call failed
// the first time it is made. After the failure, however far the journey gets, the home screen must come
// back with no cover left over, and what the game holds of the player must equal what it reads from the
// backend after a restart. `progress` hears a line for each call.
FailedCallsReport FailEachCall(const StartGame& start, const drive::Script& journey, std::ostream& progress);

}  // namespace lumenfort::trials
