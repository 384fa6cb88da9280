#include "engine/render/text.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <system_error>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "base/utf8.h"
#include "engine/render/font_file.h"
#include "engine/render/renderer.h"
#include "engine/render/text_line_breaks.h"
#include "engine/render/text_line_cache.h"
#include "engine/render/text_markup.h"

namespace lumenfort::engine {
namespace {

constexpr int kSmallestPixels = 1;
constexpr int kLargestPixels = 512;
constexpr int kGlyphProbePixels = 16;
constexpr std::size_t kMostCachedLayouts = 512;
constexpr std::size_t kMostCachedWidths = 16384;
constexpr std::size_t kMostCachedPens = 1024;
// Fonts kept open at once. Each open face of the CJK collection holds 2.5 MiB of its tables and takes 2 ms
// to open, while moving an open one to another size takes a tenth of that: fitting a text to its box tries
// many sizes, which reuse the faces of sizes not asked for lately. A screen draws with a few kinds of font
// (weight and outline), and each kind keeps one face, so a face is seldom opened twice.
constexpr std::size_t kMostOpenFonts = 4;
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

// A cache key: the bytes of each value in turn, then the text. Keys are made for every label every frame, so
// they are put together without formatting, into a buffer kept for the next key.
template <typename... Values>
const std::string& MakeKey(std::string& key, std::string_view text, const Values&... values) {
  static_assert((std::is_trivially_copyable_v<Values> && ...));
  key.clear();
  (key.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
  key += text;
  return key;
}

// What of a style decides where a text's lines fall, all but the face.
auto LayoutFields(const TextStyle& style) {
  return std::tuple(style.size, style.lineSpacing, style.minimumSize, style.maximumSize, style.pixelScale,
                    style.bold, style.horizontal, style.vertical, style.wrap, style.bestFit, style.markup);
}

}  // namespace

bool LaysOutAlike(const TextStyle& a, const TextStyle& b) {
  return LayoutFields(a) == LayoutFields(b) && a.face == b.face;
}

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
  // Layouts in two generations: once the newer is full it becomes the older, and the older goes. A layout
  // still in use is found in the older and moved back, so that texts drawn every frame are never laid out
  // again, and a stream of new ones (damage numbers, clocks) does not make all the others be.
  mutable std::unordered_map<std::string, TextLayout> layouts;
  mutable std::unordered_map<std::string, TextLayout> olderLayouts;

  const TextLayout& CachedLayout(std::string_view text, const TextStyle& style, float width,
                                 float height) const {
    const std::uint8_t face = static_cast<std::uint8_t>(std::min<std::size_t>(style.face.size(), 255));
    std::string& key = layoutKey;
    std::apply(
        [&](const auto&... fields) {
          MakeKey(key, style.face.substr(0, face), fields..., width, height, face);
        },
        LayoutFields(style));
    key += text;
    if (auto found = layouts.find(key); found != layouts.end()) return found->second;
    if (layouts.size() >= kMostCachedLayouts / 2) {
      olderLayouts = std::move(layouts);
      layouts.clear();
    }
    if (auto older = olderLayouts.find(key); older != olderLayouts.end()) {
      TextLayout& moved = layouts[key] = std::move(older->second);
      olderLayouts.erase(older);
      return moved;
    }
    return layouts[key] = Compute(text, style, width, height);
  }
  // The buffers that the keys of layouts, widths and rendered lines are put together in.
  mutable std::string layoutKey;
  mutable std::string widthKey;
  std::string lineKey;
  // Widths of measured pieces of text, by font, size and text.
  mutable std::unordered_map<std::string, float> widths;

  RenderedLines rendered{renderer};
  // Breaking lines measures with the fonts of one choice.
  LineFont LineFontOf(FontChoice choice) const {
    return LineFont{
        [this, choice](int pixels, std::string_view text) { return Width(choice, pixels, text); },
        [this, choice](int pixels) { return static_cast<float>(TTF_FontAscent(Font(choice, pixels))); },
        [this, choice](int pixels) { return static_cast<float>(TTF_FontLineSkip(Font(choice, pixels))); }};
  }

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
    const std::string& key = MakeKey(widthKey, text, choice.bold, choice.face, pixels);
    if (const auto found = widths.find(key); found != widths.end()) return found->second;
    if (widths.size() >= kMostCachedWidths) widths.clear();
    int width = 0;
    TTF_SizeUTF8(Font(choice, pixels), std::string(text).c_str(), &width, nullptr);
    return widths[key] = static_cast<float>(width);
  }

