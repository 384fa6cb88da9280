#include "engine/render/text.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/core.h>
#include <linebreak.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "base/utf8.h"
#include "engine/render/font_file.h"
#include "engine/render/renderer.h"
#include "engine/render/text_markup.h"

namespace lumenfort::engine {
namespace {

constexpr int kSmallestPixels = 1;
constexpr int kLargestPixels = 512;
constexpr int kGlyphProbePixels = 16;
constexpr std::size_t kMostCachedLines = 1024;
constexpr std::size_t kMostCachedLayouts = 512;
constexpr std::size_t kMostCachedWidths = 16384;
// Fonts kept open at once. Each open face of the CJK collection holds 2.5 MiB of its tables and takes 2 ms
// to open, while moving an open one to another size takes a tenth of that: fitting a text to its box tries
// many sizes, which reuse the faces of sizes not asked for lately. A screen draws with a few kinds of font
// (weight and outline), and each kind keeps one face, so a face is seldom opened twice.
constexpr std::size_t kMostOpenFonts = 4;
constexpr float kFitTolerance = 0.5f;  // pixels that rounding may add without calling it overflow
constexpr int kSimplifiedChineseFace = 2;

// The language faces of Noto Sans CJK's collection files, in the files' own order.
const std::vector<std::pair<std::string, int>> kCollectionFaces = {
    {"ja", 0}, {"ko", 1}, {"zh-Hans", 2}, {"zh-Hant", 3}};

struct FontPlace {
  std::string_view folder;
  std::string_view regular;
  std::string_view bold;
  int face;
  bool collection;
};

// Where distributions put Noto Sans CJK: collections first, then the single-language files.
constexpr std::array<FontPlace, 5> kFontPlaces = {{
    {"/usr/share/fonts/opentype/noto/", "NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc",
     kSimplifiedChineseFace, true},
    {"/usr/share/fonts/noto-cjk/", "NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", kSimplifiedChineseFace,
     true},
    {"/usr/share/fonts/google-noto-cjk/", "NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc",
     kSimplifiedChineseFace, true},
    {"/usr/share/fonts/truetype/noto/", "NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc",
     kSimplifiedChineseFace, true},
    {"/usr/share/fonts/opentype/noto/", "NotoSansCJKsc-Regular.otf", "NotoSansCJKsc-Bold.otf", 0, false},
}};

// Characters that shape the text without a glyph of their own.
bool NeedsNoGlyph(char32_t codePoint) {
  return codePoint < 0x20 || codePoint == 0x7F || (codePoint >= 0x200B && codePoint <= 0x200F) ||
         (codePoint >= 0xFE00 && codePoint <= 0xFE0F) || codePoint == 0xFEFF || codePoint == 0x2028 ||
         codePoint == 0x2029;
}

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
  return 1;
}

struct Piece {
  std::size_t begin = 0;
  std::size_t end = 0;
  int span = 0;
};

// A rendered line: its fill and, when outlined, its outline beside it on one texture, so that the two go to
// the device in one call.
struct CachedLine {
  Texture texture;
  Rect fill;       // texture pixels; empty when the line drew nothing
  Rect outline;    // texture pixels; empty without an outline
  int ascent = 0;  // pixels of the font above the baseline
  std::uint64_t lastUse = 0;
};

// Pixels left clear between the outline and the fill on a line's texture, so that neither samples the other.
constexpr int kLineGap = 2;

constexpr std::string_view kDigits = "0123456789";

// The ten digits of one font and size, each rendered alone, fill and outline, side by side on a texture of
// their own, which a line's rendering never changes.
struct DigitStrip {
  Texture texture;
  std::array<Rect, 10> fill;     // texture pixels, by digit
  std::array<Rect, 10> outline;  // empty without an outline
  int ascent = 0;
};

bool IsDigits(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// A rendered text on the device, as any other picture: small ones share a page with the pictures and texts
// made about the same time, so that a screen's labels and the frames behind them go to the device in few
// calls.
Texture OnDevice(Renderer& renderer, SDL_Surface* surface) {
  SDL_Surface* rgba = surface->format->format == SDL_PIXELFORMAT_RGBA32
                          ? surface
                          : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return Texture{};
  const Texture texture = renderer.CreatePicture(static_cast<const std::uint8_t*>(rgba->pixels),
                                                 Size{rgba->w, rgba->h}, rgba->pitch);
  if (rgba != surface) SDL_FreeSurface(rgba);
  return texture;
}

// A cache key: the bytes of each value in turn, then the text. Keys are made for every label every frame, so
// they are put together without formatting.
class CacheKey {
 public:
  template <typename... Values>
  CacheKey(std::string_view text, const Values&... values) {
    key_.reserve((sizeof(Values) + ... + 0) + text.size());
    (Append(values), ...);
    key_ += text;
  }
  std::string Take() && { return std::move(key_); }

 private:
  template <typename Value>
  void Append(const Value& value) {
    static_assert(std::is_trivially_copyable_v<Value>);
    key_.append(reinterpret_cast<const char*>(&value), sizeof value);
  }
  std::string key_;
};

}  // namespace

FontFiles FindSystemFonts() {
  for (const FontPlace& place : kFontPlaces) {
    const std::filesystem::path regular = std::filesystem::path(place.folder) / place.regular;
    std::error_code error;
    if (!std::filesystem::is_regular_file(regular, error)) continue;
    const std::filesystem::path bold = std::filesystem::path(place.folder) / place.bold;
    return FontFiles{regular.string(), std::filesystem::is_regular_file(bold, error) ? bold.string() : "",
                     place.face,
                     place.collection ? kCollectionFaces : std::vector<std::pair<std::string, int>>{}};
  }
  return FontFiles{};
}

// Which font a piece of text is drawn in: the weight and the face inside the collection file.
struct FontChoice {
  bool bold = false;
  int face = 0;
};

struct TextState {
  Renderer& renderer;
  FontFiles files;
  // Mutable as the fonts are: opening one reads its file.
  mutable FontFile regularFile{files.regular};
  mutable FontFile boldFile{files.bold};
  // Weight, face, outline and size; the size of a font moves when it is taken for another one.
  using FontKey = std::tuple<bool, int, int, int>;
  struct OpenFont {
    FontKey key;
    TTF_Font* font = nullptr;
    std::uint64_t lastUse = 0;
  };
  mutable std::vector<OpenFont> fonts;
  mutable std::uint64_t fontUses = 0;
  mutable int facesOpened = 0;
  std::unordered_map<std::string, CachedLine> lines;
  // Layouts in two generations: once the newer is full it becomes the older, and the older goes. A layout
  // still in use is found in the older and moved back, so that texts drawn every frame are never laid out
  // again, and a stream of new ones (damage numbers, clocks) does not make all the others be.
  mutable std::unordered_map<std::string, TextLayout> layouts;
  mutable std::unordered_map<std::string, TextLayout> olderLayouts;

