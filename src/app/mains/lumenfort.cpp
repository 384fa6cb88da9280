// The game in a desktop window.
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "app/options.h"
#include "base/installation.h"

int main(int argc, char** argv) {
  using namespace lumenfort;
  GameOptions options;
  std::string window = "1280x720";

  CLI::App app{"Lumenfort: summon heroes, raise them and send them into battle."};
  app.set_version_flag("--version", std::string(AppVersion()));
  app.add_option("--data-dir", options.dataDir, "Folder for saves, preferences and the log");
  app.add_option("--server", options.server, "Play on a shared server at this address");
  app.add_option("--language", options.language, "The language to start in: en, ko, zh_chs, zh_cht or ja");
  app.add_option("--window", window, "Window size, such as 1280x720");
  CLI11_PARSE(app, argc, argv);

  const auto size = ParseWindowSize(window);
  if (!size) {
    fmt::print(stderr, "--window: {} is not a size such as 1280x720\n", window);
    return 2;
  }
  std::tie(options.windowWidth, options.windowHeight) = *size;
  if (!options.dataDir.empty()) {
    if (const auto fault = PrepareDataFolder(options.dataDir)) {
      fmt::print(stderr, "{}\n", *fault);
      return 1;
    }
  }
  return 0;
}
