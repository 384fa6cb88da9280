#pragma once

#include <optional>
#include <utility>
#include <vector>

// Where small pictures go on the device textures that they share. A page is a square of kPageSize pixels in
// rows (shelves) of boxes; each picture takes a box with a border of its edge pixels around it, so that it
// samples exactly as it would alone. Pictures made one after another go on one page while it has room, and
// then on the emptiest page that has: a scene makes together the pictures that it draws together, and
// pictures drawn in turn from one page go to the device in one call. Large pages, of kLargePageSize, take
// pictures up to kMostLargeSide for a scene that draws many of them at once, figures' skins among them; they
// hold nothing else, so that they go with the scene's pictures. This is bookkeeping only: whoever holds the
// pages makes and frees the device textures that they stand for.
namespace lumenfort::engine {

struct PagePlace {
  int page = -1;  // -1 when a picture is a device texture of its own
  int pageSize = 0;
  int shelf = 0;
  int spanX = 0;  // the box, border included, along its shelf
  int spanWidth = 0;
  // The picture's own pixels on the page.
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

class TexturePages {
 public:
  static constexpr int kPageSize = 1024;
  static constexpr int kMostSharedSide = 256;
  static constexpr int kLargePageSize = 4096;
  static constexpr int kMostLargeSide = 1024;
  static constexpr int kBorder = 1;

  // A place for a picture of `width` by `height`, on a page (a large one when asked) that may be new, or
  // nothing when the picture is too large to share a page of that kind.
  std::optional<PagePlace> Place(int width, int height, bool large = false);
  // Whether a picture of that size goes on a page of that kind, when one can be had.
  static bool Shares(int width, int height, bool large);
  // Gives a place back; true when its page now holds nothing, and is gone.
  bool Free(const PagePlace& place);

  // Whether the page of that number holds a picture; numbers past the pages in use are no page.
  bool IsLive(int page) const;
  int PageCount() const { return static_cast<int>(pages_.size()); }

 private:
  // A row of boxes no taller than it, with the spans of it still free (x and width, in order of x).
  struct Shelf {
    int y = 0;
    int height = 0;
    std::vector<std::pair<int, int>> free;
  };
  struct Page {
    bool live = false;
    int size = kPageSize;
    std::vector<Shelf> shelves;
    int heightUsed = 0;
    int pictures = 0;
    int area = 0;  // pixels of the boxes taken
  };

  std::optional<PagePlace> PlaceOn(int page, int boxWidth, int boxHeight);

  std::vector<Page> pages_;
  int lastPage_ = -1;  // the page of the picture placed last
};

}  // namespace lumenfort::engine
