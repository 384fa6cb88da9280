#pragma once

#include <map>

#include "core/managers/platform.h"

namespace lumenfort {

// The mixer of the engine's audio: clips are loaded on first use and kept, and music streams from its
// file, one track at a time.
class EngineSoundOutput final : public SoundOutput {
 public:
  explicit EngineSoundOutput(engine::Audio& audio) : audio_(audio) {}

  void SetGroupLevel(engine::VolumeGroup group, float decibels) override;
  float GroupLevel(engine::VolumeGroup group) const override;
  SoundId Play(std::string_view clipPath, engine::VolumeGroup group, bool loop) override;
  void Stop(SoundId sound) override;

 private:
  engine::Audio& audio_;
  std::map<int, engine::Source> playing_;
  int lastId_ = 0;
};

}  // namespace lumenfort
