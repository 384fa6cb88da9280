#pragma once

#include <functional>
#include <optional>
#include <string>

namespace lumenfort::sdk {

// The play-time rules of the mainland edition: the notice that a sign-in shows, by age and hour, and the
// count of minutes online for unverified accounts (an hour a day) and verified minors (an hour and a
// half). Reaching the limit shows a notice and play goes on; the count then starts again from zero. The
// count lives in memory only, so a new start of the game begins at zero.
//
// The owner ticks the running count once a minute of real time, the first tick at once.
class AntiAddictManager {
 public:
  static constexpr int kUnverifiedMinutes = 60;
  static constexpr int kMinorMinutes = 90;
  static constexpr float kTickSeconds = 60;
  static constexpr int kAdultAbove = 17;

  using LogoutCallback = std::function<void(const std::string& text)>;

  // For a verified account: nothing for an adult, else the minors' notice for the hour (0 to 23).
  std::optional<std::string> GetLoginNotification(int age, int hour) const;
  std::string GetNeedVerifyNotification() const;
  // Starts the count unless the account is a verified adult; true when it started. `today` tells days
  // apart: minutes counted on an earlier day are dropped. `isVerifiedNow` fixes the limit of this count.
  bool CheckNeedAntiAddict(int age, bool isVerify, const std::string& today, bool isVerifiedNow);
  void SetOnLogoutNotifyCallback(LogoutCallback callback) { logOutCallback_ = std::move(callback); }

  // One minute of the running count, given the account's age now; false once the count has ended.
  bool Tick(int currentAge);
  void Stop() { isCounting_ = false; }

  bool IsCounting() const { return isCounting_; }
  int OnlineMinute() const { return onlineMinute_; }
  int Limit() const { return limit_; }

 private:
  LogoutCallback logOutCallback_;
  std::string lastLoginDay_;
  int onlineMinute_ = 0;
  int limit_ = kUnverifiedMinutes;
  std::string limitText_;
  bool isCounting_ = false;
};

}  // namespace lumenfort::sdk
