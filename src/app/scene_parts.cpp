/*
 * Builds the nodes that scenes share: canvas layers, the node that fits them to the screen, and
 * the two manager nodes. FitCanvasesToScreen looks the canvases up once and hands that list on, so
 * it must run after the last MakeCanvas call.
 */
#include "app/scene_parts.h"

#include <string>
#include <vector>

#include "app/managers_template.h"
#include "core/managers/manager_loader.h"
#include "core/ui/aspect_ratio_modifier.h"
#include "core/ui/ui_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace lumenfort {

engine::Node& MakeCanvas(engine::World& world, std::string_view name, int order, bool shown) {
  engine::Node& node = world.CreateNode(std::string(name));
  engine::ui::Canvas& canvas = node.AddComponent<engine::ui::Canvas>();
  canvas.order = order;
  canvas.scaler.match = 1;
  // A hidden layer still gets its node, order and scaler; only the canvas component starts
  // disabled.
  canvas.SetEnabled(shown);
  return node;
}

void FitCanvasesToScreen(engine::World& world) {
  const std::vector<engine::ui::Canvas*> canvases = world.FindComponents<engine::ui::Canvas>();
  auto& fitter = world.CreateNode("Aspect Ratio Modifier").AddComponent<AspectRatioModifier>();
  for (engine::ui::Canvas* canvas : canvases) fitter.canvasScalers.emplace_back(canvas);
}

void AddSceneBase(engine::World& world) {
  world.CreateNode("Manager Loader").AddComponent<ManagerLoader>(std::string(kManagersTemplate));
  world.CreateNode("UI Manager").AddComponent<UIManager>();
}

}  // namespace lumenfort
