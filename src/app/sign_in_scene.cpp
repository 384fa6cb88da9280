#include "app/sign_in_scene.h"

#include <string>

#include "app/managers_template.h"
#include "core/managers/manager_loader.h"
#include "core/ui/popup_layout.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "sdk/ui/vantoric_panel_view.h"
#include "sdk/vantoric_panel.h"

namespace lumenfort {

namespace {

constexpr std::string_view kLoginCanvas = "Login Canvas";
constexpr std::string_view kPanelName = "VantoricPanel";

}  // namespace

void BuildSignInScene(engine::World& world, const SceneKit& kit) {
  world.CreateNode("Manager Loader").AddComponent<ManagerLoader>(std::string(kManagersTemplate));
  if (kit.signIn && !sdk::VantoricPanel::Instance())
    world.CreateNode(std::string(kPanelName)).AddComponent<sdk::VantoricPanel>(*kit.signIn);
  engine::Node& canvas = world.CreateNode(std::string(kLoginCanvas));
  engine::ui::Canvas& layer = canvas.AddComponent<engine::ui::Canvas>();
  // Landscape screens from 4:3 to 20:9 keep the reference height.
  layer.scaler.match = 1;
  // The view is made once the managers with their texts are there.
  world.CreateNode("Sign In Start", &canvas).AddComponent<SignInSceneStart>(kit.layouts);
}

void SignInSceneStart::OnStarted() {
  sdk::VantoricPanelView& view = BuildScreen<sdk::VantoricPanelView>(
      layouts_, sdk::VantoricPanelView::kLayoutFile, "Vantoric Panel", GetNode());
  if (sdk::VantoricPanel* panel = sdk::VantoricPanel::Instance()) panel->OnSceneStarted(view);
}

}  // namespace lumenfort
