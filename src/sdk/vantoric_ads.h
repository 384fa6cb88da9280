#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/gateway/ad_requests.h"
#include "rules/models/items_and_mail.h"
#include "sdk/native/vantoric_interface.h"

namespace lumenfort {
class BackendClient;
class ServerNetworkManager;
namespace engine {
class Preferences;
}
}  // namespace lumenfort

namespace lumenfort::sdk {

// What the ad manager asks of the menu scene: its loading cover and alerts, its home screen and summoning
// popups, the markers on three of its buttons, and the reward of a publisher mission.
class AdMenu {
 public:
  virtual ~AdMenu() = default;
  virtual void ShowLoading() = 0;
  virtual void HideLoading() = 0;
  virtual void ShowAlert(const std::string& text) = 0;
  virtual void RefreshHome() = 0;
  virtual void CloseNormalGacha() = 0;
  // The draw of an ad summon, revealed; the normal summon popup opens again once it is closed. The home
  // screen's menu bars hide behind it.
  virtual void ShowAdSummonResult(const GachaResultListModel& results) = 0;
  virtual void VantoricMissionReward(const std::string& questId) = 0;
  // The red points of the summon button, the shop button and the shop's gold tab.
  virtual void ShowAdRedPoints(bool summon, bool shop, bool goldTab) = 0;
  virtual void ReportSummonAchievement() = 0;
};

// How a rewarded ad that pays through its caller ended.
enum class ShowResult { kFailed, kSkipped, kFinished };

// What the ad manager is made with: the device's store, the native layer that plays the ads, the backend
// client that says when the player is signed in, and the gateway reached while the menu runs.
struct VantoricAdsServices {
  engine::Preferences* preferences = nullptr;
  VantoricInterface* native = nullptr;
  const BackendClient* client = nullptr;
  std::function<ServerNetworkManager*()> gateway;
  // A text of the publisher's own table; by default the game's.
  std::function<std::string(std::string_view key)> text;
};

// The rewarded-ad manager. The backend owns the rules that matter: which ads exist, how many views are left
// today and how long to wait between them. This keeps the catalogue it last read, a per-device countdown
// of each ad's wait in the device's store, and pays a watched ad through the backend: an item, gold, a
// summon, a mission's reward, or a caller's own step for the supply box. One ad is tracked at a time, and a
// reward is paid at most once for each ad shown.
//
// It lives as long as the app, in every scene; the menu scene lends it its screens while it runs.
class VantoricAds final : public AdResults {
 public:
  using ViewsCallback = std::function<void(int cooldown, int times)>;
  using PlainCallback = std::function<void(ShowResult)>;

  static constexpr std::string_view kSupplyBoxAd = "ads_supply_box";
  // The keys whose countdown runs here, once a second of real time.
  static constexpr std::array<std::string_view, 4> kCountedDown = {"ShopGold_CD", "FreeExp_CD", "FreeSkip_CD",
                                                                   "NormalSummon_CD"};

  explicit VantoricAds(VantoricAdsServices services);
  ~VantoricAds() override;

  // The single manager, or nullptr.
  static VantoricAds* Instance();

  // The menu scene lends its screens while it runs; nullptr when it goes.
  void SetMenu(AdMenu* menu) { menu_ = menu; }

  // Steps the manager by the real time since the last frame: the countdown of the waits, and the first
  // catalogue read once the player is signed in. An account switch drops what was read for the last one.
  void Update(float realSeconds);

  void ShowAd(const std::string& id);
  void ShowAd(const std::string& id, PlainCallback callback);
  void ShowAd(const std::string& id, ViewsCallback callback);

  // The native layer's answers.
  void GetAdReward() override;
  void RewardFail() override;
  void LoadFail() override;

  // Passes the catalogue's entry for `id` once the catalogue has been read.
  void GetAdInfo(const std::string& id, std::function<void(const AdItem&)> callback);
  // Reads the catalogue again, then redraws the menu's red points from it.
  void CheckRedPointState();
  // Redraws the menu's red points from the catalogue already read; a menu scene just loaded has none yet.
  void RedrawRedPoints();
  void ShowAfterBattleFreeCoinAlert(int) {}
  std::string GetRewardText(const std::string& id) const;

  // An ad's local wait, in whole seconds, as the device's store holds it.
  int StoredCoolDown(const std::string& id) const;
  void StoreCoolDown(const std::string& id, int seconds);

  bool IsInit() const { return isInit_; }
  const std::vector<AdItem>& Catalogue() const { return adItemList_; }
  bool IsShowing() const { return isShowing_; }
  std::string CurrentId() const { return currentId_; }

  // An analytics event through the native layer.
  void LogEvent(const std::string& event);

  bool needShowFreeGem = true;
  int battleGoldTimes = 0;
  // The gold that the next gold ad asks for; set by the shop's gold row and spent by the request.
  int rewardGold = 0;

 private:
  void Show(const std::string& id);
  void ReadCatalogue(bool isFirst);
  void FlushWaits();
  void ResetForAccount();
  // An ad ended without reward: the caller of a supply-box ad hears it, any other shows its alert.
  void EndUnrewarded(const char* alertKey);
  void NormalReward(const std::string& id, std::optional<int> gold);
  void AdSummon(const std::string& id);
  void OnRewardRequestFailed();
  void Alert(const std::string& text);
  ServerNetworkManager* Gateway() const;
  std::string Text(std::string_view key) const;

  VantoricAdsServices services_;
  AdMenu* menu_ = nullptr;
  std::vector<AdItem> adItemList_;
  std::vector<std::pair<std::string, std::function<void(const AdItem&)>>> waits_;
  std::string rewardMessage_;
  std::string currentId_;
  ViewsCallback currentCallback_;
  PlainCallback adsCallback_;
  bool isInit_ = false;
  bool isReading_ = false;
  bool isShowing_ = false;
  // The signed-in backend player whose catalogue this is; empty before the first read.
  std::string playerId_;
  float sinceTick_ = 0;
  float sinceLoginCheck_ = 0;
  // Tied to each answer, so that one arriving after the manager has gone finds no one.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace lumenfort::sdk
