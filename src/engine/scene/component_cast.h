#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"

namespace lumenfort::engine {

// The component as a T, or nullptr when it is not one: what dynamic_cast gives, but remembered for each
// kind of component. Look-ups by type run over every component of a tree many times a frame, and a failed
// dynamic_cast compares type names letter by letter; here each pair of kinds is asked once. Within a
// complete object of one kind the place of the T part is fixed, so the remembered offset holds for every
// component of that kind. A component learns the number of its kind when it is attached, and each T keeps
// its answers in a table by that number, so that a look-up is one read.
template <typename T>
T* ComponentCast(Component* component) {
  using Target = std::remove_const_t<T>;
  static_assert(std::is_base_of_v<Component, Target> || std::is_polymorphic_v<Target>);
  if (!component) return nullptr;
  constexpr std::ptrdiff_t kNotOne = PTRDIFF_MIN;
  constexpr std::ptrdiff_t kNotAsked = PTRDIFF_MAX;
  const std::uint32_t kind = component->kind_;
  if (kind == Component::kNoKind) return dynamic_cast<Target*>(component);
  thread_local std::vector<std::ptrdiff_t> offsets;
  if (kind >= offsets.size()) offsets.resize(kind + 1, kNotAsked);
  std::ptrdiff_t& offset = offsets[kind];
  char* const start = reinterpret_cast<char*>(component);
  if (offset == kNotAsked) {
    Target* cast = dynamic_cast<Target*>(component);
    offset = cast ? reinterpret_cast<char*>(cast) - start : kNotOne;
  }
  return offset == kNotOne ? nullptr : reinterpret_cast<Target*>(start + offset);
}

template <typename T>
const T* ComponentCast(const Component* component) {
  return ComponentCast<const T>(const_cast<Component*>(component));
}

}  // namespace lumenfort::engine
