#pragma once

#include <optional>
#include <vector>

#include "core/ui/ui_popup.h"
#include "engine/time/routine.h"
#include "screens/rewards/reward_links.h"
#include "screens/rewards/reward_rules.h"

namespace lumenfort::engine::ui {
class Button;
class Image;
class Label;
class Layout;
class ScrollView;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

// One mail: its message, its attachment in a frame, and a clock to its expiry that ticks every second. A
// mail with a known attachment is claimed; one without, or one whose time ran out, is deleted.
class ListItemPost : public engine::Component {
 public:
  RewardLinks links;
  int mailId = 0;
  std::optional<PostRewardModel> attachedItemInfo;
  double expiredTime = 0;
  bool isInit = false;

  void Bind(const engine::ui::Layout& layout);
  void UpdateEntity(int id, const std::string& message, double expiredTime,
                    const std::optional<PostRewardModel>& attachedItem);
  // Sets the clock from the current time; false once the mail has expired and the clock has stopped.
  bool Tick();

  void OnReceiveButtonClick();
  void OnDeleteButtonClick();

  std::string MessageText() const;
  std::string TimeText() const;
  // What the clock read at its last tick.
  const MailClock& Clock() const { return clock_; }
  std::string CountText() const;
  std::string IconPicture() const;
  bool CanReceive() const;
  bool CanDelete() const;

 protected:
  void OnEnabled() override;

 private:
  engine::Routine Countdown();

  engine::RoutineHandle countdown_;
  MailClock clock_;
  engine::Handle<engine::ui::Label> messageText_;
  engine::Handle<engine::ui::Image> itemIcon_;
  engine::Handle<engine::Node> emptyItemIcon_;
  engine::Handle<engine::ui::Label> countText_;
  engine::Handle<engine::ui::Label> timeText_;
  engine::Handle<engine::Node> receiveButton_;
  engine::Handle<engine::Node> deleteButton_;
};

// The mailbox: one row per mail that has at least a second left, in the order the server keeps them, and
// a button that claims every attachment at once. A mailbox with no mail to list says so.
class UIPopupInbox : public UIPopup {
 public:
  RewardLinks links;

  void Bind(const engine::ui::Layout& layout);
  void OnOpen() override;
  void Refresh() override;
  bool Close() override;

  void OnReceiveAllButtonClick();

  const std::vector<engine::Handle<ListItemPost>>& Rows() const { return rows_; }
  bool ShowsEmptyText() const;

 private:
  engine::Handle<engine::Node> listParent_;
  engine::Handle<engine::Node> rowTemplate_;
  engine::Handle<engine::Node> noItemText_;
  engine::Handle<engine::ui::ScrollView> scrollRect_;
  std::vector<engine::Handle<ListItemPost>> rows_;
};

}  // namespace lumenfort
