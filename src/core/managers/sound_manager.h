#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/managers/instance.h"
#include "core/managers/platform.h"
#include "engine/scene/component.h"

namespace lumenfort {

// The mixer levels the game starts with, before the options are read: effects and voices at full
// level, music at three quarters.
inline constexpr float kStartEffectDecibels = 0;
inline constexpr float kStartVoiceDecibels = 0;
inline constexpr float kStartMusicDecibels = -5.55f;

// The level of a volume option from 0 to 1, on a curve that sounds even: -80 dB at 0, 0 dB at 1.
float VolumeToDecibels(float volume);

// The clips of the interface sounds, in the order "Button", "Upgrade", "UpgradeFail".
struct InterfaceSounds {
  std::array<std::string, 3> clips = {"Audio/Interface/button", "Audio/Interface/upgrade",
                                      "Audio/Interface/upgrade_fail"};
};

// The owner of the mixer: it turns the three volume options into levels, plays the short interface
// sounds, and guards a clip against playing again within 0.05 s of game time.
class SoundManager : public engine::Component, public Reachable<SoundManager> {
 public:
  static constexpr float kRepeatGuardSeconds = 0.05f;
  static constexpr float kMutedDecibels = -80;

  SoundManager(const CoreServices& services, InterfaceSounds sounds = {});

  void SetEffectVolume(float volume);
  void SetVoiceVolume(float volume);
  void SetBGMVolume(float volume);
  // The same at the end of this frame.
  void SetEffectVolumeDelayed(float volume);
  void SetVoiceVolumeDelayed(float volume);
  void SetBGMVolumeDelayed(float volume);
  void MuteBGM();

  // "Button", "Upgrade" or "UpgradeFail"; any other name plays nothing. A sound that is playing starts
  // again.
  void PlaySound(std::string_view soundName);

  // True, and remembered, unless the clip was allowed less than 0.05 s of game time ago.
  bool CountAudioClipPlay(const std::string& clip);
  float TimePassed() const { return timePassed_; }

 protected:
  void OnUpdate() override;
  void OnEndOfFrame() override;

 private:
  void SetLevel(engine::VolumeGroup group, float volume);

  CoreServices services_;
  InterfaceSounds sounds_;
  std::array<SoundId, 3> playing_{};
  std::array<std::optional<float>, engine::kVolumeGroupCount> delayed_{};
  float timePassed_ = 0;
  std::map<std::string, float, std::less<>> audioClipPlayrecords_;
};

}  // namespace lumenfort
