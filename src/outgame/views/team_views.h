#pragma once

#include <functional>
#include <optional>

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

// The opponent a champion-arena team is formed against: the twelve stored defenders, team after team, and
// their buffs. The defence teams are formed against nobody.
struct ArenaDeployOpponent {
  Characters defenderCharacterList;
  int adventureGroupBuff = 0;
  std::optional<TempleListModel> templeData;
};

// The team popup of one battle mode. Refresh redraws it from the cached teams.
class DeployView : public UIPopup {
 public:
  virtual void OpenWithValues(const DeployTarget& target, std::function<void()> onClose) = 0;
  // The battle the popup was last opened for.
  virtual const DeployTarget& Target() const = 0;
  // The gold action, as a tap on it: refused while the team is incomplete.
  virtual void OnBattleStartButtonClicked() = 0;
};

// The champion arena's three-team popup, which also shows the defenders it is formed against. It is the
// team popup with one team of the three at a time, so it is also reached as one.
class DeployArenaView : public virtual DeployView {
 public:
  using DeployView::OpenWithValues;
  virtual void OpenWithValues(const DeployTarget& target, Characters defenderCharacterList,
                              int opponentAdventureGroupBuff,
                              std::optional<TempleListModel> opponentTempleData,
                              std::function<void()> onClose) = 0;
};

}  // namespace lumenfort
