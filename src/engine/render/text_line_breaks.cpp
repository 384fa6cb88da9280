/*
 * Turns sized spans of text into measured lines that fit a maximum width. The spans are joined
 * into one string, and libunibreak marks after which bytes a line may or must end. The text
 * between two such places is a segment, which goes on the current line whole, starts a new one, or
 * is cut by character when it is wider than a line. Pieces refer to the joined string by byte
 * offsets, and only finishing a line turns them into text runs.
 */
#include "engine/render/text_line_breaks.h"

#include <linebreak.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>

#include "base/utf8.h"

namespace lumenfort::engine {
namespace {

bool IsHangul(char32_t codePoint) {
  return (codePoint >= 0xAC00 && codePoint <= 0xD7A3) || (codePoint >= 0x1100 && codePoint <= 0x11FF) ||
         (codePoint >= 0x3130 && codePoint <= 0x318F);
}

// Korean is written with spaces between words and reads best when lines break only there, so the breaks that
// the Unicode rules allow between two Hangul letters are taken back. A word longer than the line is still
// cut.
void KeepKoreanWordsWhole(std::string_view text, std::vector<char>& breaks) {
  char32_t previous = 0;
  std::size_t previousEnd = 0;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t next = at + 1;
    while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
    const std::u32string decoded = DecodeUtf8(text.substr(at, next - at));
    const char32_t current = decoded.empty() ? 0 : decoded.front();
    // A break is recorded on the last byte of the character before it. In two Hangul syllables of
    // three bytes each, the second starts at 3, so the entry cleared is breaks[2]. Mandatory
    // breaks stay.
    if (at > 0 && IsHangul(previous) && IsHangul(current) &&
        breaks[previousEnd - 1] == LINEBREAK_ALLOWBREAK) {
      breaks[previousEnd - 1] = LINEBREAK_NOBREAK;
    }
    previous = current;
    previousEnd = next;
    at = next;
  }
}

bool IsTrailingSpace(char byte) {
  return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r';
}

std::string_view TrimTrailingSpace(std::string_view text) {
  while (!text.empty() && IsTrailingSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Bytes of the UTF-8 sequence that starts with `lead`.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  // A stray continuation byte or an invalid lead counts as one byte, so cutting a word always
  // moves forward.
  return 1;
}

// A half-open byte range of the joined text within one span. Offsets rather than copies let
// neighbours be joined by moving `end`.
struct Piece {
  std::size_t begin = 0;
  std::size_t end = 0;
  int span = 0;
};

}  // namespace

// `maxWidth` is in pixels, and zero or less turns wrapping off, though mandatory breaks still
// apply. The sizes and positions returned are in pixels too, so the caller divides them by the
// scale.
TextLayout BreakLines(const std::vector<MarkupSpan>& spans, const LineFont& font, float pixelScale,
                      float maxWidth, float lineSpacing) {
  std::string whole;
  std::vector<int> spanOfByte;
  std::vector<int> spanPixels;
  for (int index = 0; index < static_cast<int>(spans.size()); ++index) {
    whole += spans[index].text;
    // Only the bytes just added take this index: spans "ab" and "cde" give 0, 0, 1, 1, 1.
    spanOfByte.resize(whole.size(), index);
    spanPixels.push_back(static_cast<int>(std::lround(spans[index].size * pixelScale)));
  }
  const int basePixels = spanPixels.empty() ? 1 : spanPixels.front();
  std::vector<char> breaks(whole.size());
  if (!whole.empty()) {
    static std::once_flag initialised;
    // The library's setup must precede its first use and runs once, even when several threads lay
    // out text.
    std::call_once(initialised, init_linebreak);
    set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(whole.data()), whole.size(), "zh", breaks.data());
    KeepKoreanWordsWhole(whole, breaks);
  }

