#pragma once

namespace lumenfort {

class Game;

// Runs the game in its window until the player quits: one frame at a time at the world's target frame
// rate, sleeping between frames, with real time measured by the system's steady clock.
void RunUntilQuit(Game& game);

}  // namespace lumenfort
