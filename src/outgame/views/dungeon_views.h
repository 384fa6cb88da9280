#pragma once

#include "core/ui/ui_popup.h"
#include "rules/models/dungeon_models.h"
#include "rules/models/items_and_mail.h"

namespace lumenfort {

// The dungeon map of one dungeon and difficulty.
class DungeonMapView : public UIPopup {
 public:
  virtual void OpenWithValues(int dungeonIndex, bool isHard, bool isSpecial) = 0;
};

// One floor's information, with its start, skip and booster controls.
class DungeonInfoView : public UIPopup {
 public:
  virtual void OpenWithValues(int dungeonIndex, int floorIndex, bool isHard, bool isSpecial) = 0;
};

// What one dungeon battle brought, shown on the return from it.
struct DungeonOutcome {
  int dungeonIndex = 0;
  int floorIndex = 0;
  bool isHard = false;
  bool isSpecial = false;
  std::vector<std::string> characterIdList;  // the team's places, in place order
  int addedExp = 0;
  int rewardGold = 0;
  int rewardGem = 0;
  int rewardBigPotion = 0;
  int rewardNormalPotion = 0;
  int rewardSmallPotion = 0;
  IngredientListModel ingredientItems;
  MemoryPieceListModel memoryPieceItems;
  bool isCleared = false;
  bool isUserLevelUp = false;
  int maxFeatherIncrease = 0;
};

// The battle's result; closing it after a clear leads to the rewards, otherwise back to the map.
class DungeonResultView : public UIPopup {
 public:
  virtual void OpenWithValues(const DungeonOutcome& outcome) = 0;
};

// The rewards of a cleared floor, with the retry button.
class DungeonRewardResultView : public UIPopup {
 public:
  virtual void OpenWithValues(const DungeonOutcome& outcome) = 0;
};

// The player's level rose: how many feathers the maximum grew by.
class LevelUpRewardView : public UIPopup {
 public:
  virtual void OpenWithValues(int chargedFeatherCount) = 0;
};

// The totals of a sweep of already cleared runs, and what each run gave.
struct DungeonSkipOutcome {
  int usedSkipTicket = 0;
  int rewardTotalExp = 0;
  int rewardTotalGold = 0;
  int rewardTotalGem = 0;
  int rewardTotalBigPotion = 0;
  int rewardTotalNormalPotion = 0;
  int rewardTotalSmallPotion = 0;
  DungeonSkipRewardListModel dungeonClearRewardInfoList;
};

class DungeonSkipResultView : public UIPopup {
 public:
  virtual void OpenWithValues(const DungeonSkipOutcome& outcome) = 0;
};

}  // namespace lumenfort
