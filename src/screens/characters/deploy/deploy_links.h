#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "outgame/views/team_views.h"
#include "rules/models/team_models.h"

namespace lumenfort {

class BalanceTables;
class ServerNetworkManager;
struct CatalogModel;
struct GuildModel;
struct InventoryModel;
struct TempleListModel;
struct UserModel;

// The part of the cached server state that the team popup draws. The user is writable because the mine's
// team loses, in the cache itself, the heroes that already stand in the mine. A popup draws nothing from
// a cache without a user, inventory, catalogue or tables.
struct DeployCache {
  UserModel* user = nullptr;
  const InventoryModel* inventory = nullptr;
  const CatalogModel* catalog = nullptr;
  const BalanceTables* balance = nullptr;
  // None while the player has no guild.
  const GuildModel* guild = nullptr;
  // The places of every stationed mine team, empty ones included.
  std::span<const std::string> mineUsedCharacterIdList;
  int adventureGroupLevel = 0;
  const TempleListModel* temples = nullptr;
  std::span<const int> templeBuffValues;
};

// The cache as the gateway holds it right now.
DeployCache DeployCacheOf(ServerNetworkManager& gateway);

// What the team popup asks of the menu scene: the controller's team editor and the start or save action
// of each mode. Each operation keeps the controller's name.
class DeployMenu {
 public:
  virtual ~DeployMenu() = default;

  virtual void PutSlot(const std::string& characterId, SlotType slotType) = 0;
  virtual void RemoveSlot(const std::string& characterId, SlotType slotType) = 0;

  virtual void DungeonStart(int dungeonIndex, int floorIndex, bool isHard, bool isSpecial) = 0;
  virtual void ArenaStart(int opponentIndex) = 0;
  virtual void SetDefenceTeam() = 0;
  virtual void ChampionArenaStart(int opponentIndex) = 0;
  virtual void SetChampionDefenceTeam() = 0;
  // Opens the champion arena's team popup, as for the next or the previous team.
  virtual void ShowCharacterDeployForArena(const DeployTarget& target,
                                           const ArenaDeployOpponent& opponent) = 0;
  virtual void GuildArenaStart(int opponentIndex) = 0;
  virtual void GuildRaidStart() = 0;
  // Team 1 to 4.
  virtual void SetMineTeam(int teamNumber) = 0;
  virtual void TowerStart(int floor) = 0;
};

// A menu whose every action does nothing, for pictures of the screen and for tests, which override the
// few actions they watch.
class QuietDeployMenu : public DeployMenu {
 public:
  void PutSlot(const std::string&, SlotType) override {}
  void RemoveSlot(const std::string&, SlotType) override {}
  void DungeonStart(int, int, bool, bool) override {}
  void ArenaStart(int) override {}
  void SetDefenceTeam() override {}
  void ChampionArenaStart(int) override {}
  void SetChampionDefenceTeam() override {}
  void ShowCharacterDeployForArena(const DeployTarget&, const ArenaDeployOpponent&) override {}
  void GuildArenaStart(int) override {}
  void GuildRaidStart() override {}
  void SetMineTeam(int) override {}
  void TowerStart(int) override {}
};

// How the team popup reaches the menu and the cache.
struct DeployLinks {
  DeployMenu* menu = nullptr;
  std::function<DeployCache()> cache;
};

}  // namespace lumenfort