  const TextLayout& CachedLayout(std::string_view text, const TextStyle& style, float width,
                                 float height) const {
    const std::uint8_t face = static_cast<std::uint8_t>(std::min<std::size_t>(style.face.size(), 255));
    std::string key = CacheKey(text, style.size, style.lineSpacing, style.minimumSize, style.maximumSize,
                               style.pixelScale, width, height, style.bold, style.horizontal, style.vertical,
                               style.wrap, style.bestFit, style.markup, face)
                          .Take();
    key.insert(key.size() - text.size(), style.face.substr(0, face));
    if (auto found = layouts.find(key); found != layouts.end()) return found->second;
    if (layouts.size() >= kMostCachedLayouts / 2) {
      olderLayouts = std::move(layouts);
      layouts.clear();
    }
    if (auto older = olderLayouts.find(key); older != olderLayouts.end()) {
      TextLayout& moved = layouts[std::move(key)] = std::move(older->second);
      olderLayouts.erase(older);
      return moved;
    }
    return layouts[std::move(key)] = Compute(text, style, width, height);
  }
  // Widths of measured pieces of text, by font, size and text.
  mutable std::unordered_map<std::string, float> widths;
  std::uint64_t uses = 0;
  int hits = 0;

  TextState(Renderer& renderer, FontFiles files) : renderer(renderer), files(std::move(files)) {}

  ~TextState() {
    for (const OpenFont& open : fonts) TTF_CloseFont(open.font);
  }

