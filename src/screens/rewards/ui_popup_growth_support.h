#pragma once

#include <array>
#include <vector>

#include "core/ui/ui_popup.h"
#include "screens/rewards/reward_links.h"

namespace lumenfort::engine::ui {
class Label;
class Layout;
class ScrollView;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

// One reward level of the growth support: the level, and the two packages side by side with what each
// pays there. A side is locked until the player reaches the level, then offers its reward or shows it taken.
class ListItemGrowthSupportReward : public engine::Component {
 public:
  RewardLinks links;
  int requireLevel = 0;
  bool isOwnedGrowthSupport1 = false;
  bool isOwnedGrowthSupport2 = false;

  // How one package's side stands.
  enum class Side { Locked, Offered, Taken };

  void Bind(const engine::ui::Layout& layout);
  void UpdateEntity(int requireLevel, bool isOwnedGrowthSupport1, bool isAvailableGrowthSupport1,
                    bool isGrowthSupport1Lock, bool isOwnedGrowthSupport2, bool isAvailableGrowthSupport2,
                    bool isGrowthSupport2Lock);
  void OnGrowthReward1GainButtonClicked();
  void OnGrowthReward2GainButtonClicked();

  Side SideOf(int packageNumber) const;
  std::string GemAmountText() const;
  std::string GoldAmountText() const;

 private:
  void OnGain(int packageNumber, bool isOwned);

  engine::Handle<engine::ui::Label> levelText_;
  engine::Handle<engine::ui::Label> gemAmountText_;
  engine::Handle<engine::ui::Label> potionAmountText_;
  engine::Handle<engine::ui::Label> wingAmountText_;
  engine::Handle<engine::ui::Label> goldAmountText_;
  engine::Handle<engine::ui::Label> summonStoneAmountText_;
  std::array<engine::Handle<engine::Node>, 2> lockButtonList_;
  std::array<engine::Handle<engine::Node>, 2> gainButtonList_;
  std::array<engine::Handle<engine::Node>, 2> gainedButtonList_;
};

// The rewards of the two growth packages at every fifth account level. Taking a reward of a package not
// bought leads to the shop's packages instead.
class UIPopupGrowthSupport : public UIPopup {
 public:
  RewardLinks links;

  void Bind(const engine::ui::Layout& layout);
  void Open() override;
  void Refresh() override;
  void FocusItems();

  const std::vector<engine::Handle<ListItemGrowthSupportReward>>& Rows() const { return rows_; }

 private:
  engine::Handle<engine::Node> listParent_;
  engine::Handle<engine::Node> rowTemplate_;
  engine::Handle<engine::ui::ScrollView> scrollRect_;
  std::vector<engine::Handle<ListItemGrowthSupportReward>> rows_;
};

}  // namespace lumenfort
