#pragma once

#include <string>
#include <string_view>
#include <vector>

// The one piece of markup that the game's own texts may use: `<size=N>...</size>` for a part in another size.
// Anything else that looks like a tag, and a tag left open or closed twice, stays as it was written.
namespace lumenfort::engine {

struct MarkupSpan {
  std::string text;
  float size = 0;

  friend bool operator==(const MarkupSpan&, const MarkupSpan&) = default;
};

// Consecutive spans of one size are joined; the text outside any tag has `baseSize`.
std::vector<MarkupSpan> ParseSizeMarkup(std::string_view text, float baseSize);

}  // namespace lumenfort::engine
