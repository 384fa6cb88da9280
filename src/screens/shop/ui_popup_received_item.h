#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "outgame/offer_actions.h"

namespace lumenfort::engine::ui {
class Label;
class Layout;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

// One item received: its picture in a frame and its count (booster tickets count their runs).
class ListItemReceivedItem : public engine::Component {
 public:
  void Bind(const engine::ui::Layout& layout);
  void UpdateEntity(const std::string& itemId, int itemCount);

  std::string CountText() const;
  // The picture shown, -1 for the template's.
  int ShownIcon() const;

 private:
  std::array<engine::Handle<engine::Node>, 6> itemList_;
  engine::Handle<engine::Node> itemIcon_;
  engine::Handle<engine::ui::Label> itemCountText_;
};

// What the player has just received in one go, one cell per item. When the feathers were full an alert
// says so over the list.
class UIPopupReceivedItem : public ReceivedItemView {
 public:
  void Bind(const engine::ui::Layout& layout);
  void Open() override;
  void OpenWithValues(bool isFeatherLimit, const PostRewardListModel& receivedInfo) override;
  void Refresh() override;

  const std::vector<engine::Handle<ListItemReceivedItem>>& Rows() const { return rows_; }

 private:
  PostRewardListModel receivedInfo_;
  bool isFeatherLimit_ = false;
  engine::Handle<engine::Node> listParentTransform_;
  engine::Handle<engine::Node> listItemReceivedItemTemplate_;
  std::vector<engine::Handle<engine::Node>> rowNodes_;
  std::vector<engine::Handle<ListItemReceivedItem>> rows_;
};

}  // namespace lumenfort
