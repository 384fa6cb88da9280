#pragma once

#include <vector>

#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lumenfort::engine::ui {
class GroupOpacity;
class Image;
class Label;
class Layout;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

class BattleHudHost;

// The page that ends a battle: victory or defeat, or the score of the champion bouts so far. It fades in
// over half a second while the rest of the HUD fades out and stops taking taps, then waits a moment and
// either leaves by itself (auto-retry, or on to the next champion bout) or waits for the confirm button.
class UIViewPopupHUD : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kHoldSeconds = 1.5f;

  engine::Handle<engine::Node> resultPopup;
  engine::Handle<engine::ui::GroupOpacity> resultGroup;
  // The HUD that gives way to the page; set by whoever builds the battle's HUD.
  std::vector<engine::Handle<engine::ui::GroupOpacity>> toHideForResult;
  engine::Handle<engine::ui::Image> resultTintImage;
  engine::Handle<engine::ui::Label> resultText;
  engine::Handle<engine::Node> winBanner;
  engine::Handle<engine::Node> loseBanner;
  engine::Handle<engine::Node> boutBanner;
  engine::Color winTintColor{255, 214, 107, 255};
  engine::Color loseTintColor{120, 130, 190, 255};

  void SetHost(BattleHudHost* host) { host_ = host; }
  void Bind(const engine::ui::Layout& layout);

  void ShowResultPage(bool didWin);
  void ShowResultPage(int winCount, int loseCount);
  void OnConfirmButtonClicked();

  bool IsShowing() const { return phase_ != Phase::Hidden; }

 protected:
  void OnUpdate() override;

 private:
  enum class Phase { Hidden, Fading, Holding, Waiting };

  void Begin(bool isBoutScore);
  static bool IsAutoRetryOn();

  BattleHudHost* host_ = nullptr;
  Phase phase_ = Phase::Hidden;
  bool isBoutScore_ = false;
  float elapsed_ = 0;
};

}  // namespace lumenfort
