#pragma once

#include <string_view>

#include "core/managers/option_manager.h"
#include "engine/scene/component.h"

namespace lumenfort {

// Gives its label the font of the player's language, so that a character that is written differently in
// Japanese, Simplified and Traditional Chinese takes the form its reader expects. It acts once, when it
// is made: a language change reloads the menu scene, and the new labels take the new fonts.
class FontSetter : public engine::Copyable<FontSetter> {
 public:
  static constexpr std::string_view defaultFont = "Font-Global";
  static constexpr std::string_view japanFont = "Font-JP";
  static constexpr std::string_view chineseSimplifiedFont = "Font-SC";
  static constexpr std::string_view chineseTraditionalFont = "Font-TC";
  static constexpr std::string_view defaultFontSecondary = "Font-Global_2";
  static constexpr std::string_view japanFontSecondary = "Font-JP_2";
  static constexpr std::string_view chineseSimplifiedFontSecondary = "Font-Global_2";
  static constexpr std::string_view chineseTraditionalFontSecondary = "Font-Global_2";

  explicit FontSetter(bool useSecondaryFont = false, bool disabled = false)
      : useSecondaryFont(useSecondaryFont), disabled(disabled) {}

  bool useSecondaryFont;
  bool disabled;

  // A check for whoever builds screens: two setters on one label would fight over its font.
  void PreventMultipleSetters() const;

 protected:
  void OnCreated() override;
};

// The font resource of a language, primary or secondary.
std::string_view FontFor(LanguageModeType language, bool secondary);
// The face of the system's font collection that a font resource draws with; empty for none.
std::string_view FaceOfFont(std::string_view fontName);

}  // namespace lumenfort
