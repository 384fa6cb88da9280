#pragma once

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "base/record.h"
#include "rules/models/character_instance_model.h"
#include "rules/models/temple_model.h"

namespace lumenfort {

class BalanceTables;

// One battle as the menu hands it to the battle scene: the mode, the ally teams of each bout, the enemy
// waves or teams, and the buffs of both sides. For dungeons it generates the three enemy waves from the
// balance tables, with no chance involved: the same record always yields the same waves.
struct BattleModel {
  int DungeonIndex = 0;  // from 1; the map number in the other modes
  int FloorIndex = 0;    // from 1; 0 marks a record without a battle
  bool IsHard = false;
  bool IsSpecial = false;
  bool IsArena = false;
  bool IsChampionArena = false;
  bool IsGuildArena = false;
  bool IsGuildRaid = false;
  bool IsMineBattle = false;
  bool IsTowerBattle = false;
  std::vector<Characters> CharacterList;  // one ally team per bout
  std::vector<Characters> EnemyList;      // dungeon waves, one enemy team, or one per bout
  int BattleNumber = 1;                   // the current bout, 1 to 3
  int enemyGuildPropPower = INT_MAX;      // hit points of the enemy guild's crystal
  int AllyGuildBuffPower = 0;             // the player's guild level
  int EnemyGuildBuffPower = 0;
  int AllyAdventureGroupBuffPower = 0;  // twice the adventure-group level
  int EnemyAdventureGroupBuffPower = 0;
  int EnemyTowerBuffPower = 0;
  std::optional<TempleListModel> AllyTempleData;
  std::optional<TempleListModel> EnemyTempleData;
  std::string BossId;
  int BossMaxHP = 0;
  int BossHP = 0;
  int BossTraitIndex = 0;
  int BossTraitPower = 0;
  RECORD(BattleModel, DungeonIndex, FloorIndex, IsHard, IsSpecial, IsArena, IsChampionArena, IsGuildArena,
         IsGuildRaid, IsMineBattle, IsTowerBattle, CharacterList, EnemyList, BattleNumber,
         enemyGuildPropPower, AllyGuildBuffPower, EnemyGuildBuffPower, AllyAdventureGroupBuffPower,
         EnemyAdventureGroupBuffPower, EnemyTowerBuffPower, AllyTempleData, EnemyTempleData, BossId,
         BossMaxHP, BossHP, BossTraitIndex, BossTraitPower)

  // The map and presentation id: it picks the map scene, the music and the battle's title.
  std::string ConvertedDungeonId() const;
  // The key of the battle's monster row.
  std::string ConvertedDungeonIdForData() const;

  // Appends the three generated waves of this dungeon floor. Throws BalanceError when the tables lack the
  // monster row, the floor's wave pattern or a monster's growth row.
  void BuildEnemyLists(const BalanceTables& tables);
  // Appends the one enemy team of the tower, the mine, the arena or a guild battle.
  void BuildEnemyLists(Characters characterList);
  // Appends the champion arena's three enemy teams in order.
  void BuildEnemyLists(Characters firstCharacterList, Characters secondCharacterList,
                       Characters thirdCharacterList);

  // One generated wave: four new enemies, in position order.
  Characters BuildEnemyList(int wave, const BalanceTables& tables) const;
};

// How a battle ended, as the battle scene hands it back to the menu.
struct BattleResultModel {
  bool didWin = false;  // the battle, or the whole champion-arena match
  bool didChampionArenaFirstBattleWin = false;
  bool didChampionArenaSecondBattleWin = false;
  bool didChampionArenaThirdBattleWin = false;
  int survivedHeros = 4;
  int propDamage = 0;            // dealt to the guild crystal or the raid boss
  bool fullCompletion = false;   // the champion-arena match is decided
  bool validCompletion = false;  // a result waits to be reported
  RECORD(BattleResultModel, didWin, didChampionArenaFirstBattleWin, didChampionArenaSecondBattleWin,
         didChampionArenaThirdBattleWin, survivedHeros, propDamage, fullCompletion, validCompletion)
};

// Which menu popups to open again after a battle: the dungeon floor, character, gear and ingredient the
// player last looked at, and how the battle was started.
struct ReOpenModel {
  int DungeonIndex = 0;
  int FloorIndex = 0;
  bool IsHard = false;
  bool IsSpecial = false;
  std::string CheckingCharacterId;
  std::string CheckingItemId;
  ItemSlotType CheckingItemSlotType = ItemSlotType::MainWeapon;
  int CheckingItemNextLevel = 0;
  std::string CheckingIngredientId;
  bool FromIngredient = false;  // started from the ingredient guide
  bool IsChallenging = false;   // a special floor or one without a star yet
  RECORD(ReOpenModel, DungeonIndex, FloorIndex, IsHard, IsSpecial, CheckingCharacterId, CheckingItemId,
         CheckingItemSlotType, CheckingItemNextLevel, CheckingIngredientId, FromIngredient, IsChallenging)
};

}  // namespace lumenfort
