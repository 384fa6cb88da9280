/*
 * Builds the growth support list and passes on the taps that take its rewards. Refresh reads the
 * cache, works out for each level whether the two packages are bought, taken there and reached,
 * and clones one row per level from a hidden template. The row turns those flags into a locked,
 * offered or taken side, and a tap goes to the menu links. A row does not change its own state
 * after a tap; a new state shows when Refresh rebuilds the list.
 */
#include "screens/rewards/ui_popup_growth_support.h"

#include <algorithm>

#include "base/format.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/scroll_view.h"
#include "screens/home/button_labels.h"
#include "screens/home/main/home_rules.h"
#include "screens/modes/dungeon/dungeon_texts.h"
#include "screens/rewards/reward_rules.h"

namespace lumenfort {

namespace {

constexpr std::string_view kRowFile = "rewards/growth_support_row.xml";
constexpr std::string_view kPackage1 = "bundle_package_growth_1";
constexpr std::string_view kPackage2 = "bundle_package_growth_2";
constexpr std::string_view kPotionBundle = "bundle_exp_potion_03";

// Gives nullptr for an absent list as well as for an unknown id. The result points into the list
// passed in, so use it only while that list stays unchanged.
const GrowthPackageModel* FindPackage(const std::vector<GrowthPackageModel>* packages, std::string_view id) {
  if (!packages) return nullptr;
  const auto found = std::ranges::find(*packages, id, &GrowthPackageModel::Id);
  return found == packages->end() ? nullptr : &*found;
}

const GrowthRewardModel* FindReward(const GrowthPackageModel& package, std::string_view itemId) {
  const auto found = std::ranges::find(package.GrowthRewardList, itemId, &GrowthRewardModel::ItemId);
  return found == package.GrowthRewardList.end() ? nullptr : &*found;
}

// An absent list holds nothing, so its rewards count as not yet taken.
bool Holds(const std::vector<std::string>* list, const std::string& id) {
  return list && std::ranges::find(*list, id) != list->end();
}

}  // namespace

// Must run before UpdateEntity, which writes through these handles without checking them.
void ListItemGrowthSupportReward::Bind(const engine::ui::Layout& layout) {
  levelText_ = layout.Get<engine::ui::Label>("Level Plate/Level");
  gemAmountText_ = layout.Get<engine::ui::Label>("Package 1/Rewards/Gem/Amount");
  potionAmountText_ = layout.Get<engine::ui::Label>("Package 2/Rewards/Potion/Amount");
  wingAmountText_ = layout.Get<engine::ui::Label>("Package 2/Rewards/Feather/Amount");
  goldAmountText_ = layout.Get<engine::ui::Label>("Package 2/Rewards/Gold/Amount");
  summonStoneAmountText_ = layout.Get<engine::ui::Label>("Package 2/Rewards/Summon Stone/Amount");
  // Index p counts from 0 while the layout counts packages from 1: p = 0 finds "Package 1/Lock", p
  // = 1 finds "Package 2/Lock".
  for (int p = 0; p < 2; ++p) {
    const std::string side = "Package " + std::to_string(p + 1) + "/";
    lockButtonList_[p] = &layout.Find(side + "Lock");
    gainedButtonList_[p] = &layout.Find(side + "Gained");
    auto& gain = layout.Get<engine::ui::Button>(side + "Gain Button");
    gainButtonList_[p] = &gain.GetNode();
    gain.onClick.AddListener([this, p] {
      if (p == 0)
        OnGrowthReward1GainButtonClicked();
      else
        OnGrowthReward2GainButtonClicked();
    });
  }
}

// Fills the row from flags that the popup has already worked out. The level and both ownership
// flags are kept, because a later tap needs them to choose between a request and the shop.
void ListItemGrowthSupportReward::UpdateEntity(int level, bool owned1, bool available1, bool locked1,
                                               bool owned2, bool available2, bool locked2) {
  requireLevel = level;
  isOwnedGrowthSupport1 = owned1;
  isOwnedGrowthSupport2 = owned2;
  levelText_->text = Format(UiText("growth_support_player_lv"), level);

  // Without a cache link the package lists are absent and the amount labels keep the text they
  // came with.
  const RewardCache cache = links.cache ? links.cache() : RewardCache{};
  const GrowthPackageModel* first = FindPackage(cache.growthPackages, kPackage1);
  const GrowthPackageModel* second = FindPackage(cache.growthPackages, kPackage2);
  // The amounts are written only when both packages are found; with one missing, neither side is
  // filled in.
  if (first && second) {
    if (const auto* gem = FindReward(*first, "gem")) gemAmountText_->text = std::to_string(gem->Amount);
    // The potion reward is itself a bundle, so the label shows the bundle's GivingAmount and not
    // the Amount of the reward entry.
    if (FindReward(*second, kPotionBundle) && cache.expPotionBundles)
      if (const auto bundle =
              std::ranges::find(*cache.expPotionBundles, kPotionBundle, &GoodsBundleModel::ItemId);
          bundle != cache.expPotionBundles->end())
        potionAmountText_->text = std::to_string(bundle->GivingAmount);
    const std::pair<std::string_view, engine::Handle<engine::ui::Label>> amounts[] = {
        {"feather", wingAmountText_}, {"gold", goldAmountText_}, {"token_Gacha", summonStoneAmountText_}};
    for (const auto& [id, label] : amounts)
      if (const auto* reward = FindReward(*second, id)) label->text = std::to_string(reward->Amount);
  }

  // Exactly one of the three nodes is active on each side, and locked wins over available. With
  // locked false and available false, the lock and the button are hidden and the gained mark
  // shows.
  const std::array<std::pair<bool, bool>, 2> sides{{{locked1, available1}, {locked2, available2}}};
  for (std::size_t p = 0; p < sides.size(); ++p) {
    const auto [locked, available] = sides[p];
    lockButtonList_[p]->SetActive(locked);
    gainButtonList_[p]->SetActive(!locked && available);
    gainedButtonList_[p]->SetActive(!locked && !available);
  }
}

// Asks for the reward of this row's level when the package is bought; otherwise closes the popup
// and opens the shop. The row does not look at locked or taken here: it relies on the button being
// hidden in those states.
void ListItemGrowthSupportReward::OnGain(int packageNumber, bool isOwned) {
  if (!links.menu) return;
  if (isOwned) {
    links.menu->RequestGrowthSupportPackageReward(packageNumber, requireLevel);
    return;
  }
  // The row holds no pointer to its popup, so it climbs the parents from its own node and closes
  // the first growth popup it meets.
  for (engine::Node* node = &GetNode(); node; node = node->Parent())
    if (auto* popup = node->GetComponent<UIPopupGrowthSupport>()) {
      popup->Close();
      break;
    }
  links.menu->OnShopButtonClicked(0, true);
}

void ListItemGrowthSupportReward::OnGrowthReward1GainButtonClicked() {
  OnGain(1, isOwnedGrowthSupport1);
}

void ListItemGrowthSupportReward::OnGrowthReward2GainButtonClicked() {
  OnGain(2, isOwnedGrowthSupport2);
}

// Reads the side back from the nodes that UpdateEntity switched, so there is no second copy of the
// state to keep in step. Number 1 means the first package, and any other number the second.
ListItemGrowthSupportReward::Side ListItemGrowthSupportReward::SideOf(int packageNumber) const {
  const std::size_t p = packageNumber == 1 ? 0 : 1;
  if (lockButtonList_[p]->IsActiveSelf()) return Side::Locked;
  return gainButtonList_[p]->IsActiveSelf() ? Side::Offered : Side::Taken;
}

std::string ListItemGrowthSupportReward::GemAmountText() const {
  return gemAmountText_->text;
}
std::string ListItemGrowthSupportReward::GoldAmountText() const {
  return goldAmountText_->text;
}

// The template is hidden because it serves only as the source of the clones; Refresh switches each
// clone on.
void UIPopupGrowthSupport::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  listParent_ = &layout.Find("Reward Rows");
  rowTemplate_ = &layout.Find("Row Template");
  rowTemplate_->SetActive(false);
  scrollRect_ = layout.Get<engine::ui::ScrollView>("Reward List");
  layout.Get<engine::ui::Button>("Close Button").onClick.AddListener([this] { Close(); });
}

