/*
 * Finds, counts and places nine-slices by a bitwise key, without touching any pixels itself.
 * Box::Of splits a box into a whole-pixel origin and an offset, and the offset goes into the key.
 * Find searches what is kept, Seen counts the frames of what is not, and Keep gives a place that
 * Quad turns into texture coordinates. The searches are binary, so kept_ is sorted as it grows,
 * and EndFrame sorts the sightings before the next frame reads them.
 */
#include "engine/render/slice_bakes.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace lumenfort::engine {

SliceKey KeyOf(const NineSlice& nineSlice, Point offset) {
  const Rect& box = nineSlice.destination;
  const Insets& border = nineSlice.border;
  const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
  // Tint and blending are left out, so drawings that differ only in these share one entry. The
  // least change in size makes another key.
  return SliceKey{{nineSlice.texture.slot, nineSlice.texture.generation, bits(border.left), bits(border.top),
                   bits(border.right), bits(border.bottom), bits(nineSlice.borderScale), bits(box.width),
                   bits(box.height), bits(offset.x), bits(offset.y), nineSlice.drawCentre ? 1u : 0u}};
}

std::optional<SliceBakes::Box> SliceBakes::Box::Of(const Rect& box) {
  const Point origin{std::floor(box.x), std::floor(box.y)};
  const Point offset{box.x - origin.x, box.y - origin.y};
  // A box at x 10.25 and 20.5 wide has origin 10 and offset 0.25, and covers ceil(20.75) = 21
  // pixels.
  const float width = std::ceil(offset.x + box.width);
  const float height = std::ceil(offset.y + box.height);
  // Written as a negated test so that NaN is refused too, before the casts to int.
  if (!(width > 0 && height > 0 && width <= kMostSide && height <= kMostSide)) return std::nullopt;
  return Box{origin, offset, static_cast<int>(width), static_cast<int>(height)};
}

std::array<Vertex, 4> SliceBakes::Box::Quad(const Place& place, Color tint) const {
  const float page = kPageSize;
  const float u0 = static_cast<float>(place.x) / page;
  const float v0 = static_cast<float>(place.y) / page;
  const float u1 = static_cast<float>(place.x + width) / page;
  const float v1 = static_cast<float>(place.y + height) / page;
  const float right = origin.x + static_cast<float>(width);
  const float bottom = origin.y + static_cast<float>(height);
  return {Vertex{origin, tint, u0, v0}, Vertex{{right, origin.y}, tint, u1, v0},
          Vertex{{right, bottom}, tint, u1, v1}, Vertex{{origin.x, bottom}, tint, u0, v1}};
}

const SliceBakes::Place* SliceBakes::Find(const SliceKey& key) const {
  const auto found = std::ranges::lower_bound(kept_, key.bits, {}, &Kept::Bits);
  return found != kept_.end() && found->key == key ? &found->place : nullptr;
}

bool SliceBakes::Seen(const SliceKey& key) {
  const auto before = std::ranges::lower_bound(seenBefore_, key.bits, {}, &Sighting::Bits);
  // Only the frame before is read, so a nine-slice drawn twice in one frame counts once, and one
  // that misses a frame starts again at 1.
  const int frames = (before != seenBefore_.end() && before->key == key ? before->frames : 0) + 1;
  seenNow_.push_back(Sighting{key, frames});
  return frames >= kFramesAlike;
}

std::optional<SliceBakes::Place> SliceBakes::Keep(const SliceKey& key, int width, int height, bool& emptied) {
  emptied = false;
  if (width <= 0 || height <= 0 || width > kMostSide || height > kMostSide) return std::nullopt;
  std::optional<Place> place = PlaceBox(width, height);
  if (!place) {
    Clear();
    emptied = true;
    place = PlaceBox(width, height);
  }
  // Searched after any Clear, which would have invalidated an earlier iterator.
  const auto at = std::ranges::lower_bound(kept_, key.bits, {}, &Kept::Bits);
  if (place && (at == kept_.end() || at->key != key)) kept_.insert(at, Kept{key, *place});
  return place;
}

std::optional<SliceBakes::Place> SliceBakes::PlaceBox(int width, int height) {
  const int boxWidth = width + 2 * kGap;
  const int boxHeight = height + 2 * kGap;
  // The lowest shelf that takes the box, else a new one of its height.
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves_)
    if (shelf.height >= boxHeight && kPageSize - shelf.used >= boxWidth &&
        (!best || shelf.height < best->height))
      best = &shelf;
  if (!best) {
    if (kPageSize - heightUsed_ < boxHeight) return std::nullopt;
    best = &shelves_.emplace_back(Shelf{.y = heightUsed_, .height = boxHeight});
    heightUsed_ += boxHeight;
  }
  // The first box on the page, 100 by 40, takes 102 by 42 and starts at (1, 1); the next on its
  // shelf starts at x 103.
  const Place place{best->used + kGap, best->y + kGap};
  best->used += boxWidth;
  return place;
}

void SliceBakes::EndFrame() {
  std::ranges::sort(seenNow_, {}, &Sighting::Bits);
  std::swap(seenBefore_, seenNow_);
  seenNow_.clear();
}

void SliceBakes::Clear() {
  // Sightings stay, so counts under way go on.
  kept_.clear();
  shelves_.clear();
  heightUsed_ = 0;
}

}  // namespace lumenfort::engine
