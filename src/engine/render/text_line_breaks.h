#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/render/text.h"
#include "engine/render/text_markup.h"

// Where the lines of a text break: where the Unicode line-breaking rules allow, which between most Chinese
// and Japanese characters is anywhere, while Korean keeps its words whole. A word longer than the line is
// cut between characters. All of it in pixels of the font that measures the text.
namespace lumenfort::engine {

// Pixels that rounding may add to a width without calling it overflow.
inline constexpr float kFitTolerance = 0.5f;

// What breaking lines asks of the font, each at a size in pixels: the width of a piece of text, and the
// height above the baseline and the line height of the font itself.
struct LineFont {
  std::function<float(int pixels, std::string_view text)> width;
  std::function<float(int pixels)> ascent;
  std::function<float(int pixels)> lineSkip;
};

// The spans in lines, each at its size times `pixelScale`; `maxWidth` is in pixels, and 0 or less means no
// wrapping. Line heights are the font's times `lineSpacing`.
TextLayout BreakLines(const std::vector<MarkupSpan>& spans, const LineFont& font, float pixelScale,
                      float maxWidth, float lineSpacing);

}  // namespace lumenfort::engine
