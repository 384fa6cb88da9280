/*
 * Chooses the notice for a sign-in and runs a minute counter for accounts that are not verified
 * adults. CheckNeedAntiAddict fixes the limit and its text and starts the counter; Tick then
 * advances it and hands the text to the callback at the limit.
 */
#include "sdk/anti_addict_manager.h"

#include "sdk/sdk_texts.h"

namespace lumenfort::sdk {
namespace {

// Minors may not play from 22:00 to 08:00.
constexpr int kLastAllowedHour = 21;
constexpr int kFirstAllowedHour = 8;

}  // namespace

std::optional<std::string> AntiAddictManager::GetLoginNotification(int age, int hour) const {
  if (age > kAdultAbove) return std::nullopt;
  // Hours 8 and 21 are both still allowed; 7 and 22 are not.
  const bool isForbiddenHour = hour > kLastAllowedHour || hour < kFirstAllowedHour;
  return isForbiddenHour ? AntiAddictTxt::TeenCannotLogNotify : AntiAddictTxt::TeenCanLogNotify;
}

std::string AntiAddictManager::GetNeedVerifyNotification() const {
  return AntiAddictTxt::IdNotVerifyLogNotify;
}

bool AntiAddictManager::CheckNeedAntiAddict(int age, bool isVerify, const std::string& today,
                                            bool isVerifiedNow) {
  if (isVerify && age > kAdultAbove) return false;
  isCounting_ = false;
  // A second sign-in on the same day keeps the minutes already counted.
  if (lastLoginDay_ != today) onlineMinute_ = 0;
  lastLoginDay_ = today;
  limit_ = isVerifiedNow ? kMinorMinutes : kUnverifiedMinutes;
  limitText_ = isVerifiedNow ? AntiAddictTxt::TeenTimeoutNotify : AntiAddictTxt::GuestMustLogout;
  isCounting_ = true;
  return true;
}

bool AntiAddictManager::Tick(int currentAge) {
  if (!isCounting_) return false;
  if (currentAge > kAdultAbove) {
    isCounting_ = false;
    return false;
  }
  // From zero with a limit of 60, ticks 1 to 60 raise the count and tick 61 sends the notice and
  // clears it.
  if (onlineMinute_ < limit_) {
    ++onlineMinute_;
  } else {
    if (logOutCallback_) logOutCallback_(limitText_);
    onlineMinute_ = 0;
  }
  return true;
}

}  // namespace lumenfort::sdk
