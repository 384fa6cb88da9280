/*
 * Carries the menu from its start to the home screen as a chain in which each step calls the next.
 * Consent and the opening story break the chain with a popup until SetGDPRAgree or SetOpeningSeen
 * stores the answer and goes on; a device that has the answer passes straight through. LogIn then
 * hands over to OnLogInComplete or OnLogInFailure, which both free the login flag. A gateway that
 * is signed in already joins at OnLogInComplete, so that method also serves a return from battle.
 * Server choice, nickname and profile language are side requests that hold nothing up.
 */
#include "outgame/login_flow.h"

#include <fmt/core.h>

#include "base/log.h"
#include "core/managers/nick_name_maker_manager.h"
#include "core/managers/option_manager.h"
#include "core/managers/scene_change_manager.h"
#include "core/managers/tutorial_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/device/preferences.h"
#include "engine/scene/world.h"
#include "net/gateway/account_requests.h"
#include "net/gateway/server_network_manager.h"
#include "net/gateway/sign_in_requests.h"
#include "outgame/account_actions.h"
#include "outgame/arena_actions.h"
#include "outgame/battle_trip.h"
#include "outgame/mine_actions.h"
#include "outgame/offer_actions.h"
#include "outgame/outgame_controller.h"
#include "outgame/reward_actions.h"
#include "sdk/native/social_platform_manager.h"

