#pragma once

#include <functional>
#include <string>
#include <vector>

#include "rules/models/daily_models.h"
#include "rules/models/inventory_model.h"
#include "rules/models/items_and_mail.h"
#include "rules/models/setting_model.h"
#include "rules/models/shop_models.h"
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
  const std::vector<DailyQuestModel>* dailyQuests = nullptr;
  // Growth support: the packages as the catalogue sells them, the exp-potion bundles whose size they name,
  // and the reward ids already taken from package 1 and package 2.
  const std::vector<GrowthPackageModel>* growthPackages = nullptr;
  const std::vector<GoodsBundleModel>* expPotionBundles = nullptr;
  const std::vector<std::string>* receivedGrowthSupportFirst = nullptr;
  const std::vector<std::string>* receivedGrowthSupportSecond = nullptr;
};

// The cache as the gateway holds it right now.
RewardCache RewardCacheOf(const ServerNetworkManager& gateway, const BalanceTables& balance);

// What the reward popups ask of the menu scene: its controller's actions and the device's clock. Each
// operation keeps the controller's name.
class RewardMenu {
 public:
  virtual ~RewardMenu() = default;

  // Seconds since 1970 by the device clock, and the device's offset from UTC in seconds.
  virtual double Now() const = 0;
  virtual int UtcOffsetSeconds() const = 0;
  virtual void ShowMainMenu() = 0;
  virtual void RefreshHome() = 0;

  virtual void RequestAttachedItem(int mailId) = 0;
  virtual void RequestAttachedItemAll() = 0;
  virtual void RequestDeleteMail(int mailId) = 0;
  virtual void RequestDailyReward(bool isMemoryPieceFull) = 0;
  virtual void RequestSupplyBoxReward(bool isAds, bool isGold, bool isFeather) = 0;
  virtual void RequestDailyQuestComplete(const std::string& questId) = 0;
  virtual void GuideDailyQuest(const std::string& questId) = 0;
  virtual void RequestGrowthSupportPackageReward(int packageNumber, int targetLevel) = 0;
  // The home screen's shop button: the shop on a tab, scrolled to its last offers when asked.
  virtual void OnShopButtonClicked(int tabId, bool showLastItems) = 0;
};

// A menu whose every action does nothing, for pictures of the popups and for tests, which override the
// few actions they watch.
class QuietRewardMenu : public RewardMenu {
 public:
  double Now() const override { return 0; }
  int UtcOffsetSeconds() const override { return 0; }
  void ShowMainMenu() override {}
  void RefreshHome() override {}
  void RequestAttachedItem(int) override {}
  void RequestAttachedItemAll() override {}
  void RequestDeleteMail(int) override {}
  void RequestDailyReward(bool) override {}
  void RequestSupplyBoxReward(bool, bool, bool) override {}
  void RequestDailyQuestComplete(const std::string&) override {}
  void GuideDailyQuest(const std::string&) override {}
  void RequestGrowthSupportPackageReward(int, int) override {}
  void OnShopButtonClicked(int, bool) override {}
};

// How a reward popup reaches the menu and the cache.
struct RewardLinks {
  RewardMenu* menu = nullptr;
  std::function<RewardCache()> cache;
};

}  // namespace lumenfort
