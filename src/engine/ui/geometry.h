#pragma once

// Positions and boxes of the interface, in layout units with y upwards. The interface is laid out for a
// reference screen and scaled to the real one only when it is drawn, so these never hold screen pixels.
namespace lumenfort::engine::ui {

struct Vec2 {
  float x = 0;
  float y = 0;

  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  // Component by component, as anchors and pivots scale sizes.
  friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  friend bool operator==(const Vec2&, const Vec2&) = default;
};

// A box by its lower-left corner and its size.
struct Box {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  bool Contains(Vec2 point) const {
    return point.x >= x && point.y >= y && point.x < x + width && point.y < y + height;
  }
  friend bool operator==(const Box&, const Box&) = default;
};

// A scale followed by a shift: how a node's own units map to the canvas, through its parents' scales.
struct Transform {
  Vec2 scale{1, 1};
  Vec2 offset;

  Vec2 Apply(Vec2 point) const { return point * scale + offset; }
  Box Apply(const Box& box) const {
    const Vec2 min = Apply(box.Min());
    return {min.x, min.y, box.width * scale.x, box.height * scale.y};
  }
  // Applies `inner` first, then this.
  Transform Then(const Transform& inner) const { return {scale * inner.scale, Apply(inner.offset)}; }
  friend bool operator==(const Transform&, const Transform&) = default;
};

}  // namespace lumenfort::engine::ui
