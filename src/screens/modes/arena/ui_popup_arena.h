#pragma once

#include <array>

#include "outgame/views/arena_views.h"
#include "outgame/views/countdown_views.h"
#include "screens/modes/arena/arena_links.h"
#include "screens/modes/arena/team_strip.h"

namespace lumenfort::engine::ui {
class Label;
class Layout;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

class ListItemArenaOpponent;

// The arena over its own backdrop: at the left the player's rating, rank and the arena tokens earned per
// hour, with the defence team and its power; at the right the three opponents to challenge, with the
// day's plays and the cool-down beneath. Every part is redrawn from the cache.
class UIPopupArena : public ArenaView {
 public:
  ArenaLinks links;

  void Bind(const engine::ui::Layout& layout);

  // Refuses: the arena opens once its state is loaded.
  void Open() override;
  void OpenWithValues() override;
  bool Close() override;
  void Refresh() override;

  void RefreshOpponentList() override;
  void RefreshArenaInformation() override;
  void RefreshArenaCooldownInformation() override;

  void OnReceiveRewardButtonClicked();
  void OnSetDefenceButtonClicked();
  void OnRefreshOpponentButtonClicked();
  void OnInfoButtonClicked();
  void OnChallenge(int opponentIndex);

  const std::array<engine::Handle<ListItemArenaOpponent>, 3>& Opponents() const { return opponentList_; }
  const TeamCells& DefenceCells() const { return defenceTeamList_; }
  std::string DefencePowerText() const;
  std::string AvailabilityText() const;
  std::string RatingText() const;

 private:
  engine::Handle<engine::ui::Label> myRatingText_;
  engine::Handle<engine::ui::Label> myRankText_;
  engine::Handle<engine::ui::Label> rewardPerHourText_;
  engine::Handle<engine::ui::Label> defencePowerText_;
  engine::Handle<engine::ui::Label> availabilityInfoText_;
  TeamCells defenceTeamList_;
  std::array<engine::Handle<ListItemArenaOpponent>, 3> opponentList_;
};

// What the player's defence team met while away: the wins and losses since the last visit, the record
// of all time, and the gems it earned.
class UIPopupArenaDefenseResult : public ArenaDefenseResultView {
 public:
  ArenaLinks links;

  void Bind(const engine::ui::Layout& layout);
  // Refuses: the popup needs its record.
  void Open() override;
  void OpenWithValues(int gems, int wins, int addedWins, int loses, int addedLoses) override;
  bool Close() override;
  void OnInfoButtonClicked();

 private:
  engine::Handle<engine::ui::Label> winsText_;
  engine::Handle<engine::ui::Label> losesText_;
  engine::Handle<engine::ui::Label> recordText_;
  engine::Handle<engine::ui::Label> gemText_;
};

// A new best rating after a battle, with the previous best and the gems it brought.
class UIPopupArenaReward : public ArenaRewardView {
 public:
  ArenaLinks links;
  int eloRating = 1500;
  int previousBestEloRating = 1500;
  int gem = 0;

  void Bind(const engine::ui::Layout& layout);
  // Refuses: the popup needs the ratings.
  void Open() override;
  void OpenWithValues(int eloRating, int previousBestEloRating, int gem) override;
  void Refresh() override;
  bool Close() override;

 private:
  engine::Handle<engine::ui::Label> ratingText_;
  engine::Handle<engine::ui::Label> previousBestText_;
  engine::Handle<engine::ui::Label> rewardAmountText_;
};

}  // namespace lumenfort
