/*
 * Builds a start scene of three stacked canvases: an empty one for popups, the loading screen, and
 * the fade on top. The opening component only finds the fade by searching the world when it
 * starts, so it holds no pointer to it. The fade view has to be in the world by then for the scene
 * to be uncovered.
 */
#include "app/start_scene.h"

#include <string>

#include "app/managers_template.h"
#include "core/managers/manager_loader.h"
#include "core/ui/popup_layout.h"
#include "core/ui/ui_manager.h"
#include "core/ui/ui_view_fade.h"
#include "core/ui/ui_view_outgame_loading_initial.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace lumenfort {

namespace {

// Popups lie under the loading screen, which lies under the fade.
constexpr int kPopupCanvasOrder = 10;
constexpr int kLoadingCanvasOrder = 20;
constexpr int kFadeCanvasOrder = 30;

engine::Node& MakeCanvas(engine::World& world, std::string_view name, int order) {
  engine::Node& node = world.CreateNode(std::string(name));
  engine::ui::Canvas& canvas = node.AddComponent<engine::ui::Canvas>();
  canvas.order = order;
  // Landscape screens from 4:3 to 20:9 keep the reference height.
  canvas.scaler.match = 1;
  return node;
}

}  // namespace

void BuildStartScene(engine::World& world, const SceneKit& kit) {
  world.CreateNode("Manager Loader").AddComponent<ManagerLoader>(std::string(kManagersTemplate));
  MakeCanvas(world, kPopupCanvas, kPopupCanvasOrder);
  BuildScreen<UIViewOutgameLoadingInitial>(kit.layouts, popup_files::kLoadingInitial,
                                           MakeCanvas(world, kLoadingInitialCanvas, kLoadingCanvasOrder));
  BuildScreen<UIViewFade>(kit.layouts, popup_files::kFade, MakeCanvas(world, kFadeCanvas, kFadeCanvasOrder));
  world.CreateNode("Opening").AddComponent<StartSceneOpening>();
}

void StartSceneOpening::OnStarted() {
  // Without a fade view in the world this does nothing, and the loading screen simply shows as it
  // was built.
  if (UIViewFade* fade = GetWorld().FindComponent<UIViewFade>()) fade->FadeIn(false, kFadeSeconds);
}

}  // namespace lumenfort
