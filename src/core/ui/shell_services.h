#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/geometry.h"

namespace lumenfort::engine {
class Preferences;
namespace ui {
class Image;
}
}  // namespace lumenfort::engine

namespace lumenfort {

// The tables of localised texts: names of things, screen texts, dialogue lines, the publisher's own.
enum class TextTable { kEntity, kUi, kNarrative, kVantoric };

// What the interface shell uses of the managers beside it and of the rooms above it: texts and the
// language, the preference store, sounds, the player's level, the login step and the publisher's panel.
// The scene assembly fills it in; any part may be left out, and the shell then does without it (no text,
// no sound, no user).
struct ShellServices {
  // The text of a key, or the free data (tag) of its row; empty for an unknown key.
  std::function<std::string(TextTable table, std::string_view key)> text;
  std::function<std::string(TextTable table, std::string_view key)> tag;
  // The interface language's code: "en", "ko", "ja", "zh_chs", "zh_cht".
  std::function<std::string()> language;
  engine::Preferences* preferences = nullptr;
  std::function<void(std::string_view sound)> playSound;
  // The level of the signed-in player; nothing before the account has been read.
  std::function<std::optional<int>()> userLevel;
  // The step the login is in, as the player reads it.
  std::function<std::string()> loginPhaseText;
  // The publisher's panel: its logo put into an image, and its settings panel opened or closed.
  std::function<void(engine::ui::Image& target, bool isBig)> setPublisherLogo;
  std::function<void()> openPublisherSettings;
  std::function<void()> closePublisherSettings;
  // The drawable's size in pixels.
  std::function<engine::ui::Vec2()> screen;
};

// The services of the running game; empty ones until the scene assembly sets them.
const ShellServices& Shell();
void SetShell(ShellServices services);

// Shorthands over Shell(): the empty text, no sound and no user when the service is missing.
std::string ShellText(TextTable table, std::string_view key);
std::string ShellTag(TextTable table, std::string_view key);
std::string ShellLanguage();
// Width divided by height of the screen; the reference 16:9 when it is unknown.
float ShellScreenRatio();

}  // namespace lumenfort
