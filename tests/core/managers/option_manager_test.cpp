/*
 * Checks how OptionManager reads stored options at start-up, what it falls back to, and when it
 * writes them again. Most tests fill the preferences or texts first and then load a scene, since
 * loading creates the manager. Destroying the managers' node and loading again plays the part of a
 * restart, with the preferences still in place.
 */
#include "core/managers/option_manager.h"

#include "base/log.h"
#include "core/core_fixture.h"

namespace lumenfort {
namespace {

TEST_F(CoreTest, OptionsReadTheirStoredValuesButAlwaysStartInTheStartLanguage) {
  preferences->SetText("option_language_type", "ja");
  // The same stored 2 reads differently by option: post effects count as on, vibration and the
  // screen lock as off.
  preferences->SetInt("option_is_post_effect_on", 2);
  preferences->SetInt("option_is_vibration_on", 2);
  preferences->SetInt("option_prevent_screen_turn_off", 2);
  preferences->SetInt("option_login_mode", 1);
  preferences->SetInt("option_target_framerate", 45);
  Load(kMenuSceneName);
  OptionManager& options = *OptionManager::Instance();
  EXPECT_EQ(options.Language(), LanguageModeType::zh_chs);
  // The stored "ja" is not used as the language, but it does count as proof that the player has
  // picked one.
  EXPECT_TRUE(options.IsLanguageSelected());
  EXPECT_TRUE(options.IsPostEffectOn());
  EXPECT_FALSE(options.IsVibrationOn());
  EXPECT_FALSE(options.IsPreventScreenTurnOff());
  EXPECT_EQ(options.LoginMode(), LoginModeType::GUEST);
  EXPECT_EQ(options.TargetFrameRate(), 45);
  EXPECT_FLOAT_EQ(options.BGMVolume(), 0.75f);
  EXPECT_FLOAT_EQ(options.SoundVolume(), 1);
  EXPECT_FALSE(options.IsVASkip());
  EXPECT_FALSE(options.ManifestData().has_value());
}

TEST_F(CoreTest, TheDefaultBattleDensityFollowsTheDevice) {
  // Both limits are inclusive: 200 still gives 160 and 240 still gives 200. Above 240 the target
  // is 240, as the 480 of the fake screen shows.
  for (const auto& [device, target] :
       {std::pair{96.f, 160.f}, {200.f, 160.f}, {201.f, 200.f}, {240.f, 200.f}, {480.f, 240.f}})
    EXPECT_EQ(DefaultTargetDpi(device), target) << device;
}

TEST_F(CoreTest, AnUnchangedOptionWritesAndLogsNothing) {
  Load(kMenuSceneName);
  OptionManager& options = *OptionManager::Instance();
  // Capturing starts after the load, so messages from start-up cannot spoil the check for an empty
  // log.
  const Log::Capture log;
  options.SetTargetDPI(options.TargetDPI());
  options.SetBGMVolume(0.75f);
  // Nothing is stored yet, so these calls repeat the defaults. A default that is set again must
  // not end up in the preferences.
  options.SetIsVibrationOn(true);
  EXPECT_EQ(log.Text(), "");
  EXPECT_FALSE(preferences->Has("option_bgm_volume"));
  options.SetIsVibrationOn(false);
  EXPECT_NE(log.Text().find("OptionManager.SaveVibration: False"), std::string::npos);
  // The fallback of -1 tells a stored 0 from a missing entry.
  EXPECT_EQ(preferences->GetInt("option_is_vibration_on", -1), 0);
}

TEST_F(CoreTest, APickedLanguageLastsUntilTheGameStartsAgain) {
  texts["Text Sheets/text_language"] =
      R"({"UI": [{"Id": "title_home", "English": "Home", "Japanese": "ホーム", "ChineseSimplified": "主页"}]})";
  Load(kMenuSceneName);
  OptionManager::Instance()->SetLanguage(LanguageModeType::ja);
  // Forces the menu to reload while the managers live on, so the picked language must survive a
  // scene change.
  SceneChangeManager::Instance()->LoadOutGame(true, true);
  Frames(2);
  EXPECT_EQ(LanguageManager::Instance()->GetTextData(LanguageDataType::UI, "title_home"), "ホーム");
  EXPECT_EQ(preferences->GetText("option_language_type"), "ja");

  world.FindNode(kManagersName)->Destroy();  // what a new start makes afresh
  Load(kMenuSceneName);
  EXPECT_EQ(LanguageManager::Instance()->GetTextData(LanguageDataType::UI, "title_home"), "主页");
}

TEST_F(CoreTest, TheCommandLineCanChooseTheStartLanguage) {
  services.startLanguage = "en";
  Load(kMenuSceneName);
  EXPECT_EQ(OptionManager::Instance()->Language(), LanguageModeType::en);
}

TEST_F(CoreTest, ChangingTheFrameRateForgetsTheMeasuredCapOnlyInTheStore) {
  preferences->SetInt("frame_rate_cap", 30);
  Load(kBattleSceneName);
  // The stored cap goes, so a later start can measure afresh, but the running PerformanceManager
  // keeps the 30 it already read.
  OptionManager::Instance()->SetTargetFrameRate(60);
  EXPECT_FALSE(preferences->Has("frame_rate_cap"));
  EXPECT_EQ(PerformanceManager::Instance()->FrameRateCap(), 30);
}

TEST_F(CoreTest, TheBuildNumberComesFromTheManifest) {
  texts["build_manifest"] = R"({"buildNumber": "1042", "scmBranch": "main"})";
  Load(kMenuSceneName);
  ASSERT_TRUE(OptionManager::Instance()->ManifestData().has_value());
  EXPECT_EQ(OptionManager::Instance()->ManifestData()->buildNumber, "1042");
}

}  // namespace
}  // namespace lumenfort
