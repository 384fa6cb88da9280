#pragma once

#include <vector>

#include "core/ui/ui_popup.h"
#include "outgame/views/arena_views.h"
#include "screens/modes/arena/arena_links.h"

namespace lumenfort::engine::ui {
class Label;
class Layout;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

class ListItemHallOfFame;

// The champion arena's season ranking: the season's number on the title, the ranked players on the
// hall of fame's ranking rows, and the player's own place, score and name at the foot.
class UIPopupChampionArenaLeaderboard : public ChampionArenaLeaderboardView {
 public:
  ArenaLinks links;

  void Bind(const engine::ui::Layout& layout);
  // Refuses: the popup needs the player's own place.
  void Open() override;
  void OpenWithValues(int myRank, int myScore) override;
  void Refresh() override;

  const std::vector<engine::Handle<ListItemHallOfFame>>& Rows() const { return rows_; }
  std::string TitleText() const;

 private:
  engine::Handle<engine::ui::Label> titleText_;
  engine::Handle<engine::ui::Label> myScoreValueText_;
  engine::Handle<engine::ui::Label> myRankText_;
  engine::Handle<engine::ui::Label> myNameText_;
  engine::Handle<engine::Node> listParent_;
  engine::Handle<engine::Node> rowTemplate_;
  std::vector<engine::Handle<ListItemHallOfFame>> rows_;
};

// The result of the season that has just ended: its number, the final place and rating, and the gems.
class UIPopupChampionArenaReward : public ChampionArenaRewardView {
 public:
  ArenaLinks links;
  int seasonNumber = 1;
  int score = 1500;
  int rank = 10;
  int gem = 0;

  void Bind(const engine::ui::Layout& layout);
  // Refuses: the popup needs the season's result.
  void Open() override;
  void OpenWithValues(int seasonNumber, int score, int rank, int gem) override;
  void Refresh() override;
  bool Close() override;

 private:
  engine::Handle<engine::ui::Label> titleText_;
  engine::Handle<engine::ui::Label> scoreText_;
  engine::Handle<engine::ui::Label> rankText_;
  engine::Handle<engine::ui::Label> gemRewardAmountText_;
};

}  // namespace lumenfort
