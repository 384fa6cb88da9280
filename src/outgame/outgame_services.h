#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "net/gateway/reply.h"

namespace lumenfort {
namespace engine {
class Preferences;
}
namespace sdk {
class GameServices;
class SocialPlatformManager;
}  // namespace sdk
class SoundOutput;

// What the menu asks of the publisher's sign-in panel, which lives in the room that signs the player in.
class PublisherPanel {
 public:
  virtual ~PublisherPanel() = default;
  // The account the player signed in with; the backend login key.
  virtual std::string LoggedAccountId() const = 0;
  // A text of the publisher's own table.
  virtual std::string PublisherText(const std::string& key) const = 0;
  virtual void CloseSettings() = 0;
  // Whether the settings show, so that what they ask for shows over them.
  virtual bool IsSettingsOpen() const { return false; }
  virtual void ShowSettingsAlert(const std::string& text) = 0;
  virtual void SetSettingsNickname(const std::string& nickname) = 0;
  // Answers in a later frame: `accepted`, or `refused` with the filter's message.
  virtual void CheckMessageLegal(const std::string& text, std::function<void()> accepted,
                                 std::function<void(const std::string& message)> refused) = 0;
  // Reports the dungeon progress for the publisher's analytics.
  virtual void LogDungeonEvent() = 0;
};

// The tower's two reports to the server, as the gateway's tower family sends them.
class TowerReports {
 public:
  virtual ~TowerReports() = default;
  // A refusal names its reason, or "unknown".
  virtual void ReportTowerStart(int floor, Reply<> onSuccess, Reply<std::string> onFailure) = 0;
  // Success passes the gems and the gold received.
  virtual void ReportTowerEnd(bool isWin, Reply<int, int> onSuccess, Reply<> onFailure) = 0;
};

// The outside pages the menu opens in the device's browser, or the support mail.
inline constexpr std::string_view kMarketPage = "market";
inline constexpr std::string_view kCommunityPage = "community";
inline constexpr std::string_view kPrivacyPage = "privacy";
inline constexpr std::string_view kReviewPage = "review";
inline constexpr std::string_view kHelpPage = "help";
inline constexpr std::string_view kDropTablePage = "drop_table";

// What the menu controller is handed by the scene assembly. The platform's game services may be
// missing; then nothing is reported to them.
struct OutgameServices {
  engine::Preferences* preferences = nullptr;
  PublisherPanel* publisher = nullptr;
  TowerReports* tower = nullptr;
  sdk::SocialPlatformManager* social = nullptr;
  // The platform behind `social`, asked whether its user is signed in.
  sdk::GameServices* gameServices = nullptr;
  // The scene's music source; no music without it.
  SoundOutput* sound = nullptr;
  // Whether the back key came in this frame and no cover took it.
  std::function<bool()> backPressed;
  std::function<void()> quit;
  std::function<void(std::string_view page)> openPage;
};

}  // namespace lumenfort
