#pragma once

#include <functional>
#include <string>

#include "outgame/views/dungeon_views.h"

namespace lumenfort {

class OutgameController;

// The dungeon campaign's round trip: the map and a floor's information, the day's entry limits of hard
// and special dungeons, the start report and the way out to the battle, the sweep of cleared floors, the
// end report with its result popups, and the way back to the screens the player came from.
class DungeonActions {
 public:
  using Action = std::function<void()>;

  explicit DungeonActions(OutgameController& root) : root_(root) {}

  void ShowDungeonWorldMapPopup(int dungeonIndex, bool isHard, bool isSpecial, Action onComplete = {});
  void InitForDungeonHard(Action onSuccess, Action onFailure);
  void InitForDungeonSpecial(Action onSuccess, Action onFailure);
  void RefreshDungeon(bool isHard, bool isSpecial, Action onSuccess, Action onFailure = {});
  void ShowDungeonInfo(int dungeonIndex, int floorIndex, bool isHard, bool isSpecial);
  // Turning the booster on needs a booster ticket.
  void SetRewardBooster(bool isUse);

  void DungeonStart(int dungeonIndex, int floorIndex, bool isHard, bool isSpecial);
  void OnDungeonStartFailure(const std::string& reason, bool isHard, bool isSpecial);
  void DungeonSkip(int selectedDungeonId, int selectedFloorIndex, bool isHard, bool isSpecial,
                   int usedSkipTicket, Action onSuccess);
  void DungeonEnd(int dungeonIndex, int floorIndex, bool isHard, bool isSpecial, bool isClear, int star);

  void ShowDungeonResult(const DungeonOutcome& outcome);
  void ShowDungeonRewardResult(const DungeonOutcome& outcome);
  void ShowDungeonSkipResult(const DungeonSkipOutcome& outcome);
  void OnDungeonResultComplete();
  // Counts the battle and offers the prompts that come with some counts.
  void OnLogicAfterBattleComplete();
  void ShowLevelUpRewardPopup(int chargedFeathersCount);

 private:
  void InitForDungeon(bool isHard, Action onSuccess, Action onFailure);
  void StoreRecentDungeon(int dungeonIndex, bool isHard);

  OutgameController& root_;
};

// The stars of a dungeon battle from its survivors: max(survivors - 1, 1).
int DungeonStar(int survivedHeros);

}  // namespace lumenfort
