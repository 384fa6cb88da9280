#pragma once

#include <span>
#include <string_view>

namespace lumenfort::backend {

// The tables of a world file, as the steps that built them. Step n turns a file of version n into one of
// version n + 1; a step, once released, is never edited, only followed by new ones.
std::span<const std::string_view> SchemaSteps();

// The version of a file that has every step.
int SchemaVersion();

// Marks a file as ours, so that another program's database is not taken for an empty world.
inline constexpr int kApplicationId = 0x4C4D4E46;  // "LMNF"

}  // namespace lumenfort::backend
