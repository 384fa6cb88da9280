#pragma once

#include <string>
#include <string_view>

#include "core/managers/platform.h"

namespace lumenfort::engine {
class World;
}

namespace lumenfort {

class BackendClient;
namespace sdk {
class GameServices;
}

// The template path of the persistent managers, for the loader of every scene that needs them.
inline constexpr std::string_view kManagersTemplate = "Managers/managers";

// What the persistent managers are made from: the device services of this run, the backend client the
// gateway speaks through, the platform's game services and the backend title this build plays.
struct ManagersKit {
  CoreServices core;
  BackendClient* client = nullptr;
  const sdk::GameServices* gameServices = nullptr;
  std::string titleId;
};

// Registers the template of the "Managers" object: every manager whose state outlives a scene load, and
// the backend gateway with its cached state. `kit` must outlive the world.
void RegisterManagersTemplate(engine::World& world, const ManagersKit& kit);

}  // namespace lumenfort
