/*
 * Finds canvases by node name to switch or query them, and builds alert popups on them. The free
 * functions do the work in the world they are given; the manager's methods pass in their own
 * world. An alert goes from picking a canvas through instantiating a template to handing text and
 * actions over to the popup. Nothing here remembers an alert after it has opened.
 */
#include "core/ui/ui_manager.h"

#include <array>

#include "base/log.h"
#include "core/ui/shell_services.h"
#include "core/ui/ui_popup_alert.h"
#include "engine/scene/handle.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace lumenfort {

namespace {

// The lowest rank of each shine band.
constexpr std::array kRankBands{0, 1, 3, 6, 10};

void SwitchCanvas(const engine::World& world, std::string_view name, bool show) {
  engine::Node* node = world.FindNode(name);
  engine::ui::Canvas* canvas = node ? node->GetComponent<engine::ui::Canvas>() : nullptr;
  if (!canvas) {
    Log::Warning("The canvas with name of {}isn't exist.", name);
    return;
  }
  canvas->SetEnabled(show);
}

}  // namespace

void ShowCanvas(const engine::World& world, std::string_view name) {
  SwitchCanvas(world, name, true);
}

void HideCanvas(const engine::World& world, std::string_view name) {
  SwitchCanvas(world, name, false);
}

bool IsCanvasShowing(const engine::World& world, std::string_view name) {
  // A missing node, or one without a canvas, counts as not showing and logs nothing, unlike the
  // switches.
  engine::Node* node = world.FindNode(name);
  engine::ui::Canvas* canvas = node ? node->GetComponent<engine::ui::Canvas>() : nullptr;
  return canvas && canvas->IsEnabled();
}

std::optional<std::string_view> ScenePopupCanvas(const engine::World& world) {
  if (world.ActiveSceneName() == kMenuScene) return kPopupCanvas;
  if (world.ActiveSceneName() == kBattleScene) return kPopupHudCanvas;
  return std::nullopt;
}

UIManager* UIManager::Instance() {
  static engine::Handle<UIManager> cached;
  // Whenever the static handle tests empty, the current world is searched again; without a world
  // the result stays null.
  if (!cached && engine::World::Current()) cached = engine::World::Current()->FindComponent<UIManager>();
  return cached.Get();
}

void UIManager::ShowCanvas(std::string_view name) const {
  lumenfort::ShowCanvas(GetWorld(), name);
}

void UIManager::HideCanvas(std::string_view name) const {
  lumenfort::HideCanvas(GetWorld(), name);
}

bool UIManager::IsCanvasShowing(std::string_view name) const {
  return lumenfort::IsCanvasShowing(GetWorld(), name);
}

void UIManager::ShowAlert(std::string_view text, Action onSuccess, Action onCancel, bool isOverFade,
                          bool showYesNo) const {
  const std::optional<std::string_view> canvasName =
      isOverFade ? std::optional(kPopupCanvasOverFade) : ScenePopupCanvas(GetWorld());
  engine::Node* canvas = canvasName ? GetWorld().FindNode(*canvasName) : nullptr;
  if (!canvas) return;
  // The cancel action alone picks the template; showYesNo is only passed on. The test has to come
  // before the actions are moved out below.
  engine::Node* made = GetWorld().InstantiateTemplate(onCancel ? alertPopup2 : alertPopup1, canvas);
  UIPopupAlert* alert = made ? made->GetComponent<UIPopupAlert>() : nullptr;
  if (!alert) {
    Log::Error("UIManager: the alert template \"{}\" makes no alert", onCancel ? alertPopup2 : alertPopup1);
    if (made) made->Destroy();
    return;
  }
  alert->OpenWithValues(text, showYesNo, std::move(onSuccess), std::move(onCancel));
}

void UIManager::ShowAlertLocalized(std::string_view key, Action onSuccess, Action onCancel, bool isOverFade,
                                   bool showYesNo) const {
  ShowAlert(ShellText(LanguageDataType::UI, key), std::move(onSuccess), std::move(onCancel), isOverFade,
            showYesNo);
}

std::optional<float> UIManager::GetHolographicPower(int rank) const {
  std::size_t band = 0;
  // The bands ascend, so the last one whose lower bound fits wins: rank 7 passes 0, 1, 3 and 6 but
  // not 10 and ends in band 3. A rank below 0 stays in band 0.
  for (std::size_t i = 0; i < kRankBands.size(); ++i)
    if (rank >= kRankBands[i]) band = i;
  if (band >= holographicPowerList.size()) return std::nullopt;
  return holographicPowerList[band];
}

}  // namespace lumenfort
