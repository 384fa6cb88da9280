#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "outgame/views/team_views.h"
#include "rules/models/mine_models.h"

namespace lumenfort {

class BalanceTables;
class ServerNetworkManager;
struct InventoryModel;
struct SettingModel;
struct TempleListModel;
struct UserModel;

// The part of the cached server state that the mine screens draw. A screen draws nothing from a cache
// without a user, inventory, tables or mine.
struct MineCache {
  const UserModel* user = nullptr;
  const InventoryModel* inventory = nullptr;
  const BalanceTables* balance = nullptr;
  const SettingModel* setting = nullptr;
  // Writable: the mine screen adds the gems dug between two reloads to the cached counts.
  std::vector<MineModel>* mines = nullptr;
  const std::vector<MineFloorModel>* floors = nullptr;
  int mineCooldownLeft = 0;
  int adventureGroupLevel = 0;
  const TempleListModel* temples = nullptr;
  std::span<const int> templeBuffValues;
};

// The cache as the gateway holds it right now.
MineCache MineCacheOf(ServerNetworkManager& gateway);

// What the mine screens ask of the menu scene: its controller's actions, its clocks and the analytics.
// Each operation keeps the controller's name; the scene assembly hands the screens the menu that runs them.
class MineMenu {
 public:
  virtual ~MineMenu() = default;

  // Seconds since 1970 by the device clock.
  virtual double Now() const = 0;
  // Whole seconds of real time since start-up, and the one of the controller's last mine action.
  virtual int CurrentSecond() const = 0;
  virtual int TimeMineRefreshedForOtherReasons() const = 0;
  virtual void LogEvent(std::string_view event) = 0;
  virtual void ShowToast(std::string_view text, bool isImportant) = 0;
  virtual void ShowDialogue(std::string_view dialogueKey) = 0;
  virtual void ShowGenericInfo(std::string_view text) = 0;
  // OK and Cancel; only OK acts.
  virtual void ShowQuestion(std::string_view text, std::function<void()> onOk) = 0;
  virtual void ShowMainMenu() = 0;
  virtual void RefreshHome() = 0;

  virtual void ShowMinePopup(bool resetRefreshForOtherReasons) = 0;
  virtual void ShowMineDetailedPopup(int teamNumber) = 0;
  virtual void RefreshMineOpponentList(int teamNumber) = 0;
  virtual void RetreatMineTeam(int teamNumber) = 0;
  virtual void MineBattleStart(int teamNumber, const MineBattleOpponentModel& opponentModel) = 0;
  virtual void ShowCharacterDeploy(const DeployTarget& target) = 0;
};

// A menu whose every action does nothing, for pictures of the screens and for tests, which override the
// few actions they watch.
class QuietMineMenu : public MineMenu {
 public:
  double Now() const override { return 0; }
  int CurrentSecond() const override { return 0; }
  int TimeMineRefreshedForOtherReasons() const override { return -100; }
  void LogEvent(std::string_view) override {}
  void ShowToast(std::string_view, bool) override {}
  void ShowDialogue(std::string_view) override {}
  void ShowGenericInfo(std::string_view) override {}
  void ShowQuestion(std::string_view, std::function<void()>) override {}
  void ShowMainMenu() override {}
  void RefreshHome() override {}
  void ShowMinePopup(bool) override {}
  void ShowMineDetailedPopup(int) override {}
  void RefreshMineOpponentList(int) override {}
  void RetreatMineTeam(int) override {}
  void MineBattleStart(int, const MineBattleOpponentModel&) override {}
  void ShowCharacterDeploy(const DeployTarget&) override {}
};

// How a mine screen reaches the menu and the cache.
struct MineLinks {
  MineMenu* menu = nullptr;
  std::function<MineCache()> cache;
};

}  // namespace lumenfort
