/*
 * Fills the splash scene with a manager loader and one canvas, on which BuildScreen makes the
 * splash controller from its layout file; it reads nothing of the kit but the layouts, so the
 * kit's service pointers may be null here.
 */
#include "app/splash_scene.h"

#include <string>

#include "app/managers_template.h"
#include "core/managers/manager_loader.h"
#include "core/ui/popup_layout.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "sdk/vantoric_splash_controller.h"

namespace lumenfort {

void BuildSplashScene(engine::World& world, const SceneKit& kit) {
  world.CreateNode("Manager Loader").AddComponent<ManagerLoader>(std::string(kManagersTemplate));
  engine::Node& canvas = world.CreateNode("Splash Canvas");
  // Landscape screens from 4:3 to 20:9 keep the reference height.
  canvas.AddComponent<engine::ui::Canvas>().scaler.match = 1;
  BuildScreen<sdk::VantoricSplashController>(kit.layouts, sdk::VantoricSplashController::kLayoutFile,
                                             "Splash", canvas);
}

}  // namespace lumenfort
