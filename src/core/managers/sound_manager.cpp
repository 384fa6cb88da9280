/*
 * Volume options become mixer levels here, either at once or, for the delayed setters, when
 * OnEndOfFrame applies the values they stored. A direct set or a mute discards its group's stored
 * value, so the last call of a frame decides the level. Without a sound service levels and
 * interface sounds are skipped, while the game clock and the repeat guard that reads it still
 * work.
 */
#include "core/managers/sound_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"

namespace lumenfort {
namespace {

// The position of a name here is also the index of its clip in InterfaceSounds and of its last
// play in `playing_`, so the three must keep the same order.
constexpr std::array<std::string_view, 3> kSoundNames = {"Button", "Upgrade", "UpgradeFail"};

}  // namespace

float VolumeToDecibels(float volume) {
  // The fourth root lifts low settings: 0.0625 gives a factor of 0.5, so -80 + 80 * 0.5 = -40 dB.
  // A negative volume is raised to 0 first, because pow of a negative base with a fractional
  // exponent is NaN.
  const float factor = std::clamp(std::pow(std::max(volume, 0.0f), 0.25f), 0.0f, 1.0f);
  return SoundManager::kMutedDecibels + (0 - SoundManager::kMutedDecibels) * factor;
}

SoundManager::SoundManager(const CoreServices& services, InterfaceSounds sounds)
    : services_(services), sounds_(std::move(sounds)) {
  if (!services_.sound) return;
  services_.sound->SetGroupLevel(engine::VolumeGroup::kEffects, kStartEffectDecibels);
  services_.sound->SetGroupLevel(engine::VolumeGroup::kVoice, kStartVoiceDecibels);
  services_.sound->SetGroupLevel(engine::VolumeGroup::kMusic, kStartMusicDecibels);
}

void SoundManager::SetLevel(engine::VolumeGroup group, float volume) {
  // A delayed value still waiting would otherwise overwrite this one at the end of the frame.
  delayed_[static_cast<int>(group)].reset();
  if (services_.sound) services_.sound->SetGroupLevel(group, VolumeToDecibels(volume));
}

void SoundManager::SetEffectVolume(float volume) {
  SetLevel(engine::VolumeGroup::kEffects, volume);
}

void SoundManager::SetVoiceVolume(float volume) {
  SetLevel(engine::VolumeGroup::kVoice, volume);
}

void SoundManager::SetBGMVolume(float volume) {
  SetLevel(engine::VolumeGroup::kMusic, volume);
}

void SoundManager::SetEffectVolumeDelayed(float volume) {
  delayed_[static_cast<int>(engine::VolumeGroup::kEffects)] = volume;
}

void SoundManager::SetVoiceVolumeDelayed(float volume) {
  delayed_[static_cast<int>(engine::VolumeGroup::kVoice)] = volume;
}

void SoundManager::SetBGMVolumeDelayed(float volume) {
  delayed_[static_cast<int>(engine::VolumeGroup::kMusic)] = volume;
}

void SoundManager::MuteBGM() {
  delayed_[static_cast<int>(engine::VolumeGroup::kMusic)].reset();
  if (services_.sound) services_.sound->SetGroupLevel(engine::VolumeGroup::kMusic, kMutedDecibels);
}

void SoundManager::OnEndOfFrame() {
  // SetLevel empties the group's slot, so each delayed value is applied once; the copy in `volume`
  // stays valid after that.
  for (int group = 0; group < engine::kVolumeGroupCount; ++group)
    if (const std::optional<float> volume = delayed_[group])
      SetLevel(static_cast<engine::VolumeGroup>(group), *volume);
}

void SoundManager::PlaySound(std::string_view soundName) {
  const auto found = std::find(kSoundNames.begin(), kSoundNames.end(), soundName);
  if (found == kSoundNames.end() || !services_.sound) return;
  const auto index = static_cast<std::size_t>(found - kSoundNames.begin());
  services_.sound->Stop(playing_[index]);
  playing_[index] = services_.sound->Play(sounds_.clips[index], engine::VolumeGroup::kEffects, false);
}

void SoundManager::OnUpdate() {
  timePassed_ += GetWorld().Time().delta;
}

bool SoundManager::CountAudioClipPlay(const std::string& clip) {
  // A refused call leaves the record as it is, so the time runs from the last allowed play:
  // allowed at 1.00 s, refused at 1.03 s, allowed again at 1.06 s.
  const auto record = audioClipPlayrecords_.find(clip);
  if (record != audioClipPlayrecords_.end() && timePassed_ - record->second < kRepeatGuardSeconds)
    return false;
  audioClipPlayrecords_[clip] = timePassed_;
  return true;
}

}  // namespace lumenfort
