#pragma once

#include <algorithm>
#include <vector>

#include "base/random.h"

namespace lumenfort {

// A copy of the list in a random order, every order equally likely; the list itself is left as it is.
// Each place from the first to the last but one swaps with a place drawn from itself to the end.
template <typename T>
std::vector<T> Shuffle(const std::vector<T>& list, Random& random) {
  std::vector<T> copy = list;
  const int count = static_cast<int>(copy.size());
  for (int k = 0; k < count - 1; ++k) {
    std::iter_swap(copy.begin() + k, copy.begin() + random.Range(k, count));
  }
  return copy;
}

}  // namespace lumenfort
