#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace lumenfort {

// What the player or a script can choose when starting the game. Both the game and the scripted driver
// take these; each adds a few of its own.
struct GameOptions {
  std::filesystem::path dataDir;  // saves, preferences and the log; the user's data folder when empty
  std::string server;             // a shared backend's address; empty plays on the embedded one
  std::string language;           // the start language, as a language code ("en", "ko", "zh_chs", ...)
  int windowWidth = 1280;
  int windowHeight = 720;
};

// Reads "1280x720"; nothing when the text is not two positive whole numbers joined by an "x".
std::optional<std::pair<int, int>> ParseWindowSize(const std::string& text);

// Makes sure the data folder exists and can be written. Gives the reason when it cannot.
std::optional<std::string> PrepareDataFolder(const std::filesystem::path& folder);

// The options both programs share, on their command line. `window` receives the size as written.
void AddGameOptions(CLI::App& app, GameOptions& options, std::string& window);

// Checks what the command line gave and fills in the window size; the one line that explains the first
// fault otherwise. The data folder is not looked at here.
std::optional<std::string> CheckGameOptions(GameOptions& options, const std::string& window);

}  // namespace lumenfort
