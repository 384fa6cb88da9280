#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"

namespace lumenfort::engine {
class World;
namespace ui {
class Image;
class Layout;
}  // namespace ui
}  // namespace lumenfort::engine

namespace lumenfort {

// Covers and uncovers the whole screen in black or white on the fade canvas, in game time. Only the
// images' opacity changes. A new fade does not stop one still running: the one that ends last wins.
class UIViewFade : public engine::Component {
 public:
  bool shouldCoverWhenOpen = true;
  engine::Handle<engine::ui::Image> fadeImage;
  engine::Handle<engine::ui::Image> fadeImageWhite;

  void Bind(const engine::ui::Layout& layout);

  void CoverBlack();
  void CoverWhite();
  // Covers the screen gradually; the canvas stays shown.
  void FadeOut(bool isWhite, float duration);
  // Uncovers the screen gradually and hides the canvas at the end.
  void FadeIn(bool isWhite, float duration);
  // Covers, holds `duration` seconds, uncovers.
  void FadeOutIn(bool isWhite, float duration, float fadeOutDuration, float fadeInDuration);

  // Moves one image's opacity to `target` over `duration` seconds of game time, the first frame after the
  // start unchanged; a target of 0 hides the fade canvas at the end.
  static engine::Routine CrossFade(engine::World& world, engine::Handle<engine::ui::Image> image,
                                   float target, float duration);

 protected:
  void OnCreated() override;

 private:
  void Cover(bool isWhite);
  engine::Handle<engine::ui::Image> Chosen(bool isWhite) const {
    return isWhite ? fadeImageWhite : fadeImage;
  }
  engine::Routine FadeOutInRoutine(bool isWhite, float duration, float fadeOutDuration, float fadeInDuration);
};

// Sets an image's opacity, 0 to 1, keeping its colour.
void SetOpacity(engine::ui::Image& image, float opacity);
float Opacity(const engine::ui::Image& image);

}  // namespace lumenfort
