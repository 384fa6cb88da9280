/*
 * Forwards the menu's actions to the controller's feature objects for dungeons, arena, teams,
 * guild battles, mine and tower. Each method wraps its call in a callback for WithController,
 * which supplies the controller. No state is kept here and no argument is checked or changed on
 * the way, so indices and flags reach the feature object as the caller gave them.
 */
#include "screens/characters/outgame_character_menu.h"

#include "outgame/arena_actions.h"
#include "outgame/dungeon_actions.h"
#include "outgame/guild_battle_actions.h"
#include "outgame/mine_actions.h"
#include "outgame/outgame_controller.h"
#include "outgame/team_editor.h"
#include "outgame/tower_actions.h"

namespace lumenfort {

void OutgameCharacterMenu::DungeonStart(int dungeonIndex, int floorIndex, bool isHard, bool isSpecial) {
  // The callback captures the parameters by reference, so it relies on being run before this
  // method returns; a deferred call would need copies.
  WithController([&](OutgameController& root) {
    root.Dungeons().DungeonStart(dungeonIndex, floorIndex, isHard, isSpecial);
  });
}

void OutgameCharacterMenu::ArenaStart(int opponentIndex) {
  WithController([&](OutgameController& root) { root.Arena().ArenaStart(opponentIndex); });
}

void OutgameCharacterMenu::SetDefenceTeam() {
  WithController([](OutgameController& root) { root.Arena().SetDefenceTeam(); });
}

// Both kinds of arena go through the same Arena() object and differ only in the method called.
void OutgameCharacterMenu::ChampionArenaStart(int opponentIndex) {
  WithController([&](OutgameController& root) { root.Arena().ChampionArenaStart(opponentIndex); });
}

void OutgameCharacterMenu::SetChampionDefenceTeam() {
  WithController([](OutgameController& root) { root.Arena().SetChampionDefenceTeam(); });
}

void OutgameCharacterMenu::ShowCharacterDeployForArena(const DeployTarget& target,
                                                       const ArenaDeployOpponent& opponent) {
  // The opponent is unpacked into separate arguments here, and the empty braces pass a
  // default-made value for the last one.
  WithController([&](OutgameController& root) {
    root.Teams().ShowCharacterDeployForArena(target, opponent.defenderCharacterList,
                                             opponent.adventureGroupBuff, opponent.templeData, {});
  });
}

void OutgameCharacterMenu::GuildArenaStart(int opponentIndex) {
  WithController([&](OutgameController& root) { root.GuildBattles().GuildArenaStart(opponentIndex); });
}

void OutgameCharacterMenu::GuildRaidStart() {
  WithController([](OutgameController& root) { root.GuildBattles().GuildRaidStart(); });
}

void OutgameCharacterMenu::SetMineTeam(int teamNumber) {
  WithController([&](OutgameController& root) { root.Mine().SetMineTeam(teamNumber); });
}

void OutgameCharacterMenu::TowerStart(int floor) {
  WithController([&](OutgameController& root) { root.Tower().TowerStart(floor); });
}

}  // namespace lumenfort
