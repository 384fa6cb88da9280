#pragma once

#include <array>
#include <vector>

#include "engine/time/routine.h"
#include "outgame/views/dungeon_views.h"
#include "screens/modes/dungeon/ui_popup_dungeon_result_links.h"

namespace lumenfort::engine::ui {
class Button;
class Label;
class Layout;
class Toggle;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

class ListItemDungeonReward;

// The rewards of a cleared floor: the floor's stars land, then each reward drops into its frame with a
// chime. From here the player leaves or runs the same floor again; on a normal floor the automatic retry
// starts the next run by itself after a few seconds, for as long as the feathers last.
class UIPopupDungeonRewardResult : public DungeonRewardResultView {
 public:
  static constexpr float kAutoRetrySeconds = 3;
  static constexpr float kStarSeconds = 0.3f;
  static constexpr float kRewardStepSeconds = 0.18f;

  DungeonResultLinks links;

  void Bind(const engine::ui::Layout& layout);

  // Refuses: the popup shows what a battle gave.
  void Open() override;
  void OpenWithValues(const DungeonOutcome& outcome) override;
  void Refresh() override;
  // Does nothing while the automatic retry is on.
  bool Close() override;

  void OnRetryButtonClicked();
  void OnAutoRetryToggle(bool isOn);
  void AutoRetry();

  int RequiredFeathers() const { return requiredFeathers_; }
  bool IsRetrying() const { return isRetrying_; }
  const std::vector<engine::Handle<ListItemDungeonReward>>& Rewards() const { return rewards_; }

 private:
  // The reward cells ask the menu for their toast only.
  class CellMenu final : public QuietDungeonMenu {
   public:
    DungeonResultMenu* menu = nullptr;
    void ShowToast(std::string_view text, bool isImportant) override {
      if (menu) menu->ShowToast(text, isImportant);
    }
  };

  engine::Routine AutoRetryCoroutine();
  engine::Routine Stage();
  void SetButtons(bool isAutoRetryOn);

  DungeonOutcome outcome_;
  int requiredFeathers_ = 0;
  bool isRetrying_ = false;
  CellMenu cellMenu_;
  engine::RoutineHandle autoRetry_;
  engine::RoutineHandle staging_;
  engine::Handle<engine::Node> rewardItemListParentTransform_;
  engine::Handle<engine::Node> listItemRewardItemTemplate_;
  engine::Handle<engine::Node> banner_;
  engine::Handle<engine::ui::Label> resultText_;
  std::array<engine::Handle<engine::Node>, 3> stars_;
  engine::Handle<engine::ui::Button> retryButton_;
  engine::Handle<engine::ui::Button> exitButton_;
  engine::Handle<engine::ui::Label> featherCostText_;
  engine::Handle<engine::Node> autoRetryObject_;
  engine::Handle<engine::ui::Toggle> autoRetryToggle_;
  std::vector<engine::Handle<ListItemDungeonReward>> rewards_;
};

}  // namespace lumenfort
