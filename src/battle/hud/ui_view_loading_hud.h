#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lumenfort::engine::ui {
class GroupOpacity;
class Image;
class Layout;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

// The cover that hides the battle while a wave is set up and while the scene is left: a one-second fade
// in game time, in and out. From the moment it starts to fade in until it has faded out it swallows every
// tap and the back key, so nothing of the HUD below can be pressed.
class UIViewLoadingHUD : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 1;

  engine::Handle<engine::Node> loadingCover;
  engine::Handle<engine::ui::GroupOpacity> coverGroup;
  engine::Handle<engine::ui::Image> logo;

  void Bind(const engine::ui::Layout& layout);

  // Shows the cover as it stands, without a fade; the key stays as it was.
  void ShowLoadingPageImmediate();
  void ShowLoadingPage();
  void HideLoadingPage();

  bool IsLoadingShowing() const { return isLoadingShowing_; }
  float Opacity() const;

 protected:
  void OnUpdate() override;

 private:
  enum class Fade { None, In, Out };

  void SetOpacity(float alpha);

  bool isLoadingShowing_ = false;
  Fade fade_ = Fade::None;
  float elapsed_ = 0;
};

}  // namespace lumenfort
