/*
 * Reads and writes the signed-in account through the device preferences, with no copy in memory,
 * so each getter sees the last value set. Device-wide keys hold the sign-in state, the id and the
 * account kind. The other keys end with an account id: the current one for age, verification and
 * bundle count, a given one for the proof. Because of this, SetLoggedAccountId must run before the
 * per-account setters, or their values land under the previous id.
 */
#include "sdk/vantoric_account.h"

#include "engine/device/preferences.h"
#include "sdk/local_date.h"

namespace lumenfort::sdk {
namespace {

// These strings are the stored keys, so changing one loses sight of values already saved under it.
// Those ending in an underscore get an account id appended.
constexpr std::string_view kAccountLogged = "VT_AccountLogged";
constexpr std::string_view kLoggedAccountId = "VT_LoggedAccountId";
constexpr std::string_view kIsNewGuest = "VT_IsNewGuest";
constexpr std::string_view kIsGuest = "VT_IsGuest";
constexpr std::string_view kIsAppleId = "VT_IsAppleID";
constexpr std::string_view kUserAge = "VT_LoggedUserAge_";
constexpr std::string_view kIsVerified = "VT_LoggedIsVerified_";
constexpr std::string_view kLastLoginDay = "LastLoginDay_";
constexpr std::string_view kGoldBundleTimes = "GoldBundleTimes_";
constexpr std::string_view kLoginProof = "VT_LoginProof_";

}  // namespace

bool VantoricAccount::Flag(std::string_view key, bool fallback) const {
  // Only a stored 1 counts as true; any other number reads as false.
  return preferences_.GetInt(key, fallback ? 1 : 0) == 1;
}

void VantoricAccount::SetFlag(std::string_view key, bool value) {
  preferences_.SetInt(key, value ? 1 : 0);
}

// For the id "42" the age key becomes "VT_LoggedUserAge_42". With an empty id the prefix alone is
// the key.
std::string VantoricAccount::PerAccount(std::string_view prefix) const {
  return std::string(prefix) + LoggedAccountId();
}

bool VantoricAccount::isLogged() const {
  return Flag(kAccountLogged, false);
}
void VantoricAccount::SetLogged(bool logged) {
  SetFlag(kAccountLogged, logged);
}
std::string VantoricAccount::LoggedAccountId() const {
  return preferences_.GetText(kLoggedAccountId);
}
void VantoricAccount::SetLoggedAccountId(std::string_view id) {
  preferences_.SetText(kLoggedAccountId, id);
}
bool VantoricAccount::IsNewGuest() const {
  // Unlike the other flags, this one is true until something is stored.
  return Flag(kIsNewGuest, true);
}
void VantoricAccount::SetIsNewGuest(bool value) {
  SetFlag(kIsNewGuest, value);
}
bool VantoricAccount::IsGuest() const {
  return Flag(kIsGuest, false);
}
void VantoricAccount::SetIsGuest(bool value) {
  SetFlag(kIsGuest, value);
}
bool VantoricAccount::IsAppleID() const {
  return Flag(kIsAppleId, false);
}
void VantoricAccount::SetIsAppleID(bool value) {
  SetFlag(kIsAppleId, value);
}

int VantoricAccount::LoggedUserAge() const {
  return static_cast<int>(preferences_.GetInt(PerAccount(kUserAge)));
}
void VantoricAccount::SetLoggedUserAge(int age) {
  preferences_.SetInt(PerAccount(kUserAge), age);
}
bool VantoricAccount::LoggedIsVerified() const {
  return Flag(PerAccount(kIsVerified), false);
}
void VantoricAccount::SetLoggedIsVerified(bool verified) {
  SetFlag(PerAccount(kIsVerified), verified);
}

int VantoricAccount::LastLoginDay() const {
  return static_cast<int>(preferences_.GetInt(PerAccount(kLastLoginDay)));
}
void VantoricAccount::SetLastLoginDay(int day) {
  preferences_.SetInt(PerAccount(kLastLoginDay), day);
}

// This getter also writes: the first call on a new day stores the full count and then the day. If
// the stored day is 14 and today is 15, it stores 5 and returns 5; after SetGoldBundleTimes(4), a
// further call that day returns 4. A count set before that first call is overwritten by the
// refill.
int VantoricAccount::GoldBundleTimes() {
  const int today = Today(clock_).day;
  if (LastLoginDay() != today) {
    preferences_.SetInt(PerAccount(kGoldBundleTimes), kGoldBundlesPerDay);
    SetLastLoginDay(today);
  }
  // The fallback covers an account whose day is already marked but which has no stored count.
  const auto times = preferences_.GetInt(PerAccount(kGoldBundleTimes), kGoldBundlesPerDay);
  return times <= 0 ? 0 : static_cast<int>(times);
}
void VantoricAccount::SetGoldBundleTimes(int times) {
  preferences_.SetInt(PerAccount(kGoldBundleTimes), times);
}

// Takes the id as an argument, so a proof can be read or stored for an account that is not the
// signed-in one.
std::string VantoricAccount::LoginProof(std::string_view id) const {
  return preferences_.GetText(std::string(kLoginProof) + std::string(id));
}
void VantoricAccount::SetLoginProof(std::string_view id, std::string_view proof) {
  preferences_.SetText(std::string(kLoginProof) + std::string(id), proof);
}

}  // namespace lumenfort::sdk
