#pragma once

#include <string_view>

#include "core/managers/option_manager.h"

namespace lumenfort {

// The font resource that labels of a language use; the secondary family is the display face. Chinese has
// no display face of its own and uses the global one.
std::string_view FontNameFor(LanguageModeType language, bool useSecondaryFont);

// Whether the glyph atlases have been made large since the start or the last language change; the first
// label that gets a font afterwards prepares them again.
struct FontAtlasPreparation {
  static inline bool didSetMinimumFontSize = false;
  static inline bool didSetMinimumFontSizeForSecondary = false;
  static void Reset() {
    didSetMinimumFontSize = false;
    didSetMinimumFontSizeForSecondary = false;
  }
};

}  // namespace lumenfort
