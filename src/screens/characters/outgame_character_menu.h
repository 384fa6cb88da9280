#pragma once

#include "screens/characters/deploy/deploy_links.h"
#include "screens/characters/list/outgame_cell_menu.h"

namespace lumenfort {

// The hero room's menu in the running game: the cells' actions, and the team popup's starts and saves.
// Each goes to the controller of the loaded menu scene and does nothing while there is none; the starts
// and saves of modes whose screens the menu does not have yet do nothing either.
class OutgameCharacterMenu final : public OutgameCharacterCellMenu, public DeployMenu {
 public:
  void PutSlot(const std::string& characterId, SlotType slotType) override {
    OutgameCharacterCellMenu::PutSlot(characterId, slotType);
  }
  void RemoveSlot(const std::string& characterId, SlotType slotType) override {
    OutgameCharacterCellMenu::RemoveSlot(characterId, slotType);
  }

  void DungeonStart(int dungeonIndex, int floorIndex, bool isHard, bool isSpecial) override;
  void TowerStart(int floor) override;
  void ArenaStart(int opponentIndex) override;
  void SetDefenceTeam() override;
  void ChampionArenaStart(int opponentIndex) override;
  void SetChampionDefenceTeam() override;
  void ShowCharacterDeployForArena(const DeployTarget& target, const ArenaDeployOpponent& opponent) override;
  void GuildArenaStart(int opponentIndex) override;
  void GuildRaidStart() override;
  void SetMineTeam(int teamNumber) override;
};

}  // namespace lumenfort
