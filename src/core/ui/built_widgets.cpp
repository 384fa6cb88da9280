/*
 * Adds the font and click-sound components to a label or button node, each only where the node has
 * none yet, so a second run over the same node changes nothing.
 */
#include "core/ui/built_widgets.h"

#include "core/ui/button_sound_setter.h"
#include "core/ui/font_setter.h"
#include "engine/scene/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"

namespace lumenfort {

void GiveGameLook(engine::Node& node) {
  if (node.GetComponent<engine::ui::Label>() && !node.GetComponent<FontSetter>())
    node.AddComponent<FontSetter>();
  if (node.GetComponent<engine::ui::Button>() && !node.GetComponent<ButtonSoundSetter>())
    node.AddComponent<ButtonSoundSetter>();
}

}  // namespace lumenfort
