#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "screens/modes/arena/team_strip.h"
#include "screens/modes/mine/mine_links.h"

namespace lumenfort::engine::ui {
class Button;
class Label;
class Layout;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

class MineBattleList;

// One of the player's four mine team places: closed until the summoning level opens it, empty with the
// deploy, or holding a team with its floor, power, recent battles and either its time left, the gems
// counting up and the challenge for the floor above, or the gems of its finished time and the collect.
// Its actions are refused for a few seconds after the controller's last mine reload.
class ListItemMineTeam : public engine::Component {
 public:
  MineLinks links;
  int teamNumber = 1;

  void Bind(const engine::ui::Layout& layout, engine::Node& battleTemplate,
            engine::Node& battleShortTemplate);
  void UpdateEntity(int teamNumber);
  void RefreshCollectedGems(int teamNumber);
  void RefreshBattelLog();

  void OnDeployButtonClicked();
  void OnAbortButtonClicked();
  void OnReceiveRewardButtonClicked();
  void OnChallengeButtonClicked();

  bool IsLocked() const;
  bool IsDeployed() const;
  bool IsCompleted() const;
  bool CanChallenge() const;
  std::string RunningGemsText() const;
  const MineBattleList& BattleList() const { return *battleList_; }

 private:
  // Seconds still to wait, after the toast that says so; 0 when the action may go.
  int GuardWait(std::string_view toastKey) const;
  const MineModel* Mine(const MineCache& cache) const;

  engine::Handle<engine::ui::Label> teamText_;
  engine::Handle<engine::ui::Label> floorText_;
  engine::Handle<engine::ui::Label> timeText_;
  engine::Handle<engine::ui::Label> inProgressRewardInfoText_;
  engine::Handle<engine::ui::Label> rewardRateText_;
  engine::Handle<engine::ui::Label> floorChallengeText_;
  engine::Handle<engine::ui::Label> totalPowerText_;
  engine::Handle<engine::ui::Label> completeRewardInfoText_;
  engine::Handle<engine::ui::Label> lockedText_;
  engine::Handle<engine::ui::Button> challengeButton_;
  engine::Handle<engine::Node> commonInfo_;
  engine::Handle<engine::Node> inProgressInfo_;
  engine::Handle<engine::Node> inProgressBackground_;
  engine::Handle<engine::Node> completeInfo_;
  engine::Handle<engine::Node> completeBackground_;
  engine::Handle<engine::Node> mineTeamInfo_;
  engine::Handle<engine::Node> lockedCover_;
  engine::Handle<engine::Node> nonDeployedCover_;
  TeamCells defenceTeamList_;
  engine::Handle<MineBattleList> battleList_;
};

}  // namespace lumenfort
