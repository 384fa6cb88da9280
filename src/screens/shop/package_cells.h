#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "screens/shop/shop_links.h"

namespace lumenfort::engine {
class Node;
namespace ui {
class Button;
class Image;
class Label;
class Layout;
}  // namespace ui
}  // namespace lumenfort::engine

namespace lumenfort {

class UIPopupShop;

// The badges of an offer: hot wins over new; with neither, the template's stay.
void ShowBadges(engine::Node* newBadge, engine::Node* hotBadge, bool isNew, bool isHot);

// A real-money package card: name, value, gems, a second reward (a hero or an item), the purchase limit
// of the first-purchase family and the buy button. The shop lists it, and so does the package promotion,
// which leads to the shop instead of buying.
class ListItemNormalPackage : public engine::Component {
 public:
  ShopLinks links;
  // What the buy button does with the package id.
  std::function<void(const std::string&)> onPurchase;

  void Bind(const engine::ui::Layout& layout);
  void UpdateEntity(const NormalPackageModel& package, const std::string& price, bool isAvailable);

  const std::string& PackageId() const { return normalPackageId_; }
  bool IsPurchasable() const;
  std::string SecondRewardText() const;
  std::string PurchaseInfoText() const;
  int ShownBackground() const;

 private:
  std::string normalPackageId_;
  engine::Handle<engine::ui::Label> packageNameText_;
  engine::Handle<engine::ui::Label> packageValueText_;
  engine::Handle<engine::ui::Label> gemAmountText_;
  engine::Handle<engine::Node> newBadge_;
  engine::Handle<engine::Node> hotBadge_;
  std::array<engine::Handle<engine::Node>, 4> backgrounds_;
  std::array<engine::Handle<engine::Node>, 5> rewardIcons_;
  engine::Handle<engine::Node> rewardIconGroup_;
  engine::Handle<engine::ui::Image> rewardCharacterIcon_;
  engine::Handle<engine::Node> itemInner_;
  engine::Handle<engine::Node> characterInner_;
  engine::Handle<engine::ui::Label> addtionalRewardAmountText_;
  engine::Handle<engine::ui::Label> priceText_;
  engine::Handle<engine::ui::Button> purchaseButton_;
  engine::Handle<engine::Node> purchaseInfo_;
  std::array<engine::Handle<engine::Node>, 3> gemIcons_;
  engine::Handle<engine::ui::Label> purchaseInfoOpenText_;
  engine::Handle<engine::ui::Label> purchaseInfoClosedText_;
};

// A growth package card: it gives gems now and rewards as the player grows; its info button explains them.
class ListItemGrowthPackage : public engine::Component {
 public:
  engine::Handle<UIPopupShop> shop;

  void Bind(const engine::ui::Layout& layout);
  void UpdateEntity(const GrowthPackageModel& package, const std::string& price);

  const std::string& PackageId() const { return growthPackageId_; }
  void OnInfoButton();

 private:
  std::string growthPackageId_;
  engine::Handle<engine::ui::Label> packageNameText_;
  engine::Handle<engine::ui::Label> packageValueText_;
  engine::Handle<engine::ui::Label> gemAmountText_;
  engine::Handle<engine::Node> newBadge_;
  engine::Handle<engine::Node> hotBadge_;
  engine::Handle<engine::ui::Label> priceText_;
};

}  // namespace lumenfort
