/*
 * Builds the whole menu scene in one pass and tells whether its home screen stands uncovered. The
 * canvases come first, then the controller, then the screens, whose addresses are recorded in the
 * controller's views; offers and tutorial pointers are connected once those views are filled.
 * Screens hold no player data from building time: they are given functions that look up the
 * gateway and the balance tables when called. The scene can also be built without a menu kit, in
 * which case the menu pointers stay null.
 */
#include "app/outgame_scene.h"

#include <array>
#include <string>

#include "app/outgame_screens.h"
#include "app/scene_parts.h"
#include "app/tutorial_pointers.h"
#include "core/managers/balance_info_manager.h"
#include "core/ui/popup_layout.h"
#include "core/ui/ui_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "net/gateway/server_network_manager.h"
#include "outgame/outgame_controller.h"
#include "screens/home/main/ui_view_outgame_main.h"
#include "screens/home/start/ui_popup_gdpr.h"
#include "screens/home/start/ui_popup_notice.h"
#include "screens/home/start/ui_popup_opening.h"
#include "screens/home/start/ui_popup_select_auth_method.h"
#include "screens/home/start/ui_popup_server_selection.h"

namespace lumenfort {

namespace {

// The shell's layers above the screens. The scene starts black under the fade; what the first start asks
// the player, the login's cover and the alerts that end a failed login lie above it.
constexpr int kLoadingCanvasOrder = 20;
constexpr int kFadeCanvasOrder = 30;
constexpr int kLoadingInitialCanvasOrder = 40;
constexpr int kOverFadeCanvasOrder = 50;

// The screens' layers, in the order of MenuLayer; the last one is the popup canvas that alerts use.
struct LayerCanvas {
  MenuLayer layer;
  std::string_view name;
};
// A row's index becomes its canvas's order, 0 for the home screen up to 8 for the popups, so these
// nine stay under the loading canvas at 20. Moving a row changes what covers what.
constexpr std::array<LayerCanvas, kMenuLayerCount> kLayerCanvases = {{
    {MenuLayer::kHome, "Main Canvas"},
    {MenuLayer::kModes, "Mode Canvas"},
    {MenuLayer::kTopBar, "Top Bar Canvas"},
    {MenuLayer::kSummon, "Summon Canvas"},
    {MenuLayer::kHeroes, "Hero Canvas"},
    {MenuLayer::kStage, "Stage Canvas"},
    {MenuLayer::kDeploy, "Deploy Canvas"},
    {MenuLayer::kResults, "Result Canvas"},
    {MenuLayer::kPopups, kPopupCanvas},
}};

constexpr std::string_view kHomeFile = "home/main.xml";
constexpr std::string_view kHomeHolder = "Outgame Main";
constexpr std::string_view kHomePanel = "Main";
// Looked up by name under the home screen's node, so the name must match the one in the home
// layout; without a match the bar simply stays where it is.
constexpr std::string_view kTopBar = "Top Bar";

// The cover of a running request: it shows nothing and takes every tap and key while its canvas shows.
void MakeLoadingCover(engine::Node& canvas) {
  engine::Node& cover = canvas.GetWorld().CreateNode("Loading Cover", &canvas);
  // Anchored from corner to corner with no offsets, so the cover follows the canvas's size.
  cover.AddComponent<engine::ui::UiRect>(engine::ui::LayoutRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}});
  cover.AddComponent<engine::ui::InputCover>();
}

// Passed to the screens as a function and run at each read. While either manager is missing it
// gives an empty cache, which the screens must be able to draw.
HomeCache CurrentCache() {
  const ServerNetworkManager* gateway = ServerNetworkManager::Instance();
  const BalanceInfoManager* balance = BalanceInfoManager::Instance();
  if (!gateway || !balance) return {};
  return CacheOf(*gateway, balance->Tables());
}

template <typename T>
T& MakePopup(const SceneKit& kit, std::string_view file, std::string name, engine::Node& canvas) {
  T& popup = BuildScreen<T>(kit.layouts, file, std::move(name), canvas);
  // The function itself is stored, not its result, so the popup sees what the gateway holds at the
  // moment it asks.
  popup.links = {.menu = kit.menu ? kit.menu->homeMenu : nullptr, .cache = CurrentCache};
  return popup;
}

// Made by hand where the other screens go through BuildScreen: the holder must exist before the
// layout is loaded into it, and the links are set before Bind, so that the screen is bound with
// its menu and cache in place.
UIViewOutgameMain& MakeHome(const SceneKit& kit, engine::Node& canvas) {
  engine::Node& holder = canvas.GetWorld().CreateNode(std::string(kHomeHolder), &canvas);
  holder.AddComponent<engine::ui::UiRect>(engine::ui::LayoutRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}});
  const engine::ui::Layout layout = kit.layouts.Load(kHomeFile, holder);
  UIViewOutgameMain& home = holder.AddComponent<UIViewOutgameMain>();
  home.links = {.menu = kit.menu ? kit.menu->homeMenu : nullptr, .cache = CurrentCache};
  home.Bind(layout);
  return home;
}

// The publisher's panel is asked for once, here, and the controller keeps that answer for its
// lifetime. Without a menu each service is left at its default.
OutgameServices ServicesOf(const MenuKit* menu) {
  if (!menu) return {};
  return {.preferences = menu->preferences,
          .publisher = menu->publisher ? menu->publisher() : nullptr,
          .tower = menu->tower,
          .social = menu->social,
          .gameServices = menu->gameServices,
          .sound = menu->sound,
          .backPressed = menu->backPressed,
          .quit = menu->quit,
          .openPage = menu->openPage};
}

}  // namespace

