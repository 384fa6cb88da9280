#pragma once

#include <functional>
#include <string>

#include "engine/time/routine.h"
#include "net/gateway/arena_requests.h"
#include "net/gateway/champion_arena_requests.h"

namespace lumenfort {

class OutgameController;

// The two arenas and the hall of fame. The arena pits the player's team of four against another
// player's stored defence; the champion arena does the same with three teams a side in weekly seasons.
// These actions open and refresh their screens, store the defence teams, draw opponents, report a fight's
// start and leave for the battle, buy off the arena's daily limit or cool-down, report the result on the
// way back and reopen the screen, and load the rankings of the leaderboard and the hall of fame.
class ArenaActions {
 public:
  using Action = std::function<void()>;
  using ArenaLoaded = std::function<void(const ArenaRequests::Refreshed&)>;
  using ChampionLoaded = std::function<void(const ChampionArenaRequests::Refreshed&)>;

  // The rating a player starts with; opening the arena with it twice shows no new best.
  static constexpr int kStartingRating = 1500;

  explicit ArenaActions(OutgameController& root);

  void ShowSelectArenaPopup();
  void ShowArenaPopup(int eloRating, int previousBestEloRating, int gem);
  // Draws opponents when none are listed; a failed draw empties the rows and calls `onFailure` too.
  void InitForArena(ArenaLoaded onSuccess, Action onFailure);
  void RefreshArena();
  void SetDefenceTeam();
  void RefreshOpponent();
  // An opponent that is no longer listed is refused before anything is sent.
  void ArenaStart(int opponentIndex);
  void OnArenaStartFailure(const std::string& reason);
  void ResetArenaDailyLimit();
  void ResetArenaCooldown();
  void ArenaEnd(bool isClear);

  void ShowChampionArenaPopup();
  void InitForChampionArena(ChampionLoaded onSuccess, Action onFailure);
  void RefreshChampionArena();
  void SetChampionDefenceTeam();
  void RefreshChampionOpponent();
  void ChampionArenaStart(int opponentIndex);
  void OnChampionArenaStartFailure(const std::string& reason);
  void ChampionArenaEnd(bool isClear);
  void ShowChampionArenaLeaderBoardPopup();
  void ShowChampionArenaBattleRecordPopup();

  void ShowHallOfFamePopup();
  void ShowHallOfFamePopup2();
  void RefreshHallOfFame();
  void RefreshHallOfFame2();

 private:
  // Refreshes one of the arenas under the cover by `send`. Its caller hears of it first; then opponents are
  // drawn when none are listed, and `show` tells what came in while the player was away. A failure only
  // reaches `onFailure`.
  template <typename Refreshed, typename Send>
  void InitArena(bool isChampion, Send send, std::function<void(const Refreshed&)> onSuccess,
                 Action onFailure, void (ArenaActions::*show)(const Refreshed&));
  // Draws opponents for one of the arenas; `onEnd` runs once, on the first offer or when none came.
  void FetchOpponents(bool isChampion, Action onEnd, Action onFailure = {});
  // The arena tokens earned while away, then what the defence team met.
  void ShowArenaEarnings(const ArenaRequests::Refreshed& refreshed);
  // The reward of the season that ended, then the champion battles fought since the last look.
  void ShowSeasonAndRecord(const ChampionArenaRequests::Refreshed& refreshed);
  void ResetLimit(bool isDailyLimit);
  engine::Routine CompleteArenaEnd(int eloRating, int previousBestEloRating, int gem);
  engine::Routine CompleteChampionArenaEnd();

  OutgameController& root_;
};

}  // namespace lumenfort
