#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// What the device offers the game beyond its window: a folder for the player's data, the screen's density,
// the clipboard, the system's way to open a link, and asking to quit.
namespace lumenfort::engine {

// The folder where saves and preferences live, made when missing; nothing when it cannot be made.
std::optional<std::filesystem::path> UserDataFolder();

// Dots per inch of the main screen; 96 when the system does not say.
float ScreenDpi();

std::string ClipboardText();
void SetClipboardText(std::string_view text);

// Opens the link with the system's own opener; false when that failed.
bool OpenUrl(std::string_view url);

// Opens a page that the game itself wrote, with the system's own opener; false when that failed.
bool OpenLocalPage(const std::filesystem::path& file);

// The window will report QuitRequested on its next poll.
void RequestQuit();

// Desktops cannot vibrate: this only writes a line to the log.
void Vibrate();

}  // namespace lumenfort::engine