void UIPopupGrowthSupport::Open() {
  UIPopup::Open();
  Refresh();
}

// Rebuilds every row from the cache. If the cache link, the list, or the user, inventory or
// setting is absent, it returns before touching anything, so the rows already there stay.
void UIPopupGrowthSupport::Refresh() {
  if (!links.cache || !listParent_) return;
  const RewardCache cache = links.cache();
  if (!cache.user || !cache.inventory || !cache.setting) return;
  for (engine::Node* child : listParent_->Children()) child->Destroy();
  // The handles go together with the nodes they point to, so Rows() lists only rows of the latest
  // build.
  rows_.clear();
  const auto& bought = cache.inventory->PurchasedGrowthPackageList;
  const bool owned1 = std::ranges::find(bought, kPackage1) != bought.end();
  const bool owned2 = std::ranges::find(bought, kPackage2) != bought.end();
  for (const int level : GrowthSupportLevels(cache.setting->MaxGrowthSupportLevel)) {
    // A package not bought always counts as available, so that a reached level shows its button
    // and the tap can lead to the shop. At level 10 with package 1 not bought, available1 is true
    // whatever the received list says.
    const bool available1 =
        !owned1 || !Holds(cache.receivedGrowthSupportFirst, GrowthSupportRewardId(1, level));
    const bool available2 =
        !owned2 || !Holds(cache.receivedGrowthSupportSecond, GrowthSupportRewardId(2, level));
    // Reaching the level exactly unlocks it: at account level 10 the row for 10 is open and the
    // row for 15 is locked. Both packages share this one flag.
    const bool locked = cache.user->Level < level;
    engine::Node& node = GetWorld().Instantiate(*rowTemplate_, listParent_.Get());
    node.SetName("Level " + std::to_string(level));
    node.SetActive(true);
    auto& row = node.AddComponent<ListItemGrowthSupportReward>();
    // Bind finds the labels and links gives the cache, and UpdateEntity uses both, so it has to
    // come last.
    row.Bind(engine::ui::Layout(std::string(kRowFile), node));
    row.links = links;
    row.UpdateEntity(level, owned1, available1, locked, owned2, available2, locked);
    rows_.push_back(&row);
  }
  FocusItems();
}

// Stops the list's movement before placing it, so that a scroll still under way does not carry it
// off the new position. Refresh ends here, so each rebuild resets the scroll.
void UIPopupGrowthSupport::FocusItems() {
  scrollRect_->StopMovement();
  scrollRect_->SetNormalizedPosition({0, 1});
}

}  // namespace lumenfort
