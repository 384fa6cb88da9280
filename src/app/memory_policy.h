#pragma once

namespace lumenfort {

// Sets how the process's allocator keeps memory, before the game starts its threads: large blocks go back
// to the system as soon as they are freed, and every thread shares one heap. The game reads pictures and
// fonts and frees them in bursts, and software OpenGL builds each frame's drawing lists in blocks of its
// own; left to its defaults, the allocator keeps all of that resident once freed.
void KeepMemoryLean();

}  // namespace lumenfort
