#pragma once

#include <array>
#include <string>

#include "outgame/offer_actions.h"
#include "screens/shop/package_cells.h"
#include "screens/shop/shop_links.h"

namespace lumenfort::engine::ui {
class Button;
class Image;
class Label;
class Layout;
class Toggle;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

class RigPreview;

// Today's offer after login: one package as the shop shows it, a way to the shop's package tab, and a
// box that hides this kind of offer for a day. It buys nothing itself.
class UIPopupPromotion : public OfferView {
 public:
  ShopLinks links;
  bool isHide24Hours = false;

  void Bind(const engine::ui::Layout& layout);
  void Open() override;
  void OpenWithValues(const std::string& id) override;
  bool Close() override;
  void OnHideToggle(bool isOn);
  void OnPurchaseButton();

  const ListItemNormalPackage* Cell() const { return listItemNormalPackage_.Get(); }

 private:
  engine::Handle<engine::Node> normalPackage_;
  engine::Handle<engine::Node> subscriptionPackage_;
  engine::Handle<ListItemNormalPackage> listItemNormalPackage_;
  engine::Handle<engine::ui::Toggle> hideToggle_;
};

// The pickup hero in the summoning light, with the way to the lantern summon and the same day-long hide.
class UIPopupPickupPromotion : public OfferView {
 public:
  ShopLinks links;
  bool isHide24Hours = false;

  void Bind(const engine::ui::Layout& layout);
  void Open() override;
  void OpenWithValues(const std::string& id) override;
  bool Close() override;
  void OnHideToggle(bool isOn);
  void OnGachaButtonClicked();

 private:
  engine::Handle<RigPreview> pickupPreview_;
  engine::Handle<engine::ui::Label> infoText_;
  engine::Handle<engine::ui::Toggle> hideToggle_;
};

// A special package offered after some battles: its badges, value, gems, one extra reward and price. It
// asks before it lets itself be closed, since it does not come back soon.
class UIPopupSpecialOffer : public OfferView {
 public:
  ShopLinks links;

  void Bind(const engine::ui::Layout& layout);
  void Open() override;
  void OpenWithValues(const std::string& packageId) override;
  void OnCloseButtonClicked();
  void OnPurchaseButtonClicked();

  const std::string& PackageId() const { return packageId_; }
  bool ShowsBadge() const;
  bool ShowsExtraReward() const;
  std::string ExtraRewardText() const;
  std::string PriceText() const;

 private:
  std::string packageId_;
  engine::Handle<engine::ui::Label> packageValueText_;
  engine::Handle<engine::Node> newBadge_;
  engine::Handle<engine::Node> hotBadge_;
  engine::Handle<engine::ui::Label> gemAmountText_;
  engine::Handle<engine::Node> extraReward_;
  std::array<engine::Handle<engine::Node>, 3> rewardIconList_;
  engine::Handle<engine::ui::Label> addtionalRewardAmountText_;
  engine::Handle<engine::ui::Label> priceText_;
};

}  // namespace lumenfort
