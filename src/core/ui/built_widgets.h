#pragma once

namespace lumenfort::engine {
class Node;
}

namespace lumenfort {

// What every widget of a screen built from a layout gets from the game: a label the font of the player's
// language, a button its click. The game hands this to the layout loader, which runs it on each new node.
void GiveGameLook(engine::Node& node);

}  // namespace lumenfort
