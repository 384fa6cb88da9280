#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "outgame/views/team_views.h"

namespace lumenfort {

class BalanceTables;
class ServerNetworkManager;
struct ArenaModel;
struct ChampionArenaModel;
struct LeaderboardModel;
struct InventoryModel;
struct SettingModel;
struct TempleListModel;
struct UserModel;

// The part of the cached server state that the arena and champion arena screens draw. A screen draws nothing
// from a cache without a user, inventory, tables or arena.
struct ArenaCache {
  const UserModel* user = nullptr;
  const InventoryModel* inventory = nullptr;
  const BalanceTables* balance = nullptr;
  const SettingModel* setting = nullptr;
  const ArenaModel* arena = nullptr;
  const ChampionArenaModel* championArena = nullptr;
  const LeaderboardModel* leaderboard = nullptr;
  int adventureGroupLevel = 0;
  const TempleListModel* temples = nullptr;
  std::span<const int> templeBuffValues;
};

// The cache as the gateway holds it right now.
ArenaCache ArenaCacheOf(ServerNetworkManager& gateway);

// What the arena screens ask of the menu scene: its controller's actions and the device's clock. Each
// operation keeps the controller's name; the scene assembly hands the screens the menu that runs them.
class ArenaMenu {
 public:
  virtual ~ArenaMenu() = default;

  // The device's offset from UTC in seconds.
  virtual int UtcOffsetSeconds() const = 0;
  virtual void ShowDialogue(std::string_view dialogueKey) = 0;
  virtual void ShowGenericInfo(std::string_view text) = 0;
  // A one-button alert whose OK only closes it.
  virtual void ShowAlert(std::string_view text) = 0;
  virtual void ShowMainMenu() = 0;
  virtual void RefreshHome() = 0;
  virtual void ShowNicknamePopup() = 0;

  virtual void ShowArenaPopup(int eloRating, int previousBestEloRating, int gem) = 0;
  virtual void ShowChampionArenaPopup() = 0;
  virtual void RefreshArena() = 0;
  virtual void RefreshOpponent() = 0;
  virtual void ShowCharacterDeploy(const DeployTarget& target) = 0;

  // Seconds since 1970 by the device clock.
  virtual double Now() const = 0;
  // The publisher's open-test flag and its own texts, for the servers' names.
  virtual bool IsShowBeta() const = 0;
  virtual std::string PublisherText(const std::string& key) const = 0;
  virtual void RefreshChampionOpponent() = 0;
  virtual void ShowCharacterDeployForArena(const DeployTarget& target,
                                           const ArenaDeployOpponent& opponent) = 0;
  virtual void ShowChampionArenaLeaderBoardPopup() = 0;
  virtual void ShowChampionArenaBattleRecordPopup() = 0;
  virtual void ShowHallOfFamePopup() = 0;
};

// A menu whose every action does nothing, for pictures of the screens and for tests, which override the
// few actions they watch.
class QuietArenaMenu : public ArenaMenu {
 public:
  int UtcOffsetSeconds() const override { return 0; }
  void ShowDialogue(std::string_view) override {}
  void ShowGenericInfo(std::string_view) override {}
  void ShowAlert(std::string_view) override {}
  void ShowMainMenu() override {}
  void RefreshHome() override {}
  void ShowNicknamePopup() override {}
  void ShowArenaPopup(int, int, int) override {}
  void ShowChampionArenaPopup() override {}
  void RefreshArena() override {}
  void RefreshOpponent() override {}
  void ShowCharacterDeploy(const DeployTarget&) override {}
  double Now() const override { return 0; }
  bool IsShowBeta() const override { return false; }
  std::string PublisherText(const std::string& key) const override { return key; }
  void RefreshChampionOpponent() override {}
  void ShowCharacterDeployForArena(const DeployTarget&, const ArenaDeployOpponent&) override {}
  void ShowChampionArenaLeaderBoardPopup() override {}
  void ShowChampionArenaBattleRecordPopup() override {}
  void ShowHallOfFamePopup() override {}
};

// How an arena screen reaches the menu and the cache.
struct ArenaLinks {
  ArenaMenu* menu = nullptr;
  std::function<ArenaCache()> cache;
};

}  // namespace lumenfort