  // The face of a language tag; the default face for an empty or unknown tag.
  FontChoice Choice(const TextStyle& style) const {
    FontChoice choice{style.bold, files.face};
    for (const auto& [tag, face] : files.faces)
      if (tag == style.face) choice.face = face;
    return choice;
  }

  // A font of that face, weight, size and outline; the size is in pixels. The font is for use at once:
  // the next call may move it to another size.
  TTF_Font* Font(FontChoice choice, int pixels, int outline = 0) const {
    pixels = std::clamp(pixels, kSmallestPixels, kLargestPixels);
    const bool bold = choice.bold && !files.bold.empty();
    const FontKey key{bold, choice.face, outline, pixels};
    ++fontUses;
    const auto found = std::ranges::find(fonts, key, &OpenFont::key);
    if (found != fonts.end()) {
      found->lastUse = fontUses;
      return found->font;
    }
    if (fonts.size() >= kMostOpenFonts) {
      // The least used of the same face, weight and outline takes the new size; else a face goes.
      const auto kindOf = [](const FontKey& of) {
        return std::tuple(std::get<0>(of), std::get<1>(of), std::get<2>(of));
      };
      const auto sameKind = [&](const OpenFont& open) { return kindOf(open.key) == kindOf(key); };
      const auto older = [](const OpenFont& a, const OpenFont& b) { return a.lastUse < b.lastUse; };
      auto reused = fonts.end();
      for (auto open = fonts.begin(); open != fonts.end(); ++open)
        if (sameKind(*open) && (reused == fonts.end() || older(*open, *reused))) reused = open;
      if (reused != fonts.end() && TTF_SetFontSize(reused->font, pixels) == 0) {
        *reused = OpenFont{key, reused->font, fontUses};
        return reused->font;
      }
      // A face goes from a kind that has another; only when every kind has one does a kind lose its last.
      const auto spare = [&](const OpenFont& open) {
        return std::ranges::count_if(
                   fonts, [&](const OpenFont& other) { return kindOf(other.key) == kindOf(open.key); }) > 1;
      };
      auto leaving = fonts.end();
      for (auto open = fonts.begin(); open != fonts.end(); ++open)
        if (spare(*open) && (leaving == fonts.end() || older(*open, *leaving))) leaving = open;
      if (leaving == fonts.end()) leaving = std::ranges::min_element(fonts, older);
      TTF_CloseFont(leaving->font);
      fonts.erase(leaving);
    }
    const std::string& file = bold ? files.bold : files.regular;
    FontFile& reader = bold ? boldFile : regularFile;
    TTF_Font* font = reader.Open(pixels, choice.face);
    if (!font && choice.face != 0) font = reader.Open(pixels, 0);
    if (!font) throw std::runtime_error(fmt::format("cannot open the font {}: {}", file, TTF_GetError()));
    if (outline > 0) TTF_SetFontOutline(font, outline);
    ++facesOpened;
    fonts.push_back(OpenFont{key, font, fontUses});
    return font;
  }

  // The width of a piece of text in pixels. Laying out measures the same words at the same sizes again and
  // again (each size that best fit tries, each label that shares them), and each measuring shapes the text
  // and reads its glyphs anew, so the widths are kept.
  float Width(FontChoice choice, int pixels, std::string_view text) const {
    if (text.empty()) return 0;
    std::string key = CacheKey(text, choice.bold, choice.face, pixels).Take();
    if (const auto found = widths.find(key); found != widths.end()) return found->second;
    if (widths.size() >= kMostCachedWidths) widths.clear();
    int width = 0;
    TTF_SizeUTF8(Font(choice, pixels), std::string(text).c_str(), &width, nullptr);
    return widths[std::move(key)] = static_cast<float>(width);
  }

  // Lines in pixels at one size; `maxWidth` is in pixels, and 0 or less means no wrapping.
  TextLayout Break(const std::vector<MarkupSpan>& spans, FontChoice choice, float pixelScale, float maxWidth,
                   float lineSpacing) const {
    std::string whole;
    std::vector<int> spanOfByte;
    std::vector<int> spanPixels;
    for (int index = 0; index < static_cast<int>(spans.size()); ++index) {
      whole += spans[index].text;
      spanOfByte.resize(whole.size(), index);
      spanPixels.push_back(static_cast<int>(std::lround(spans[index].size * pixelScale)));
    }
    const int basePixels = spanPixels.empty() ? 1 : spanPixels.front();
    std::vector<char> breaks(whole.size());
    if (!whole.empty()) {
      static std::once_flag initialised;
      std::call_once(initialised, init_linebreak);
      set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(whole.data()), whole.size(), "zh", breaks.data());
      KeepKoreanWordsWhole(whole, breaks);
    }

