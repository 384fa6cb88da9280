#include "core/ui/toggle_on_and_off.h"

#include <cmath>

#include "engine/scene/handle.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace lumenfort {

namespace {

// The routine waits beside the object rather than on it, since hiding the object would end it there.
engine::Routine RepeatFor(engine::Handle<ToggleOnAndOff> toggle, float every) {
  for (;;) {
    co_await engine::Seconds(every);
    if (!toggle) co_return;
    toggle->Toggling();
  }
}

}  // namespace

void ToggleOnAndOff::OnStarted() {
  if (engine::Node* parent = GetNode().Parent())
    parent->StartRoutine(RepeatFor(this, frequency));
  else
    StartRoutine(RepeatFor(this, frequency));
}

void ToggleOnAndOff::Toggling() {
  GetNode().SetActive(std::sin(GetWorld().Time().time * frequency) > 0);
}

}  // namespace lumenfort
