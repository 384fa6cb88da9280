#pragma once

#include <optional>
#include <string>

#include "core/managers/platform.h"

namespace lumenfort {

class OutgameController;

// The road from the menu scene's start to a usable home screen: consent, the login key from the
// publisher's panel, the opening story, the gateway's login chain with its failure alerts, and the step
// after login, which also hands a finished battle to its mode. Also the server choice, the automatic
// nickname and the one report of the profile language.
class LoginFlow {
 public:
  explicit LoginFlow(OutgameController& root) : root_(root) {}
  // The menu's music ends with its scene.
  ~LoginFlow();
  LoginFlow(const LoginFlow&) = delete;
  LoginFlow& operator=(const LoginFlow&) = delete;

  // The scene has started: straight to the step after login when the gateway is signed in already.
  void Start();

  void AskGDPRAgree();
  void SetGDPRAgree();
  void OnRetrieveAuthkey();
  void ShowOpening();
  void SetOpeningSeen();
  // Starts the login chain once; taps that come while it runs are ignored.
  void LogIn();
  void OnLogInFailure(const std::string& reason);
  void OnLogInComplete();

  // 1 is the first server.
  void SelectServer(int serverIndex);
  void CheckNickname();
  void ChangeNickName(const std::string& newNickname);
  void CheckServerLanguage();
  void ChangeServerLanguage();

  void ShowGDPRPopup();
  void ShowOpeningPopup();
  void ShowServerSelectionPopup();
  void ShowOptionPopup();
  void ShowCouponPopup();
  void ShowNicknamePopup();

  bool ExplicitSocialSignout() const { return explicitSocialSignout_; }
  void SetExplicitSocialSignout(bool value) { explicitSocialSignout_ = value; }

 private:
  void PlayMusic(const std::string& clip, bool loop);
  // On the menu's first load, or when asked for: a promotion, one of the halls of fame, and the daily
  // reward while one is waiting.
  void ShowWelcomePopups();

  OutgameController& root_;
  std::optional<SoundId> music_;
  bool explicitSocialSignout_ = false;
  bool isLoggingIn_ = false;
};

// The server id of a row of the server list: "" for the first, "02", "10" for the others.
std::string ServerIdOfIndex(int serverIndex);

}  // namespace lumenfort