    TextLayout layout;
    std::vector<Piece> line;
    float lineWidth = 0;
    const auto pieceFont = [&](const Piece& piece) { return Font(choice, spanPixels[piece.span]); };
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
        const float width = Width(choice, spanPixels[runs[index].span], text);
        TTF_Font* font = pieceFont(runs[index]);
        finished.runs.push_back(
            TextRun{std::string(text), static_cast<float>(spanPixels[runs[index].span]), x, width});
        finished.ascent = std::max(finished.ascent, static_cast<float>(TTF_FontAscent(font)));
        finished.height = std::max(finished.height, static_cast<float>(TTF_FontLineSkip(font)) * lineSpacing);
        x += width;
      }
      if (finished.runs.empty()) {
        TTF_Font* font = Font(choice, basePixels);
        finished.ascent = static_cast<float>(TTF_FontAscent(font));
        finished.height = static_cast<float>(TTF_FontLineSkip(font)) * lineSpacing;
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
        const float pieceWidth = Width(choice, pixels, text);
        const bool lastPiece = index + 1 == segment.size();
        visibleWidth = width + (lastPiece ? Width(choice, pixels, TrimTrailingSpace(text)) : pieceWidth);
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
                Width(choice, spanPixels[piece.span], std::string_view(whole).substr(at, next - at));
            const bool space = IsTrailingSpace(whole[at]);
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
      if (opportunity == LINEBREAK_MUSTBREAK && !last) finishLine();
      segmentStart = byte + 1;
    }
    finishLine();
    return layout;
  }

  TextLayout LayoutAt(const std::string_view text, const TextStyle& style, float size, float reference,
                      float maxWidth) const {
    std::vector<MarkupSpan> spans = style.markup
                                        ? ParseSizeMarkup(text, size)
                                        : std::vector<MarkupSpan>{MarkupSpan{std::string(text), size}};
    if (style.markup && reference > 0) {
      for (MarkupSpan& span : spans) {
        if (span.size != size) span.size *= size / reference;
      }
    }
    const float scale = std::max(style.pixelScale, 0.01f);
    TextLayout layout =
        Break(spans, Choice(style), scale, style.wrap ? maxWidth * scale : 0, style.lineSpacing);
    // Back from pixels to layout units.
    for (TextLine& line : layout.lines) {
      for (TextRun& run : line.runs) {
        run.size /= scale;
        run.x /= scale;
        run.width /= scale;
      }
      line.width /= scale;
      line.height /= scale;
      line.ascent /= scale;
    }
    layout.width /= scale;
    layout.height /= scale;
    layout.size = size;
    return layout;
  }

  TextLayout Compute(std::string_view text, const TextStyle& style, float width, float height) const {
    const float tolerance = kFitTolerance / std::max(style.pixelScale, 0.01f);
    const auto overflows = [&](const TextLayout& layout) {
      return (width > 0 && layout.width > width + tolerance) ||
             (height > 0 && layout.height > height + tolerance);
    };
    TextLayout layout;
    if (!style.bestFit) {
      layout = LayoutAt(text, style, style.size, style.size, width);
    } else {
      // The largest whole size that fits, searched by halving; the smallest when none does. Most texts fit
      // at the largest, which is tried first: each size tried is a font of its own to measure with.
      const float smallest = std::max(1.0f, std::min(style.minimumSize, style.maximumSize));
      const float largest = std::max(smallest, std::max(style.minimumSize, style.maximumSize));
      int low = static_cast<int>(std::ceil(smallest));
      int high = std::max(low, static_cast<int>(std::floor(largest)));
      layout = LayoutAt(text, style, static_cast<float>(high), largest, width);
      if (overflows(layout) && low < high) {
        --high;
        layout = LayoutAt(text, style, static_cast<float>(low), largest, width);
        if (!overflows(layout)) {
          while (low < high) {
            const int middle = (low + high + 1) / 2;
            TextLayout tried = LayoutAt(text, style, static_cast<float>(middle), largest, width);
            if (overflows(tried)) {
              high = middle - 1;
            } else {
              low = middle;
              layout = std::move(tried);
            }
          }
        }
      }
    }
    layout.overflows = overflows(layout);
    float y = 0;
    if (height > 0) {
      if (style.vertical == VerticalAlign::kMiddle) y = (height - layout.height) / 2;
      if (style.vertical == VerticalAlign::kBottom) y = height - layout.height;
    }
    const float boxWidth = width > 0 ? width : layout.width;
    for (const TextLine& line : layout.lines) {
      float x = 0;
      if (style.horizontal == HorizontalAlign::kCentre) x = (boxWidth - line.width) / 2;
      if (style.horizontal == HorizontalAlign::kRight) x = boxWidth - line.width;
      layout.lineOrigins.push_back(Point{x, y});
      y += line.height;
    }
    return layout;
  }

  const CachedLine& Rendered(const TextRun& run, FontChoice choice, int pixels, int outline) {
    std::string key = CacheKey(run.text, choice.bold, choice.face, pixels, outline).Take();
    ++uses;
    if (auto found = lines.find(key); found != lines.end()) {
      ++hits;
      found->second.lastUse = uses;
      return found->second;
    }
    if (lines.size() >= kMostCachedLines) Evict();
    CachedLine cached;
    const std::string text = run.text;
    const auto render = [&](TTF_Font* font) {
      return TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    };
    SDL_Surface* fill = render(Font(choice, pixels));
    SDL_Surface* outlined = outline > 0 && fill ? render(Font(choice, pixels, outline)) : nullptr;
    SDL_Surface* both = fill;
    if (outlined) {
      const int fillX = outlined->w + kLineGap;
      both = SDL_CreateRGBSurfaceWithFormat(0, fillX + fill->w, std::max(outlined->h, fill->h), 32,
                                            fill->format->format);
      if (both) {
        SDL_FillRect(both, nullptr, SDL_MapRGBA(both->format, 255, 255, 255, 0));
        SDL_SetSurfaceBlendMode(outlined, SDL_BLENDMODE_NONE);
        SDL_SetSurfaceBlendMode(fill, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(outlined, nullptr, both, nullptr);
        SDL_Rect fillPlace{fillX, 0, fill->w, fill->h};
        SDL_BlitSurface(fill, nullptr, both, &fillPlace);
        cached.outline = Rect{0, 0, static_cast<float>(outlined->w), static_cast<float>(outlined->h)};
        cached.fill =
            Rect{static_cast<float>(fillX), 0, static_cast<float>(fill->w), static_cast<float>(fill->h)};
      }
    } else if (fill) {
      cached.fill = Rect{0, 0, static_cast<float>(fill->w), static_cast<float>(fill->h)};
    }
    if (both) {
      cached.texture = OnDevice(renderer, both);
      if (both != fill) SDL_FreeSurface(both);
    }
    if (fill) SDL_FreeSurface(fill);
    if (outlined) SDL_FreeSurface(outlined);
    if (!cached.texture) cached = CachedLine{};
    cached.ascent = TTF_FontAscent(Font(choice, pixels));
    cached.lastUse = uses;
    return lines[std::move(key)] = cached;
  }

  // The digits of that font, size and outline, rendered the first time they are asked for.
  const DigitStrip& Digits(FontChoice choice, int pixels, int outline) {
    const auto key = std::tuple(choice.bold, choice.face, pixels, outline);
    if (const auto found = digitStrips.find(key); found != digitStrips.end()) return found->second;
    DigitStrip strip;
    std::array<SDL_Surface*, 10> fills{};
    std::array<SDL_Surface*, 10> outlines{};
    int width = 0;
    int height = 0;
    for (std::size_t digit = 0; digit < kDigits.size(); ++digit) {
      const char text[2] = {kDigits[digit], 0};
      fills[digit] = TTF_RenderUTF8_Blended(Font(choice, pixels), text, SDL_Color{255, 255, 255, 255});
      if (outline > 0)
        outlines[digit] =
            TTF_RenderUTF8_Blended(Font(choice, pixels, outline), text, SDL_Color{255, 255, 255, 255});
      for (SDL_Surface* surface : {fills[digit], outlines[digit]}) {
        if (!surface) continue;
        width += surface->w + kLineGap;
        height = std::max(height, surface->h);
      }
    }
    SDL_Surface* all = width > 0 && height > 0
                           ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)
                           : nullptr;
    if (all) {
      SDL_FillRect(all, nullptr, SDL_MapRGBA(all->format, 255, 255, 255, 0));
      int x = 0;
      const auto place = [&](SDL_Surface* surface, Rect& into) {
        if (!surface) return;
        SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
        SDL_Rect at{x, 0, surface->w, surface->h};
        SDL_BlitSurface(surface, nullptr, all, &at);
        into = Rect{static_cast<float>(x), 0, static_cast<float>(surface->w), static_cast<float>(surface->h)};
        x += surface->w + kLineGap;
      };
      for (std::size_t digit = 0; digit < kDigits.size(); ++digit) {
        place(outlines[digit], strip.outline[digit]);
        place(fills[digit], strip.fill[digit]);
      }
      strip.texture = OnDevice(renderer, all);
      SDL_FreeSurface(all);
    }
    for (SDL_Surface* surface : fills) SDL_FreeSurface(surface);
    for (SDL_Surface* surface : outlines) SDL_FreeSurface(surface);
    if (!strip.texture) strip = DigitStrip{};
    strip.ascent = TTF_FontAscent(Font(choice, pixels));
    return digitStrips[key] = strip;
  }
  std::map<std::tuple<bool, int, int, int>, DigitStrip> digitStrips;

  // Drops the older half of the rendered lines.
  void Evict() {
    std::vector<std::uint64_t> ages;
    for (const auto& [key, line] : lines) ages.push_back(line.lastUse);
    std::nth_element(ages.begin(), ages.begin() + ages.size() / 2, ages.end());
    const std::uint64_t cut = ages[ages.size() / 2];
    for (auto line = lines.begin(); line != lines.end();) {
      if (line->second.lastUse <= cut) {
        renderer.Release(line->second.texture);
        line = lines.erase(line);
      } else {
        ++line;
      }
    }
  }
};

