#pragma once

#include <string_view>

namespace lumenfort::engine {
class Node;
class World;
}  // namespace lumenfort::engine

namespace lumenfort {

// A screen layer of a scene: a canvas drawn at `order` among the others, shown or not from the start.
// Landscape screens from 4:3 to 20:9 keep its reference height.
engine::Node& MakeCanvas(engine::World& world, std::string_view name, int order, bool shown = true);

// What every scene of the game holds before its own parts: the loader of the persistent managers and the
// scene's interface manager.
void AddSceneBase(engine::World& world);

}  // namespace lumenfort