// The home screen's top bar moves to a layer of its own over the full-screen modes; the home screen
// still shows and hides it with the rest of its bars.
void LiftTopBar(UIViewOutgameMain& home, engine::Node& topBarCanvas) {
  // The search starts at the home screen's node, so the layout must be loaded by then; once moved,
  // the bar is no longer found from there.
  if (engine::Node* topBar = FindOptional(home.GetNode(), kTopBar)) topBar->SetParent(&topBarCanvas, false);
}

bool HomeStandsAlone(const engine::World& world) {
  engine::Node* home = world.FindNode(kHomeHolder);
  engine::Node* panel = home ? FindOptional(*home, kHomePanel) : nullptr;
  // The panel must be active together with its parents, since a hidden ancestor hides it too. A
  // running request's cover also means that the next tap is not the player's.
  if (!panel || !panel->ActiveInHierarchy() || IsCanvasShowing(world, kLoadingCanvas)) return false;
  // The home screen and its top bar are the only layers that show anything.
  for (const LayerCanvas& layer : kLayerCanvases) {
    // These two layers belong to the home screen itself, so what is active on them covers nothing.
    if (layer.layer == MenuLayer::kHome || layer.layer == MenuLayer::kTopBar) continue;
    const engine::Node* canvas = world.FindNode(layer.name);
    if (!canvas) continue;
    // Closed screens stay on their canvas as inactive children, so the count of children says
    // nothing. An open shop, for instance, is an active child of "Mode Canvas" and gives false.
    for (int child = 0; child < canvas->ChildCount(); ++child)
      if (const engine::Node& screen = canvas->Child(child); screen.IsActiveSelf()) {
        return false;
      }
  }
  return true;
}

void BuildOutgameScene(engine::World& world, const SceneKit& kit) {
  AddSceneBase(world);
  MenuCanvases layers{};
  // The array is indexed by the layer's value, while the order comes from the row, so CanvasOf
  // finds the right canvas by layer whatever the row.
  for (std::size_t i = 0; i < kLayerCanvases.size(); ++i)
    layers[static_cast<std::size_t>(kLayerCanvases[i].layer)] =
        &MakeCanvas(world, kLayerCanvases[i].name, static_cast<int>(i));
  engine::Node& main = CanvasOf(layers, MenuLayer::kHome);
  engine::Node& popups = CanvasOf(layers, MenuLayer::kPopups);
  engine::Node& loading = MakeCanvas(world, kLoadingCanvas, kLoadingCanvasOrder, false);
  engine::Node& fade = MakeCanvas(world, kFadeCanvas, kFadeCanvasOrder);
  engine::Node& loadingInitial = MakeCanvas(world, kLoadingInitialCanvas, kLoadingInitialCanvasOrder, false);
  engine::Node& overFade = MakeCanvas(world, kPopupCanvasOverFade, kOverFadeCanvasOrder);
  MakeLoadingCover(loading);

  // Created before the screens, because they are recorded straight into its `views` member through
  // the reference below.
  OutgameController& controller =
      world.CreateNode("Outgame Controller").AddComponent<OutgameController>(ServicesOf(kit.menu));
  OutgameViews& views = controller.views;
  UIViewOutgameMain& home = MakeHome(kit, main);
  LiftTopBar(home, CanvasOf(layers, MenuLayer::kTopBar));
  views.home = &home;
  views.fade = &BuildScreen<UIViewFade>(kit.layouts, popup_files::kFade, fade);
  views.loadingInitial =
      &BuildScreen<UIViewOutgameLoadingInitial>(kit.layouts, popup_files::kLoadingInitial, loadingInitial);
  views.toast = &BuildScreen<UIPopupToast>(kit.layouts, popup_files::kToast, "Toast Popup", overFade);
  // Kept under a name of its own as well, since the tutorial pointers are placed on it at the end.
  UIPopupDialogue& dialogue =
      BuildScreen<UIPopupDialogue>(kit.layouts, popup_files::kDialogue, "Dialogue Popup", popups);
  views.dialogue = &dialogue;
  views.genericInfo =
      &BuildScreen<UIPopupGenericInfo>(kit.layouts, popup_files::kGenericInfo, "Generic Info Popup", popups);

  views.consent = &MakePopup<UIPopupGDPR>(kit, "home/gdpr.xml", "GDPR Popup", overFade);
  views.opening = &MakePopup<UIPopupOpening>(kit, "home/opening.xml", "Opening Popup", overFade);
  views.serverSelection =
      &MakePopup<UIPopupServerSelection>(kit, "home/server_selection.xml", "Server Selection Popup", popups);
  views.relogin = &MakePopup<UIPopupSelectAuthMethod>(kit, "home/select_auth_method.xml",
                                                      "Select Auth Method Popup", popups);
  UIPopupNotice& notice = MakePopup<UIPopupNotice>(kit, "home/notice.xml", "Notice Popup", popups);
  // The news read, the home screen puts out its notice mark.
  notice.onClosed = [home = engine::Handle<UIViewOutgameMain>(&home)] {
    // The popup holds a handle and not a reference: if the home screen is gone by the time the
    // news is closed, the handle tests false and nothing is redrawn.
    if (home) home->Refresh();
  };
  views.notice = &notice;
  // Needs the canvases and views made above. What it puts on the popup canvas comes after the five
  // popups already there, and so lies above them.
  BuildMenuScreens(kit, layers, views);
  LinkOffers(kit, controller.Offers());
  // Takes the views after the menu's screens are recorded in them; placed earlier, it would meet
  // null pointers.
  PlaceTutorialPointers(dialogue, views, layers);
  // Last, when the scene's canvases all exist.
  FitCanvasesToScreen(world);
}

}  // namespace lumenfort
