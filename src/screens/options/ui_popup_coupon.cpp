/*
 * Sends a typed code off for its reward and reports the outcome through the menu. The accept
 * handler normalises the code, picks the route by length and shows the loading cover before the
 * request; a success then leads to an inventory read before the thanks. The popup may be gone when
 * an answer arrives, so the callbacks hold it by handle.
 */
#include "screens/options/ui_popup_coupon.h"

#include "engine/scene/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_loader.h"
#include "screens/home/button_labels.h"
#include "screens/options/text_entry_rules.h"

namespace lumenfort {

void UIPopupCoupon::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  inputField_ = layout.Get<engine::ui::InputField>("Code Field");
  layout.Get<engine::ui::Button>("Accept Button").onClick.AddListener([this] { OnAcceptButton(); });
  layout.Get<engine::ui::Button>("Cancel Button").onClick.AddListener([this] { Close(); });
}

bool UIPopupCoupon::Close() {
  // A close refused while the popup is still opening keeps what was typed.
  if (!UIPopup::Close()) return false;
  inputField_->SetTextWithoutNotify("");
  return true;
}

void UIPopupCoupon::OnAcceptButton() {
  if (!links.menu) return;
  // Normalising comes before routing because the dashes count towards the length: ABCDEFGHIJ
  // becomes ABC-DEFG-HIJ, whose twelve characters go to RedeemCoupon, where the bare ten would go
  // to OneTimeReward.
  const std::string code = NormalisedCouponCode(inputField_->Text());
  inputField_->SetTextWithoutNotify(code);
  const CouponRoute route = CouponRouteOf(code);
  if (route == CouponRoute::Refused) {
    links.menu->ShowAlertLocalized("message_coupon_failed");
    return;
  }
  links.menu->ShowLoading();
  const engine::Handle<UIPopupCoupon> self(this);
  const auto onSuccess = [self] {
    if (self) self->OnRedeemed();
  };
  const auto onFailure = [self, menu = links.menu] {
    menu->HideLoading();
    menu->ShowAlertLocalized("message_coupon_failed");
  };
  if (route == CouponRoute::OneTimeReward)
    links.menu->OneTimeReward(code, onSuccess, onFailure);
  else
    links.menu->RedeemCoupon(code, onSuccess, onFailure);
}

void UIPopupCoupon::OnRedeemed() {
  const engine::Handle<UIPopupCoupon> self(this);
  // Copied out of links so that the inventory callbacks can still reach the menu after the popup
  // has gone.
  OptionsMenu* menu = links.menu;
  menu->GetInventory(
      [self, menu] {
        menu->HideLoading();
        menu->RefreshHome();
        menu->ShowAlertLocalized("message_thank_you");
        if (self) self->Close();
      },
      // The code is spent either way: leave nothing behind that looks like it could be tried again.
      [self, menu] {
        menu->HideLoading();
        if (self) self->Close();
        menu->ShowAlertLocalized("message_etc");
      });
}

}  // namespace lumenfort
