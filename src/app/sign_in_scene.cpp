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
constexpr std::string_view kGameCanvas = "GameCanvas";
// Above the menu's loading cover and fade, below the alerts that end a failed login.
constexpr int kPanelCanvasOrder = 45;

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
  sdk::VantoricPanel* panel = sdk::VantoricPanel::Instance();
  if (!panel) {
    // Without the publisher's panel the scene still shows, though nothing signs in.
    BuildScreen<sdk::VantoricPanelView>(layouts_, sdk::VantoricPanelView::kLayoutFile, "Vantoric Panel",
                                        GetNode());
    return;
  }
  if (!panel->View()) {
    // The panel's view lives under the panel, on a layer of its own above the menu's covers and fades,
    // so that the account status and the settings can show in the menu too.
    engine::World& world = GetWorld();
    engine::Node& canvas = world.CreateNode(std::string(kGameCanvas), &panel->GetNode());
    engine::ui::Canvas& layer = canvas.AddComponent<engine::ui::Canvas>();
    layer.order = kPanelCanvasOrder;
    layer.scaler.match = 1;
    panel->AttachView(BuildScreen<sdk::VantoricPanelView>(layouts_, sdk::VantoricPanelView::kLayoutFile,
                                                          "Vantoric Panel", canvas));
  }
  panel->OnSceneStarted();
}

}  // namespace lumenfort