namespace lumenfort {

namespace {

// Consent and the opening are tested with Has, so the presence of the key decides and not the
// number stored under it.
constexpr std::string_view kAgreedConsent = "is_agree_gdpr";
constexpr std::string_view kOpeningSeen = "is_opening_seen";
constexpr std::string_view kExplicitSignOut = "explicit_sign_out";
constexpr std::string_view kAutoNickname = "is_auto_nickname";
// The spelling is part of the stored key: under another one the flag would not be found and the
// language would be reported again.
constexpr std::string_view kServerLanguageSet = "is_server_lanugage_set";
constexpr float kFullProgress = 100;
// The welcome popups come once the tutorial has passed this step.
constexpr int kWelcomeTutorialStep = 5;
// Of ten logins, this many open the guilds' hall of fame and the others the players'.
constexpr int kGuildHallOfFameDraws = 5;

// The profile language of the backend for each interface language.
std::string ProfileLanguage(LanguageModeType language) {
  // The two Chinese modes are sent as script tags; the other languages go out under their
  // LanguageName.
  switch (language) {
    case LanguageModeType::zh_chs: return "zh-Hans";
    case LanguageModeType::zh_cht: return "zh-Hant";
    default: return std::string(LanguageName(language));
  }
}

}  // namespace

// Padding to two digits gives "02" for 2 and "10" for 10. Index 1 alone maps to the empty id, and
// the range is not checked here, so 0 would become "00".
std::string ServerIdOfIndex(int serverIndex) {
  return serverIndex == 1 ? std::string() : fmt::format("{:02}", serverIndex);
}

// Uses root_, so the controller's services must still exist when this object is destroyed.
LoginFlow::~LoginFlow() {
  if (SoundOutput* sound = root_.Services().sound; sound && music_) sound->Stop(*music_);
}

void LoginFlow::Start() {
  // The publisher's settings panel is left open while the option screen is showing.
  OptionView* option = root_.views.option.Get();
  if (!(option && option->GetNode().ActiveInHierarchy()) && root_.Services().publisher)
    root_.Services().publisher->CloseSettings();
  // Signed in already, as after a battle: consent, key and opening are skipped, and isLoggingIn_
  // was not set on this path.
  if (root_.Gateway().IsLoggedIn()) {
    OnLogInComplete();
    return;
  }
  explicitSocialSignout_ = root_.Services().preferences->Has(kExplicitSignOut);
  AskGDPRAgree();
}

// Without a stored consent the chain stops at the popup, and no login is sent until SetGDPRAgree
// resumes it.
void LoginFlow::AskGDPRAgree() {
  if (root_.Services().preferences->Has(kAgreedConsent)) {
    OnRetrieveAuthkey();
    return;
  }
  ShowGDPRPopup();
}

void LoginFlow::SetGDPRAgree() {
  root_.Services().preferences->SetInt(kAgreedConsent, 1);
  OnRetrieveAuthkey();
}

void LoginFlow::OnRetrieveAuthkey() {
  // Without a publisher panel AuthKey keeps the value it had, and the chain goes on.
  root_.Shell().HideLoading();
  // The key is the player's account: it stays out of the log.
  if (PublisherPanel* publisher = root_.Services().publisher)
    root_.Gateway().AuthKey = publisher->LoggedAccountId();
  Log::Info("OutgameController.OnRetrieveAuthkey");
  ShowOpening();
}

void LoginFlow::ShowOpening() {
  if (root_.Services().preferences->Has(kOpeningSeen)) {
    LogIn();
    return;
  }
  ShowOpeningPopup();
}

void LoginFlow::SetOpeningSeen() {
  root_.Services().preferences->SetInt(kOpeningSeen, 1);
  LogIn();
}

void LoginFlow::LogIn() {
  // Set before the request goes out and cleared by both outcomes. An outcome that left it set
  // would make each later LogIn call return here.
  if (isLoggingIn_) return;
  isLoggingIn_ = true;
  Redraw(root_.views.loadingInitial, [](UIViewOutgameLoadingInitial& cover) { cover.Show(); });
  const OutgameShell& shell = root_.Shell();
  root_.Gateway().SignIn().Login(shell.Alive([](OutgameController& root) { root.Login().OnLogInComplete(); }),
                                 shell.Alive([](OutgameController& root, const std::string& reason) {
                                   root.Login().OnLogInFailure(reason);
                                 }));
  // With no option manager the loading music plays; a stored volume of 0 leaves it out.
  OptionManager* options = OptionManager::Instance();
  if (!options || options->BGMVolume() != 0) PlayMusic(root_.loadingSound, false);
}

void LoginFlow::PlayMusic(const std::string& clip, bool loop) {
  SoundOutput* sound = root_.Services().sound;
  if (!sound) return;
  // One track at a time: music_ is the only handle kept, so starting a clip without stopping the
  // old one would leave that one playing with nothing left to stop it by.
  if (music_) sound->Stop(*music_);
  music_ = sound->Play(clip, engine::VolumeGroup::kMusic, loop);
}

// Takes down the covers first so that the alert is not shown beneath them. Each alert leads to
// quitting, since there is no home screen to fall back to.
void LoginFlow::OnLogInFailure(const std::string& reason) {
  isLoggingIn_ = false;
  Log::Info("OutgameController.OnLogInFailure: {}", reason);
  const OutgameShell& shell = root_.Shell();
  shell.HideLoading();
  HideCanvas(root_.GetWorld(), kLoadingInitialCanvas);
  Redraw(root_.views.loadingInitial, [](UIViewOutgameLoadingInitial& cover) { cover.Hide(); });
  const auto quit = [this] { root_.OnQuit(); };
  // The inner lambda copies quit and page because it runs long after this method has returned. The
  // page is a string_view, so it must name text that outlives the alert, as a constant does.
  const auto open = [this, quit](std::string_view page) {
    return [this, quit, page] {
      if (root_.Services().openPage) root_.Services().openPage(page);
      quit();
    };
  };
  // The reason doubles as the end of the text key: "below_min_version" shows
  // "message_below_min_version".
  if (reason == "below_min_version") {
    shell.Alert("message_" + reason, open(kMarketPage), true);
  } else if (reason == "in_maintenance") {
    // Korean players choose between the community page and quitting; the others, or a game without
    // an option manager, get the plain alert.
    OptionManager* options = OptionManager::Instance();
    if (options && options->Language() == LanguageModeType::ko)
      shell.Ask("message_maintenance_forum", open(kCommunityPage), quit, false, true);
    else
      shell.Alert("message_" + reason, quit, true);
  } else {
    // Other reasons share one text, so the log line above is where the actual reason can be read.
    shell.Alert("message_etc", quit, true);
  }
}

void LoginFlow::OnLogInComplete() {
  isLoggingIn_ = false;
  ServerNetworkManager& gateway = root_.Gateway();
  OutgameViews& views = root_.views;
  Redraw(views.loadingInitial, [](UIViewOutgameLoadingInitial& cover) { cover.Hide(); });
  Redraw(views.home, [](HomeView& home) {
    home.Refresh();
    home.StartUpdateTime();
    home.ShowMainMenu();
  });
  // Replaces the loading clip that LogIn may have started, this time looping.
  PlayMusic(root_.bgmSound, true);

  const int level = gateway.user ? gateway.user->Level : 1;
  sdk::SocialPlatformManager* social = root_.Services().social;
  if (social) social->UploadLeaderBoard(sdk::LeaderBoardType::USER_LEVEL, level);
  CheckServerLanguage();
  CheckNickname();
  if (social) social->CompleteAchievement(static_cast<int>(sdk::AchievemenType::LOG_IN), kFullProgress);

  // Either sign is enough: progress 0 at level 3 counts as past, while progress 1 at level 1 does
  // not and leads to the server choice.
  const bool isPastFirstSteps = gateway.TutorialProgress() > 1 || level != 1;
  if (isPastFirstSteps) {
    root_.Account().ReportTotalPower();
    root_.Mine().RefreshMineBackground();
    root_.Account().RefreshNoticeBackground();
  }
  root_.Offers().CheckRefundOffer();
  // A new player gets the server list first; the tutorial check then follows from SelectServer
  // once the server is joined.
  if (isPastFirstSteps) {
    if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->CheckTutorialForLogin();
  } else {
    ShowServerSelectionPopup();
  }
  ShowWelcomePopups();

  // The fade is done here when ReturnFromBattle reports that it took nothing over.
  if (!root_.Trip().ReturnFromBattle()) root_.Shell().FadeIn();
  if (PublisherPanel* publisher = root_.Services().publisher) publisher->LogDungeonEvent();
}

void LoginFlow::ShowWelcomePopups() {
  SceneChangeManager* scenes = SceneChangeManager::Instance();
  // Without a scene manager the menu counts as the first one.
  const bool isFirstMenu = !scenes || scenes->NumberOfSceneChanges() == 0 || scenes->ForceShowPromotion;
  if (root_.Gateway().TutorialProgress() > kWelcomeTutorialStep && isFirstMenu) {
    root_.Offers().CheckPromotionPopup();
    // The draw gives 0 to 9, so 0 to 4 open one hall and 5 to 9 the other.
    if (root_.GetWorld().Generator().Range(0, 10) < kGuildHallOfFameDraws)
      root_.Arena().ShowHallOfFamePopup2();
    else
      root_.Arena().ShowHallOfFamePopup();
    const std::shared_ptr<InventoryModel>& inventory = root_.Gateway().Inventory();
    if (inventory && inventory->DailyRewardTicket > 0) root_.Rewards().ShowDailyRewardPopup();
  }
  // Cleared even when nothing was shown, so one request for promotions covers one pass through
  // here.
  if (scenes) scenes->ForceShowPromotion = false;
}

void LoginFlow::SelectServer(int serverIndex) {
  // The send lambda holds serverIndex by reference, so it may run only while this call is on the
  // stack. The empty failure action leaves the server list as it is, for another choice.
  root_.Shell().Request(
      [&](auto onSuccess, auto onFailure) {
        root_.Gateway().Account().JoinVirtualServer(ServerIdOfIndex(serverIndex), std::move(onSuccess),
                                                    std::move(onFailure));
      },
      [this] {
        Redraw(root_.views.serverSelection, [](ServerSelectionView& servers) { servers.ForceClose(); });
        if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->CheckTutorialForLogin();
      },
      [] {});
}

void LoginFlow::CheckNickname() {
  const std::shared_ptr<UserModel>& user = root_.Gateway().user;
  if (!user || !user->NickNameWithoutTail().empty()) return;
  NickNameMakerManager* maker = NickNameMakerManager::Instance();
  if (!maker) return;
  const std::string nickname = maker->MakeNickName();
  // Stored before the name is sent, so the made name stays on the device whatever the publisher or
  // the gateway answers.
  root_.Services().preferences->SetText(kAutoNickname, nickname);
  ChangeNickName(nickname);
}

// Two steps: the publisher judges the text, then the gateway stores it. Without a publisher
// nothing is sent. The name is copied into the callbacks because the caller's string may be gone
// when they run.
void LoginFlow::ChangeNickName(const std::string& newNickname) {
  PublisherPanel* publisher = root_.Services().publisher;
  if (!publisher) return;
  const OutgameShell& shell = root_.Shell();
  publisher->CheckMessageLegal(newNickname, shell.Alive([newNickname](OutgameController& root) {
    root.Gateway().Account().SetPlayerName(
        newNickname, root.Shell().Alive([](OutgameController& named) {
          Redraw(named.views.option, [](OptionView& option) { option.Refresh(); });
          // The home screen's profile shows the new name at once, the one made for a new player too.
          Redraw(named.views.home, [](HomeView& home) { home.Refresh(); });
          // An automatic name gets here with no popup open, so there may be nothing to close.
          if (IsActive(named.views.nickname)) named.views.nickname->Close();
          if (PublisherPanel* panel = named.Services().publisher)
            panel->SetSettingsNickname(named.Gateway().user->NickNameWithoutTail());
        }),
        root.Shell().Alive([](OutgameController& named) {
          // A failure is told to a player who typed the name in the popup; a failed automatic name
          // passes silently.
          if (!IsActive(named.views.nickname)) return;
          if (PublisherPanel* panel = named.Services().publisher)
            panel->ShowSettingsAlert(panel->PublisherText("change_nickname"));
        }));
  }),
                               shell.Alive([](OutgameController& root, const std::string& message) {
                                 if (PublisherPanel* panel = root.Services().publisher)
                                   panel->ShowSettingsAlert(message);
                               }));
}

void LoginFlow::CheckServerLanguage() {
  if (root_.Services().preferences->GetInt(kServerLanguageSet, 0) != 1) ChangeServerLanguage();
}

void LoginFlow::ChangeServerLanguage() {
  OptionManager* options = OptionManager::Instance();
  const LanguageModeType language = options ? options->Language() : LanguageModeType::zh_chs;
  // Serves as success and as failure action, so a failed report is not repeated at each login.
  const auto stored = [](OutgameController& root) {
    root.Services().preferences->SetInt(kServerLanguageSet, 1);
  };
  root_.Gateway().Account().SetProfileLanguage(ProfileLanguage(language), root_.Shell().Alive(stored),
                                               root_.Shell().Alive(stored));
}

void LoginFlow::ShowGDPRPopup() {
  Redraw(root_.views.consent, [](UIPopup& popup) { popup.Open(); });
}

void LoginFlow::ShowOpeningPopup() {
  Redraw(root_.views.opening, [](UIPopup& popup) { popup.Open(); });
}

// Opened by OnLogInComplete for a player still in the first steps, and closed by SelectServer when
// the join succeeds.
void LoginFlow::ShowServerSelectionPopup() {
  Redraw(root_.views.serverSelection, [](ServerSelectionView& popup) { popup.Open(); });
}

void LoginFlow::ShowOptionPopup() {
  Redraw(root_.views.option, [](OptionView& popup) { popup.OpenWithValues(0); });
}

void LoginFlow::ShowCouponPopup() {
  Redraw(root_.views.coupon, [](UIPopup& popup) { popup.Open(); });
}

void LoginFlow::ShowNicknamePopup() {
  Redraw(root_.views.nickname, [](UIPopup& popup) { popup.Open(); });
}

}  // namespace lumenfort