Text::Text(Renderer& renderer, const FontFiles& fonts) {
  if (TTF_Init() != 0)
    throw std::runtime_error(std::string("cannot start the font system: ") + TTF_GetError());
  state_ = std::make_unique<TextState>(renderer, fonts);
  try {
    state_->Font({false, fonts.face}, kGlyphProbePixels);
  } catch (...) {
    state_.reset();
    TTF_Quit();
    throw;
  }
}

Text::~Text() {
  ClearCache();
  state_.reset();
  TTF_Quit();
}

TextLayout Text::Layout(std::string_view text, const TextStyle& style, float width, float height) const {
  return state_->CachedLayout(text, style, width, height);
}

float Text::MeasuredHeight(std::string_view text, const TextStyle& style, float width) const {
  return Layout(text, style, width, 0).height;
}

namespace {

// The pixels of a run's font and of the style's outline on the screen.
int RunPixels(const TextRun& run, float scale) {
  return std::clamp(static_cast<int>(std::lround(run.size * scale)), kSmallestPixels, kLargestPixels);
}
int OutlinePixels(const TextStyle& style, float scale) {
  return style.outline > 0 ? std::max(1, static_cast<int>(std::lround(style.outline * scale))) : 0;
}

}  // namespace

void Text::Ready(std::string_view text, const TextStyle& style, const Rect& box) {
  const TextLayout& layout = state_->CachedLayout(text, style, box.width, box.height);
  const float scale = std::max(style.pixelScale, 0.01f);
  const int outline = OutlinePixels(style, scale);
  const FontChoice choice = state_->Choice(style);
  for (const TextLine& line : layout.lines)
    for (const TextRun& run : line.runs) {
      if (run.text.empty()) continue;
      if (style.changesOften && IsDigits(run.text)) {
        state_->Digits(choice, RunPixels(run, scale), outline);
      } else {
        state_->Rendered(run, choice, RunPixels(run, scale), outline);
      }
    }
}

