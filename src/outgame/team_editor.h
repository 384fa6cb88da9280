#pragma once

#include <functional>
#include <optional>
#include <string>

#include "outgame/views/team_views.h"
#include "rules/models/team_models.h"

namespace lumenfort {

class OutgameController;
struct UserModel;

// The teams of every battle mode as the player forms them in the deploy popups. Edits change only the
// cached teams, which always stand packed from the first place in battle order; a team reaches the server
// with its mode's start or set-team request.
class TeamEditor {
 public:
  explicit TeamEditor(OutgameController& root) : root_(root) {}

  // Into the first empty place; a full team stays as it is.
  void PutSlot(const std::string& targetCharacterId, SlotType slotType);
  // From the first place that holds the id.
  void RemoveSlot(const std::string& targetCharacterId, SlotType slotType);
  // Packs the team in battle order, dropping characters no longer owned, and redraws the deploy popups.
  void SortSlot(SlotType slotType);

  void ShowCharacterDeploy(const DeployTarget& target, std::function<void()> onClose);
  void ShowCharacterDeployForArena(const DeployTarget& target, Characters defenderCharacterList,
                                   int opponentAdventureGroupBuff,
                                   std::optional<TempleListModel> opponentTempleData,
                                   std::function<void()> onClose);

 private:
  OutgameController& root_;
};

// The four places of the team that a kind names; an unknown kind names the dungeon team.
std::array<std::string*, 4> TeamPlaces(UserModel& user, SlotType slotType);

}  // namespace lumenfort
