#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/geometry.h"
#include "engine/render/texture.h"

// SDL_ttf's own name for its font, declared here to keep its header out of ours.
typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier)
struct SDL_Surface;

// Lines of text rendered once and kept, so that drawing the same label again costs a quad, and the pictures
// of the digits for numbers that change often. Whoever asks names a line by a key that tells its font, size
// and outline apart, and hands over the font to render it with.
namespace lumenfort::engine {

class Renderer;

// A rendered line: its fill and, when outlined, its outline beside it on one texture, so that the two go to
// the device in one call.
struct CachedLine {
  Texture texture;
  Rect fill;       // texture pixels; empty when the line drew nothing
  Rect outline;    // texture pixels; empty without an outline
  int ascent = 0;  // pixels of the font above the baseline
  std::uint64_t lastUse = 0;
  std::string group;  // of a line on the renderer's shared pages, let go with it; empty on its own texture
};

// The ten digits of one font and size, each rendered alone, fill and outline, side by side on a texture of
// their own, which a line's rendering never changes.
struct DigitStrip {
  Texture texture;
  std::array<Rect, 10> fill;     // texture pixels, by digit
  std::array<Rect, 10> outline;  // empty without an outline
  int ascent = 0;
  std::string group;
};

class RenderedLines {
 public:
  // The font of a line, with an outline of that many pixels (0 for none). It is asked for anew each time, as
  // opening one font may move another to another size.
  using FontOf = std::function<TTF_Font*(int outline)>;
  // Weight, face, size in pixels and outline of a font's digits.
  using DigitKey = std::tuple<bool, int, int, int>;

  explicit RenderedLines(Renderer& renderer) : renderer_(renderer) {}
  ~RenderedLines() { Clear(); }
  RenderedLines(const RenderedLines&) = delete;
  RenderedLines& operator=(const RenderedLines&) = delete;

  // The line of `text`, rendered the first time its key is asked for; outlined when `outline` is above 0.
  const CachedLine& Line(const std::string& key, const std::string& text, int outline, const FontOf& font);
  // The digits of a font, size and outline, rendered the first time they are asked for.
  const DigitStrip& Digits(const DigitKey& key, int outline, const FontOf& font);

  // Lines and digits rendered from now on go on the renderer's shared pages, of whichever kind it makes
  // now, and are let go with `group`; an empty group renders each on a texture of its own again.
  void RenderOnPagesFor(std::string group) { pageGroup_ = std::move(group); }
  void ReleaseGroup(std::string_view group);
  // Lines rendered from now on are kept as pixels, and nothing is asked of the renderer, until
  // PutHeldOnDevice gives them to it: lines can then be rendered on another thread than the renderer's,
  // while it has other work. Digits are left to be rendered when they are drawn.
  void Hold() { holding_ = true; }
  void PutHeldOnDevice();

  // Lines kept; and how many asks found their line already rendered.
  int Count() const;
  int Hits() const { return hits_; }
  void Clear();

 private:
  // Drops the older half of the lines.
  void Evict();

  Renderer& renderer_;
  std::unordered_map<std::string, CachedLine> lines_;
  std::map<DigitKey, DigitStrip> digitStrips_;
  // A rendered surface on the device, on a page while a group is named.
  Texture OnDevice(SDL_Surface* surface) const { return OnDevice(surface, !pageGroup_.empty()); }
  Texture OnDevice(SDL_Surface* surface, bool onPages) const;
  // Lets a texture go now, or once the held lines are put on the device.
  void Let(Texture texture);
  // Whether a line or digits kept for `group` are rendered again for the pages of the group named now.
  bool MovesToPages(const std::string& group) const { return !pageGroup_.empty() && group.empty(); }

  std::string pageGroup_;
  // The pixels of lines rendered while held, by key, and the textures to let go after them.
  bool holding_ = false;
  std::vector<std::pair<std::string, SDL_Surface*>> held_;
  std::vector<Texture> heldReleases_;
  DigitStrip noDigits_;
  std::uint64_t uses_ = 0;
  int hits_ = 0;
};

}  // namespace lumenfort::engine
