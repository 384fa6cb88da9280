#pragma once

namespace lumenfort::engine {
class Node;
}

namespace lumenfort {

// Buttons drawn as pictures carry no word: their empty label is taken away, so that it is not read as a
// missing text.
void HideEmptyButtonLabels(engine::Node& root);

}  // namespace lumenfort