  // Where each digit of a text that changes often, and each piece after one, starts: the width of the text
  // before it, in pixels. Kept by font, size and text, so that a number drawn again is not measured again.
  mutable std::unordered_map<std::string, std::vector<float>> pens;
  mutable std::string penKey;
  const std::vector<float>& Pens(FontChoice choice, int pixels, std::string_view text) const {
    const std::string& key = MakeKey(penKey, text, choice.bold, choice.face, pixels);
    if (const auto found = pens.find(key); found != pens.end()) return found->second;
    if (pens.size() >= kMostCachedPens) pens.clear();
    const auto digit = [&](std::size_t at) { return text[at] >= '0' && text[at] <= '9'; };
    std::vector<float> starts(text.size() + 1, 0);
    for (std::size_t at = 1; at < text.size(); ++at)
      if (digit(at) || digit(at - 1)) starts[at] = Width(choice, pixels, text.substr(0, at));
    return pens[key] = std::move(starts);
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
    TextLayout layout = BreakLines(spans, LineFontOf(Choice(style)), scale, style.wrap ? maxWidth * scale : 0,
                                   style.lineSpacing);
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

  // The line of a run in that font, size and outline, rendered the first time it is asked for.
  const CachedLine& Rendered(const TextRun& run, FontChoice choice, int pixels, int outline) {
    return rendered.Line(MakeKey(lineKey, run.text, choice.bold, choice.face, pixels, outline), run.text,
                         outline, [&](int withOutline) { return Font(choice, pixels, withOutline); });
  }

  // The digits of that font, size and outline, rendered the first time they are asked for.
  const DigitStrip& Digits(FontChoice choice, int pixels, int outline) {
    return rendered.Digits(std::tuple(choice.bold, choice.face, pixels, outline), outline,
                           [&](int withOutline) { return Font(choice, pixels, withOutline); });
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

// A text that changes often, cut where digits start and end: "物理防御 + 213" is "物理防御 + " and "213". Its
// words are lines kept for the next time, its numbers are drawn from the digits' picture.
struct Piece {
  std::size_t at = 0;  // bytes into the text
  std::string_view text;
  bool digits = false;
};

std::vector<Piece> Pieces(std::string_view text) {
  std::vector<Piece> pieces;
  for (std::size_t at = 0; at < text.size();) {
    const bool digits = text[at] >= '0' && text[at] <= '9';
    std::size_t end = at;
    while (end < text.size() && (text[end] >= '0' && text[end] <= '9') == digits) ++end;
    pieces.push_back(Piece{at, text.substr(at, end - at), digits});
    at = end;
  }
  return pieces;
}

bool HasDigits(std::string_view text) {
  return std::ranges::any_of(text, [](char c) { return c >= '0' && c <= '9'; });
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
      const int pixels = RunPixels(run, scale);
      if (!style.changesOften || !HasDigits(run.text)) {
        state_->Rendered(run, choice, pixels, outline);
        continue;
      }
      for (const Piece& piece : Pieces(run.text)) {
        if (piece.digits) {
          state_->Digits(choice, pixels, outline);
        } else {
          state_->Rendered(TextRun{.text = std::string(piece.text)}, choice, pixels, outline);
        }
      }
    }
}

void Text::Draw(std::string_view text, const TextStyle& style, const Rect& box) {
  Draw(state_->CachedLayout(text, style, box.width, box.height), style, box);
}

void Text::Draw(const TextLayout& layout, const TextStyle& style, const Rect& box) {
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
      if (style.changesOften && HasDigits(run.text)) {
        const DigitStrip& strip = state_->Digits(choice, pixels, outline);
        if (strip.texture) {
          // Each piece, and each digit, where the whole line would have it: its pen is the width of the text
          // before it. The outlines go first, under every fill, as a line's outline does.
          const std::string_view text(run.text);
          const std::vector<Piece> pieces = Pieces(text);
          const Color outlineColor = Faded(style.outlineColor, style.color.a / 255.0f);
          const std::vector<float>& pens = state_->Pens(choice, pixels, text);
          const auto pen = [&](std::size_t at) { return pens[at]; };
          for (const bool outlines : {true, false}) {
            if (outlines && outline <= 0) continue;
            const float shift = outlines ? static_cast<float>(outline) : 0;
            const Color color = outlines ? outlineColor : style.color;
            for (const Piece& piece : pieces) {
              if (!piece.digits) {
                const CachedLine& cached =
                    state_->Rendered(TextRun{.text = std::string(piece.text)}, choice, pixels, outline);
                const Rect& source = outlines ? cached.outline : cached.fill;
                if (source.Empty()) continue;
                const float top = std::round(baseline - static_cast<float>(cached.ascent));
                renderer.Draw(Sprite{cached.texture, placed(x + pen(piece.at) - shift, top - shift, source),
                                     source, color});
                continue;
              }
              const float top = std::round(baseline - static_cast<float>(strip.ascent));
              for (std::size_t at = piece.at; at < piece.at + piece.text.size(); ++at) {
                const Rect& source = outlines ? strip.outline[static_cast<std::size_t>(text[at] - '0')]
                                              : strip.fill[static_cast<std::size_t>(text[at] - '0')];
                if (source.Empty()) continue;
                renderer.Draw(
                    Sprite{strip.texture, placed(x + pen(at) - shift, top - shift, source), source, color});
              }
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

void Text::RenderOnPagesFor(std::string group) {
  state_->rendered.RenderOnPagesFor(std::move(group));
}

void Text::HoldReadied() {
  state_->rendered.Hold();
}

void Text::PutHeldOnDevice() {
  state_->rendered.PutHeldOnDevice();
}

void Text::ReleaseGroup(std::string_view group) {
  state_->rendered.ReleaseGroup(group);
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
  return state_->rendered.Count();
}

int Text::CacheHits() const {
  return state_->rendered.Hits();
}

int Text::FacesOpened() const {
  return state_->facesOpened;
}

int Text::OpenFaces() const {
  return static_cast<int>(state_->fonts.size());
}

void Text::ClearCache() {
  state_->rendered.Clear();
  state_->layouts.clear();
  state_->olderLayouts.clear();
  state_->widths.clear();
  state_->pens.clear();
}

}  // namespace lumenfort::engine
