#include "engine/render/texture_pages.h"

#include <algorithm>

namespace lumenfort::engine {
namespace {

// Shelf heights go in steps, and a box may sit on a shelf up to a quarter taller than it needs, so that
// pictures of nearly the same height share rows instead of each opening one.
constexpr int kShelfStep = 8;
constexpr int kMostShelfSlackQuarters = 5;

// The left edge of a span `width` wide among a shelf's free spans, taken; nothing when none is wide enough.
std::optional<int> Take(std::vector<std::pair<int, int>>& free, int width) {
  for (auto span = free.begin(); span != free.end(); ++span) {
    if (span->second < width) continue;
    const int x = span->first;
    span->first += width;
    span->second -= width;
    if (span->second == 0) free.erase(span);
    return x;
  }
  return std::nullopt;
}

// Returns a span to the free ones, joined with its neighbours where they touch.
void Give(std::vector<std::pair<int, int>>& free, int x, int width) {
  auto after = std::ranges::find_if(free, [&](const auto& span) { return span.first > x; });
  after = free.insert(after, {x, width});
  if (after + 1 != free.end() && after->first + after->second == (after + 1)->first) {
    after->second += (after + 1)->second;
    free.erase(after + 1);
  }
  if (after != free.begin() && (after - 1)->first + (after - 1)->second == after->first) {
    (after - 1)->second += after->second;
    free.erase(after);
  }
}

}  // namespace

std::optional<PagePlace> TexturePages::PlaceOn(int page, int boxWidth, int boxHeight) {
  Page& on = pages_[page];
  const int shelfHeight = (boxHeight + kShelfStep - 1) / kShelfStep * kShelfStep;
  const int tallest = shelfHeight * kMostShelfSlackQuarters / 4;
  int shelf = -1;
  std::optional<int> x;
  for (int index = 0; index < static_cast<int>(on.shelves.size()) && !x; ++index) {
    const int height = on.shelves[index].height;
    if (height < shelfHeight || height > tallest) continue;
    if ((x = Take(on.shelves[index].free, boxWidth))) shelf = index;
  }
  if (!x) {
    if (on.heightUsed + shelfHeight > on.size) return std::nullopt;
    on.shelves.push_back(Shelf{on.heightUsed, shelfHeight, {{0, on.size}}});
    on.heightUsed += shelfHeight;
    shelf = static_cast<int>(on.shelves.size()) - 1;
    x = Take(on.shelves.back().free, boxWidth);
  }
  on.live = true;
  ++on.pictures;
  on.area += boxWidth * boxHeight;
  lastPage_ = page;
  const int top = on.shelves[shelf].y;
  return PagePlace{.page = page,
                   .pageSize = on.size,
                   .shelf = shelf,
                   .spanX = *x,
                   .spanWidth = boxWidth,
                   .x = *x + kBorder,
                   .y = top + kBorder,
                   .width = boxWidth - 2 * kBorder,
                   .height = boxHeight - 2 * kBorder};
}

bool TexturePages::Shares(int width, int height, bool large) {
  const int most = large ? kMostLargeSide : kMostSharedSide;
  return width > 0 && height > 0 && width <= most && height <= most;
}

std::optional<PagePlace> TexturePages::Place(int width, int height, bool large) {
  if (!Shares(width, height, large)) return std::nullopt;
  const int size = large ? kLargePageSize : kPageSize;
  const auto fits = [&](int page) { return IsLive(page) && pages_[page].size == size; };
  const int boxWidth = width + 2 * kBorder;
  const int boxHeight = height + 2 * kBorder;
  // The page of the last picture first, then any other live one of its kind, then a page of its own.
  if (fits(lastPage_)) {
    if (std::optional<PagePlace> place = PlaceOn(lastPage_, boxWidth, boxHeight)) return place;
  }
  std::vector<int> others;
  for (int page = 0; page < PageCount(); ++page)
    if (page != lastPage_ && fits(page)) others.push_back(page);
  std::ranges::stable_sort(others, std::less<>{}, [&](int page) { return pages_[page].area; });
  for (int page : others) {
    if (std::optional<PagePlace> place = PlaceOn(page, boxWidth, boxHeight)) return place;
  }
  int page = static_cast<int>(std::ranges::find(pages_, false, &Page::live) - pages_.begin());
  if (page == PageCount()) pages_.emplace_back();
  pages_[page] = Page{.size = size};
  return PlaceOn(page, boxWidth, boxHeight);
}

bool TexturePages::Free(const PagePlace& place) {
  if (!IsLive(place.page)) return false;
  Page& page = pages_[place.page];
  Give(page.shelves[place.shelf].free, place.spanX, place.spanWidth);
  page.area -= place.spanWidth * (place.height + 2 * kBorder);
  if (--page.pictures > 0) return false;
  page = Page{};
  return true;
}

bool TexturePages::IsLive(int page) const {
  return page >= 0 && page < PageCount() && pages_[page].live;
}

}  // namespace lumenfort::engine
