#pragma once

#include <string>
#include <string_view>

namespace lumenfort {
class Clock;
namespace engine {
class Preferences;
}
}  // namespace lumenfort

namespace lumenfort::sdk {

// The signed-in publisher account as the device keeps it in its preferences, so that the next start signs
// the same account in again: whether one is signed in, its id and kind, and, for each id, the age and
// verification of its holder, the daily count of first gold bundles, and the proof that lets a phone
// number or Apple id open its backend account. Flags are kept as 1 or 0. No name, identity number or code
// is ever kept.
class VantoricAccount {
 public:
  static constexpr int kGoldBundlesPerDay = 5;

  // Both must outlive this.
  VantoricAccount(engine::Preferences& preferences, const Clock& clock)
      : preferences_(preferences), clock_(clock) {}

  bool isLogged() const;
  void SetLogged(bool logged);
  std::string LoggedAccountId() const;
  void SetLoggedAccountId(std::string_view id);
  bool IsNewGuest() const;
  void SetIsNewGuest(bool value);
  bool IsGuest() const;
  void SetIsGuest(bool value);
  bool IsAppleID() const;
  void SetIsAppleID(bool value);

  // Of the signed-in id.
  int LoggedUserAge() const;
  void SetLoggedUserAge(int age);
  bool LoggedIsVerified() const;
  void SetLoggedIsVerified(bool verified);
  // First gold bundles left today; a new day of the month gives the full count again.
  int GoldBundleTimes();
  void SetGoldBundleTimes(int times);
  int LastLoginDay() const;
  void SetLastLoginDay(int day);

  // The proof that the backend gave for an id; empty for a guest's id.
  std::string LoginProof(std::string_view id) const;
  void SetLoginProof(std::string_view id, std::string_view proof);

 private:
  std::string PerAccount(std::string_view prefix) const;
  bool Flag(std::string_view key, bool fallback) const;
  void SetFlag(std::string_view key, bool value);

  engine::Preferences& preferences_;
  const Clock& clock_;
};

}  // namespace lumenfort::sdk
