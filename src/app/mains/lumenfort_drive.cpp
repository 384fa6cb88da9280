// The whole game without a display, on a stepped clock, driven by a script of taps and checks.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "app/drive/driver.h"
#include "app/drive/script.h"
#include "app/options.h"
#include "app/saves/home_start.h"
#include "app/saves/prepared_save.h"
#include "app/saves/save_session.h"
#include "app/trials/failed_calls.h"
#include "app/trials/monkey.h"
#include "base/files.h"
#include "base/installation.h"
#include "base/log.h"

namespace {

// The data folder of a run without --data-dir: new and empty, and gone when the run ends.
class FreshFolder {
 public:
  // mkdtemp replaces the six X's in the string's own buffer with a unique ending, so the pattern
  // is a local string that can be written to. On failure path_ stays empty, which callers must
  // check.
  FreshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lumenfort-drive-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  // A failed deletion is ignored, as a destructor must not throw. With an empty path there is
  // nothing to remove.
  ~FreshFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  // A copy would delete the same folder a second time, perhaps while the other still uses it.
  FreshFolder(const FreshFolder&) = delete;
  FreshFolder& operator=(const FreshFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Gives nothing when the file cannot be read. Standard input is read to its end, and empty input
// gives an empty script, not a failure.
std::optional<std::string> ReadScript(const std::string& source) {
  if (source == "-") return std::string(std::istreambuf_iterator<char>(std::cin), {});
  return lumenfort::ReadFile(source);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace lumenfort;
  GameOptions options;
  std::string window = "1920x1080";
  std::string save = "fresh";
  std::uint64_t seed = 1;
  std::string scriptPath;
  int monkeyActions = 0;
  int monkeyCheckEvery = 500;
  bool failEach = false;

  CLI::App app{"Runs the game without a display, driven by a script."};
  app.set_version_flag("--version", std::string(AppVersion()));
  app.add_option("--save", save, "The save to start from: fresh, midgame or endgame")
      ->check(CLI::IsMember({"fresh", "midgame", "endgame"}));
  AddGameOptions(app, options, window);
  app.add_option("--seed", seed, "Seed of every random draw");
  CLI::Option* monkey =
      app.add_option("--monkey", monkeyActions,
                     "Instead of a script, this many actions of a seeded player who taps at "
                     "random, while the network misbehaves and days pass")
          ->check(CLI::PositiveNumber);
  app.add_option("--check-every", monkeyCheckEvery,
                 "With --monkey: after this many actions the home screen must be found again")
      ->check(CLI::PositiveNumber);
  app.add_flag("--fail-each", failEach,
               "Play the script once for each call it makes, with that call failed, and check that the home "
               "screen comes back and the game's cache agrees with the backend after a restart")
      ->excludes(monkey);
  app.add_option("SCRIPT", scriptPath, "The script to run; - reads standard input")->excludes(monkey);
  CLI11_PARSE(app, argc, argv);
  // --monkey accepts only positive numbers, so 0 here means that it was not given.
  if (scriptPath.empty() && !monkeyActions) {
    fmt::print(stderr, "give a SCRIPT or --monkey\n");
    return 2;
  }

  if (const auto fault = CheckGameOptions(options, window)) {
    fmt::print(stderr, "{}\n", *fault);
    return 2;
  }
  // A monkey run has no script, so an empty text stands in and no file is opened.
  const std::optional<std::string> text = monkeyActions ? std::string() : ReadScript(scriptPath);
  if (!text) {
    fmt::print(stderr, "cannot read the script {}\n", scriptPath);
    return 2;
  }
  const drive::Script script = drive::ParseScript(*text);
  const std::string name = scriptPath == "-" ? "stdin" : scriptPath;
  // Every error is printed, not just the first, as in "stdin:3: message", and the run ends before
  // a folder or game is made.
  if (!script.errors.empty()) {
    for (const drive::ScriptError& error : script.errors)
      fmt::print(stderr, "{}:{}: {}\n", name, error.line, error.message);
    return 2;
  }
  // A scripted run makes no sound, unless asked to.
  setenv("SDL_AUDIODRIVER", "dummy", 0);

  const std::optional<saves::SaveKind> prepared = saves::SaveKindNamed(save);
  // Copied before options.dataDir is filled in below; startGame puts its own folder into a further
  // copy each time.
  const GameOptions given = options;
  // A game at the start of the run on `folder`: the save placed and its home screen reached.
  const auto startGame = [&](const std::filesystem::path& folder, bool reachHome) {
    GameOptions chosen = given;
    chosen.dataDir = folder;
    if (const auto fault = PrepareDataFolder(folder)) throw std::runtime_error(*fault);
    if (prepared) {
      // PlaceSave can return a fault or throw. The returned fault is thrown here too, so both end
      // in one message that names the save, such as "cannot make the midgame save: ...".
      try {
        if (const auto fault = saves::PlaceSave(folder, *prepared, seed, saves::BuildSaveCache()))
          throw std::runtime_error(*fault);
      } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("cannot make the {} save: {}", save, error.what()));
      }
    }
    // The driver is made only after the save is placed, because its game opens the files in that
    // folder. The save and the game share one seed.
    auto driver = std::make_unique<drive::Driver>(
        GameSetup{.options = chosen, .headless = true, .seed = seed}, std::cout);
    if (prepared && reachHome)
      if (const auto fault = driver->Run(drive::ParseScript(saves::kReachHome), "the start of the save"))
        throw std::runtime_error(*fault);
    return driver;
  };

