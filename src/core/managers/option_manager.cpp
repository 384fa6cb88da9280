/*
 * Keeps the player's options in fields that mirror the preference store. LoadData fills the
 * fields, the generated getters make sure that it has run, and the generated setters hand a
 * changed value to its Save function. A Save function updates the field first, then writes the
 * store, and where another manager depends on the value it tells that manager last. The sound and
 * performance managers may be absent, in which case the value is just kept. The preference store
 * must be present, since it is used without a check.
 */
#include "core/managers/option_manager.h"

#include <array>
#include <system_error>

#include "base/log.h"
#include "core/managers/font_choice.h"
#include "core/managers/performance_manager.h"
#include "core/managers/sound_manager.h"
#include "engine/device/preferences.h"

namespace lumenfort {
namespace {

constexpr std::string_view kLoginModeKey = "option_login_mode";
constexpr std::string_view kLanguageKey = "option_language_type";
constexpr std::string_view kPreventScreenTurnOffKey = "option_prevent_screen_turn_off";
// The spelling of a key is part of the stored data: with another spelling, values already saved on
// a device would no longer be found.
constexpr std::string_view kSoundVolumeKey = "option_sound_voulume";
constexpr std::string_view kVoiceVolumeKey = "option_voice_voulume";
constexpr std::string_view kBgmVolumeKey = "option_bgm_volume";
constexpr std::string_view kVASkipKey = "option_is_va_skip";
constexpr std::string_view kVibrationKey = "option_is_vibration_on";
constexpr std::string_view kPostEffectKey = "option_is_post_effect_on";
constexpr std::string_view kPerformanceMonitorKey = "option_is_performance_monitor_on";
constexpr std::string_view kTargetResolutionKey = "option_target_resolution";
constexpr std::string_view kTargetFrameRateKey = "option_target_framerate";
// PerformanceManager keeps its measured cap under this same key, so the two constants must stay
// equal.
constexpr std::string_view kFrameRateCapKey = "frame_rate_cap";
constexpr std::string_view kBuildManifestPath = "build_manifest";

// Indexed by the number of LanguageModeType, so the order here must follow the enum: zh_chs is 2
// and stands third.
constexpr std::array<std::string_view, 5> kLanguageNames = {"en", "ko", "zh_chs", "zh_cht", "ja"};

const char* TrueOrFalse(bool value) {
  return value ? "True" : "False";
}

}  // namespace

// Throws std::out_of_range for a value outside the enum, because of at().
std::string_view LanguageName(LanguageModeType language) {
  return kLanguageNames.at(static_cast<std::size_t>(language));
}

// The match is exact, including upper and lower case.
std::optional<LanguageModeType> LanguageFromName(std::string_view name) {
  for (std::size_t i = 0; i < kLanguageNames.size(); ++i)
    if (kLanguageNames[i] == name) return static_cast<LanguageModeType>(i);
  return std::nullopt;
}

// Each bound belongs to the lower step: 200 gives 160, 240 gives 200, and 320 gives 240. An
// unknown density of 0 gives 160.
float DefaultTargetDpi(float deviceDpi) {
  if (deviceDpi <= 200) return 160;
  if (deviceDpi <= 240) return 200;
  return 240;
}

void OptionManager::OnCreated() {
  LoadData();
}

// Most fields keep their present value when the store lacks their key, which on the first load is
// the default from the class. Only volumes found in the store are passed to the sound manager.
void OptionManager::LoadData() {
  engine::Preferences& store = *services_.preferences;
  SoundManager* sound = SoundManager::Instance();
  // Set before anything is read, because ApplySettings at the end calls TargetDPI(), whose
  // EnsureLoaded would otherwise start LoadData again without end.
  isValueLoaded_ = true;
  // The enum is stored as its number, so the enumerators must keep their values.
  if (store.Has(kLoginModeKey)) loginMode_ = static_cast<LoginModeType>(store.GetInt(kLoginModeKey));
  // The stored language is not consulted here; a start language with an unknown name becomes
  // zh_chs.
  language_ = LanguageFromName(services_.startLanguage).value_or(LanguageModeType::zh_chs);
  if (store.Has(kPreventScreenTurnOffKey))
    isPreventScreenTurnOff_ = store.GetInt(kPreventScreenTurnOffKey) == 1;
  if (store.Has(kSoundVolumeKey)) {
    soundVolume_ = store.GetFloat(kSoundVolumeKey);
    if (sound) sound->SetEffectVolumeDelayed(soundVolume_);
  }
  if (store.Has(kVoiceVolumeKey)) {
    voiceVolume_ = store.GetFloat(kVoiceVolumeKey);
    if (sound) sound->SetVoiceVolumeDelayed(voiceVolume_);
  }
  if (store.Has(kBgmVolumeKey)) {
    bgmVolume_ = store.GetFloat(kBgmVolumeKey);
    if (sound) sound->SetBGMVolumeDelayed(bgmVolume_);
  } else {
    bgmVolume_ = 0.75f;
  }
  // Unlike the other switches, a missing key turns this one off instead of leaving the field as it
  // was.
  isVASkip_ = store.Has(kVASkipKey) && store.GetInt(kVASkipKey) == 1;
  if (store.Has(kVibrationKey)) isVibrationOn_ = store.GetInt(kVibrationKey) == 1;
  // Cleared first, so that a reload that finds no manifest does not keep the earlier one. An empty
  // texts function counts as no manifest, since calling it would throw.
  manifestData_.reset();
  if (std::optional<std::string> manifest =
          services_.texts ? services_.texts(kBuildManifestPath) : std::nullopt) {
    try {
      manifestData_.emplace().FromJson(*manifest);
    } catch (const JsonError& error) {
      // The record was already emplaced when parsing failed, so it is removed; ManifestData() then
      // gives either a fully parsed manifest or none.
      manifestData_.reset();
      Log::Warning("OptionManager.LoadData: {}", error.what());
    }
  } else {
    Log::Info("OptionManager.LoadData: No cloud manifest");
  }
  if (store.Has(kPostEffectKey)) isPostEffectOn_ = store.GetInt(kPostEffectKey) != 0;
  if (store.Has(kPerformanceMonitorKey)) isPerformanceMonitorOn_ = store.GetInt(kPerformanceMonitorKey) == 1;
  const float deviceDpi = services_.screen ? services_.screen->Dpi() : 0;
  targetDPI_ =
      store.Has(kTargetResolutionKey) ? store.GetFloat(kTargetResolutionKey) : DefaultTargetDpi(deviceDpi);
  targetFrameRate_ = store.Has(kTargetFrameRateKey) ? static_cast<int>(store.GetInt(kTargetFrameRateKey))
                                                    : kAutomaticFrameRate;
  // Comes last because ApplySettings reads the target density that was set just above.
  if (PerformanceManager* performance = PerformanceManager::Instance()) performance->ApplySettings();
}

void OptionManager::EnsureLoaded() {
  if (!isValueLoaded_) LoadData();
}

// A failed write is logged and goes no further: the new value stays in the field for this session,
// and the callers still pass it on to the other managers.
void OptionManager::Store() {
  try {
    services_.preferences->Save();
  } catch (const std::system_error& error) {
    Log::Error("OptionManager: the options could not be written: {}", error.what());
  }
}

// Looks only for the key that SaveLanguage writes, so the start language alone never counts as a
// choice.
bool OptionManager::IsLanguageSelected() const {
  return services_.preferences->Has(kLanguageKey);
}

const std::optional<BuildManifestData>& OptionManager::ManifestData() {
  EnsureLoaded();
  return manifestData_;
}

// --- Getters and setters: a setter writes only a changed value ---

#define LUMENFORT_OPTION(Type, Getter, Field, Save) \
  Type OptionManager::Getter() {                    \
    EnsureLoaded();                                 \
    return Field;                                   \
  }                                                 \
  void OptionManager::Set##Getter(Type value) {     \
    if (value != (Field)) Save(value);              \
  }

