#pragma once

#include <vector>

#include "core/ui/ui_popup.h"
#include "screens/rewards/reward_links.h"
#include "screens/rewards/reward_rules.h"

namespace lumenfort::engine::ui {
class Image;
class Label;
class Layout;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

// One day of the daily rewards: its reward in a frame, taken, open to take, or still locked. Covers over
// the taken and the locked days keep them from being tapped; the open day claims with one tap.
class ListItemDailyReward : public engine::Component {
 public:
  RewardLinks links;
  bool isMemoryPieceFull = false;

  void Bind(const engine::ui::Layout& layout);
  void UpdateEntity(int day, const DailyRewardModel& reward, DailyRewardState state, bool isMemoryPieceFull);

  void OnDailyRewardClicked();

  std::string CountText() const;
  // The picture of the reward: an item's, or a character's face for memory pieces; empty for neither.
  std::string Picture() const;
  bool IsReceived() const;
  bool IsLocked() const;

 private:
  engine::Handle<engine::Node> itemInfo_;
  engine::Handle<engine::ui::Image> itemIcon_;
  engine::Handle<engine::Node> memoryPieceInfo_;
  engine::Handle<engine::ui::Image> faceIcon_;
  engine::Handle<engine::ui::Label> countText_;
  engine::Handle<engine::ui::Label> dayText_;
  engine::Handle<engine::Node> receivedBackground_;
  engine::Handle<engine::Node> availableBackground_;
  engine::Handle<engine::Node> receivedIcon_;
  engine::Handle<engine::Node> blockPanel_;
  engine::Handle<engine::Node> blockPanelNotAcquired_;
};

// The daily (attendance) rewards in five columns: the days taken, the one to take today when a daily-reward
// ticket is held, and the days to come. Memory pieces the player can no longer use are offered, and
// claimed, as summon tickets.
class UIPopupDailyReward : public UIPopup {
 public:
  RewardLinks links;

  void Bind(const engine::ui::Layout& layout);
  void Open() override;
  void Refresh() override;
  bool Close() override;

  const std::vector<engine::Handle<ListItemDailyReward>>& Cells() const { return cells_; }

 private:
  engine::Handle<engine::Node> grid_;
  engine::Handle<engine::Node> cellTemplate_;
  std::vector<engine::Handle<ListItemDailyReward>> cells_;
};

}  // namespace lumenfort
