#pragma once

#include <cstdint>
#include <iterator>

namespace lumenfort {

// A generator (SplitMix64) whose draws depend on the seed alone, the same on every platform.
// It is for play; secrets come from libsodium.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state_(seed) {}

  std::uint64_t Bits() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
  }

  // From `low` up to but not including `high`; `low` when the range is empty.
  int Range(int low, int high) {
    const std::uint64_t bits = Bits();
    return high <= low ? low
                       : static_cast<int>(low + static_cast<std::int64_t>(bits % (std::int64_t{high} - low)));
  }
  float Range(float low, float high) { return low + (high - low) * static_cast<float>(Unit()); }

  // From 0 up to but not including 1.
  double Unit() { return static_cast<double>(Bits() >> 11) * 0x1p-53; }

  // One element of a list that is not empty.
  template <typename List>
  auto& Pick(List& list) {
    return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
  }

 private:
  std::uint64_t state_;
};

}  // namespace lumenfort
