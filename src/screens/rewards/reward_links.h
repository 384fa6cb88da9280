#pragma once

#include <functional>
#include <vector>

#include "rules/models/daily_models.h"
#include "rules/models/inventory_model.h"
#include "rules/models/items_and_mail.h"
#include "rules/models/setting_model.h"
#include "rules/models/user_model.h"

namespace lumenfort {

class BalanceTables;
class ServerNetworkManager;

// The part of the cached server state that the mail, daily reward and supply box popups draw. A popup
// draws nothing from a cache without a user.
struct RewardCache {
  const UserModel* user = nullptr;
  const InventoryModel* inventory = nullptr;
  const SettingModel* setting = nullptr;
  const BalanceTables* balance = nullptr;
  const PostListModel* post = nullptr;
  const DailyRewardListModel* dailyRewardTable = nullptr;
};

// The cache as the gateway holds it right now.
RewardCache RewardCacheOf(const ServerNetworkManager& gateway, const BalanceTables& balance);

// What the reward popups ask of the menu scene: its controller's actions and the device's clock. Each
// operation keeps the controller's name.
class RewardMenu {
 public:
  virtual ~RewardMenu() = default;

  // Seconds since 1970 by the device clock.
  virtual double Now() const = 0;
  virtual void ShowMainMenu() = 0;
  virtual void RefreshHome() = 0;

  virtual void RequestAttachedItem(int mailId) = 0;
  virtual void RequestAttachedItemAll() = 0;
  virtual void RequestDeleteMail(int mailId) = 0;
  virtual void RequestDailyReward(bool isMemoryPieceFull) = 0;
  virtual void RequestSupplyBoxReward(bool isAds, bool isGold, bool isFeather) = 0;
};

// A menu whose every action does nothing, for pictures of the popups and for tests, which override the
// few actions they watch.
class QuietRewardMenu : public RewardMenu {
 public:
  double Now() const override { return 0; }
  void ShowMainMenu() override {}
  void RefreshHome() override {}
  void RequestAttachedItem(int) override {}
  void RequestAttachedItemAll() override {}
  void RequestDeleteMail(int) override {}
  void RequestDailyReward(bool) override {}
  void RequestSupplyBoxReward(bool, bool, bool) override {}
};

// How a reward popup reaches the menu and the cache.
struct RewardLinks {
  RewardMenu* menu = nullptr;
  std::function<RewardCache()> cache;
};

}  // namespace lumenfort
