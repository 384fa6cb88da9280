#pragma once

#include <algorithm>

// Positions and boxes on the drawing surface: pixels, x to the right and y downwards from the top-left
// corner.
namespace lumenfort::engine {

struct Point {
  float x = 0;
  float y = 0;

  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int width = 0;
  int height = 0;

  friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  float Right() const { return x + width; }
  float Bottom() const { return y + height; }
  bool Empty() const { return width <= 0 || height <= 0; }
  bool Contains(Point point) const {
    return point.x >= x && point.y >= y && point.x < Right() && point.y < Bottom();
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// The part that both share; empty (zero size) when they do not meet.
inline Rect Intersection(const Rect& first, const Rect& second) {
  const float left = std::max(first.x, second.x);
  const float top = std::max(first.y, second.y);
  const float right = std::min(first.Right(), second.Right());
  const float bottom = std::min(first.Bottom(), second.Bottom());
  if (right <= left || bottom <= top) return Rect{left, top, 0, 0};
  return Rect{left, top, right - left, bottom - top};
}

}  // namespace lumenfort::engine