  TextLayout layout;
  std::vector<Piece> line;
  float lineWidth = 0;
  const auto finishLine = [&] {
    TextLine finished;
    // Pieces of one span join into one run, and the spaces at the end of the line are dropped.
    std::vector<Piece> runs;
    for (const Piece& piece : line) {
      if (!runs.empty() && runs.back().span == piece.span && runs.back().end == piece.begin) {
        runs.back().end = piece.end;
      } else {
        runs.push_back(piece);
      }
    }
    float x = 0;
    for (std::size_t index = 0; index < runs.size(); ++index) {
      std::string_view text =
          std::string_view(whole).substr(runs[index].begin, runs[index].end - runs[index].begin);
      if (index + 1 == runs.size()) text = TrimTrailingSpace(text);
      const int pixels = spanPixels[runs[index].span];
      // Measured anew on the joined run, since widths of separately measured characters need not
      // add up to it.
      const float width = font.width(pixels, text);
      finished.runs.push_back(TextRun{std::string(text), static_cast<float>(pixels), x, width});
      finished.ascent = std::max(finished.ascent, font.ascent(pixels));
      // The tallest run sets the line: skips of 24 and 40 at a spacing of 1.5 give 60.
      finished.height = std::max(finished.height, font.lineSkip(pixels) * lineSpacing);
      x += width;
    }
    // Reached for an empty text, which still gets one line of the first span's height.
    if (finished.runs.empty()) {
      finished.ascent = font.ascent(basePixels);
      finished.height = font.lineSkip(basePixels) * lineSpacing;
    }
    finished.width = x;
    layout.width = std::max(layout.width, x);
    layout.height += finished.height;
    layout.lines.push_back(std::move(finished));
    line.clear();
    lineWidth = 0;
  };
  const auto fits = [&](float width) { return maxWidth <= 0 || width <= maxWidth + kFitTolerance; };

  std::size_t segmentStart = 0;
  for (std::size_t byte = 0; byte < whole.size(); ++byte) {
    const char opportunity = breaks[byte];
    const bool last = byte + 1 == whole.size();
    if (opportunity != LINEBREAK_MUSTBREAK && opportunity != LINEBREAK_ALLOWBREAK && !last) continue;
    // One segment: the text up to a place where the line may or must break, cut where the size changes.
    std::vector<Piece> segment;
    for (std::size_t at = segmentStart; at <= byte; ++at) {
      if (segment.empty() || segment.back().span != spanOfByte[at])
        segment.push_back(Piece{at, at, spanOfByte[at]});
      segment.back().end = at + 1;
    }
    float width = 0;
    float visibleWidth = 0;
    for (std::size_t index = 0; index < segment.size(); ++index) {
      const std::string_view text =
          std::string_view(whole).substr(segment[index].begin, segment[index].end - segment[index].begin);
      const int pixels = spanPixels[segment[index].span];
      const float pieceWidth = font.width(pixels, text);
      const bool lastPiece = index + 1 == segment.size();
      // Spaces at the segment's end may hang over the edge. With 100 available and 60 used, a word
      // of 38 fits even if its space makes it 45.
      visibleWidth = width + (lastPiece ? font.width(pixels, TrimTrailingSpace(text)) : pieceWidth);
      width += pieceWidth;
    }
    if (!line.empty() && !fits(lineWidth + visibleWidth)) finishLine();
    if (line.empty() && !fits(visibleWidth)) {
      // A word longer than the line: it is cut between characters, as many as fit on each line.
      for (const Piece& piece : segment) {
        for (std::size_t at = piece.begin; at < piece.end;) {
          const std::size_t next =
              std::min(piece.end, at + SequenceLength(static_cast<unsigned char>(whole[at])));
          const float characterWidth =
              font.width(spanPixels[piece.span], std::string_view(whole).substr(at, next - at));
          const bool space = IsTrailingSpace(whole[at]);
          // A character wider than the line still goes on an empty one, with no blank line before
          // it. Spaces never start a new line here.
          if (!line.empty() && !space && !fits(lineWidth + characterWidth)) finishLine();
          line.push_back(Piece{at, next, piece.span});
          lineWidth += characterWidth;
          at = next;
        }
      }
    } else {
      line.insert(line.end(), segment.begin(), segment.end());
      lineWidth += width;
    }
    // A newline ending the text adds no blank line after it, as the call after the loop finishes
    // that line.
    if (opportunity == LINEBREAK_MUSTBREAK && !last) finishLine();
    segmentStart = byte + 1;
  }
  finishLine();
  return layout;
}

}  // namespace lumenfort::engine
