#pragma once

#include <string>
#include <vector>

#include "core/ui/ui_popup.h"
#include "screens/rewards/reward_links.h"

namespace lumenfort::engine::ui {
class Slider;
class Image;
class Label;
class Layout;
class ScrollView;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

class ButtonRestrictor;

// One quest of the day: what to do and how far it is, the reward in a frame, and either the claim or the
// way to where it is done, behind the level it needs. A claimed quest lies under its completion seal.
class ListItemDailyQuest : public engine::Component {
 public:
  RewardLinks links;
  std::string questId;

  void Bind(const engine::ui::Layout& layout);
  void UpdateEntity(const std::string& questId, int questGoalValue, int questCurrentValue,
                    const std::string& rewardId, int rewardCount, bool isCompleted);

  void OnCompleteClicked();
  void OnInProgressClicked();

  std::string ProgressText() const;
  float ProgressValue() const;
  std::string CountText() const;
  std::string RewardPicture() const;
  bool CanClaim() const;
  bool IsCompleted() const;
  int RequiredLevel() const;

 private:
  engine::Handle<engine::Node> completePanel_;
  engine::Handle<engine::ui::Label> titleText_;
  engine::Handle<engine::ui::Label> progressText_;
  engine::Handle<engine::ui::Slider> progressSlider_;
  engine::Handle<engine::ui::Image> goodsIcon_;
  engine::Handle<engine::Node> skipTicketIcon_;
  engine::Handle<engine::ui::Label> countText_;
  engine::Handle<ButtonRestrictor> restrictor_;
  engine::Handle<engine::Node> completeButton_;
  engine::Handle<engine::Node> uncompleteButton_;
};

// The day's quests, each with its progress and reward, and last a line that tells when they reset.
class UIPopupDailyQuest : public UIPopup {
 public:
  RewardLinks links;

  void Bind(const engine::ui::Layout& layout);
  void OnOpen() override;
  void Refresh() override;
  bool Close() override;

  const std::vector<engine::Handle<ListItemDailyQuest>>& Rows() const { return rows_; }
  std::string ResetText() const;
  bool ShowsCompleteAll() const;

 private:
  engine::Handle<engine::Node> listParent_;
  engine::Handle<engine::Node> rowTemplate_;
  engine::Handle<engine::Node> resetRowTemplate_;
  engine::Handle<engine::ui::ScrollView> scrollRect_;
  engine::Handle<engine::Node> completeButton_;
  engine::Handle<engine::Node> uncompleteButton_;
  engine::Handle<engine::ui::Label> resetText_;
  std::vector<engine::Handle<ListItemDailyQuest>> rows_;
};

}  // namespace lumenfort
