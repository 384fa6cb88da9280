#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/scene/component.h"

namespace lumenfort::engine {

// The component as a T, or nullptr when it is not one: what dynamic_cast gives, but remembered for each
// kind of component. Look-ups by type run over every component of a tree many times a frame, and a failed
// dynamic_cast compares type names letter by letter; here each pair of kinds is asked once. Within a
// complete object of one kind the place of the T part is fixed, so the remembered offset holds for every
// component of that kind. The kinds met lately sit in a small table in front of the full one, for the
// look-ups of a frame meet the same few kinds again and again.
template <typename T>
T* ComponentCast(Component* component) {
  using Target = std::remove_const_t<T>;
  static_assert(std::is_base_of_v<Component, Target> || std::is_polymorphic_v<Target>);
  if (!component) return nullptr;
  constexpr std::ptrdiff_t kNotOne = PTRDIFF_MIN;
  struct Recent {
    const std::type_info* kind = nullptr;
    std::ptrdiff_t offset = 0;
  };
  constexpr int kRecentBits = 6;
  constexpr std::size_t kRecentKinds = std::size_t{1} << kRecentBits;
  thread_local Recent recent[kRecentKinds];
  thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
  const std::type_info* kind = &typeid(*component);
  char* const start = reinterpret_cast<char*>(component);
  // The type records lie close together: their addresses are spread over the table by a multiplicative hash.
  constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15u;
  Recent& slot = recent[(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(kind)) * kSpread) >>
                        (64 - kRecentBits)];
  if (slot.kind != kind) {
    auto known = offsets.find(kind);
    if (known == offsets.end()) {
      Target* cast = dynamic_cast<Target*>(component);
      known = offsets.emplace(kind, cast ? reinterpret_cast<char*>(cast) - start : kNotOne).first;
    }
    slot = Recent{kind, known->second};
  }
  return slot.offset == kNotOne ? nullptr : reinterpret_cast<Target*>(start + slot.offset);
}

template <typename T>
const T* ComponentCast(const Component* component) {
  return ComponentCast<const T>(const_cast<Component*>(component));
}

}  // namespace lumenfort::engine
