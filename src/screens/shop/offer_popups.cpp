/*
 * Runs three popups that advertise an offer: a package, a pickup hero and a special package. Bind
 * wires the widgets once, then OpenWithValues takes the offer's id, looks its data up through
 * links and fills the popup, so links must be set before it is called. The first two carry a hide
 * box whose state is kept in isHide24Hours and handed to the menu when the popup closes.
 * Purchases, the shop and the summon popup are all reached through links.menu, and those steps are
 * skipped when it is null.
 */
#include "screens/shop/offer_popups.h"

#include "base/format.h"
#include "base/log.h"
#include "core/ui/popup_layout.h"
#include "core/ui/ui_manager.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "screens/home/button_labels.h"
#include "screens/home/summon/rig_preview.h"
#include "screens/modes/dungeon/dungeon_texts.h"

namespace lumenfort {

namespace {

constexpr std::string_view kPackageFile = "shop/package_cell.xml";
// The thirty-day pass is sold in the shop alone.
constexpr std::string_view kSubscriptionPackage = "bundle_package_daily_30";
// The tab index given to ShowShopPopup, so it has to follow the order of the shop's tabs.
constexpr int kShopPackageTab = 0;

// Returns null when there is no cache, no catalogue or no package with this id. The result points
// into the catalogue's own list, so it is valid no longer than that list is.
const NormalPackageModel* FindPackage(const ShopLinks& links, const std::string& id) {
  if (!links.cache) return nullptr;
  const CatalogModel* catalog = links.cache().catalog;
  if (!catalog) return nullptr;
  const auto found = std::ranges::find(catalog->NormalPackageList, id, &NormalPackageModel::Id);
  return found == catalog->NormalPackageList.end() ? nullptr : &*found;
}

}  // namespace

void UIPopupPromotion::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  normalPackage_ = &layout.Find("Normal Package");
  subscriptionPackage_ = &layout.Find("Subscription Package");
  hideToggle_ = layout.Get<engine::ui::Toggle>("Hide Toggle");
  hideToggle_->onChanged.AddListener([this](bool isOn) { OnHideToggle(isOn); });
  layout.Get<engine::ui::Button>("Purchase Button").onClick.AddListener([this] { OnPurchaseButton(); });
  layout.Get<engine::ui::Button>("Close Button").onClick.AddListener([this] { Close(); });
  engine::Node& cellTemplate = layout.Find("Package Template");
  // The cell moves under the normal package panel, so switching that panel on or off in
  // OpenWithValues takes the cell with it.
  cellTemplate.SetParent(normalPackage_.Get(), false);
  cellTemplate.SetActive(true);
  auto& cell = cellTemplate.AddComponent<ListItemNormalPackage>();
  // The cell gets a Layout of its own rooted at the template, so its node paths are resolved from
  // there and not from the popup's root.
  cell.Bind(engine::ui::Layout(std::string(kPackageFile), cellTemplate));
  // The promotion sells nothing itself: its one button leads to the shop.
  layout.Find("Package Template/Purchase Button").SetActive(false);
  listItemNormalPackage_ = &cell;
}

// A popup without an id has nothing to show, so this override only warns. OpenWithValues gets past
// it by calling UIPopup::Open by its qualified name.
void UIPopupPromotion::Open() {
  Log::Warning("UIPopupPromotion shouldn't be open without parameters");
}

void UIPopupPromotion::OpenWithValues(const std::string& id) {
  // The toggle is reset without notifying, so OnHideToggle does not run and isHide24Hours has to
  // be cleared by hand. Otherwise a box ticked for the last offer would still count for this one.
  hideToggle_->SetIsOnWithoutNotify(false);
  isHide24Hours = false;
  normalPackage_->SetActive(false);
  subscriptionPackage_->SetActive(false);
  const NormalPackageModel* package = FindPackage(links, id);
  // For an unknown id the popup does not open at all, and both panels stay hidden.
  if (!package) return;
  UIPopup::Open();
  normalPackage_->SetActive(true);
  listItemNormalPackage_->links = links;
  listItemNormalPackage_->UpdateEntity(*package, "", true);
}

