#pragma once

#include <array>

#include "outgame/views/countdown_views.h"
#include "screens/modes/mine/mine_links.h"

namespace lumenfort::engine::ui {
class Label;
class Layout;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

class ListItemMineOpponents;
class MineBattleList;

// Where one mine team chooses whom to challenge for the floor above: its recent battles, up to three of
// the teams found there, picked anew at random from the cached ones at every redraw, and the wait until
// the next mine battle, counted down each second.
class UIPopupMineDetail : public MineDetailView {
 public:
  MineLinks links;
  int teamNumber = 1;

  void Bind(const engine::ui::Layout& layout);

  // Refuses: the popup needs its team.
  void Open() override;
  void OpenWithValues(int teamNumber) override;
  void Refresh() override;
  void RefreshBattelLog();
  void RefreshOpponentList() override;
  void RefreshMineCooldownInformation() override;
  void OnRefreshOpponentButtonClicked();

  const std::array<engine::Handle<ListItemMineOpponents>, 3>& Opponents() const { return opponentList_; }
  std::string AvailabilityText() const;

 private:
  engine::Handle<MineBattleList> battleList_;
  std::array<engine::Handle<ListItemMineOpponents>, 3> opponentList_;
  engine::Handle<engine::ui::Label> availabilityInfoText_;
};

}  // namespace lumenfort
