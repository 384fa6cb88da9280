/*
 * Shows the two offers of the supply box and sends the chosen one to the menu. Refresh takes the
 * amounts from the setting in the cache and builds a gold row and a feather row from one hidden
 * template. Each row remembers which of the two it is, so that either of its buttons can name the
 * reward in the request.
 */
#include "screens/rewards/ui_popup_supply_box.h"

#include <array>

#include "base/format.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "screens/home/button_labels.h"
#include "screens/modes/dungeon/dungeon_texts.h"
#include "screens/rewards/reward_rules.h"

namespace lumenfort {

namespace {

constexpr std::string_view kRowFile = "rewards/supply_box_row.xml";
// The pictures of the two things a box gives: gold first, feathers second.
constexpr std::array<std::string_view, 2> kIconSpriteList{"ui/home/gold", "ui/home/feather"};

}  // namespace

// The plain and the ad cell have the same inner layout under different parents, so each path
// starts with its side. Must run before UpdateEntity, which writes to these controls.
void ListItemSupplyBoxReward::Bind(const engine::ui::Layout& layout) {
  amountText_ = layout.Get<engine::ui::Label>("Plain/Cell/Amount");
  adsAmountText_ = layout.Get<engine::ui::Label>("Ads/Cell/Amount");
  itemIcon_ = layout.Get<engine::ui::Image>("Plain/Cell/Icon");
  adsItemIcon_ = layout.Get<engine::ui::Image>("Ads/Cell/Icon");
  layout.Get<engine::ui::Button>("Reward Button").onClick.AddListener([this] { OnRewardButtonClicked(); });
  layout.Get<engine::ui::Button>("Ads Reward Button").onClick.AddListener([this] {
    OnAdsRewardButtonClicked();
  });
}

// The gold flag alone picks the picture: true gives index 0, gold, and false gives index 1,
// feathers. Both flags are kept for the request that a tap sends.
void ListItemSupplyBoxReward::UpdateEntity(int rewardAmount, int adsRewardAmount, bool gold, bool feather) {
  isGold = gold;
  isFeather = feather;
  const std::string_view icon = kIconSpriteList[gold ? 0 : 1];
  itemIcon_->picture = std::string(icon);
  adsItemIcon_->picture = std::string(icon);
  amountText_->text = std::to_string(rewardAmount);
  adsAmountText_->text = std::to_string(adsRewardAmount);
}

// The first argument tells the two buttons apart: false here, true for the reward taken with an
// ad. No amount is sent, only the kind.
void ListItemSupplyBoxReward::OnRewardButtonClicked() {
  if (links.menu) links.menu->RequestSupplyBoxReward(false, isGold, isFeather);
}

void ListItemSupplyBoxReward::OnAdsRewardButtonClicked() {
  if (links.menu) links.menu->RequestSupplyBoxReward(true, isGold, isFeather);
}

std::string ListItemSupplyBoxReward::AmountText() const {
  return amountText_->text;
}
std::string ListItemSupplyBoxReward::AdsAmountText() const {
  return adsAmountText_->text;
}
std::string ListItemSupplyBoxReward::IconPicture() const {
  return itemIcon_->picture;
}

void UIPopupSupplyBox::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  listParent_ = &layout.Find("Reward Rows");
  rowTemplate_ = &layout.Find("Row Template");
  rowTemplate_->SetActive(false);
  descText_ = layout.Get<engine::ui::Label>("Description");
  layout.Get<engine::ui::Button>("Close Button").onClick.AddListener([this] { Close(); });
}

// The base class opens the popup first, then the rows are built from the current cache.
void UIPopupSupplyBox::Open() {
  UIPopup::Open();
  Refresh();
}

void UIPopupSupplyBox::Refresh() {
  if (!links.cache || !listParent_) return;
  const RewardCache cache = links.cache();
  // Checked before the old rows are destroyed, so a cache without settings leaves the popup as it
  // was.
  if (!cache.setting) return;
  const SettingModel& setting = *cache.setting;
  for (engine::Node* child : listParent_->Children()) child->Destroy();
  rows_.clear();
  // Makes one row and derives the feather flag as the opposite of gold, so a row never carries
  // both or neither. Bind comes before UpdateEntity, which needs the controls.
  const auto add = [&](int amount, int adsAmount, bool gold) {
    engine::Node& node = GetWorld().Instantiate(*rowTemplate_, listParent_.Get());
    node.SetName(gold ? "Gold Row" : "Feather Row");
    node.SetActive(true);
    auto& row = node.AddComponent<ListItemSupplyBoxReward>();
    row.Bind(engine::ui::Layout(std::string(kRowFile), node));
    row.links = links;
    row.UpdateEntity(amount, adsAmount, gold, !gold);
    rows_.push_back(&row);
  };
  // The order of these calls is the order of Rows(): gold at index 0, feathers at index 1.
  add(setting.SupplyBoxGoldRewardAmount, setting.SupplyBoxGoldAdsRewardAmount, true);
  add(setting.SupplyBoxFeatherRewardAmount, setting.SupplyBoxFeatherAdsRewardAmount, false);
  // The period from the settings goes through SupplyBoxHours, so the text follows a changed
  // setting at the next Refresh.
  descText_->text = Format(UiText("desc_supply_box"), SupplyBoxHours(setting.SupplyBoxPeriod));
}

std::string UIPopupSupplyBox::DescriptionText() const {
  return descText_->text;
}

}  // namespace lumenfort
