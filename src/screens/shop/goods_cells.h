#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "rules/models/shop_models.h"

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

// The widgets every currency and item offer shares: picture, name, what it gives and a buy button that
// shows the price beside the icon of the currency it is paid in.
struct GoodsCellWidgets {
  void Bind(const engine::ui::Layout& layout);
  // The icon of the currency, none for real money.
  void ShowPrice(const std::string& price, GoodsPriceType currency);
  // The picture of an offer, when the shop has one for it.
  void ShowPictureOf(const std::string& id, const UIPopupShop& shop);

  engine::Handle<engine::ui::Label> itemNameText;
  engine::Handle<engine::ui::Label> amountText;
  engine::Handle<engine::ui::Image> thumbnailImage;
  engine::Handle<engine::ui::Label> priceText;
  engine::Handle<engine::ui::Button> purchaseButton;
  engine::Handle<engine::Node> gemIcon;
  engine::Handle<engine::Node> goldIcon;
  engine::Handle<engine::Node> featherIcon;
};

// A real-money gem offer, with the first-purchase bonus ribbon until its bonus was given.
class ListItemGem : public engine::Component {
 public:
  engine::Handle<UIPopupShop> shop;
  GoodsCellWidgets widgets;

  void Bind(const engine::ui::Layout& layout);
  void UpdateEntity(const std::string& id, int givingAmount, const std::string& price, bool isGemBonus);
  bool HasBonusTag() const;
  std::string BonusText() const;

 private:
  std::string gemPackageId_;
  engine::Handle<engine::ui::Label> gemBonusInfoText_;
  engine::Handle<engine::Node> gemBonusTag_;
};

// A gold offer paid with gems. The publisher limits the first one to a few purchases a day: it shows how
// many are left and a hot tag, and refuses once none are.
class ListItemGold : public engine::Component {
 public:
  engine::Handle<UIPopupShop> shop;
  GoodsCellWidgets widgets;

  void Bind(const engine::ui::Layout& layout);
  void UpdateEntity(const GoldBundleModel& bundle);
  void OnPurchaseButton();
  // The limit line, empty when the offer has none.
  std::string LessText() const;
  std::string SkipTicketText() const;
  const std::string& BundleId() const { return goldBundleId_; }

 private:
  std::string goldBundleId_;
  engine::Handle<engine::ui::Label> skipTicketAmountText_;
  engine::Handle<engine::Node> skipTicketRow_;
  engine::Handle<engine::ui::Label> less_;
  engine::Handle<engine::Node> hotTag_;
};

// A feather, experience-potion or skip-ticket offer: its picture, the count it gives and its price.
class ListItemBundle : public engine::Component {
 public:
  enum class Kind { Feather, ExpPotion, SkipTicket };
  engine::Handle<UIPopupShop> shop;
  GoodsCellWidgets widgets;

  void Bind(const engine::ui::Layout& layout, Kind kind);
  void UpdateEntity(const std::string& id, int givingAmount, const std::string& price,
                    GoodsPriceType currency);
  const std::string& BundleId() const { return bundleId_; }
  // The potion picture shown, -1 for the template's.
  int ShownPotion() const;

 private:
  Kind kind_ = Kind::Feather;
  std::string bundleId_;
  std::array<engine::Handle<engine::Node>, 3> expPotionIconList_;
};

}  // namespace lumenfort
