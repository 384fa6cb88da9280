#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "base/log.h"

namespace lumenfort::engine {
namespace {

constexpr int kSampleRate = 48000;
constexpr int kChannels = 32;
constexpr int kBufferSamples = 1024;
constexpr std::array<const char*, 2> kExtensions = {".ogg", ".wav"};

// What plays on one mixer channel; the generation tells a source of today from an old one on that channel.
struct ChannelUse {
  std::uint32_t generation = 0;
  VolumeGroup group = VolumeGroup::kEffects;
  float decibels = 0;
};

}  // namespace

float LinearGain(float decibels) {
  if (decibels <= kSilentDecibels) return 0;
  return std::min(1.0f, std::pow(10.0f, decibels / 20));
}

struct AudioState {
  ResolvePath resolve;
  bool device = false;
  std::vector<Mix_Chunk*> clips;  // by clip id - 1; null when there is no device to decode for
  std::map<std::string, Clip, std::less<>> byPath;
  std::array<float, kVolumeGroupCount> groupDecibels{};
  std::vector<ChannelUse> channels;

  void ApplyVolume(int channel) {
    const ChannelUse& use = channels[channel];
    const float gain = LinearGain(groupDecibels[static_cast<int>(use.group)]) * LinearGain(use.decibels);
    Mix_Volume(channel, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
  }

  std::optional<std::filesystem::path> Find(std::string_view resourcePath) const {
    if (!std::filesystem::path(resourcePath).extension().empty()) return resolve(resourcePath);
    for (const char* extension : kExtensions) {
      if (auto file = resolve(std::string(resourcePath) + extension)) return file;
    }
    return std::nullopt;
  }
};

Audio::Audio(ResolvePath resolve) : state_(std::make_unique<AudioState>()) {
  state_->resolve = std::move(resolve);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning("Audio: no sound device, playing silently: {}", SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
    Log::Warning("Audio: no sound device, playing silently: {}", Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  state_->device = true;
  state_->channels.resize(Mix_AllocateChannels(kChannels));
}

Audio::~Audio() {
  if (!state_->device) return;
  Mix_HaltChannel(-1);
  for (Mix_Chunk* chunk : state_->clips) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::HasDevice() const {
  return state_->device;
}

Clip Audio::Load(std::string_view resourcePath) {
  if (auto found = state_->byPath.find(resourcePath); found != state_->byPath.end()) return found->second;
  Clip clip;
  const std::optional<std::filesystem::path> file = state_->Find(resourcePath);
  Mix_Chunk* chunk = nullptr;
  if (!file) {
    Log::Warning("Audio: no clip {}", resourcePath);
  } else if (state_->device && !(chunk = Mix_LoadWAV(file->string().c_str()))) {
    Log::Warning("Audio: cannot read {}: {}", resourcePath, Mix_GetError());
  } else {
    state_->clips.push_back(chunk);
    clip.id = static_cast<std::uint32_t>(state_->clips.size());
  }
  state_->byPath.emplace(std::string(resourcePath), clip);
  return clip;
}

Source Audio::Play(Clip clip, VolumeGroup group, bool loop, float decibels) {
  if (!state_->device || !clip || clip.id > state_->clips.size()) return Source{};
  const int channel = Mix_PlayChannel(-1, state_->clips[clip.id - 1], loop ? -1 : 0);
  if (channel < 0 || channel >= static_cast<int>(state_->channels.size())) return Source{};
  ChannelUse& use = state_->channels[channel];
  ++use.generation;
  use.group = group;
  use.decibels = decibels;
  state_->ApplyVolume(channel);
  return Source{channel, use.generation};
}

void Audio::Stop(Source source) {
  if (IsPlaying(source)) Mix_HaltChannel(source.channel);
}

void Audio::StopAll() {
  if (state_->device) Mix_HaltChannel(-1);
}

bool Audio::IsPlaying(Source source) const {
  if (!state_->device || source.channel < 0 || source.channel >= static_cast<int>(state_->channels.size())) {
    return false;
  }
  return state_->channels[source.channel].generation == source.generation && Mix_Playing(source.channel) != 0;
}

void Audio::SetGroupVolume(VolumeGroup group, float decibels) {
  state_->groupDecibels[static_cast<int>(group)] = decibels;
  for (int channel = 0; channel < static_cast<int>(state_->channels.size()); ++channel) {
    if (state_->channels[channel].group == group) state_->ApplyVolume(channel);
  }
}

float Audio::GroupVolume(VolumeGroup group) const {
  return state_->groupDecibels[static_cast<int>(group)];
}

}  // namespace lumenfort::engine
