#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// The arithmetic of stats and power: products in single precision, each term cut toward zero on its own,
// and sums wide enough that no balance table can make them wrap.
namespace lumenfort {

// The whole number that drops the fraction; beyond the range of int32 the nearest end, and 0 for NaN.
inline int Truncate(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

// A wide sum or product brought back to int32, held at the nearest end.
inline int Saturated(std::int64_t value) {
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

}  // namespace lumenfort
