#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/geometry.h"

// Text drawn with the system's Noto Sans CJK, so that Chinese, Japanese, Korean and English all have glyphs.
// Lines break where the Unicode line-breaking rules allow, which between most Chinese and Japanese characters
// is anywhere. Sizes are given in layout units and `pixelScale` turns them into true screen pixels, so that
// text is sharp at any window size. Each laid-out line is rendered once and kept, so drawing the same label
// every frame costs one quad a line.
namespace lumenfort::engine {

class Renderer;

enum class HorizontalAlign { kLeft, kCentre, kRight };
enum class VerticalAlign { kTop, kMiddle, kBottom };

struct TextStyle {
  float size = 30;
  bool bold = false;
  Color color = kWhite;
  HorizontalAlign horizontal = HorizontalAlign::kLeft;
  VerticalAlign vertical = VerticalAlign::kTop;
  bool wrap = true;
  float lineSpacing = 1;  // times the font's own line height
  // Best fit takes the largest size between the two at which the text fits its box.
  bool bestFit = false;
  float minimumSize = 10;
  float maximumSize = 30;
  float outline = 0;  // thickness in layout units; 0 for none
  Color outlineColor = kBlack;
  // Only texts that the game itself writes opt in to `<size=N>...</size>`; players' texts are never parsed.
  bool markup = false;
  float pixelScale = 1;  // screen pixels per layout unit
  // Drawn this many times larger about the box's centre, as a picture of the text rendered at its own size:
  // for a passing enlargement, each frame of which would otherwise render the text anew.
  float magnify = 1;
  // A text that changes every few frames, such as a number rising out of a hit or a sum of buffs: its digits
  // are drawn one by one from one picture of them kept for each font and size, and the words between them
  // as lines kept apart, so that a new number renders nothing; it looks as it would rendered whole.
  bool changesOften = false;
  // The language whose letter forms the glyphs take ("ja", "ko", "zh-Hans", "zh-Hant"): one character is
  // written differently in Japanese and in either Chinese. Empty for the fonts' default face.
  std::string face;
};

// Whether two styles lay a text out alike, so that one's layout serves the other: they may differ in
// colours, outline and enlargement.
bool LaysOutAlike(const TextStyle& a, const TextStyle& b);

// A piece of one line, in one size.
struct TextRun {
  std::string text;
  float size = 0;  // layout units
  float x = 0;     // from the line's start, layout units
  float width = 0;
};

struct TextLine {
  std::vector<TextRun> runs;
  float width = 0;
  float height = 0;
  float ascent = 0;
};

// Where the lines of a text fall in its box, all in layout units from the box's top-left corner.
struct TextLayout {
  std::vector<TextLine> lines;
  std::vector<Point> lineOrigins;
  float size = 0;  // the size used, after best fit
  float width = 0;
  float height = 0;
  bool overflows = false;  // wider or taller than the box even at the size used
};

struct FontFiles {
  std::string regular;
  std::string bold;
  int face = 0;  // the face to use inside a collection file
  // The face of each language tag in a collection file; none for a single-language file.
  std::vector<std::pair<std::string, int>> faces;
};

// The system's Noto Sans CJK regular and bold, with its Simplified Chinese face as the default; empty texts
// when they are not installed.
FontFiles FindSystemFonts();

struct TextState;

class Text {
 public:
  // Throws std::runtime_error when the regular font cannot be opened. A missing bold font falls back to it.
  Text(Renderer& renderer, const FontFiles& fonts);
  ~Text();
  Text(const Text&) = delete;
  Text& operator=(const Text&) = delete;

  // Lines wrap at `width` and best fit fits `width` by `height`, in layout units.
  TextLayout Layout(std::string_view text, const TextStyle& style, float width, float height) const;
  // The height of the laid-out text at a given width, for rows that grow with their text.
  float MeasuredHeight(std::string_view text, const TextStyle& style, float width) const;
  // Draws into `box` (layout units, converted by the style's pixelScale).
  void Draw(std::string_view text, const TextStyle& style, const Rect& box);
  // The same with the layout that Layout gave for the text in a style that lays out alike and the box's size.
  void Draw(const TextLayout& layout, const TextStyle& style, const Rect& box);
  // Lays out and renders the lines that Draw with the same arguments would draw, and draws nothing: for a
  // screen's first frame to do while its pictures are being read.
  void Ready(std::string_view text, const TextStyle& style, const Rect& box);
  // Lines rendered from now on go on the renderer's shared pages, beside the pictures of `group` (a scene
  // that shows many texts at once, rendered ahead), and are let go with it; empty puts each line on a
  // texture of its own again, as lines rendered while a frame is drawn must be.
  void RenderOnPagesFor(std::string group);
  void ReleaseGroup(std::string_view group);
  // Lines readied from now on are kept as pixels, and nothing of the renderer is touched, until
  // PutHeldOnDevice (on the renderer's thread) gives them to it: a screen's texts can then be readied on
  // another thread while the renderer's takes its pictures. Nothing is drawn meanwhile.
  void HoldReadied();
  void PutHeldOnDevice();

  // The characters of the text that the font has no glyph for, each once, in order of first use.
  std::u32string MissingGlyphs(std::string_view text, bool bold = false) const;

  // Lines rendered and kept; and how many draws found their line already rendered.
  int CachedLineCount() const;
  int CacheHits() const;
  void ClearCache();
  // Faces of the font files open now, each holding its own copy of the font's tables, and opened so far.
  int OpenFaces() const;
  int FacesOpened() const;

 private:
  std::unique_ptr<TextState> state_;
};

}  // namespace lumenfort::engine
