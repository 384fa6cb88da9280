/*
 * Fills the shop's package cards from catalogue rows and passes their button presses on. Bind
 * looks up the parts of a card's layout once and attaches the listeners; UpdateEntity then writes
 * a package into those parts and may run again for another one. The listeners read the stored
 * package id when pressed, so they act on the package shown last. Which reward, background and
 * limit line a normal card shows is decided by the shop rules, and the code here turns those
 * answers into text and visible nodes.
 */
#include "screens/shop/package_cells.h"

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

// Exactly one node of the set stays visible, as long as shown is a valid index. An index of N or
// more hides them all, and unset handles are skipped.
template <std::size_t N>
void ShowOnly(const std::array<engine::Handle<engine::Node>, N>& nodes, std::size_t shown) {
  for (std::size_t index = 0; index < N; ++index)
    if (nodes[index]) nodes[index]->SetActive(index == shown);
}

// Reads the choice made by ShowOnly back from the nodes, so no separate index has to be kept in
// step. The first active node counts, and -1 means that none is active.
template <std::size_t N>
int ShownIndex(const std::array<engine::Handle<engine::Node>, N>& nodes) {
  for (std::size_t index = 0; index < N; ++index)
    if (nodes[index] && nodes[index]->IsActiveSelf()) return static_cast<int>(index);
  return -1;
}

}  // namespace

// The order of the two blocks settles the case where both flags are set: the hot block runs last
// and hides the new badge again. Both pointers are used unchecked once a flag is set, so they must
// not be null.
void ShowBadges(engine::Node* newBadge, engine::Node* hotBadge, bool isNew, bool isHot) {
  if (isNew) {
    newBadge->SetActive(true);
    hotBadge->SetActive(false);
  }
  if (isHot) {
    hotBadge->SetActive(true);
    newBadge->SetActive(false);
  }
}

// Must run before UpdateEntity and the text getters, which use these handles without checking most
// of them.
void ListItemNormalPackage::Bind(const engine::ui::Layout& layout) {
  packageNameText_ = layout.Get<engine::ui::Label>("Package Name");
  packageValueText_ = layout.Get<engine::ui::Label>("Package Value");
  gemAmountText_ = layout.Get<engine::ui::Label>("Rewards/Gem Reward/Gem Amount");
  newBadge_ = &layout.Find("New Badge");
  hotBadge_ = &layout.Find("Hot Badge");
  // The array sizes set how many nodes the layout has to supply: four backgrounds are looked up as
  // Background 0 to Background 3, and the icons below follow the same numbering from 0.
  for (std::size_t index = 0; index < backgrounds_.size(); ++index)
    backgrounds_[index] = &layout.Find(Format("Package Background/Background {0}", index));
  for (std::size_t index = 0; index < rewardIcons_.size(); ++index)
    rewardIcons_[index] = &layout.Find(Format("Second Reward/Reward Icons/Icon {0}", index));
  rewardIconGroup_ = &layout.Find("Second Reward/Reward Icons");
  rewardCharacterIcon_ = layout.Get<engine::ui::Image>("Second Reward/Reward Character");
  itemInner_ = &layout.Find("Second Reward/Item Inner");
  characterInner_ = &layout.Find("Second Reward/Character Inner");
  addtionalRewardAmountText_ = layout.Get<engine::ui::Label>("Second Reward/Reward Text");
  priceText_ = layout.Get<engine::ui::Label>("Purchase Button/Price");
  purchaseButton_ = layout.Get<engine::ui::Button>("Purchase Button");
  // onPurchase is read at the press, so the owner may set it after Bind; while it is empty a press
  // does nothing. The listener holds this, so the card must live as long as its button can be
  // pressed.
  purchaseButton_->onClick.AddListener([this] {
    if (onPurchase) onPurchase(normalPackageId_);
  });
  purchaseInfo_ = &layout.Find("Purchase Info");
  for (std::size_t index = 0; index < gemIcons_.size(); ++index)
    gemIcons_[index] = &layout.Find(Format("Purchase Info/Icon {0}", index));
  purchaseInfoOpenText_ = layout.Get<engine::ui::Label>("Purchase Info/Text Open");
  purchaseInfoClosedText_ = layout.Get<engine::ui::Label>("Purchase Info/Text Closed");
}

