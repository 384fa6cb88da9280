#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/managers/language_manager.h"
#include "engine/ui/geometry.h"

namespace lumenfort::engine {
class Preferences;
namespace ui {
class Image;
}
}  // namespace lumenfort::engine

namespace lumenfort {

// What the interface shell needs of the rooms above core, which core cannot reach itself: the signed-in
// player's level and the login's step from the gateway, the publisher's logo and settings panel, and the
// drawable's size. The scene assembly fills it in; any part may be left out, and the shell then does
// without it (no user, no step, no panel, the reference screen).
struct ShellServices {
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

// Shorthands over the managers, for the shell's widgets: the empty text, no sound and no store when the
// manager is not there.
std::string ShellText(LanguageDataType table, std::string_view key);
std::string ShellTag(LanguageDataType table, std::string_view key);
// The text of the key in the interface's own table, the one most widgets read.
std::string UiText(std::string_view key);
// The interface language's code: "en", "ko", "ja", "zh_chs", "zh_cht".
std::string ShellLanguage();
void ShellPlaySound(std::string_view sound);
engine::Preferences* ShellPreferences();
// Width divided by height of the screen; the reference 16:9 when it is unknown.
float ShellScreenRatio();

}  // namespace lumenfort
