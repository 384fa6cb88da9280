#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/balance/character_rows.h"
#include "rules/balance/title_tables.h"
#include "rules/models/daily_models.h"
#include "rules/models/inventory_model.h"
#include "rules/models/items_and_mail.h"
#include "rules/models/mine_models.h"
#include "rules/models/notice_models.h"
#include "rules/models/setting_model.h"
#include "rules/models/temple_model.h"
#include "rules/models/user_model.h"

namespace lumenfort {

class BalanceTables;
class ServerNetworkManager;

// The part of the cached server state that the home screen and the start-up popups draw. Every pointer
// is set once the player is signed in; the screens draw nothing from a cache without a user.
struct HomeCache {
  const UserModel* user = nullptr;
  const InventoryModel* inventory = nullptr;
  const SettingModel* setting = nullptr;
  const PostListModel* post = nullptr;
  const AdventureGroupModel* adventureGroup = nullptr;
  const std::vector<MineModel>* mines = nullptr;
  const std::vector<NoticeModel>* notices = nullptr;
  const std::vector<DailyQuestModel>* dailyQuests = nullptr;
  const std::vector<std::string>* receivedGrowthFirst = nullptr;
  const std::vector<std::string>* receivedGrowthSecond = nullptr;
  const SummonLevelBenefitModel* summonBenefits = nullptr;
  // The visual row of a character (its preview's scale); none for an unknown id.
  std::function<const CharacterVisualInfoModel*(std::string_view characterId)> characterVisual;
  int tutorialProgress = 1;
  int supplyBoxLeftSecond = 0;
};

// The cache as the gateway holds it right now.
HomeCache CacheOf(const ServerNetworkManager& gateway, const BalanceTables& balance);

// What the home screen and the start-up popups ask of the menu scene: its controller's actions, the
// publisher's services and the platform's pages. Each operation keeps the controller's name; the scene
// assembly hands the screens the menu that runs them.
class HomeMenu {
 public:
  virtual ~HomeMenu() = default;

  // Seconds since 1970 by the device clock.
  virtual double Now() const = 0;
  virtual void LogEvent(std::string_view event) = 0;
  virtual void ShowToast(std::string_view text, bool isImportant) = 0;
  // A two-button question; `onYes` runs on confirming.
  virtual void ShowQuestion(std::string_view text, std::function<void()> onYes) = 0;

  virtual void ShowDailyRewardPopup() = 0;
  virtual void ShowDailyQuestPopup() = 0;
  virtual void ShowNormalGachaPopup() = 0;
  virtual void ShowSpecialGachaPopup() = 0;
  virtual void ShowOptionPopup() = 0;
  virtual void ShowShopPopup(int tabId, bool showLastItems) = 0;
  virtual void ShowCharacterListPopup() = 0;
  virtual void ShowCharacterInfoPopup(std::string_view characterId, bool isReOpen) = 0;
  virtual void ShowDungeonWorldMapPopup(int dungeonIndex, bool isHard, bool isSpecial) = 0;
  virtual void ShowSelectArenaPopup() = 0;
  virtual void ShowArenaPopup(int eloRating, int previousBestEloRating, int gem) = 0;
  virtual void ShowChampionArenaPopup() = 0;
  virtual void ShowGuildPopupRanking() = 0;
  virtual void ShowInboxPopup() = 0;
  virtual void ShowAdventureGroupPopup() = 0;
  virtual void ShowMinePopup(bool resetRefreshForOtherReasons) = 0;
  virtual void ShowTemplePopup() = 0;
  virtual void ShowTowerPopup() = 0;
  virtual void ShowGrowthSupportPopup() = 0;
  virtual void ShowSupplyBoxButtonClicked() = 0;
  virtual void ShowNoticeButtonClicked() = 0;
  virtual void RefreshInventory() = 0;
  virtual void RefundGacha() = 0;

  // The publisher's free-gem ad: `onWatched(cooldown, viewsLeft)` after a view; `onInfo(viewsLeft)` once
  // the ad catalogue has loaded.
  virtual void ShowAd(std::string_view adId, std::function<void(int cooldown, int viewsLeft)> onWatched) = 0;
  virtual void GetAdInfo(std::string_view adId, std::function<void(int viewsLeft)> onInfo) = 0;
  // The publisher's open-test switch and its own texts.
  virtual bool IsShowBeta() const = 0;
  virtual std::string PublisherText(std::string_view key) const = 0;

  virtual void SelectServer(int serverIndex) = 0;
  virtual void SetGDPRAgree() = 0;
  virtual void SetOpeningSeen() = 0;
  virtual void OpenPrivacy() = 0;
  // Signs in again with the chosen method: the gateway logs out and the menu scene loads anew.
  virtual bool IsSocialSignedIn() const = 0;
  virtual void LogoutSocialService() = 0;
  virtual void LogoutAndReload(bool isForRelogin) = 0;
};

// What each of these screens is handed by the scene assembly: the menu that acts for it and where it reads
// the cache from.
struct HomeLinks {
  HomeMenu* menu = nullptr;
  std::function<HomeCache()> cache;
};

}  // namespace lumenfort
