/*
 * Builds the HUD's node tree and ties its parts together by pointers and handles. Each view gets a
 * holder that fills a canvas found or made by name, and the host is passed on as a plain pointer,
 * so it must outlive the parts that keep it. The controls are made before the fixed HUD that takes
 * them, and the loading view is tied back to them afterwards, so that input can be ignored while
 * it shows.
 */
#include "battle/hud/battle_hud_views.h"

#include "battle/hud/battle_controls.h"
#include "battle/hud/battle_hud_host.h"
#include "battle/hud/hud_files.h"
#include "battle/hud/ui_view_fixed_hud.h"
#include "battle/hud/ui_view_floating_hud.h"
#include "battle/hud/ui_view_loading_hud.h"
#include "battle/hud/ui_view_popup_hud.h"
#include "core/ui/aspect_ratio_modifier.h"
#include "core/ui/popup_layout.h"
#include "core/ui/shell_services.h"
#include "core/ui/ui_manager.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/text_primer.h"
#include "engine/ui/ui_rect.h"
#include "rules/battle/battle_model.h"

namespace lumenfort {

namespace {

engine::Node& CanvasNode(engine::World& world, std::string_view name, int order) {
  // A canvas already in the scene is returned as it stands, without the order and scaling set
  // below, so a second call with the same name adds no second canvas.
  if (engine::Node* found = world.FindNode(name)) return *found;
  engine::Node& node = world.CreateNode(std::string(name));
  engine::ui::Canvas& canvas = node.AddComponent<engine::ui::Canvas>();
  canvas.order = order;
  // Wide screens keep the reference height; narrower ones keep its width, so that the skill bar stays
  // whole and the HUD shrinks off the field.
  canvas.scaler.match = ShellScreenRatio() >= AspectRatioModifier::kMatchHeightRatio ? 1 : 0;
  return node;
}

// The anchors run from corner to corner with no offsets, so the holder takes the size of its
// canvas at any resolution.
engine::Node& Holder(engine::World& world, engine::Node& canvas, std::string name) {
  engine::Node& holder = world.CreateNode(std::move(name), &canvas);
  holder.AddComponent<engine::ui::UiRect>(engine::ui::LayoutRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}});
  return holder;
}

}  // namespace

BattleHudViews BuildBattleHudViews(engine::World& world, const engine::ui::LayoutLoader& loader,
                                   BattleHudHost& host) {
  using namespace hud_canvases;
  CanvasNode(world, kPopupHudCanvas, kPopupOrder);
  CanvasNode(world, kPopupCanvasOverFade, kOverFadeOrder);

  engine::Node& floatingHolder = Holder(world, CanvasNode(world, kFloating, kFloatingOrder), "Floating HUD");
  engine::Node& numbersHolder = Holder(world, CanvasNode(world, kNumbers, kNumbersOrder), "Damage Numbers");
  auto& floating = floatingHolder.AddComponent<UIViewFloatingHUD>();
  const BattleModel& battle = host.BattleData();
  floating.Build(loader, &host, battle.IsGuildArena || battle.IsGuildRaid, &numbersHolder);

  engine::Node& controlsNode = world.CreateNode("Battle Controls");
  auto& controls = controlsNode.AddComponent<BattleControls>();
  controls.SetHost(&host);

  engine::Node& fixedHolder = Holder(world, CanvasNode(world, kFixed, kFixedOrder), "Fixed HUD");
  auto& fixed = BuildScreen<UIViewFixedHUD>(loader, hud_files::kFixedHud, fixedHolder);
  fixed.SetHost(&host, &controls);
  auto& fixedGroup = fixedHolder.AddComponent<engine::ui::GroupOpacity>();

  engine::Node& resultHolder = Holder(world, CanvasNode(world, kResult, kResultOrder), "Popup HUD");
  auto& result = BuildScreen<UIViewPopupHUD>(loader, hud_files::kResultPage, resultHolder);
  result.SetHost(&host);
  // These groups let the result page hide the fixed HUD, the bars and the numbers; popups and the
  // loading cover stay out of the list.
  result.toHideForResult = {&fixedGroup, &floatingHolder.AddComponent<engine::ui::GroupOpacity>(),
                            &numbersHolder.AddComponent<engine::ui::GroupOpacity>()};

  engine::Node& loadingHolder = Holder(world, CanvasNode(world, kLoading, kLoadingOrder), "Loading HUD");
  auto& loading = BuildScreen<UIViewLoadingHUD>(loader, hud_files::kLoadingHud, loadingHolder);
  // A handle, not a reference: once the loading view is gone the test gives false and the controls
  // answer again.
  const engine::Handle<UIViewLoadingHUD> cover(&loading);
  controls.isLoadingShowing = [cover] { return cover && cover->IsLoadingShowing(); };
  auto& primer = numbersHolder.AddComponent<engine::ui::TextPrimer>();
  return {floating, fixed, result, loading, controls, primer};
}

}  // namespace lumenfort
