#pragma once

#include <functional>
#include <string>

namespace lumenfort {

class ServerNetworkManager;
struct LeaderboardModel;
struct UserModel;

// The part of the cached server state that the hall of fame draws; without a user or rankings it draws
// nothing.
struct HallOfFameCache {
  const UserModel* user = nullptr;
  const LeaderboardModel* leaderboard = nullptr;
};

// The cache as the gateway holds it right now.
HallOfFameCache HallOfFameCacheOf(const ServerNetworkManager& gateway);

// What the hall of fame asks of the menu scene: the loads of fresh rankings, and the publisher's word
// for an open-test build.
class HallOfFameMenu {
 public:
  virtual ~HallOfFameMenu() = default;
  virtual void RefreshHallOfFame() = 0;
  virtual void RefreshHallOfFame2() = 0;
  virtual bool IsShowBeta() const = 0;
  virtual std::string PublisherText(const std::string& key) const = 0;
};

class QuietHallOfFameMenu : public HallOfFameMenu {
 public:
  void RefreshHallOfFame() override {}
  void RefreshHallOfFame2() override {}
  bool IsShowBeta() const override { return false; }
  std::string PublisherText(const std::string& key) const override { return key; }
};

// How the hall of fame reaches the menu and the cache.
struct HallOfFameLinks {
  HallOfFameMenu* menu = nullptr;
  std::function<HallOfFameCache()> cache;
};

}  // namespace lumenfort
