/*
 * Ties the tick box and OK to one flag, isAgree, which decides both whether OK can be pressed and
 * whether its handler acts.
 */
#include "screens/home/start/ui_popup_gdpr.h"

#include "engine/scene/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout_loader.h"

namespace lumenfort {

void UIPopupGDPR::Bind(const engine::ui::Layout& layout) {
  okButton = layout.Get<engine::ui::Button>("OK Button");
  okButton->onClick.AddListener([this] { OnOkButtonClicked(); });
  layout.Get<engine::ui::Button>("Link Button").onClick.AddListener([this] { OnLinkButtonClicked(); });
  layout.Get<engine::ui::Toggle>("Check Box").onChanged.AddListener([this](bool) { OnCheckBoxClicked(); });
}

void UIPopupGDPR::Open() {
  if (okButton) okButton->interactable = isAgree;
  UIPopup::Open();
}

void UIPopupGDPR::OnCheckBoxClicked() {
  // The toggle's own value is ignored, so the box must start unticked, as isAgree starts false.
  isAgree = !isAgree;
  if (okButton) okButton->interactable = isAgree;
}

void UIPopupGDPR::OnLinkButtonClicked() {
  if (links.menu) links.menu->OpenPrivacy();
}

void UIPopupGDPR::OnOkButtonClicked() {
  if (!isAgree || hasAgreed_) return;
  // Set before the menu is called, so a press that arrives during that call is refused too.
  hasAgreed_ = true;
  if (links.menu) links.menu->SetGDPRAgree();
  // The base is called by name because this class's own Close refuses.
  UIPopup::Close();
}

}  // namespace lumenfort
