#pragma once

#include <vector>

#include "core/ui/ui_popup.h"
#include "screens/rewards/reward_links.h"

namespace lumenfort::engine::ui {
class Image;
class Label;
class Layout;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

// One offer of the supply box: the amount taken at once beside the larger amount taken after an ad, both
// with the picture of what they give.
class ListItemSupplyBoxReward : public engine::Component {
 public:
  RewardLinks links;
  bool isGold = false;
  bool isFeather = false;

  void Bind(const engine::ui::Layout& layout);
  void UpdateEntity(int rewardAmount, int adsRewardAmount, bool isGold, bool isFeather);

  void OnRewardButtonClicked();
  void OnAdsRewardButtonClicked();

  std::string AmountText() const;
  std::string AdsAmountText() const;
  std::string IconPicture() const;

 private:
  engine::Handle<engine::ui::Label> amountText_;
  engine::Handle<engine::ui::Label> adsAmountText_;
  engine::Handle<engine::ui::Image> itemIcon_;
  engine::Handle<engine::ui::Image> adsItemIcon_;
};

// The supply box that fills up every few hours: one row of gold and one of feathers, each taken plainly or
// doubled by watching an ad. The box's clock is the home screen's: the popup opens only when it is ready.
class UIPopupSupplyBox : public UIPopup {
 public:
  RewardLinks links;

  void Bind(const engine::ui::Layout& layout);
  void Open() override;
  void Refresh() override;

  const std::vector<engine::Handle<ListItemSupplyBoxReward>>& Rows() const { return rows_; }
  std::string DescriptionText() const;

 private:
  engine::Handle<engine::Node> listParent_;
  engine::Handle<engine::Node> rowTemplate_;
  engine::Handle<engine::ui::Label> descText_;
  std::vector<engine::Handle<ListItemSupplyBoxReward>> rows_;
};

}  // namespace lumenfort
