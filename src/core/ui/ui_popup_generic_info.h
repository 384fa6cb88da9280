#pragma once

#include <string_view>

#include "core/ui/ui_popup.h"

namespace lumenfort::engine::ui {
class Label;
class Layout;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

// A text to read under the alert title, closed with its button or the back key.
class UIPopupGenericInfo : public UIPopup {
 public:
  engine::Handle<engine::ui::Label> titleText;
  engine::Handle<engine::ui::Label> contentText;

  void Bind(const engine::ui::Layout& layout);

  // Refuses: the popup needs its text.
  void Open() override;
  void OpenWithValues(std::string_view textToUse);
};

}  // namespace lumenfort