void ListItemNormalPackage::UpdateEntity(const NormalPackageModel& package, const std::string& price,
                                         bool isAvailable) {
  normalPackageId_ = package.Id;
  ShowBadges(newBadge_.Get(), hotBadge_.Get(), package.IsNew, package.IsHot);
  ShowOnly(backgrounds_, static_cast<std::size_t>(PackageBackgroundIndex(package.Id)));
  packageNameText_->text = EntityText(package.Id);
  packageValueText_->text = Format(UiText("desc_package_value"), package.PackageValue);
  gemAmountText_->text = Format(UiText("desc_subscription_package_gem"), package.GemReward);

  if (const std::optional<SecondReward> reward = SecondRewardOf(package)) {
    // A filled characterId is what marks the reward as a hero; the reward's icon and amount are
    // used only in the other case.
    const bool isHero = !reward->characterId.empty();
    rewardCharacterIcon_->GetNode().SetActive(isHero);
    rewardIconGroup_->SetActive(!isHero);
    characterInner_->SetActive(isHero);
    itemInner_->SetActive(!isHero);
    if (isHero) {
      rewardCharacterIcon_->picture = "Faces/face_" + reward->characterId;
      addtionalRewardAmountText_->text = EntityText(reward->characterId + "_name");
    } else {
      ShowOnly(rewardIcons_, static_cast<std::size_t>(reward->icon));
      // Gold and feathers put the number before the translated word, so 500 gold becomes "500 "
      // plus the item_gold text. The tickets instead have the number formatted into their
      // translated pattern.
      addtionalRewardAmountText_->text = reward->amountFirst
                                             ? Format("{0} ", reward->amount) + UiText(reward->textKey)
                                             : Format(UiText(reward->textKey), reward->amount);
    }
  }

  if (priceText_) priceText_->text = price;

  // The cache function builds a temporary snapshot, but inventory points to data outside it and so
  // stays usable after this statement. Without a cache or an inventory the token count below is 0,
  // which shows the first-purchase package as closed.
  const InventoryModel* inventory = links.cache ? links.cache().inventory : nullptr;
  const std::optional<PurchaseLimitLine> line =
      PurchaseLimitLineOf(package.Id, inventory ? inventory->FirstPackagePurchaseToken : 0,
                          links.cache ? links.cache().windows : PackageWindows{});
  // Packages outside the first-purchase family have no limit line, and their whole info row is
  // hidden.
  purchaseInfo_->SetActive(line.has_value());
  if (line) {
    ShowOnly(gemIcons_, static_cast<std::size_t>(line->icon));
    const std::vector<int>& a = line->arguments;
    const std::string pattern = UiText(line->textKey);
    // The first-purchase line brings four arguments and the weekly and monthly lines bring two.
    // With fewer than two, at() throws instead of reading past the end.
    const std::string text =
        a.size() == 4 ? Format(pattern, a[0], a[1], a[2], a[3]) : Format(pattern, a.at(0), a.at(1));
    purchaseInfoOpenText_->text = text;
    purchaseInfoClosedText_->text = text;
    // Both labels carry the same text and only one is shown, so open and closed can differ in
    // looks. PurchaseInfoText relies on exactly one of them being active.
    purchaseInfoOpenText_->GetNode().SetActive(line->isOpen);
    purchaseInfoClosedText_->GetNode().SetActive(!line->isOpen);
  }
  // The caller decides this, not the limit line above; IsPurchasable reads the flag back from the
  // button.
  purchaseButton_->interactable = isAvailable;
}

bool ListItemNormalPackage::IsPurchasable() const {
  return purchaseButton_->interactable;
}

std::string ListItemNormalPackage::SecondRewardText() const {
  return addtionalRewardAmountText_->text;
}

// The hidden row is checked first because its labels keep the text of an earlier package.
std::string ListItemNormalPackage::PurchaseInfoText() const {
  if (!purchaseInfo_->IsActiveSelf()) return {};
  return purchaseInfoOpenText_->GetNode().IsActiveSelf() ? purchaseInfoOpenText_->text
                                                         : purchaseInfoClosedText_->text;
}

int ListItemNormalPackage::ShownBackground() const {
  return ShownIndex(backgrounds_);
}

void ListItemGrowthPackage::Bind(const engine::ui::Layout& layout) {
  packageNameText_ = layout.Get<engine::ui::Label>("Package Name");
  packageValueText_ = layout.Get<engine::ui::Label>("Package Value");
  gemAmountText_ = layout.Get<engine::ui::Label>("Gem Reward/Gem Amount");
  newBadge_ = &layout.Find("New Badge");
  hotBadge_ = &layout.Find("Hot Badge");
  priceText_ = layout.Get<engine::ui::Label>("Purchase Button/Price");
  layout.Get<engine::ui::Button>("Info Button").onClick.AddListener([this] { OnInfoButton(); });
  layout.Get<engine::ui::Button>("Purchase Button").onClick.AddListener([this] {
    // The popup is looked up at the press through its handle, so a press does nothing when the
    // handle yields no shop.
    if (UIPopupShop* owner = shop.Get()) owner->OnPurchaseGrowthPackage(growthPackageId_);
  });
}

void ListItemGrowthPackage::UpdateEntity(const GrowthPackageModel& package, const std::string& price) {
  growthPackageId_ = package.Id;
  ShowBadges(newBadge_.Get(), hotBadge_.Get(), package.IsNew, package.IsHot);
  packageNameText_->text = EntityText(package.Id);
  packageValueText_->text = Format(UiText("desc_package_value"), package.PackageValue);
  gemAmountText_->text = Format(UiText("desc_subscription_package_gem"), package.GemReward);
  if (priceText_) priceText_->text = price;
}

// The text key is built from the package id, so an id of "x" asks for "message_x_info", and each
// growth package needs a text under such a key.
void ListItemGrowthPackage::OnInfoButton() {
  UIPopupShop* owner = shop.Get();
  if (owner && owner->links.menu)
    owner->links.menu->ShowGenericInfo(UiText(Format("message_{0}_info", growthPackageId_)));
}

}  // namespace lumenfort
