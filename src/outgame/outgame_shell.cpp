#include "outgame/outgame_shell.h"

#include "core/ui/ui_manager.h"
#include "outgame/outgame_controller.h"

namespace lumenfort {

void OutgameShell::ShowLoading() const {
  ShowCanvas(root_.GetWorld(), kLoadingCanvas);
}

void OutgameShell::HideLoading() const {
  HideCanvas(root_.GetWorld(), kLoadingCanvas);
}

bool OutgameShell::IsLoading() const {
  return IsCanvasShowing(root_.GetWorld(), kLoadingCanvas);
}

void OutgameShell::FadeIn() const {
  Redraw(root_.views.fade, [](UIViewFade& fade) { fade.FadeIn(false, kFadeSeconds); });
}

void OutgameShell::FadeOut() const {
  Redraw(root_.views.fade, [](UIViewFade& fade) { fade.FadeOut(false, kFadeSeconds); });
}

bool OutgameShell::IsFading() const {
  return IsCanvasShowing(root_.GetWorld(), kFadeCanvas);
}

void OutgameShell::Alert(std::string_view key, std::function<void()> onOk, bool isOverFade) const {
  if (const UIManager* ui = UIManager::Instance())
    ui->ShowAlertLocalized(key, std::move(onOk), {}, isOverFade, false);
}

void OutgameShell::Ask(std::string_view key, std::function<void()> onOk, std::function<void()> onCancel,
                       bool showYesNo, bool isOverFade) const {
  // A cancel action, even one that does nothing, is what gives the alert its second button.
  if (!onCancel) onCancel = [] {};
  if (const UIManager* ui = UIManager::Instance())
    ui->ShowAlertLocalized(key, std::move(onOk), std::move(onCancel), isOverFade, showYesNo);
}

bool OutgameShell::Affordable(const Cost& cost) const {
  if (cost.owned >= cost.price) return true;
  Alert(cost.shortKey);
  return false;
}

engine::Handle<OutgameController> OutgameShell::Root() const {
  return &root_;
}

}  // namespace lumenfort
