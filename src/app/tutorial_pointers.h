#pragma once

#include <functional>
#include <optional>

#include "app/outgame_screens.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/geometry.h"

namespace lumenfort {

class UIPopupDialogue;

// One tutorial overlay as it shows: a gold ring laid over the real button it points at, wherever that
// button stands at this window's shape. It shows while it is lit (its node active) and the button is on
// screen, and goes out once the player has pressed that button. The button is looked for afresh each
// frame, since a list makes its rows anew on every redraw.
class TutorialPointer : public engine::Component {
 public:
  explicit TutorialPointer(std::function<engine::Node*()> target) : target_(std::move(target)) {}

  // The button it points at now, when it shows.
  engine::Node* Target() const { return followed_.Get(); }

 protected:
  void OnLateUpdate() override;

 private:
  std::function<engine::Node*()> target_;
  engine::Handle<engine::Node> followed_;
  std::optional<engine::ui::Vec2> arrowRest_;
};

// Takes the tutorial overlays out of the dialogue's layout, lays each on the layer of the screen whose
// button it points at, and hands them to the dialogue, whose lines light them by name.
void PlaceTutorialPointers(UIPopupDialogue& dialogue, const OutgameViews& views,
                           const MenuCanvases& canvases);

// The same in the battle scene, where the one overlay points at the first hero's first skill, on `layer`.
void PlaceBattleTutorialPointers(UIPopupDialogue& dialogue, engine::Node& layer);

}  // namespace lumenfort
