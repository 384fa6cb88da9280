#pragma once

#include "engine/scene/component.h"

namespace lumenfort {

// Sets how the process's allocator keeps memory, before the game starts its threads: large blocks go back
// to the system as soon as they are freed, and every thread shares one heap. The game reads pictures and
// fonts and frees them in bursts, and software OpenGL builds each frame's drawing lists in blocks of its
// own; left to its defaults, the allocator keeps all of that resident once freed.
void KeepMemoryLean();

// Held by the battle scene: while it lives, blocks of up to a MiB stay in the heap when freed. A battle
// draws far more calls a frame than a menu, and software OpenGL takes and frees blocks of its own for
// each of them; mapped and unmapped one by one, they cost the frame more than the drawing. When the battle
// goes, large blocks go back to the system as before, and so does the heap's free memory.
class BattleMemoryPolicy : public engine::Component {
 public:
  BattleMemoryPolicy();
  ~BattleMemoryPolicy() override;
  BattleMemoryPolicy(const BattleMemoryPolicy&) = delete;
  BattleMemoryPolicy& operator=(const BattleMemoryPolicy&) = delete;
};

}  // namespace lumenfort
