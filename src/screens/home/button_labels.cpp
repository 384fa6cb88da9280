/*
 * Walks a node tree from the given root and switches off the direct "Label" children of buttons
 * when their text is empty.
 */
#include "screens/home/button_labels.h"

#include "engine/scene/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"

namespace lumenfort {

void HideEmptyButtonLabels(engine::Node& root) {
  if (root.GetComponent<engine::ui::Button>())
    for (engine::Node* child : root.Children())
      if (child->Name() == "Label")
        if (const auto* label = child->GetComponent<engine::ui::Label>(); label && label->text.empty())
          child->SetActive(false);
  // Descends below buttons too, so nested ones are reached.
  for (engine::Node* child : root.Children()) HideEmptyButtonLabels(*child);
}

}  // namespace lumenfort
