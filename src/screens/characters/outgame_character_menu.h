#pragma once

#include "screens/characters/cells/character_cell_links.h"
#include "screens/characters/deploy/deploy_links.h"

namespace lumenfort {

// The menu of the hero screens in the running game, for the hero cells and the team popup: each action
// goes to the controller of the loaded menu scene, and does nothing while there is none. The starts and
// saves of the modes whose screens the menu does not have yet do nothing either.
class OutgameCharacterMenu final : public CharacterCellMenu, public DeployMenu {
 public:
  void PutSlot(const std::string& characterId, SlotType slotType) override;
  void RemoveSlot(const std::string& characterId, SlotType slotType) override;
  void ShowHeroInfo(const std::string& characterId) override;
  void ShowLockCharacterInfoPopup(const std::string& characterId) override;
  void UnlockCharacter(const std::string& characterId) override;
  void AskYesNo(const std::string& text, Action onYes) override;

  void DungeonStart(int dungeonIndex, int floorIndex, bool isHard, bool isSpecial) override;
  void TowerStart(int floor) override;
  void ArenaStart(int) override {}
  void SetDefenceTeam() override {}
  void GuildArenaStart(int) override {}
  void GuildRaidStart() override {}
  void SetMineTeam(int) override {}
};

}  // namespace lumenfort