  try {
    if (failEach) {
      // The function makes a whole new game on a new folder whenever it is called, so what one
      // failed call leaves behind cannot reach the next trial. The folder is held by a shared
      // pointer inside the FreshGame, or it would be deleted as soon as the function returned.
      // Reaching home is left out here because those steps are put in front of the script instead.
      const trials::FailedCallsReport report = trials::FailEachCall(
          [&] {
            auto folder = std::make_shared<FreshFolder>();
            if (folder->Path().empty()) throw std::runtime_error("cannot make a data folder");
            return trials::FreshGame{folder, startGame(folder->Path(), false)};
          },
          // The way in counts as much as the journey: its calls are failed too.
          drive::ParseScript((prepared ? std::string(saves::kReachHome) : std::string()) + *text), std::cout);
      fmt::print("{} calls failed one at a time, {} faults\n", report.calls.size(), report.faults.size());
      for (const std::string& fault : report.faults) fmt::print(stderr, "{}\n", fault);
      return report.faults.empty() ? 0 : 1;
    }
    // Declared before the driver, so it is destroyed after it: the game closes its files before
    // the folder is deleted.
    FreshFolder fresh;
    if (options.dataDir.empty()) {
      if (fresh.Path().empty()) {
        fmt::print(stderr, "cannot make a data folder for a fresh save; choose one with --data-dir\n");
        return 1;
      }
      options.dataDir = fresh.Path();
    }
    Log::AlsoWriteTo((options.dataDir / "game.log").string());
    const std::unique_ptr<drive::Driver> driver = startGame(options.dataDir, true);
    if (monkeyActions) {
      trials::Monkey player(*driver, seed);
      const auto fault = player.Play(monkeyActions, monkeyCheckEvery, [&](int done) {
        fmt::print("{} of {} actions, and the home screen found again\n", done, monkeyActions);
        // Flushed so that progress shows at once even when the output goes to a pipe or a file.
        std::fflush(stdout);
      });
      if (fault) {
        // The seed is printed with the fault so that the same random player can be started again
        // with --seed.
        fmt::print(stderr, "seed {}, {}\n", seed, *fault);
        return 1;
      }
    } else if (const auto fault = driver->Run(script, name)) {
      fmt::print(stderr, "{}\n", *fault);
      return 1;
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
  return 0;
}