void Text::Draw(std::string_view text, const TextStyle& style, const Rect& box) {
  const TextLayout& layout = state_->CachedLayout(text, style, box.width, box.height);
  const float scale = std::max(style.pixelScale, 0.01f);
  const int outline = OutlinePixels(style, scale);
  Renderer& renderer = state_->renderer;
  const FontChoice choice = state_->Choice(style);
  const Point centre{(box.x + box.width / 2) * scale, (box.y + box.height / 2) * scale};
  const auto placed = [&](float x, float y, const Rect& source) {
    const Rect rect{x, y, source.width, source.height};
    if (style.magnify == 1) return rect;
    return Rect{centre.x + (rect.x - centre.x) * style.magnify,
                centre.y + (rect.y - centre.y) * style.magnify, rect.width * style.magnify,
                rect.height * style.magnify};
  };
  for (std::size_t index = 0; index < layout.lines.size(); ++index) {
    const TextLine& line = layout.lines[index];
    const float baseline = (box.y + layout.lineOrigins[index].y + line.ascent) * scale;
    for (const TextRun& run : line.runs) {
      if (run.text.empty()) continue;
      const int pixels = RunPixels(run, scale);
      // Whole pixels keep the glyphs as sharp as the font drew them.
      const float x = std::round((box.x + layout.lineOrigins[index].x + run.x) * scale);
      if (style.changesOften && IsDigits(run.text)) {
        const DigitStrip& strip = state_->Digits(choice, pixels, outline);
        if (strip.texture) {
          // Each digit where the whole line would have it: its pen is the width of the digits before it.
          // The outlines go first, under every fill, as a line's outline does.
          const float top = std::round(baseline - static_cast<float>(strip.ascent));
          const Color outlineColor = Faded(style.outlineColor, style.color.a / 255.0f);
          for (const bool outlines : {true, false}) {
            if (outlines && outline <= 0) continue;
            for (std::size_t at = 0; at < run.text.size(); ++at) {
              const std::size_t digit = static_cast<std::size_t>(run.text[at] - '0');
              const float pen =
                  at == 0 ? 0 : state_->Width(choice, pixels, std::string_view(run.text).substr(0, at));
              const Rect& source = outlines ? strip.outline[digit] : strip.fill[digit];
              if (source.Empty()) continue;
              const float shift = outlines ? static_cast<float>(outline) : 0;
              renderer.Draw(Sprite{strip.texture, placed(x + pen - shift, top - shift, source), source,
                                   outlines ? outlineColor : style.color});
            }
          }
          continue;
        }
      }
      const CachedLine& cached = state_->Rendered(run, choice, pixels, outline);
      const float top = std::round(baseline - static_cast<float>(cached.ascent));
      if (!cached.outline.Empty()) {
        renderer.Draw(Sprite{cached.texture, placed(x - outline, top - outline, cached.outline),
                             cached.outline, Faded(style.outlineColor, style.color.a / 255.0f)});
      }
      if (!cached.fill.Empty())
        renderer.Draw(Sprite{cached.texture, placed(x, top, cached.fill), cached.fill, style.color});
    }
  }
}

std::u32string Text::MissingGlyphs(std::string_view text, bool bold) const {
  TTF_Font* font = state_->Font({bold, state_->files.face}, kGlyphProbePixels);
  std::u32string missing;
  for (char32_t codePoint : DecodeUtf8(text)) {
    if (NeedsNoGlyph(codePoint) || missing.find(codePoint) != std::u32string::npos) continue;
    if (!TTF_GlyphIsProvided32(font, codePoint)) missing.push_back(codePoint);
  }
  return missing;
}

int Text::CachedLineCount() const {
  return static_cast<int>(state_->lines.size());
}

int Text::CacheHits() const {
  return state_->hits;
}

int Text::FacesOpened() const {
  return state_->facesOpened;
}

int Text::OpenFaces() const {
  return static_cast<int>(state_->fonts.size());
}

void Text::ClearCache() {
  for (auto& [key, line] : state_->lines) {
    state_->renderer.Release(line.texture);
  }
  for (auto& [key, strip] : state_->digitStrips) state_->renderer.Release(strip.texture);
  state_->digitStrips.clear();
  state_->lines.clear();
  state_->layouts.clear();
  state_->olderLayouts.clear();
  state_->widths.clear();
}

}  // namespace lumenfort::engine
