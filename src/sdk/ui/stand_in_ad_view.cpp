/*
 * Plays a placeholder ad as a timed panel and reports whether it was watched to the end. The
 * presenter builds the view on first use and then passes each request to Play, which stores the
 * callback, shows the panel and starts the countdown. Both buttons lead to End, and the stored
 * callback doubles as the playing flag.
 */
#include "sdk/ui/stand_in_ad_view.h"

#include "base/format.h"
#include "core/ui/popup_layout.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "sdk/ui/vantoric_panel_view.h"

namespace lumenfort::sdk {
namespace {

// Above the menu's loading cover, fades and alerts: the ad is what the player sees while it plays.
constexpr int kStandInCanvasOrder = 55;

}  // namespace

void StandInAdView::Bind(const engine::ui::Layout& layout) {
  layout.Get<engine::ui::Label>("Frame/Title").text = VantoricText("stand_in_ad_title");
  layout.Get<engine::ui::Label>("Frame/Content/Body").text = VantoricText("stand_in_ad_body");
  layout.Get<engine::ui::Label>("Frame/Buttons/Skip Button/Text").text = VantoricText("stand_in_ad_skip");
  layout.Get<engine::ui::Label>("Frame/Buttons/Claim Button/Text").text = VantoricText("stand_in_ad_claim");
  countdown_ = layout.Get<engine::ui::Label>("Frame/Content/Countdown");
  claim_ = layout.Get<engine::ui::Button>("Frame/Buttons/Claim Button");
  claim_->onClick.AddListener([this] { End(true); });
  layout.Get<engine::ui::Button>("Frame/Buttons/Skip Button").onClick.AddListener([this] { End(false); });
  // The panel starts hidden; Play shows it and End hides it again.
  GetNode().SetActive(false);
}

void StandInAdView::Play(std::function<void(bool watched)> ended) {
  ended_ = std::move(ended);
  GetNode().SetActive(true);
  // The first state is set before the countdown starts, because the claim button may still be
  // enabled from the previous ad.
  SetLeft(kWatchSeconds);
  StopRoutine(counting_);
  counting_ = StartRoutine(CountDown());
}

engine::Routine StandInAdView::CountDown() {
  for (int left = kWatchSeconds; left > 0; --left) {
    // Each pass waits a second and then shows one less, so the calls are SetLeft(4) down to
    // SetLeft(0), and the last enables the claim.
    co_await engine::RealSeconds(1);
    SetLeft(left - 1);
  }
}

void StandInAdView::SetLeft(int seconds) {
  claim_->interactable = seconds <= 0;
  countdown_->text =
      seconds > 0 ? Format(VantoricText("stand_in_ad_wait"), seconds) : VantoricText("stand_in_ad_done");
}

void StandInAdView::End(bool watched) {
  // A second click after the ad has ended finds no callback and does nothing, so the result is
  // reported once.
  if (!ended_) return;
  StopRoutine(counting_);
  GetNode().SetActive(false);
  // The callback is cleared before it runs, so IsPlaying is already false and the callback may
  // present another ad.
  std::exchange(ended_, nullptr)(watched);
}

// While an ad is up this returns false, and the new callback is neither kept nor called.
bool StandInAdPresenter::Present(std::function<void(bool watched)> ended) {
  if (!view_) {
    engine::Node& canvas = world_.CreateNode("Stand-in Ad Canvas");
    world_.KeepAcrossScenes(canvas);
    engine::ui::Canvas& layer = canvas.AddComponent<engine::ui::Canvas>();
    layer.order = kStandInCanvasOrder;
    layer.scaler.match = 1;
    view_ = &BuildScreen<StandInAdView>(layouts_, StandInAdView::kLayoutFile, "Stand-in Ad", canvas);
  }
  // One ad at a time, as a network plays them.
  if (view_->IsPlaying()) return false;
  view_->Play(std::move(ended));
  return true;
}

}  // namespace lumenfort::sdk
