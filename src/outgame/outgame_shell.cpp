#include "outgame/outgame_shell.h"

#include <memory>

#include "core/ui/ui_manager.h"
#include "net/gateway/inventory_requests.h"
#include "net/gateway/server_network_manager.h"
#include "net/gateway/sign_in_requests.h"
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

void OutgameShell::ReadBackThen(std::function<void()> then) const {
  ShowLoading();
  // Two reads, the stock and the player's read-only data with the teams; the later answer ends it.
  auto waiting = std::make_shared<int>(2);
  const auto done = Alive([waiting, then = std::move(then)](OutgameController& root, const auto&...) {
    if (--*waiting > 0) return;
    root.Shell().HideLoading();
    Redraw(root.views.home, [](HomeView& home) { home.Refresh(); });
    Redraw(root.views.shop, [](ShopView& shop) { shop.Refresh(); });
    Redraw(root.views.deploy, [](DeployView& deploy) { deploy.Refresh(); });
    Redraw(root.views.deployArena, [](DeployArenaView& deploy) { deploy.Refresh(); });
    if (then) then();
  });
  ServerNetworkManager& gateway = root_.Gateway();
  gateway.Stock().GetInventory(false, done, done);
  // The picks of a refused request give way to what the backend holds, nothing for a team it never stored.
  gateway.SignIn().GetPlayerInfo(done, done, AbsentTeam::kEmpty);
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
