#pragma once

#include "core/ui/ui_popup.h"
#include "screens/home/home_menu.h"

namespace lumenfort::engine::ui {
class Button;
class Layout;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

// Asks once, before the first login, for consent to data processing. The player must tick the box before
// OK works; the link opens the privacy policy. It cannot be closed any other way, and however often OK is
// pressed it continues the login once.
class UIPopupGDPR : public UIPopup {
 public:
  HomeLinks links;
  bool isAgree = false;
  engine::Handle<engine::ui::Button> okButton;

  void Bind(const engine::ui::Layout& layout);
  void Open() override;
  // The back key and the close buttons leave it open.
  bool Close() override { return false; }
  void OnCheckBoxClicked();
  void OnLinkButtonClicked();
  void OnOkButtonClicked();

 private:
  bool hasAgreed_ = false;
};

}  // namespace lumenfort
