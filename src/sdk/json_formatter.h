#pragma once

#include <string>
#include <string_view>

namespace lumenfort::sdk {

// Lays a compact JSON text out over lines, four spaces to a level, for reading in a log. Texts inside
// strings, escaped quotes included, are copied as they are; the input is not checked.
std::string FormatJson(std::string_view text);

// Runs `action` on each element in order.
template <typename Sequence, typename Action>
void ForEach(const Sequence& sequence, Action&& action) {
  for (const auto& element : sequence) action(element);
}

}  // namespace lumenfort::sdk
