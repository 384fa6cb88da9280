#pragma once

namespace lumenfort::engine {
class World;
namespace ui {
class LayoutLoader;
}
}  // namespace lumenfort::engine

namespace lumenfort {

// Registers the templates that popups and alerts are made from: the dimmed background, the white flash
// and the two alerts. The loader must outlive the world's use of them.
void RegisterShellTemplates(engine::World& world, const engine::ui::LayoutLoader& loader);

}  // namespace lumenfort