void UIPopupPromotion::OnHideToggle(bool isOn) {
  isHide24Hours = isOn;
}

bool UIPopupPromotion::Close() {
  if (isHide24Hours && links.menu) links.menu->SetTimeForHidePromotionPackage();
  return UIPopup::Close();
}

// The popup closes before the menu is asked for the shop. Without a menu the press does nothing
// more than close it.
void UIPopupPromotion::OnPurchaseButton() {
  if (isHide24Hours && links.menu) links.menu->SetTimeForHidePromotionPackage();
  Close();
  // The way into the shop that the home screen's shop button takes.
  if (links.menu) {
    links.menu->LogEvent("Click,store");
    links.menu->ShowShopPopup(kShopPackageTab, false);
  }
}

void UIPopupPickupPromotion::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  pickupPreview_ = &layout.Find("Pickup Preview").AddComponent<RigPreview>();
  infoText_ = layout.Get<engine::ui::Label>("Info Text");
  hideToggle_ = layout.Get<engine::ui::Toggle>("Hide Toggle");
  hideToggle_->onChanged.AddListener([this](bool isOn) { OnHideToggle(isOn); });
  layout.Get<engine::ui::Button>("Gacha Button").onClick.AddListener([this] { OnGachaButtonClicked(); });
  layout.Get<engine::ui::Button>("Close Button").onClick.AddListener([this] { Close(); });
}

void UIPopupPickupPromotion::Open() {
  Log::Warning("UIPopupPickUpPromotion shouldn't be open without parameters");
}

void UIPopupPickupPromotion::OpenWithValues(const std::string& id) {
  UIPopup::Open();
  hideToggle_->SetIsOnWithoutNotify(false);
  isHide24Hours = false;
  // Both the cache and its characterVisual function may be unset. Either case gives a null visual,
  // as an id without a visual may, and the preview is then hidden while the text below is still
  // written.
  const CharacterVisualInfoModel* visual =
      links.cache && links.cache().characterVisual ? links.cache().characterVisual(id) : nullptr;
  if (visual)
    pickupPreview_->Show(RigOfBody(visual->BodyType), "Skins/" + id, visual->DisplayAnimation);
  else
    pickupPreview_->Hide();
  // The hero's name is looked up under the id with "_name" added, so "abc" reads the text
  // "abc_name".
  infoText_->text = Format(UiText("desc_pickup_promotion"), EntityText(id + "_name"));
}

void UIPopupPickupPromotion::OnHideToggle(bool isOn) {
  isHide24Hours = isOn;
}

// The hide time is stored on closing and not when the box is ticked, so a box ticked and cleared
// again leaves nothing behind.
bool UIPopupPickupPromotion::Close() {
  if (isHide24Hours && links.menu) links.menu->SetTimeForHidePromotionPickUp();
  return UIPopup::Close();
}

void UIPopupPickupPromotion::OnGachaButtonClicked() {
  // The hide time is stored once: the base close does not store it again.
  if (isHide24Hours && links.menu) links.menu->SetTimeForHidePromotionPickUp();
  UIPopup::Close();
  if (links.menu) links.menu->ShowSpecialGachaPopup();
}

void UIPopupSpecialOffer::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  packageValueText_ = layout.Get<engine::ui::Label>("Package Value");
  newBadge_ = &layout.Find("New Badge");
  hotBadge_ = &layout.Find("Hot Badge");
  gemAmountText_ = layout.Get<engine::ui::Label>("Gem Amount");
  extraReward_ = &layout.Find("Extra Reward");
  for (std::size_t index = 0; index < rewardIconList_.size(); ++index)
    rewardIconList_[index] = &layout.Find(Format("Extra Reward/Reward Icons/Icon {0}", index));
  addtionalRewardAmountText_ = layout.Get<engine::ui::Label>("Extra Reward/Reward Text");
  // The price label is optional in the layout. Without it priceText_ stays empty, which is why
  // OpenWithValues and PriceText test it before use.
  if (engine::Node* price = FindOptional(layout.Root(), "Price"))
    priceText_ = price->GetComponent<engine::ui::Label>();
  layout.Get<engine::ui::Button>("Purchase Button").onClick.AddListener([this] {
    OnPurchaseButtonClicked();
  });
  layout.Get<engine::ui::Button>("Close Button").onClick.AddListener([this] { OnCloseButtonClicked(); });
}

