/*
 * Gives each started engine source a number of its own and finds the source again by that number
 * when it is to be stopped.
 */
#include "core/managers/engine_sound_output.h"

namespace lumenfort {

void EngineSoundOutput::SetGroupLevel(engine::VolumeGroup group, float decibels) {
  audio_.SetGroupVolume(group, decibels);
}

float EngineSoundOutput::GroupLevel(engine::VolumeGroup group) const {
  return audio_.GroupVolume(group);
}

SoundId EngineSoundOutput::Play(std::string_view clipPath, engine::VolumeGroup group, bool loop) {
  // Finished sources are dropped here, at the next play, which keeps the map from growing without
  // end.
  std::erase_if(playing_, [&](const auto& entry) { return !audio_.IsPlaying(entry.second); });
  const engine::Source source = group == engine::VolumeGroup::kMusic
                                    ? audio_.PlayMusic(clipPath, loop)
                                    : audio_.Play(audio_.Load(clipPath), group, loop);
  if (!audio_.IsPlaying(source)) return {};
  playing_[++lastId_] = source;
  return {lastId_};
}

void EngineSoundOutput::Stop(SoundId sound) {
  const auto found = playing_.find(sound.value);
  // An id already stopped or dropped is ignored, so stopping twice does nothing.
  if (found == playing_.end()) return;
  audio_.Stop(found->second);
  playing_.erase(found);
}

}  // namespace lumenfort
