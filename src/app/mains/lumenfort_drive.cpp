// The whole game without a display, on a stepped clock, driven by a script of taps and checks.
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "app/options.h"
#include "base/installation.h"

int main(int argc, char** argv) {
  using namespace lumenfort;
  GameOptions options;
  std::string window = "1920x1080";
  std::string save = "fresh";
  std::uint64_t seed = 1;
  std::string script;

  CLI::App app{"Runs the game without a display, driven by a script."};
  app.set_version_flag("--version", std::string(AppVersion()));
  app.add_option("--save", save, "The save to start from")
      ->check(CLI::IsMember({"fresh", "midgame", "endgame"}));
  app.add_option("--data-dir", options.dataDir, "Folder for saves, preferences and the log");
  app.add_option("--server", options.server, "Play on a shared server at this address");
  app.add_option("--language", options.language, "The language to start in");
  app.add_option("--window", window, "Screen size, such as 1920x1080");
  app.add_option("--seed", seed, "Seed of every random draw");
  app.add_option("SCRIPT", script, "The script to run; - reads standard input")->required();
  CLI11_PARSE(app, argc, argv);

  if (!ParseWindowSize(window)) {
    fmt::print(stderr, "--window: {} is not a size such as 1920x1080\n", window);
    return 2;
  }
  return 0;
}
