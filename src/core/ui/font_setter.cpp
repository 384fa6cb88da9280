/*
 * Picks a label's font face in two table lookups: FontFor turns the language into a font resource
 * name, and FaceOfFont turns that name into a face. OnCreated chains the two and writes the result
 * to the label on the same node. The tables are joined by the resource names alone, so a name
 * added to the first needs a row in the second, or the face comes out empty.
 */
#include "core/ui/font_setter.h"

#include <array>
#include <utility>

#include "base/log.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace lumenfort {

namespace {

struct LanguageFonts {
  LanguageModeType language;
  std::string_view primary;
  std::string_view secondary;
};

// Only languages that differ from the default need a row; FontFor gives the others the global
// fonts.
constexpr std::array<LanguageFonts, 3> kLanguageFonts = {{
    {LanguageModeType::ja, FontSetter::japanFont, FontSetter::japanFontSecondary},
    {LanguageModeType::zh_chs, FontSetter::chineseSimplifiedFont, FontSetter::chineseSimplifiedFontSecondary},
    {LanguageModeType::zh_cht, FontSetter::chineseTraditionalFont,
     FontSetter::chineseTraditionalFontSecondary},
}};

// Every resource draws with one face of the system's collection. The global family is its Korean face,
// which carries the Latin letters and Hangul; the secondary family has no letters of its own here.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kFontFaces = {{
    {FontSetter::defaultFont, "ko"},
    {FontSetter::defaultFontSecondary, "ko"},
    {FontSetter::japanFont, "ja"},
    {FontSetter::japanFontSecondary, "ja"},
    {FontSetter::chineseSimplifiedFont, "zh-Hans"},
    {FontSetter::chineseTraditionalFont, "zh-Hant"},
}};

}  // namespace

std::string_view FontFor(LanguageModeType language, bool secondary) {
  // For zh_chs the primary is "Font-SC", which draws with "zh-Hans", but the secondary is
  // "Font-Global_2", which draws with "ko".
  for (const LanguageFonts& fonts : kLanguageFonts)
    if (fonts.language == language) return secondary ? fonts.secondary : fonts.primary;
  return secondary ? FontSetter::defaultFontSecondary : FontSetter::defaultFont;
}

std::string_view FaceOfFont(std::string_view fontName) {
  for (const auto& [name, face] : kFontFaces)
    if (name == fontName) return face;
  return {};
}

void FontSetter::OnCreated() {
  if (disabled) return;
  auto* label = GetNode().GetComponent<engine::ui::Label>();
  if (!label) return;
  OptionManager* options = OptionManager::Instance();
  // Without an option manager the label is set up for Simplified Chinese.
  const LanguageModeType language = options ? options->Language() : LanguageModeType::zh_chs;
  label->font.face = std::string(FaceOfFont(FontFor(language, useSecondaryFont)));
}

void FontSetter::PreventMultipleSetters() const {
  int setters = 0;
  for (engine::Component* component : GetNode().Components())
    if (dynamic_cast<FontSetter*>(component)) ++setters;
  if (setters <= 1) return;
  const engine::Node* parent = GetNode().Parent();
  Log::Error("{}{}{} has multiple font setters!", parent ? parent->Name() : "", parent ? "/" : "",
             GetNode().Name());
}

}  // namespace lumenfort
