/*
 * Fills a title and a text into a popup whose opening and closing come from the base class.
 */
#include "core/ui/ui_popup_generic_info.h"

#include "base/log.h"
#include "core/ui/shell_services.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"

namespace lumenfort {

void UIPopupGenericInfo::Bind(const engine::ui::Layout& layout) {
  titleText = layout.Get<engine::ui::Label>("Title");
  contentText = layout.Get<engine::ui::Label>("Content");
  // A press while the popup is still growing has no effect, because Close refuses then.
  layout.Get<engine::ui::Button>("Close Button").onClick.AddListener([this] { Close(); });
}

void UIPopupGenericInfo::Open() {
  Log::Warning("UIPopupGenericInfo shouldn't be open without parameters");
}

void UIPopupGenericInfo::OpenWithValues(std::string_view textToUse) {
  // Calls the base by name, since the override above only logs.
  UIPopup::Open();
  if (titleText) titleText->text = ShellText(LanguageDataType::UI, "title_alert");
  if (contentText) contentText->text = std::string(textToUse);
}

}  // namespace lumenfort
