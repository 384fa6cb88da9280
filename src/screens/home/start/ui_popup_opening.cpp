/*
 * Keeps its place in the story with one counter, currentValue, and derives each page's text key
 * and picture path from the page number. Open fills in page 1 without touching the counter, and
 * OnNextButtonClicked does the rest.
 */
#include "screens/home/start/ui_popup_opening.h"

#include "base/format.h"
#include "core/ui/shell_services.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"

namespace lumenfort {

std::string OpeningPageKey(int page) {
  return "opening_" + TwoDigits(page);
}

// Built from the text key, so a page's text and picture share one name.
std::string OpeningPagePicture(int page) {
  return "ui/story/" + OpeningPageKey(page);
}

void UIPopupOpening::Bind(const engine::ui::Layout& layout) {
  storyText = layout.Get<engine::ui::Label>("Story Text");
  storyPicture = layout.Get<engine::ui::Image>("Story Picture");
  layout.Get<engine::ui::Button>("Next Button").onClick.AddListener([this] { OnNextButtonClicked(); });
}

void UIPopupOpening::Open() {
  if (storyText) storyText->text = ShellText(LanguageDataType::NARRATIVE, OpeningPageKey(1));
  if (storyPicture) storyPicture->picture = OpeningPagePicture(1);
  UIPopup::Open();
}

void UIPopupOpening::OnNextButtonClicked() {
  // Past the last step the login has started; later presses, before the close ends, do nothing.
  if (currentValue >= kPages) return;
  if (currentValue < kPages - 1) {
    // Page 1 is already up while the counter is 0, so the first press gives page 2 and the second
    // page 3. At 2 the other branch ends the story.
    const int page = currentValue + 2;
    if (storyText) storyText->text += "\n" + ShellText(LanguageDataType::NARRATIVE, OpeningPageKey(page));
    if (storyPicture) storyPicture->picture = OpeningPagePicture(page);
  } else {
    if (links.menu) links.menu->SetOpeningSeen();
    UIPopup::Close();
  }
  // Both branches come here. The last press leaves the counter at 3, which makes the check at the
  // top refuse later ones.
  ++currentValue;
}

}  // namespace lumenfort
