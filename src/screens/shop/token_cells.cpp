/*
 * Fills the offer cells of the token shops and passes their clicks on to the shop popup. An
 * offer's id is first turned into a TokenItem with picture, name and held count; UpdateEntity then
 * writes these, the price and the covers into widgets that Bind must have looked up before. The
 * cells reach the inventory through the owning shop's links and spend nothing themselves: a
 * purchase goes to the shop with the id and the price. The summoning cell also keeps a chosen
 * amount, takes its limits from the shop rules and redraws after each change.
 */
#include "screens/shop/token_cells.h"

#include "base/format.h"
#include "engine/scene/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "screens/modes/dungeon/dungeon_texts.h"
#include "screens/shop/ui_popup_shop.h"

namespace lumenfort {

namespace {

// Groups thousands, so 1500 reads 1,500, and shows a decimal only when there is one.
constexpr std::string_view kGrouped = "{0:#,###0.#}";

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Takes the first entry with this id and ignores later duplicates; an id that is missing counts as
// 0. It serves both the piece and the ingredient list, as their entries share the names Id and
// Count.
template <typename List>
int CountOf(const List& list, const std::string& id) {
  for (const auto& entry : list)
    if (entry.Id == id) return entry.Count;
  return 0;
}

// A toast with the item's name and how many the player holds; nothing for an item without a name.
void ShowOwned(const UIPopupShop* shop, const TokenItem& item) {
  if (item.name.empty() || !shop || !shop->links.menu) return;
  shop->links.menu->ShowToast(
      Format("{0} ({1})", item.name, Format(UiText("owned_item_info"), item.ownedCount)), true);
}

// Also false without a shop or menu, in which case a cell leaves its image as it is.
bool HasPicture(const UIPopupShop* shop, const std::string& picture) {
  return shop && shop->links.menu && shop->links.menu->HasPicture(picture);
}

}  // namespace

// The kind is read from the id by substring, with "character" tested first, so an id holding both
// words would be a piece. "character_008" gives the picture Faces/face_character_008 and, in a
// list with 12 of its pieces, a count of 12. An id with neither word keeps an empty name and both
// flags false, which makes ShowOwned do nothing. A null inventory leaves the count at 0.
TokenItem TokenItemOf(const std::string& id, const InventoryModel* inventory) {
  TokenItem item;
  if (Contains(id, "character")) {
    item.isPiece = true;
    item.picture = "Faces/face_" + id;
    item.name = Format("{0} {1}", EntityText(id + "_name"), UiText("item_memory_piece"));
    if (inventory) item.ownedCount = CountOf(inventory->OwnedMemoryPieceInfo.MemoryPieceList, id);
  } else if (Contains(id, "ingredient")) {
    item.isIngredient = true;
    item.picture = "Items/" + id;
    item.name = EntityText(id);
    if (inventory) item.ownedCount = CountOf(inventory->OwnedIngredientInfo.IngredientList, id);
  }
  return item;
}

// Has to run once before any other method, since they use these handles unchecked. A second run
// would add the click listeners again, and one click would then buy twice. The listeners hold
// `this`, so the cell must live as long as its buttons can be clicked.
void ListItemArenaToken::Bind(const engine::ui::Layout& layout) {
  thumbnailImage_ = layout.Get<engine::ui::Image>("Item Image Button/Thumbnail");
  ingredientThumbnailImage_ = layout.Get<engine::ui::Image>("Item Image Button/Ingredient Thumbnail");
  pieceIcon_ = &layout.Find("Item Image Button/Piece Icon");
  itemNameText_ = layout.Get<engine::ui::Label>("Item Name");
  priceText_ = layout.Get<engine::ui::Label>("Purchase Button/Price Row/Price");
  lockPanel_ = &layout.Find("Lock Panel");
  soldOutPanel_ = &layout.Find("Sold Out Panel");
  layout.Get<engine::ui::Button>("Purchase Button").onClick.AddListener([this] { OnPurchaseButton(); });
  layout.Get<engine::ui::Button>("Item Image Button").onClick.AddListener([this] { OnItemImageButton(); });
}

void ListItemArenaToken::UpdateEntity(const std::string& id, int price, bool isSoldOut, bool isAvailable) {
  itemId_ = id;
  itemPrice_ = price;
  const UIPopupShop* owner = shop.Get();
  item_ = TokenItemOf(id, owner && owner->links.cache ? owner->links.cache().inventory : nullptr);
  pieceIcon_->SetActive(item_.isPiece);
  thumbnailImage_->GetNode().SetActive(item_.isPiece);
  ingredientThumbnailImage_->GetNode().SetActive(item_.isIngredient);
  // An item that is neither piece nor ingredient falls to the thumbnail, which was just hidden,
  // and its empty picture path leaves the image untouched.
  engine::ui::Image& shown = item_.isIngredient ? *ingredientThumbnailImage_ : *thumbnailImage_;
  if (!item_.picture.empty() && HasPicture(owner, item_.picture)) shown.picture = item_.picture;
  itemNameText_->text = item_.name;
  priceText_->text = Format(kGrouped, price);
  soldOutPanel_->SetActive(isSoldOut);
  lockPanel_->SetActive(!isAvailable);
}

// Any tokenId other than kGuildToken counts as the arena, so the owner must set it before the
// first click. The price sent is the one from the last UpdateEntity.
void ListItemArenaToken::OnPurchaseButton() {
  UIPopupShop* owner = shop.Get();
  if (!owner) return;
  if (tokenId == kGuildToken)
    owner->OnPurchaseGuildTokenItem(itemId_, itemPrice_);
  else
    owner->OnPurchaseArenaTokenItem(itemId_, itemPrice_);
}

void ListItemArenaToken::OnItemImageButton() {
  ShowOwned(shop.Get(), item_);
}

// The covers themselves are the record of this state; no separate flag is kept that could disagree
// with the screen.
bool ListItemArenaToken::IsSoldOut() const {
  return soldOutPanel_->IsActiveSelf();
}
bool ListItemArenaToken::IsLocked() const {
  return lockPanel_->IsActiveSelf();
}
bool ListItemArenaToken::ShowsPieceMark() const {
  return pieceIcon_->IsActiveSelf();
}

void ListItemGachaToken::Bind(const engine::ui::Layout& layout) {
  thumbnailImage_ = layout.Get<engine::ui::Image>("Item Image Button/Thumbnail");
  itemNameText_ = layout.Get<engine::ui::Label>("Item Name");
  priceText_ = layout.Get<engine::ui::Label>("Purchase Button/Price Row/Price");
  itemAmountText_ = layout.Get<engine::ui::Label>("Amount Row/Amount");
  minusButton_ = layout.Get<engine::ui::Button>("Amount Row/Minus Button");
  plusButton_ = layout.Get<engine::ui::Button>("Plus Button");
  lockPanel_ = &layout.Find("Lock Panel");
  soldOutPanel_ = &layout.Find("Sold Out Panel");
  minusButton_->onClick.AddListener([this] { OnMinusButtonClicked(); });
  plusButton_->onClick.AddListener([this] { OnPlusButtonClicked(); });
  layout.Get<engine::ui::Button>("Purchase Button").onClick.AddListener([this] { OnPurchaseButton(); });
  layout.Get<engine::ui::Button>("Item Image Button").onClick.AddListener([this] { OnItemImageButton(); });
}

// Read anew on each call, so tokens spent since the last refresh are taken into account. Without a
// shop, cache or inventory it is 0.
int ListItemGachaToken::Tokens() const {
  const UIPopupShop* owner = shop.Get();
  if (!owner || !owner->links.cache) return 0;
  const InventoryModel* inventory = owner->links.cache().inventory;
  return inventory ? inventory->GachaToken : 0;
}

void ListItemGachaToken::UpdateEntity(const std::string& id, int price, bool isSoldOut, bool isAvailable) {
  itemId_ = id;
  itemPrice_ = price;
  const UIPopupShop* owner = shop.Get();
  // The summoning shop sells memory pieces only.
  item_ = TokenItemOf(id, owner && owner->links.cache ? owner->links.cache().inventory : nullptr);
  const std::string picture = "Faces/face_" + id;
  if (HasPicture(owner, picture)) thumbnailImage_->picture = picture;
  itemNameText_->text = item_.name;
  // Each refresh starts again at one piece, dropping an amount chosen before. At a price of 100
  // with 250 tokens two pieces cost 200, so plus starts enabled.
  amount_ = FirstPieceAmount(price, Tokens(), isAvailable);
  itemAmountText_->text = "1";
  priceText_->text = Format(kGrouped, price);
  soldOutPanel_->SetActive(isSoldOut);
  lockPanel_->SetActive(!isAvailable);
  minusButton_->interactable = amount_.minusEnabled;
  plusButton_->interactable = amount_.plusEnabled;
}

// itemPrice_ stays the price of one piece and the total is worked out on each change: 2 pieces at
// 100 show 200.
void ListItemGachaToken::ShowAmount() {
  itemAmountText_->text = std::to_string(amount_.amount);
  priceText_->text = std::to_string(itemPrice_ * amount_.amount);
  minusButton_->interactable = amount_.minusEnabled;
  plusButton_->interactable = amount_.plusEnabled;
}

void ListItemGachaToken::OnPlusButtonClicked() {
  const UIPopupShop* owner = shop.Get();
  bool oneMoreHelps = true;
  if (owner && owner->links.cache) {
    const ShopCache cache = owner->links.cache();
    // Asks about the amount after this click, so it must come before amount_ changes. Going from 1
    // to 2, it checks whether the hero still falls short with 2 more pieces, which decides if plus
    // stays on for a third.
    if (cache.inventory)
      oneMoreHelps = IsAvailableTokenItem(itemId_, *cache.inventory, cache.starPieces, amount_.amount + 1);
  }
  amount_ = MorePieces(amount_, itemPrice_, Tokens(), oneMoreHelps);
  ShowAmount();
}

void ListItemGachaToken::OnMinusButtonClicked() {
  // Keeps the amount at one or more even when this is called without the button.
  if (amount_.amount <= 1) return;
  amount_ = FewerPieces(amount_, itemPrice_, Tokens());
  ShowAmount();
}

// Sends the total, not the price of one piece: 3 pieces at 60 go out as 3 and 180.
void ListItemGachaToken::OnPurchaseButton() {
  if (UIPopupShop* owner = shop.Get())
    owner->OnPurchaseGachaTokenItem(itemId_, amount_.amount, itemPrice_ * amount_.amount);
}

void ListItemGachaToken::OnItemImageButton() {
  ShowOwned(shop.Get(), item_);
}

// This and the next three report what the widgets show, so they mean something only after Bind and
// UpdateEntity.
std::string ListItemGachaToken::PriceText() const {
  return priceText_->text;
}
bool ListItemGachaToken::CanAddMore() const {
  return plusButton_->interactable;
}
bool ListItemGachaToken::CanTakeOne() const {
  return minusButton_->interactable;
}
bool ListItemGachaToken::IsLocked() const {
  return lockPanel_->IsActiveSelf();
}

}  // namespace lumenfort
