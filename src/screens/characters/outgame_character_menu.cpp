#include "screens/characters/outgame_character_menu.h"

#include "outgame/dungeon_actions.h"
#include "outgame/mine_actions.h"
#include "outgame/outgame_controller.h"
#include "outgame/tower_actions.h"

namespace lumenfort {

void OutgameCharacterMenu::DungeonStart(int dungeonIndex, int floorIndex, bool isHard, bool isSpecial) {
  WithController([&](OutgameController& root) {
    root.Dungeons().DungeonStart(dungeonIndex, floorIndex, isHard, isSpecial);
  });
}

void OutgameCharacterMenu::SetMineTeam(int teamNumber) {
  WithController([&](OutgameController& root) { root.Mine().SetMineTeam(teamNumber); });
}

void OutgameCharacterMenu::TowerStart(int floor) {
  WithController([&](OutgameController& root) { root.Tower().TowerStart(floor); });
}

}  // namespace lumenfort
