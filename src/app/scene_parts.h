#pragma once

#include <string_view>

namespace lumenfort::engine {
class Node;
class World;
}  // namespace lumenfort::engine

namespace lumenfort {

// A screen layer of a scene: a canvas drawn at `order` among the others, shown or not from the start.
// It keeps its reference height until the scene's canvases are fitted to the screen.
engine::Node& MakeCanvas(engine::World& world, std::string_view name, int order, bool shown = true);

// Fits every canvas made so far to the screen's shape when the scene has been built: wide screens keep
// the reference height, narrower ones the reference width, so that no layout is cut at the sides.
void FitCanvasesToScreen(engine::World& world);

// What every scene of the game holds before its own parts: the loader of the persistent managers and the
// scene's interface manager.
void AddSceneBase(engine::World& world);

}  // namespace lumenfort
