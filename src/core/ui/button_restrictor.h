#pragma once

#include <vector>

#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/listeners.h"

namespace lumenfort::engine::ui {
class Graphic;
}

namespace lumenfort {

// Gates a button by the player's level: below it the button looks pressed and greyed, and a tap only
// says from which level it opens. Before there is a player it does nothing at all.
class ButtonRestrictor : public engine::Component {
 public:
  int requiredUserLevel = 1;
  // The actions an allowed tap runs, in place of the button's own.
  engine::ui::Listeners<> onClick;
  engine::Color originalNormaColor = engine::kBlack;
  engine::Color originalPressedColor = engine::kBlack;
  std::vector<engine::Handle<engine::ui::Graphic>> additionalItemsToChange;
  int previousLevel = -1;

  void OnClick();
  void Refresh();

 protected:
  void OnStarted() override;
  void OnUpdate() override { Refresh(); }
};

}  // namespace lumenfort
