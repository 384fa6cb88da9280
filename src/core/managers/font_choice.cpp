/*
 * Picks a font name by language and family; Japanese alone has a second font of its own, and
 * languages without a case take the global pair.
 */
#include "core/managers/font_choice.h"

namespace lumenfort {

std::string_view FontNameFor(LanguageModeType language, bool useSecondaryFont) {
  switch (language) {
    case LanguageModeType::ja: return useSecondaryFont ? "Font-JP_2" : "Font-JP";
    case LanguageModeType::zh_chs: return useSecondaryFont ? "Font-Global_2" : "Font-SC";
    case LanguageModeType::zh_cht: return useSecondaryFont ? "Font-Global_2" : "Font-TC";
    default: return useSecondaryFont ? "Font-Global_2" : "Font-Global";
  }
}

}  // namespace lumenfort