void UIPopupSpecialOffer::Open() {
  Log::Warning("UIPopupSpecialOffer shouldn't be open without parameters");
}

void UIPopupSpecialOffer::OpenWithValues(const std::string& packageId) {
  // The pass is turned away before UIPopup::Open, so nothing appears for it.
  if (packageId == kSubscriptionPackage) return;
  UIPopup::Open();
  const NormalPackageModel* package = FindPackage(links, packageId);
  if (!package) return;
  // The id is copied because the purchase comes later and should not depend on the catalogue
  // pointer.
  packageId_ = package->Id;
  // A package without a badge or an extra reward shows none, not the previous package's.
  newBadge_->SetActive(false);
  hotBadge_->SetActive(false);
  ShowBadges(newBadge_.Get(), hotBadge_.Get(), package->IsNew, package->IsHot);
  packageValueText_->text = Format(UiText("desc_package_value"), package->PackageValue);
  gemAmountText_->text = Format(UiText("desc_subscription_package_gem"), package->GemReward);

  struct Extra {
    int amount;
    std::string text;
  };
  // The order matters twice: the first positive amount wins, and its position picks the icon. With
  // gold 0, feathers 20 and tickets 5, index 1 is taken, so icon 1 and "20 " plus the feather text
  // are shown and the tickets are not mentioned.
  const Extra extras[] = {
      {package->GoldReward, Format("{0} ", package->GoldReward) + UiText("item_gold")},
      {package->FeatherReward, Format("{0} ", package->FeatherReward) + UiText("item_feather")},
      {package->SkipTicketReward, Format(UiText("skip_ticket_count"), package->SkipTicketReward)},
  };
  extraReward_->SetActive(false);
  for (std::size_t index = 0; index < std::size(extras); ++index) {
    if (extras[index].amount <= 0) continue;
    extraReward_->SetActive(true);
    for (std::size_t icon = 0; icon < rewardIconList_.size(); ++icon)
      rewardIconList_[icon]->SetActive(icon == index);
    addtionalRewardAmountText_->text = extras[index].text;
    break;
  }
  if (priceText_) priceText_->text = DisplayedPrice(package->RealMoneyPrice);
}

// Closing takes a confirmation: the first callback closes the offer, the empty second one leaves
// it open. The answer comes later, so the callback holds a handle and checks that the popup still
// exists. Without a UI manager the press does nothing.
void UIPopupSpecialOffer::OnCloseButtonClicked() {
  const UIManager* ui = UIManager::Instance();
  if (!ui) return;
  ui->ShowAlertLocalized(
      "special_offer_dont_close",
      [offer = engine::Handle<UIPopupSpecialOffer>(this)] {
        if (UIPopupSpecialOffer* self = offer.Get()) self->Close();
      },
      [] {});
}

// Buying calls Close directly, so the question asked by the close button is not shown here.
void UIPopupSpecialOffer::OnPurchaseButtonClicked() {
  Close();
  if (links.menu) links.menu->PurchaseNormalPackage(packageId_);
}

bool UIPopupSpecialOffer::ShowsBadge() const {
  return newBadge_->IsActiveSelf() || hotBadge_->IsActiveSelf();
}

bool UIPopupSpecialOffer::ShowsExtraReward() const {
  return extraReward_->IsActiveSelf();
}

// Meaningful while ShowsExtraReward is true, since a package without an extra reward hides the row
// but leaves this text as it was.
std::string UIPopupSpecialOffer::ExtraRewardText() const {
  return addtionalRewardAmountText_->text;
}

std::string UIPopupSpecialOffer::PriceText() const {
  return priceText_ ? priceText_->text : std::string();
}

}  // namespace lumenfort
