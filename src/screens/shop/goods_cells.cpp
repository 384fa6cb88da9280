/*
 * Fills the shop's offer cells for gems, gold and item bundles, and turns a press on their buy
 * button into a purchase call on the owning shop popup. The three cells share one set of widgets.
 * Bind has to run first, because it looks up the nodes and attaches the press listener.
 * UpdateEntity then writes an offer into the widgets and stores its id, and a later press sends
 * that stored id. The text accessors read the widgets back instead of keeping copies.
 */
#include "screens/shop/goods_cells.h"

#include "base/format.h"
#include "core/ui/ui_manager.h"
#include "engine/scene/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "screens/modes/dungeon/dungeon_texts.h"
#include "screens/shop/shop_rules.h"
#include "screens/shop/ui_popup_shop.h"

namespace lumenfort {

namespace {

constexpr std::string_view kGrouped = "{0:#,###0.#}";

// The three potion offers and their pictures, small to big.
constexpr std::string_view kPotionBundles[] = {"bundle_exp_potion_01", "bundle_exp_potion_02",
                                               "bundle_exp_potion_03"};

// An empty text also hides the label's node, and a later non-empty one brings it back.
void ShowText(engine::ui::Label& label, std::string text) {
  label.text = std::move(text);
  label.GetNode().SetActive(!label.text.empty());
}

}  // namespace

// The three cell types call this before their own lookups, so their layouts share these node paths
// and purchaseButton is set by the time a listener is added to it.
void GoodsCellWidgets::Bind(const engine::ui::Layout& layout) {
  itemNameText = layout.Get<engine::ui::Label>("Item Name");
  amountText = layout.Get<engine::ui::Label>("Content/Gold Amount");
  thumbnailImage = layout.Get<engine::ui::Image>("Thumbnail/Picture");
  priceText = layout.Get<engine::ui::Label>("Purchase Button/Price Row/Price");
  purchaseButton = layout.Get<engine::ui::Button>("Purchase Button");
  gemIcon = &layout.Find("Purchase Button/Price Row/Gem Icon");
  goldIcon = &layout.Find("Purchase Button/Price Row/Gold Icon");
  featherIcon = &layout.Find("Purchase Button/Price Row/Feather Icon");
}

// All three icons are switched on each call, so a cell that is filled again keeps no icon of its
// former currency. GEM leaves the gem icon alone beside the price, and CASH matches none of the
// three.
void GoodsCellWidgets::ShowPrice(const std::string& price, GoodsPriceType currency) {
  priceText->text = price;
  gemIcon->SetActive(currency == GoodsPriceType::GEM);
  goldIcon->SetActive(currency == GoodsPriceType::GOLD);
  // Skip tickets are the one offer paid with feathers; the catalogue has no price type for them.
  featherIcon->SetActive(currency == GoodsPriceType::FREE);
}

// An id "abc" asks the menu for "Currency/abc". Without a menu, or when the menu has no such
// picture, the thumbnail keeps the one it had, such as the default set in Bind.
void GoodsCellWidgets::ShowPictureOf(const std::string& id, const UIPopupShop& shop) {
  const std::string picture = "Currency/" + id;
  if (shop.links.menu && shop.links.menu->HasPicture(picture)) thumbnailImage->picture = picture;
}

void ListItemGem::Bind(const engine::ui::Layout& layout) {
  widgets.Bind(layout);
  gemBonusInfoText_ = layout.Get<engine::ui::Label>("Content/Bonus Info");
  gemBonusTag_ = &layout.Find("Bonus Tag");
  // The listener reads gemPackageId_ when pressed, not when bound, so UpdateEntity can change the
  // offer without adding a second listener.
  widgets.purchaseButton->onClick.AddListener([this] {
    if (UIPopupShop* owner = shop.Get()) owner->OnPurchaseGemPackage(gemPackageId_);
  });
}

void ListItemGem::UpdateEntity(const std::string& id, int givingAmount, const std::string& price,
                               bool isGemBonus) {
  gemBonusTag_->SetActive(isGemBonus);
  if (isGemBonus)
    ShowText(*gemBonusInfoText_, Format(UiText("gem_bonus_info"), Format(kGrouped, givingAmount)));
  gemPackageId_ = id;
  if (UIPopupShop* owner = shop.Get()) widgets.ShowPictureOf(id, *owner);
  widgets.itemNameText->text = EntityText(id);
  widgets.amountText->text = Format("{0} ", Format(kGrouped, givingAmount)) + UiText("item_gem");
  // Real money: no currency icon.
  widgets.ShowPrice(price, GoodsPriceType::CASH);
}

bool ListItemGem::HasBonusTag() const {
  return gemBonusTag_->IsActiveSelf();
}

std::string ListItemGem::BonusText() const {
  return gemBonusInfoText_->GetNode().IsActiveSelf() ? gemBonusInfoText_->text : std::string();
}

void ListItemGold::Bind(const engine::ui::Layout& layout) {
  widgets.Bind(layout);
  // The gold pile stands until ShowPictureOf finds a picture for the bundle's own id.
  widgets.thumbnailImage->picture = "ui/shop/gold_pile";
  skipTicketRow_ = &layout.Find("Content/Skip Ticket Amount");
  skipTicketAmountText_ = layout.Get<engine::ui::Label>("Content/Skip Ticket Amount/Amount");
  less_ = layout.Get<engine::ui::Label>("Content/less");
  hotTag_ = &layout.Find("Thumbnail/Hot Tag");
  widgets.purchaseButton->onClick.AddListener([this] { OnPurchaseButton(); });
}

void ListItemGold::UpdateEntity(const GoldBundleModel& bundle) {
  goldBundleId_ = bundle.ItemId;
  if (UIPopupShop* owner = shop.Get()) widgets.ShowPictureOf(bundle.ItemId, *owner);
  widgets.itemNameText->text = EntityText(bundle.ItemId);
  widgets.amountText->text = Format("{0} ", Format(kGrouped, bundle.GivingAmount)) + UiText("item_gold");
  skipTicketAmountText_->text = std::to_string(bundle.SkipTicketAmount);
  // A bundle without tickets hides the whole row, while the text inside still reads "0", which is
  // what SkipTicketText then returns.
  skipTicketRow_->SetActive(bundle.SkipTicketAmount > 0);
  widgets.ShowPrice(Format(kGrouped, bundle.Price), bundle.PriceType);

  const bool isLimited = bundle.ItemId == kLimitedGoldBundle;
  less_->GetNode().SetActive(isLimited);
  hotTag_->SetActive(isLimited);
  const UIPopupShop* owner = shop.Get();
  // The count is the menu's at the moment of the update: with 2 purchases left the line ends in ":
  // 2". It stays so until UpdateEntity runs again.
  if (isLimited && owner && owner->links.menu)
    less_->text = VantoricText("today_times") + ": " + std::to_string(owner->links.menu->GoldBundleTimes());
}

// Asks the menu for the count again, since the text in less_ may date from an earlier update. At 0
// the press ends here, with an alert if there is a UI manager. Other bundles skip this check.
void ListItemGold::OnPurchaseButton() {
  UIPopupShop* owner = shop.Get();
  if (!owner || !owner->links.menu) return;
  if (goldBundleId_ == kLimitedGoldBundle && owner->links.menu->GoldBundleTimes() == 0) {
    if (const UIManager* ui = UIManager::Instance()) ui->ShowAlert(VantoricText("bundle_gold_01_limit"));
    return;
  }
  owner->OnPurchaseGoldBundle(goldBundleId_);
}

std::string ListItemGold::LessText() const {
  return less_->GetNode().IsActiveSelf() ? less_->text : std::string();
}

std::string ListItemGold::SkipTicketText() const {
  return skipTicketAmountText_->text;
}

void ListItemBundle::Bind(const engine::ui::Layout& layout, Kind kind) {
  kind_ = kind;
  widgets.Bind(layout);
  // Indexed by the numeric value of Kind, so the entries must keep the enum's order: SkipTicket is
  // 2 and takes the third. A new Kind needs an entry here and a case in the listener below.
  constexpr std::string_view kPictures[] = {"ui/home/feather", "Potions/potion_normal",
                                            "ui/modes/skip_ticket"};
  widgets.thumbnailImage->picture = std::string(kPictures[static_cast<int>(kind)]);
  for (std::size_t index = 0; index < expPotionIconList_.size(); ++index)
    expPotionIconList_[index] = &layout.Find(Format("Thumbnail/Potion Icons/Icon {0}", index));
  widgets.purchaseButton->onClick.AddListener([this] {
    UIPopupShop* owner = shop.Get();
    if (!owner) return;
    switch (kind_) {
      case Kind::Feather: owner->OnPurchaseFeatherBundle(bundleId_); break;
      case Kind::ExpPotion: owner->OnPurchaseExpPotionBundle(bundleId_); break;
      case Kind::SkipTicket: owner->OnPurchaseSkipTicketBundle(bundleId_); break;
    }
  });
}

void ListItemBundle::UpdateEntity(const std::string& id, int givingAmount, const std::string& price,
                                  GoodsPriceType currency) {
  bundleId_ = id;
  // The publisher names its skip-ticket offers in its own table.
  widgets.itemNameText->text = kind_ == Kind::SkipTicket ? VantoricText(id) : EntityText(id);
  widgets.amountText->text = Format("x {0}", givingAmount);
  widgets.ShowPrice(price, currency);
  if (kind_ == Kind::ExpPotion) {
    const auto potion = std::ranges::find(kPotionBundles, id);
    if (potion != std::end(kPotionBundles)) {
      widgets.thumbnailImage->GetNode().SetActive(false);
      expPotionIconList_[0]->Parent()->SetActive(true);
      // "bundle_exp_potion_02" sits at position 1, so icon 1 is shown while 0 and 2 are hidden.
      // kPotionBundles and the icon nodes therefore have to stay in the same order.
      const auto shown = static_cast<std::size_t>(potion - std::begin(kPotionBundles));
      for (std::size_t index = 0; index < expPotionIconList_.size(); ++index)
        expPotionIconList_[index]->SetActive(index == shown);
    }
  } else if (UIPopupShop* owner = shop.Get()) {
    widgets.ShowPictureOf(id, *owner);
  }
}

// The group that holds the icons is checked first, because an icon can be switched on while its
// group is hidden.
int ListItemBundle::ShownPotion() const {
  if (!expPotionIconList_[0]->Parent()->IsActiveSelf()) return -1;
  for (std::size_t index = 0; index < expPotionIconList_.size(); ++index)
    if (expPotionIconList_[index]->IsActiveSelf()) return static_cast<int>(index);
  return -1;
}

}  // namespace lumenfort
