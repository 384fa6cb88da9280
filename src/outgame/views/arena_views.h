#pragma once

#include <vector>

#include "core/ui/ui_popup.h"
#include "outgame/views/countdown_views.h"
#include "rules/models/arena_models.h"

namespace lumenfort {

// The arena, champion arena and hall-of-fame screens as the arena actions open and redraw them.

class ArenaDefenseResultView : public UIPopup {
 public:
  virtual void OpenWithValues(int gems, int wins, int addedWins, int loses, int addedLoses) = 0;
};

class ArenaRewardView : public UIPopup {
 public:
  virtual void OpenWithValues(int eloRating, int previousBestEloRating, int gem) = 0;
};

class ChampionArenaView : public UIPopup {
 public:
  virtual void OpenWithValues() = 0;
  virtual void RefreshOpponentList() = 0;
  virtual void RefreshChampionArenaInformation() = 0;
};

class ChampionArenaLeaderboardView : public UIPopup {
 public:
  virtual void OpenWithValues(int myRank, int myScore) = 0;
};

class ChampionArenaDefenceResultView : public UIPopup {
 public:
  virtual void OpenWithValues(std::vector<ChampionArenaLogModel> championArenaBattleRecord) = 0;
};

class ChampionArenaRewardView : public UIPopup {
 public:
  virtual void OpenWithValues(int seasonNumber, int score, int rank, int gem) = 0;
};

// Either hall of fame: it draws the cached rankings at once and takes its loading picture away when
// fresh ones have come.
class HallOfFameView : public UIPopup {
 public:
  virtual void HideLoading() = 0;
};

}  // namespace lumenfort
