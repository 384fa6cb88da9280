#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "rules/balance/title_tables.h"
#include "rules/models/temple_model.h"

namespace lumenfort {

class ServerNetworkManager;

// The part of the cached server state that the temple draws: the player's statues and the temple's table.
struct TempleCache {
  const TempleListModel* temple = nullptr;
  const TempleBalanceModel* balance = nullptr;
};

// The cache as the gateway holds it right now.
TempleCache TempleCacheOf(const ServerNetworkManager& gateway);

// What a prayer hands back to the statue that asked: its new level, whether that is the top, and whether
// the prayer raised it.
using PrayResult = std::function<void(int level, bool isMaxLevel, bool isSuccess)>;

// What the temple asks of the menu scene: its controller's actions. Each operation keeps the controller's
// name.
class TempleMenu {
 public:
  virtual ~TempleMenu() = default;

  virtual void LogEvent(std::string_view event) = 0;
  virtual void ShowToast(std::string_view text, bool isImportant) = 0;
  virtual void ShowMainMenu() = 0;
  virtual void RefreshHome() = 0;
  virtual void ShowPrayConfirmPopup(int originalProbability, int probability, const std::string& templeId,
                                    PrayResult onSuccess) = 0;
  virtual void RequestTempleLevelUp(const std::string& templeId, PrayResult onSuccess) = 0;
  // Lays the white flash over everything, the toast included.
  virtual void AddWhitecard() = 0;
};

// A menu whose every action does nothing, for pictures of the temple and for tests.
class QuietTempleMenu : public TempleMenu {
 public:
  void LogEvent(std::string_view) override {}
  void ShowToast(std::string_view, bool) override {}
  void ShowMainMenu() override {}
  void RefreshHome() override {}
  void ShowPrayConfirmPopup(int, int, const std::string&, PrayResult) override {}
  void RequestTempleLevelUp(const std::string&, PrayResult) override {}
  void AddWhitecard() override {}
};

// How the temple reaches the menu and the cache.
struct TempleLinks {
  TempleMenu* menu = nullptr;
  std::function<TempleCache()> cache;
};

}  // namespace lumenfort
