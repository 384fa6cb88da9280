/*
 * Resets every content and button to the unselected state first and then picks out the one at the
 * given index, so the earlier choice need not be remembered. The publisher's panel is opened or
 * closed last.
 */
#include "core/ui/ui_tab.h"

#include "core/ui/shell_services.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lumenfort {

void UITab::OnTabButton(int buttonId) {
  for (const engine::Handle<engine::Node>& content : tabContents)
    if (content) content->SetActive(false);
  if (const auto& chosen = tabContents.at(buttonId)) chosen->SetActive(true);

  const auto look = [](const TabButton& button, const std::string& sprite, engine::Color colour) {
    if (button.background) button.background->picture = sprite;
    if (button.text) button.text->font.colour = colour;
  };
  for (const TabButton& button : tabButtons) look(button, unSelectedSprite, unSelectedColor);
  look(tabButtons.at(buttonId), selectedSprite, selectedColor);

  // Index 0 alone does not decide, because another popup's first tab has it too.
  const bool isPublisherTab = buttonId == 0 && GetNode().Name() == kOptionPopup;
  const auto& panel = isPublisherTab ? Shell().openPublisherSettings : Shell().closePublisherSettings;
  if (panel) panel();
}

}  // namespace lumenfort
