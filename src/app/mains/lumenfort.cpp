// The game in a desktop window.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <exception>
#include <random>

#include "app/game.h"
#include "app/game_loop.h"
#include "app/options.h"
#include "base/installation.h"
#include "base/log.h"
#include "engine/device/services.h"

// The exit status is 0 after an ordinary quit, 2 for options that CheckGameOptions refuses, and 1
// when the folder or the run fails. CLI11_PARSE returns by itself for --help, --version and
// arguments it cannot parse.
int main(int argc, char** argv) {
  using namespace lumenfort;
  GameOptions options;
  std::string window = "1280x720";

  CLI::App app{"Lumenfort: summon heroes, raise them and send them into battle."};
  app.set_version_flag("--version", std::string(AppVersion()));
  AddGameOptions(app, options, window);
  CLI11_PARSE(app, argc, argv);

  if (const auto fault = CheckGameOptions(options, window)) {
    fmt::print(stderr, "{}\n", *fault);
    return 2;
  }
  if (options.dataDir.empty()) {
    const auto folder = engine::UserDataFolder();
    if (!folder) {
      fmt::print(stderr, "there is no folder for the player's data; choose one with --data-dir\n");
      return 1;
    }
    options.dataDir = *folder;
  }
  // This must come before the log file is opened and the game is made, as both use the folder and
  // GameSetup expects it prepared.
  if (const auto fault = PrepareDataFolder(options.dataDir)) {
    fmt::print(stderr, "{}\n", *fault);
    return 1;
  }

  try {
    Log::AlsoWriteTo((options.dataDir / "game.log").string());
    const SystemClock clock;
    // The game is given the clock by reference, so the clock is declared first and outlives it.
    // The seed is new at each start, so two runs draw differently.
    Game game(GameSetup{.options = options, .seed = std::random_device{}()}, clock);
    RunUntilQuit(game);
    // The game has told the player already; the one who started it hears why it ended.
    if (const auto server = game.UnreachableServer()) {
      fmt::print(stderr,
                 "the server {} did not answer; check the address and that it is running, then start again\n",
                 *server);
      return 1;
    }
    if (game.IsDiskFull()) {
      fmt::print(stderr,
                 "the disk that holds {} is full; the last change was undone and all before it is kept. Free "
                 "some space, then start again\n",
                 options.dataDir.string());
      return 1;
    }
  } catch (const std::exception& error) {
    // The game's constructor throws reasons a player can read, so the text is printed as it
    // stands.
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
  return 0;
}
