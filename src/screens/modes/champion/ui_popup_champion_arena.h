#pragma once

#include <array>

#include "outgame/views/arena_views.h"
#include "screens/modes/arena/arena_links.h"
#include "screens/modes/arena/team_strip.h"

namespace lumenfort::engine::ui {
class Label;
class Layout;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

class ListItemChampionArenaOpponent;

// The champion arena over the arena's backdrop: at the left the player's rating and rank, the time left
// in the season and the three defence teams with their power, with the ways to the season's ranking, the
// battle record and the defence set-up; at the right the three rivals, with the day's plays beneath.
class UIPopupChampionArena : public ChampionArenaView {
 public:
  ArenaLinks links;

  void Bind(const engine::ui::Layout& layout);

  // Refuses: the champion arena opens once its state is loaded.
  void Open() override;
  void OpenWithValues() override;
  bool Close() override;
  void Refresh() override;

  void RefreshOpponentList() override;
  void RefreshChampionArenaInformation() override;
  void RefreshChampionArenaCooldownInformation();

  void OnSetDefenceButtonClicked();
  void OnRefreshOpponentButtonClicked();
  void OnInfoButtonClicked();
  void OnLeaderboardButtonClicked();
  void OnBattleRecordButtonClicked();

  const std::array<engine::Handle<ListItemChampionArenaOpponent>, 3>& Opponents() const {
    return opponentList_;
  }
  // The twelve defence cells, team after team.
  const std::array<engine::Handle<ListItemSlot>, 12>& DefenceCells() const { return defenceTeamList_; }
  std::string DefencePowerText() const;
  std::string AvailabilityText() const;
  std::string LeftTimeText() const;

 private:
  engine::Handle<engine::ui::Label> myRatingText_;
  engine::Handle<engine::ui::Label> myRankText_;
  engine::Handle<engine::ui::Label> defencePowerText_;
  engine::Handle<engine::ui::Label> availabilityInfoText_;
  engine::Handle<engine::ui::Label> leftTimeText_;
  std::array<engine::Handle<ListItemSlot>, 12> defenceTeamList_;
  std::array<engine::Handle<ListItemChampionArenaOpponent>, 3> opponentList_;
};

// The champion arena's allowance line: plays left today, or the local time of the next server day once
// they are used up.
std::string ChampionAvailabilityText(const ChampionArenaModel& arena, int utcOffsetSeconds);

}  // namespace lumenfort
