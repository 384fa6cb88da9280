#pragma once

namespace lumenfort::engine {

// A position, scale or offset: x to the right, y up, z into the screen (larger is farther away).
struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
  friend bool operator==(Vec3 a, Vec3 b) = default;
};

}  // namespace lumenfort::engine
