/*
 * Splits a text into spans by size in one pass, where an opening tag pushes its size on a stack, a
 * closing tag pops it, and the text between takes the size on top.
 */
#include "engine/render/text_markup.h"

#include "base/text.h"

namespace lumenfort::engine {
namespace {

constexpr std::string_view kOpen = "<size=";
constexpr std::string_view kClose = "</size>";
constexpr float kLargestSize = 1000;

void Append(std::vector<MarkupSpan>& spans, std::string_view text, float size) {
  if (text.empty()) return;
  if (!spans.empty() && spans.back().size == size) {
    spans.back().text += text;
  } else {
    spans.push_back(MarkupSpan{std::string(text), size});
  }
}

}  // namespace

std::vector<MarkupSpan> ParseSizeMarkup(std::string_view text, float baseSize) {
  std::vector<MarkupSpan> spans;
  // The base size at the bottom is never popped, so there is always a size on top.
  std::vector<float> sizes{baseSize};
  std::size_t position = 0;
  while (position < text.size()) {
    const std::size_t tag = text.find('<', position);
    if (tag == std::string_view::npos) break;
    const std::string_view rest = text.substr(tag);
    if (rest.starts_with(kOpen)) {
      const std::size_t end = rest.find('>');
      const auto size = end == std::string_view::npos
                            ? std::nullopt
                            : ParseNumber<int>(rest.substr(kOpen.size(), end - kOpen.size()));
      if (size && *size > 0 && *size <= kLargestSize) {
        Append(spans, text.substr(position, tag - position), sizes.back());
        sizes.push_back(static_cast<float>(*size));
        // `end` counts from the tag, not from the start of the text: a tag of size 20 at position
        // 1 has its end at 8, so reading goes on at 10.
        position = tag + end + 1;
        continue;
      }
    } else if (rest.starts_with(kClose) && sizes.size() > 1) {
      Append(spans, text.substr(position, tag - position), sizes.back());
      sizes.pop_back();
      position = tag + kClose.size();
      continue;
    }
    // Only the text up to and including the bracket is taken, so a valid tag right behind it is
    // still found.
    Append(spans, text.substr(position, tag + 1 - position), sizes.back());
    position = tag + 1;
  }
  Append(spans, text.substr(std::min(position, text.size())), sizes.back());
  return spans;
}

}  // namespace lumenfort::engine
