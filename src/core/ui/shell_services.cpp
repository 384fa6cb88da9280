/*
 * Gives widgets one place to reach the services set from outside and the managers. The services
 * live in a single shared object that SetShell replaces and Shell reads; the text, language, sound
 * and preference helpers look up their manager afresh on each call, so they also work before it
 * exists.
 */
#include "core/ui/shell_services.h"

#include "core/managers/option_manager.h"
#include "core/managers/sound_manager.h"

namespace lumenfort {

namespace {

constexpr engine::ui::Vec2 kReferenceScreen{1920, 1080};

// The static is built on first use, so Shell can be called before SetShell and then gives empty
// functions.
ShellServices& Services() {
  static ShellServices services;
  return services;
}

}  // namespace

const ShellServices& Shell() {
  return Services();
}

void SetShell(ShellServices services) {
  // The whole set is replaced, so a function left empty in the new one is not kept from the old.
  Services() = std::move(services);
}

std::string ShellText(LanguageDataType table, std::string_view key) {
  const LanguageManager* texts = LanguageManager::Instance();
  return texts ? texts->GetTextData(table, key) : std::string();
}

std::string ShellTag(LanguageDataType table, std::string_view key) {
  const LanguageManager* texts = LanguageManager::Instance();
  return texts ? texts->GetTextData(table, key, true) : std::string();
}

std::string UiText(std::string_view key) {
  return ShellText(LanguageDataType::UI, key);
}

std::string ShellLanguage() {
  OptionManager* options = OptionManager::Instance();
  return options ? std::string(LanguageName(options->Language())) : std::string();
}

void ShellPlaySound(std::string_view sound) {
  if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(sound);
}

engine::Preferences* ShellPreferences() {
  OptionManager* options = OptionManager::Instance();
  return options ? options->PreferenceStore() : nullptr;
}

float ShellScreenRatio() {
  const engine::ui::Vec2 screen = Shell().screen ? Shell().screen() : kReferenceScreen;
  // A height of zero would divide by zero, so it gives 1920 / 1080, about 1.78, instead.
  return screen.y > 0 ? screen.x / screen.y : kReferenceScreen.x / kReferenceScreen.y;
}

}  // namespace lumenfort