// Each line makes a getter and a setter. The getter loads on demand, but the setter compares with
// the field as it stands, so it relies on LoadData having run, as it does in OnCreated. Floats are
// compared exactly: 0.75 set over 0.75 writes nothing, while the smallest difference is saved.
LUMENFORT_OPTION(LoginModeType, LoginMode, loginMode_, SaveLoginMode)
LUMENFORT_OPTION(bool, IsPreventScreenTurnOff, isPreventScreenTurnOff_, SaveIsPreventScreenTurnOff)
LUMENFORT_OPTION(float, BGMVolume, bgmVolume_, SaveBGM)
LUMENFORT_OPTION(float, SoundVolume, soundVolume_, SaveSound)
LUMENFORT_OPTION(float, VoiceVolume, voiceVolume_, SaveVoice)
LUMENFORT_OPTION(bool, IsVASkip, isVASkip_, SaveVASkip)
LUMENFORT_OPTION(bool, IsVibrationOn, isVibrationOn_, SaveVibration)
LUMENFORT_OPTION(LanguageModeType, Language, language_, SaveLanguage)
LUMENFORT_OPTION(bool, IsPerformanceMonitorOn, isPerformanceMonitorOn_, SavePerformanceMonitor)
LUMENFORT_OPTION(bool, IsPostEffectOn, isPostEffectOn_, SavePostEffect)
LUMENFORT_OPTION(float, TargetDPI, targetDPI_, SaveResolution)
LUMENFORT_OPTION(int, TargetFrameRate, targetFrameRate_, SaveTargetFrameRate)

