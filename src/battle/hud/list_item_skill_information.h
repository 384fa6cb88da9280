#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lumenfort::engine::ui {
class Image;
class Label;
class Layout;
class UiRect;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

class Fighter;

// A panel at the side of the screen that names the skill a fighter has just used: it slides in, stays
// three seconds and slides out again, in battle time.
class ListItemSkillInformation : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kShownSeconds = 3;

  engine::Handle<engine::ui::Image> characterImage;
  engine::Handle<engine::ui::Image> skillImage;
  engine::Handle<engine::ui::Label> skillText;
  engine::Handle<engine::ui::UiRect> rect;
  // Where the panel rests while hidden, off its edge of the screen.
  float hidePosition = 600;

  void Bind(const engine::ui::Layout& layout);
  void ShowInformation(const Fighter& fighter, int slotIndex);
  bool IsAnimating() const { return isAnimating_; }

 protected:
  void OnUpdate() override;

 private:
  void PlaceAt(float x);

  bool isAnimating_ = false;
  float elapsed_ = 0;
};

}  // namespace lumenfort
