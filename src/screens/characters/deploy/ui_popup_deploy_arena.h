#pragma once

#include <array>
#include <optional>

#include "screens/characters/deploy/ui_popup_deploy.h"

namespace lumenfort {

// The team popup of the champion arena, where each side fights with three teams of four, one bout a team.
// It is the team popup with one of the three teams at a time: next walks from team 1 to 3 and back steps
// down, each step closing the popup and opening it again for the other team, while the gold action of
// team 3 starts the fight or saves the three defence teams. Against an opponent it also shows the rival
// team of the same bout with its power.
class UIPopupDeployArena : public UIPopupDeploy, public DeployArenaView {
 public:
  void Bind(const engine::ui::Layout& layout);

  using UIPopupDeploy::OpenWithValues;
  void OpenWithValues(const DeployTarget& target, Characters defenderCharacterList,
                      int opponentAdventureGroupBuff, std::optional<TempleListModel> opponentTempleData,
                      std::function<void()> onClose) override;

  void OnBattleStartButtonClicked() override;
  void OnBackButtonClicked();

  // The champion-arena team being formed, 1 to 3.
  int TeamNumber() const;
  const std::array<engine::Handle<ListItemSlot>, 4>& OpponentSlots() const {
    return opponentPartySlotInfoList_;
  }
  std::string OpponentPowerText() const;
  bool IsOpponentShown() const;
  bool IsBackShown() const;
  std::string ButtonText() const;
  std::string TitleText() const;

 private:
  // The same popup for another team, with every other value kept.
  void OpenTeam(int teamNumber);
  void DrawOpponent();

  Characters defenderCharacterList_;
  bool hasDefenders_ = false;
  int opponentAdventureGroupBuff_ = 0;
  std::optional<TempleListModel> opponentTempleData_;

  engine::Handle<engine::ui::Label> titleText_;
  engine::Handle<engine::ui::Label> partyText_;
  engine::Handle<engine::ui::Label> buttonText_;
  engine::Handle<engine::Node> opponentInfo_;
  engine::Handle<engine::ui::Label> opponentText_;
  engine::Handle<engine::ui::Label> opponentPowerText_;
  engine::Handle<engine::Node> backButtonTransform_;
  std::array<engine::Handle<ListItemSlot>, 4> opponentPartySlotInfoList_;
};

}  // namespace lumenfort
