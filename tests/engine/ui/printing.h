#pragma once

#include <ostream>

#include "engine/ui/geometry.h"

// Readable failure messages for the interface's values.
namespace lumenfort::engine::ui {

inline std::ostream& operator<<(std::ostream& out, const Vec2& value) {
  return out << "(" << value.x << ", " << value.y << ")";
}

inline std::ostream& operator<<(std::ostream& out, const Box& box) {
  return out << "[" << box.x << ", " << box.y << " " << box.width << "x" << box.height << "]";
}

}  // namespace lumenfort::engine::ui
