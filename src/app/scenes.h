#pragma once

#include <string_view>

namespace lumenfort::engine {
class World;
namespace ui {
class LayoutLoader;
}
}  // namespace lumenfort::engine

namespace lumenfort {

struct CoreServices;
struct MenuKit;
namespace sdk {
struct VantoricPanelServices;
}

// What the scenes are built from.
struct SceneKit {
  const engine::ui::LayoutLoader& layouts;
  // The device's services: preferences, resources, screen and sound.
  const CoreServices* core = nullptr;
  const MenuKit* menu = nullptr;
  const sdk::VantoricPanelServices* signIn = nullptr;
};

// Registers every scene of the game by name. `kit` must outlive the world.
void RegisterScenes(engine::World& world, const SceneKit& kit);

// The scene the game opens with: the first of the build order.
std::string_view FirstScene();

}  // namespace lumenfort
