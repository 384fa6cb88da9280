#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "rules/balance/title_tables.h"
#include "rules/models/character_instance_model.h"
#include "rules/models/notice_models.h"
#include "rules/models/setting_model.h"
#include "rules/models/temple_model.h"

namespace lumenfort {

class ServerNetworkManager;

// The part of the cached server state that the adventure group draws.
struct AdventureCache {
  const AdventureGroupModel* adventureGroup = nullptr;
  const AdventureGroupBalanceModel* balance = nullptr;
  // Every character of the catalogue, and the ids kept out of lists.
  const Characters* catalogCharacters = nullptr;
  const HiddenCharacterModel* hiddenCharacters = nullptr;
  const Characters* ownedCharacters = nullptr;
  const SettingModel* setting = nullptr;
};

// The cache as the gateway holds it right now.
AdventureCache AdventureCacheOf(const ServerNetworkManager& gateway);

// What the adventure group asks of the menu scene: its controller's actions. Each operation keeps the
// controller's name.
class AdventureMenu {
 public:
  using Action = std::function<void()>;
  virtual ~AdventureMenu() = default;

  virtual void LogEvent(std::string_view event) = 0;
  virtual void ShowMainMenu() = 0;
  virtual void RefreshHome() = 0;
  virtual void ShowAlert(std::string_view text) = 0;
  virtual void ShowGenericInfo(std::string_view text) = 0;
  virtual void RequestAdventureGroupLevelUp(Action onSuccess) = 0;
  virtual void ShowLockCharacterInfoPopup(const std::string& characterId) = 0;
  virtual void RequestMasterCharacterReward(const std::string& characterId) = 0;
};

// A menu whose every action does nothing, for pictures of the screen and for tests.
class QuietAdventureMenu : public AdventureMenu {
 public:
  void LogEvent(std::string_view) override {}
  void ShowMainMenu() override {}
  void RefreshHome() override {}
  void ShowAlert(std::string_view) override {}
  void ShowGenericInfo(std::string_view) override {}
  void RequestAdventureGroupLevelUp(Action) override {}
  void ShowLockCharacterInfoPopup(const std::string&) override {}
  void RequestMasterCharacterReward(const std::string&) override {}
};

// How the adventure group reaches the menu and the cache.
struct AdventureLinks {
  AdventureMenu* menu = nullptr;
  std::function<AdventureCache()> cache;
};

}  // namespace lumenfort
