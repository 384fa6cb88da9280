#pragma once

#include <functional>

#include "core/ui/ui_popup.h"
#include "rules/models/character_instance_model.h"
#include "rules/models/temple_model.h"

namespace lumenfort {

// What a deploy popup shows beside the team; the controller passes it on unread.
struct DeployPopupAdditionalInfo {
  int MinLevel = 0;
  bool IsHard = false;
  bool IsSpecial = false;
  bool IsDefence = false;
};

// Which battle a deploy popup forms the team for. `floorIndex` is the opponent's index in the arena and
// guild-battle modes.
struct DeployTarget {
  int dungeonIndex = 0;
  int floorIndex = 0;
  bool isTowerBattle = false;
  bool isMineBattle = false;
  bool isGuildRaid = false;
  bool isGuildArena = false;
  bool isArena = false;
  bool isChampionArena = false;
  DeployPopupAdditionalInfo additionalInfo;
};

// The team popup of one battle mode. Refresh redraws it from the cached teams.
class DeployView : public UIPopup {
 public:
  virtual void OpenWithValues(const DeployTarget& target, std::function<void()> onClose) = 0;
};

// The champion arena's three-team popup, which also shows the defenders it is formed against.
class DeployArenaView : public UIPopup {
 public:
  virtual void OpenWithValues(const DeployTarget& target, Characters defenderCharacterList,
                              int opponentAdventureGroupBuff,
                              std::optional<TempleListModel> opponentTempleData,
                              std::function<void()> onClose) = 0;
};

}  // namespace lumenfort
