#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "screens/shop/shop_rules.h"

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

// What a token-shop offer is: a hero's memory piece or an ingredient, its name and how many are held.
struct TokenItem {
  bool isPiece = false;
  bool isIngredient = false;
  std::string picture;
  std::string name;
  int ownedCount = 0;
};
TokenItem TokenItemOf(const std::string& id, const InventoryModel* inventory);

// One offer of the arena or the guild token shop: one piece at a time. Sold-out and lock covers lie over
// its buttons, which stay enabled.
class ListItemArenaToken : public engine::Component {
 public:
  engine::Handle<UIPopupShop> shop;
  // "Arena" or "Guild".
  std::string tokenId;

  void Bind(const engine::ui::Layout& layout);
  void UpdateEntity(const std::string& id, int price, bool isSoldOut, bool isAvailable);
  void OnPurchaseButton();
  void OnItemImageButton();

  const std::string& ItemName() const { return item_.name; }
  bool IsSoldOut() const;
  bool IsLocked() const;
  bool ShowsPieceMark() const;

 private:
  std::string itemId_;
  int itemPrice_ = 0;
  TokenItem item_;
  engine::Handle<engine::ui::Image> thumbnailImage_;
  engine::Handle<engine::ui::Image> ingredientThumbnailImage_;
  engine::Handle<engine::Node> pieceIcon_;
  engine::Handle<engine::ui::Label> itemNameText_;
  engine::Handle<engine::ui::Label> priceText_;
  engine::Handle<engine::Node> lockPanel_;
  engine::Handle<engine::Node> soldOutPanel_;
};

// One offer of the summoning-token shop: several pieces at once, chosen between minus and plus.
class ListItemGachaToken : public engine::Component {
 public:
  engine::Handle<UIPopupShop> shop;

  void Bind(const engine::ui::Layout& layout);
  void UpdateEntity(const std::string& id, int price, bool isSoldOut, bool isAvailable);
  void OnPlusButtonClicked();
  void OnMinusButtonClicked();
  void OnPurchaseButton();
  void OnItemImageButton();

  int ItemAmount() const { return amount_.amount; }
  std::string PriceText() const;
  bool CanAddMore() const;
  bool CanTakeOne() const;
  bool IsLocked() const;

 private:
  int Tokens() const;
  void ShowAmount();

  std::string itemId_;
  int itemPrice_ = 0;
  PieceAmount amount_;
  TokenItem item_;
  engine::Handle<engine::ui::Image> thumbnailImage_;
  engine::Handle<engine::ui::Label> itemNameText_;
  engine::Handle<engine::ui::Label> priceText_;
  engine::Handle<engine::ui::Label> itemAmountText_;
  engine::Handle<engine::ui::Button> minusButton_;
  engine::Handle<engine::ui::Button> plusButton_;
  engine::Handle<engine::Node> lockPanel_;
  engine::Handle<engine::Node> soldOutPanel_;
};

}  // namespace lumenfort
