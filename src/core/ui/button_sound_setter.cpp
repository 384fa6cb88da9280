/*
 * Hooks a click-sound listener onto the node's button when the component is created, and
 * separately offers a check that logs an error when one node carries several of these components.
 */
#include "core/ui/button_sound_setter.h"

#include "base/log.h"
#include "core/ui/shell_services.h"
#include "engine/scene/node.h"
#include "engine/ui/controls.h"

namespace lumenfort {

void ButtonSoundSetter::OnCreated() {
  auto* button = GetNode().GetComponent<engine::ui::Button>();
  if (!button || attached_) return;
  button->onClick.AddListener([] { ShellPlaySound(kClickSound); });
  attached_ = true;
}

void ButtonSoundSetter::PreventMultipleSetters() const {
  int setters = 0;
  for (engine::Component* component : GetNode().Components())
    if (dynamic_cast<ButtonSoundSetter*>(component)) ++setters;
  // The count includes this setter itself, so one is the normal result.
  if (setters <= 1) return;
  const engine::Node* parent = GetNode().Parent();
  Log::Error("{}{}{} has multiple button sound setters!", parent ? parent->Name() : "", parent ? "/" : "",
             GetNode().Name());
}

}  // namespace lumenfort
