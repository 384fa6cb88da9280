#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "outgame/views/team_views.h"
#include "rules/balance/title_tables.h"
#include "rules/models/character_instance_model.h"
#include "rules/models/daily_models.h"
#include "rules/models/dungeon_models.h"
#include "rules/models/inventory_model.h"
#include "rules/models/temple_model.h"
#include "rules/models/user_model.h"

namespace lumenfort {

class BalanceTables;
class ServerNetworkManager;

// The part of the cached server state that the dungeon and tower screens draw. Every pointer is set once
// the player is signed in; a screen draws nothing from a cache without a user.
struct DungeonCache {
  const UserModel* user = nullptr;
  const InventoryModel* inventory = nullptr;
  const BalanceTables* balance = nullptr;
  const std::vector<DungeonRewardCacheModel>* dungeonRewards = nullptr;
  const DailyLimitAndUseCountListModel* hardDailyLimits = nullptr;
  const DailyLimitAndUseCountListModel* specialDailyLimits = nullptr;
  const std::vector<HotTimeEventInfoModel>* hotTimeEvents = nullptr;
  const TowerInfoModel* tower = nullptr;
  const TempleListModel* temple = nullptr;
  int lastClearTowerFloor = 0;
  int usedSubRewardBoosterTicket = 0;
  bool isUseRewardBoosterTicket = false;
  int adventureGroupLevel = 0;
};

// The cache as the gateway holds it right now.
DungeonCache DungeonCacheOf(const ServerNetworkManager& gateway, const BalanceTables& balance);

// What the dungeon and tower screens ask of the menu scene: its controller's actions and the device's
// clock. Each operation keeps the controller's name; the scene assembly hands the screens the menu that
// runs them.
class DungeonMenu {
 public:
  using Action = std::function<void()>;
  virtual ~DungeonMenu() = default;

  // Seconds since 1970 by the device clock, and the device's offset from UTC in seconds.
  virtual double Now() const = 0;
  virtual int UtcOffsetSeconds() const = 0;
  virtual void LogEvent(std::string_view event) = 0;
  virtual void ShowToast(std::string_view text, bool isImportant) = 0;
  virtual void ShowDialogue(std::string_view dialogueKey) = 0;
  virtual void ShowMainMenu() = 0;
  virtual void RefreshHome() = 0;
  virtual void ShowShopPopup(int tabId) = 0;

  virtual void InitForDungeonHard(Action onSuccess) = 0;
  virtual void InitForDungeonSpecial(Action onSuccess) = 0;
  virtual void ShowDungeonInfo(int dungeonIndex, int floorIndex, bool isHard, bool isSpecial) = 0;
  virtual void DungeonSkip(int dungeonIndex, int floorIndex, bool isHard, bool isSpecial, int usedSkipTicket,
                           Action onSuccess) = 0;
  virtual void SetRewardBooster(bool isUse) = 0;
  // Redraws the world map and the gear upgrade popup when they are open.
  virtual void RefreshAfterSkip() = 0;

  virtual void ShowCharacterDeploy(const DeployTarget& target) = 0;
  virtual void PutSlot(const std::string& characterId, SlotType slotType) = 0;
  virtual void RemoveSlot(const std::string& characterId, SlotType slotType) = 0;
};

// A menu whose every action does nothing, for pictures of the screens and for tests, which override the
// few actions they watch.
class QuietDungeonMenu : public DungeonMenu {
 public:
  double Now() const override { return 0; }
  int UtcOffsetSeconds() const override { return 0; }
  void LogEvent(std::string_view) override {}
  void ShowToast(std::string_view, bool) override {}
  void ShowDialogue(std::string_view) override {}
  void ShowMainMenu() override {}
  void RefreshHome() override {}
  void ShowShopPopup(int) override {}
  void InitForDungeonHard(Action onSuccess) override { onSuccess(); }
  void InitForDungeonSpecial(Action onSuccess) override { onSuccess(); }
  void ShowDungeonInfo(int, int, bool, bool) override {}
  void DungeonSkip(int, int, bool, bool, int, Action) override {}
  void SetRewardBooster(bool) override {}
  void RefreshAfterSkip() override {}
  void ShowCharacterDeploy(const DeployTarget&) override {}
  void PutSlot(const std::string&, SlotType) override {}
  void RemoveSlot(const std::string&, SlotType) override {}
};

// How a dungeon or tower screen reaches the menu and the cache.
struct DungeonLinks {
  DungeonMenu* menu = nullptr;
  std::function<DungeonCache()> cache;
};

}  // namespace lumenfort
