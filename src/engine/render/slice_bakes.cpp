#include "engine/render/slice_bakes.h"

#include <algorithm>

namespace lumenfort::engine {

const SliceBakes::Place* SliceBakes::Find(const SliceKey& key) const {
  const auto found = kept_.find(key);
  return found == kept_.end() ? nullptr : &found->second;
}

bool SliceBakes::Seen(const SliceKey& key) {
  const auto before = std::ranges::lower_bound(seenBefore_, key.bits, {}, &Sighting::Bits);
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
  if (place) kept_.emplace(key, *place);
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
  kept_.clear();
  shelves_.clear();
  heightUsed_ = 0;
}

}  // namespace lumenfort::engine