#undef LUMENFORT_OPTION

// --- Saving ---

void OptionManager::SaveLoginMode(LoginModeType value) {
  loginMode_ = value;
  Log::Info("OptionManager.SaveLoginMode: {}", static_cast<int>(value));
  services_.preferences->SetInt(kLoginModeKey, static_cast<int>(value));
  Store();
}

void OptionManager::SaveIsPreventScreenTurnOff(bool value) {
  isPreventScreenTurnOff_ = value;
  Log::Info("OptionManager.isPreventScreenTurnOff: {}", TrueOrFalse(value));
  services_.preferences->SetInt(kPreventScreenTurnOffKey, value ? 1 : 0);
  Store();
}

void OptionManager::SaveBGM(float value) {
  bgmVolume_ = value;
  Log::Info("OptionManager.SaveBGM.Volume: {}", value);
  services_.preferences->SetFloat(kBgmVolumeKey, value);
  Store();
  if (SoundManager* sound = SoundManager::Instance()) sound->SetBGMVolume(value);
}

void OptionManager::SaveSound(float value) {
  soundVolume_ = value;
  Log::Info("OptionManager.SaveSound.Voulume: {}", value);
  services_.preferences->SetFloat(kSoundVolumeKey, value);
  Store();
  if (SoundManager* sound = SoundManager::Instance()) sound->SetEffectVolume(value);
}

void OptionManager::SaveVoice(float value) {
  voiceVolume_ = value;
  Log::Info("OptionManager.SaveVoice.Voulume: {}", value);
  services_.preferences->SetFloat(kVoiceVolumeKey, value);
  Store();
  if (SoundManager* sound = SoundManager::Instance()) sound->SetVoiceVolume(value);
}

void OptionManager::SaveVASkip(bool value) {
  isVASkip_ = value;
  Log::Info("OptionManager.VASkip: {}", TrueOrFalse(value));
  services_.preferences->SetInt(kVASkipKey, value ? 1 : 0);
  Store();
}

void OptionManager::SaveVibration(bool value) {
  isVibrationOn_ = value;
  Log::Info("OptionManager.SaveVibration: {}", TrueOrFalse(value));
  services_.preferences->SetInt(kVibrationKey, value ? 1 : 0);
  Store();
}

// The language is stored by name, so renaming an entry of kLanguageNames changes what is written.
// The font atlases are reset after the field has changed, so anything that asks for the language
// from then on gets the new one.
void OptionManager::SaveLanguage(LanguageModeType value) {
  language_ = value;
  Log::Info("OptionManager.SaveLanguage: {}", LanguageName(value));
  services_.preferences->SetText(kLanguageKey, LanguageName(value));
  Store();
  FontAtlasPreparation::Reset();
}

void OptionManager::SavePerformanceMonitor(bool value) {
  isPerformanceMonitorOn_ = value;
  Log::Info("OptionManager.SavePerformanceMonitor: {}", TrueOrFalse(value));
  services_.preferences->SetInt(kPerformanceMonitorKey, value ? 1 : 0);
  Store();
}

void OptionManager::SavePostEffect(bool value) {
  isPostEffectOn_ = value;
  Log::Info("OptionManager.SavePostEffect: {}", TrueOrFalse(value));
  services_.preferences->SetInt(kPostEffectKey, value ? 1 : 0);
  Store();
}

void OptionManager::SaveResolution(float value) {
  if (value == targetDPI_) return;
  // Must be set before ApplySettings, which fetches the density back through TargetDPI().
  targetDPI_ = value;
  Log::Info("OptionManager.SaveResolution: {}", value);
  services_.preferences->SetFloat(kTargetResolutionKey, value);
  Store();
  if (PerformanceManager* performance = PerformanceManager::Instance()) performance->ApplySettings();
}

void OptionManager::SaveTargetFrameRate(int value) {
  if (value == targetFrameRate_) return;
  targetFrameRate_ = value;
  Log::Info("OptionManager.SaveTargetFrameRate: {}", value);
  services_.preferences->SetInt(kTargetFrameRateKey, value);
  // ApplySettings deals with the density alone; the new frame rate is picked up by the next
  // AdjustDPIAndFramerate.
  if (PerformanceManager* performance = PerformanceManager::Instance()) performance->ApplySettings();
  // Without a stored cap, a PerformanceManager made later begins at its default of 60, unless a
  // new measurement has stored one by then. The removal precedes Store() so that one save covers
  // both changes.
  services_.preferences->Delete(kFrameRateCapKey);
  Store();
}

}  // namespace lumenfort
