#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/renderer.h"

// Nine-slices that are drawn at the same place and size frame after frame (a panel, a frame round a
// portrait, the back of a bar), kept drawn on a page of their own: each then goes to the device as one quad
// instead of up to nine, and the software rasteriser's work for a frame goes with its triangles. A nine-slice
// is kept once it is drawn alike in several frames in a row, so that one that moves or grows is drawn as it
// is.
// This is bookkeeping only: the renderer draws the pieces onto the page and the kept quads from it.
namespace lumenfort::engine {

// What decides a kept nine-slice's pixels, as the bits of each number: the picture, its edges, its size and
// where its box starts within a pixel. Where the box lies otherwise, and its tint, are the drawing's own.
struct SliceKey {
  std::array<std::uint32_t, 12> bits{};

  friend bool operator==(const SliceKey&, const SliceKey&) = default;
};

// The key of a nine-slice whose box starts `offset` into its first pixel.
SliceKey KeyOf(const NineSlice& nineSlice, Point offset);

class SliceBakes {
 public:
  static constexpr int kPageSize = 1024;
  // The largest side kept, so that one page holds many.
  static constexpr int kMostSide = 384;
  // Clear pixels around each kept box, so that none samples its neighbours.
  static constexpr int kGap = 1;
  // Frames in a row that a nine-slice is drawn alike before it is kept: a bar that eases to a new length
  // takes a few, and keeping each length would cost more than it saves.
  static constexpr int kFramesAlike = 10;

  // Where a kept nine-slice's box starts on the page, in pixels.
  struct Place {
    int x = 0;
    int y = 0;
  };

  // Where a nine-slice's box lies for keeping: the corner of the pixel it starts in, how far into that
  // pixel, and the whole pixels it covers from there.
  struct Box {
    Point origin;
    Point offset;
    int width = 0;
    int height = 0;

    // Nothing for a box too large to keep, or empty.
    static std::optional<Box> Of(const Rect& box);
    // The quad that draws a box kept at `place`, on whole pixels.
    std::array<Vertex, 4> Quad(const Place& place, Color tint) const;
  };

  // The place of a kept nine-slice, or null.
  const Place* Find(const SliceKey& key) const;
  // Notes that a nine-slice not kept is drawn in this frame: true when it was drawn alike in the frame
  // before, and is worth keeping.
  bool Seen(const SliceKey& key);
  // A place for a box of that many pixels, kept under `key`. When the page is full every kept nine-slice is
  // let go first, and `emptied` says so: the page is then to be cleared. Nothing for a box too large to keep.
  std::optional<Place> Keep(const SliceKey& key, int width, int height, bool& emptied);
  // The frame has been shown: what was drawn in it becomes what was drawn in the frame before.
  void EndFrame();
  // Lets every kept nine-slice go, as when the page's pixels are lost.
  void Clear();

  int KeptCount() const { return static_cast<int>(kept_.size()); }

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int used = 0;  // pixels taken along it
  };
  std::optional<Place> PlaceBox(int width, int height);

  // The kept nine-slices, sorted by key: looked up for every nine-slice drawn, they lie together in memory.
  struct Kept {
    SliceKey key;
    Place place;

    const std::array<std::uint32_t, 12>& Bits() const { return key.bits; }
  };
  std::vector<Kept> kept_;
  // A nine-slice not kept, and in how many frames in a row up to this one it has been drawn alike.
  struct Sighting {
    SliceKey key;
    int frames = 0;

    const std::array<std::uint32_t, 12>& Bits() const { return key.bits; }
  };
  std::vector<Sighting> seenBefore_;  // in the frame before, sorted for look-up
  std::vector<Sighting> seenNow_;
  std::vector<Shelf> shelves_;
  int heightUsed_ = 0;
};

}  // namespace lumenfort::engine
