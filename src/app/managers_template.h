#pragma once

#include <string_view>

#include "core/managers/platform.h"

namespace lumenfort::engine {
class World;
}

namespace lumenfort {

// The template path of the persistent managers, for the loader of every scene that needs them.
inline constexpr std::string_view kManagersTemplate = "Managers/managers";

// Registers the template of the "Managers" object: every manager whose state outlives a scene load, on
// the device services of this run. `services` must outlive the world.
void RegisterManagersTemplate(engine::World& world, const CoreServices& services);

}  // namespace lumenfort
