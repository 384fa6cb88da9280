#pragma once

#include <vector>

#include "outgame/views/dungeon_views.h"
#include "screens/modes/dungeon/dungeon_skip_rules.h"

namespace lumenfort::engine::ui {
class Image;
class Label;
class Layout;
class ScrollView;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

// One small reward of a swept run: gold, gems or an item's picture, with its count.
class ListItemDungeonSkipReward : public engine::Component {
 public:
  void Bind(const engine::ui::Layout& layout);
  void UpdateEntity(const std::string& id, int count);

  std::string Picture() const;
  std::string CountText() const;

 private:
  engine::Handle<engine::ui::Image> goldIcon_;
  engine::Handle<engine::ui::Image> gemIcon_;
  engine::Handle<engine::ui::Image> otherIcon_;
  engine::Handle<engine::ui::Label> itemCountText_;
};

// One run of a sweep: its number, the experience it gave and its rewards.
class ListItemDungeonSkipResult : public engine::Component {
 public:
  void Bind(const engine::ui::Layout& layout);
  void UpdateEntity(const SkipRunRow& row);

  const std::vector<engine::Handle<ListItemDungeonSkipReward>>& Cells() const { return cells_; }

 private:
  engine::Handle<engine::ui::Label> roundText_;
  engine::Handle<engine::ui::Label> expRewardText_;
  engine::Handle<engine::ui::Label> expTitle_;
  engine::Handle<engine::Node> listParentTransform_;
  engine::Handle<engine::Node> cellTemplate_;
  std::vector<engine::Handle<ListItemDungeonSkipReward>> cells_;
};

// The totals of a sweep of already cleared runs, and below them what each run brought.
class UIPopupDungeonSkipResult : public DungeonSkipResultView {
 public:
  void Bind(const engine::ui::Layout& layout);

  // Refuses: the popup shows a sweep that was granted.
  void Open() override;
  void OpenWithValues(const DungeonSkipOutcome& outcome) override;
  void OnOpen() override;
  void Refresh() override;

  const std::vector<engine::Handle<ListItemDungeonSkipResult>>& Rows() const { return rows_; }

 private:
  DungeonSkipOutcome outcome_;
  engine::Handle<engine::Node> listParentTransform_;
  engine::Handle<engine::Node> rowTemplate_;
  engine::Handle<engine::ui::ScrollView> scrollView_;
  engine::Handle<engine::ui::Label> bigPotionCountText_;
  engine::Handle<engine::ui::Label> normalPotionCountText_;
  engine::Handle<engine::ui::Label> smallPotionCountText_;
  engine::Handle<engine::ui::Label> rewardTotalExpText_;
  engine::Handle<engine::ui::Label> rewardTotalGoldText_;
  std::vector<engine::Handle<ListItemDungeonSkipResult>> rows_;
};

}  // namespace lumenfort
