#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/record.h"
#include "core/managers/instance.h"
#include "core/managers/platform.h"
#include "engine/scene/component.h"

namespace lumenfort {

enum class LoginModeType { UNSET = 0, GUEST = 1, PLATFORM_DEFAULT = 2 };

// The interface languages; the preference store keeps a language by its name.
enum class LanguageModeType { en = 0, ko = 1, zh_chs = 2, zh_cht = 3, ja = 4 };

std::string_view LanguageName(LanguageModeType language);
// None for a name that is no language.
std::optional<LanguageModeType> LanguageFromName(std::string_view name);

// What the build service records of a build; the options show its build number.
struct BuildManifestData {
  std::string scmCommitId;
  std::string scmBranch;
  std::string buildNumber;
  std::string buildStartTime;
  std::string projectId;
  std::string bundleId;
  std::string engineVersion;
  std::string toolchainVersion;
  std::string targetName;
  RECORD(BuildManifestData, scmCommitId, scmBranch, buildNumber, buildStartTime, projectId, bundleId,
         engineVersion, toolchainVersion, targetName)
};

// The player's options on this device. They are read once from the preference store, and a value is
// written back only when it changes; a change that matters elsewhere (a volume, the battle resolution, the
// language's fonts) is passed on at once. The language is not restored: every start begins in the start
// language, and a language picked in the options lasts until the game ends.
class OptionManager : public engine::Component, public Reachable<OptionManager> {
 public:
  // A target frame rate of this value lets the battle measure what the device manages.
  static constexpr int kAutomaticFrameRate = -1;

  explicit OptionManager(const CoreServices& services) : services_(services) {}

  void LoadData();

  LoginModeType LoginMode();
  void SetLoginMode(LoginModeType value);
  bool IsPreventScreenTurnOff();
  void SetIsPreventScreenTurnOff(bool value);
  float BGMVolume();
  void SetBGMVolume(float value);
  float SoundVolume();
  void SetSoundVolume(float value);
  float VoiceVolume();
  void SetVoiceVolume(float value);
  bool IsVASkip();
  void SetIsVASkip(bool value);
  bool IsVibrationOn();
  void SetIsVibrationOn(bool value);
  LanguageModeType Language();
  void SetLanguage(LanguageModeType value);
  bool IsPerformanceMonitorOn();
  void SetIsPerformanceMonitorOn(bool value);
  bool IsPostEffectOn();
  void SetIsPostEffectOn(bool value);
  float TargetDPI();
  void SetTargetDPI(float value);
  int TargetFrameRate();
  void SetTargetFrameRate(int value);
  // True once a language has ever been chosen on this device.
  bool IsLanguageSelected() const;
  const std::optional<BuildManifestData>& ManifestData();
  // The device's preference store that the options live in, for the few other values kept there.
  engine::Preferences* PreferenceStore() const { return services_.preferences; }

  // Kept in memory only.
  bool IsPushOff = false;
  bool IsAutoRetry = false;
  bool IsFoldLeftHorizontalButtons = false;

  // Each writes its value, even an unchanged one, and passes the change on.
  void SaveLoginMode(LoginModeType value);
  void SaveIsPreventScreenTurnOff(bool value);
  void SaveBGM(float value);
  void SaveSound(float value);
  void SaveVoice(float value);
  void SaveVASkip(bool value);
  void SaveVibration(bool value);
  void SaveLanguage(LanguageModeType value);
  void SavePerformanceMonitor(bool value);
  void SavePostEffect(bool value);
  // These two do nothing for an unchanged value.
  void SaveResolution(float value);
  void SaveTargetFrameRate(int value);

 protected:
  void OnCreated() override;

 private:
  void EnsureLoaded();
  void Store();

  CoreServices services_;
  std::optional<BuildManifestData> manifestData_;
  LoginModeType loginMode_ = LoginModeType::UNSET;
  bool isPreventScreenTurnOff_ = true;
  float bgmVolume_ = 0.75f;
  float soundVolume_ = 1;
  float voiceVolume_ = 1;
  bool isVASkip_ = false;
  bool isVibrationOn_ = true;
  LanguageModeType language_ = LanguageModeType::zh_chs;
  bool isPerformanceMonitorOn_ = false;
  bool isPostEffectOn_ = true;
  float targetDPI_ = 0;
  int targetFrameRate_ = kAutomaticFrameRate;
  bool isValueLoaded_ = false;
};

// The battle's target density for a device of this density.
float DefaultTargetDpi(float deviceDpi);

}  // namespace lumenfort
