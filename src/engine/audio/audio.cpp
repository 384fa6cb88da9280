#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/log.h"

namespace lumenfort::engine {
namespace {

// The rate every clip and track is made at, so that the mixer plays them as they are rather than
// resampling the music on the sound thread for as long as it plays.
constexpr int kSampleRate = 44100;
constexpr int kChannels = 32;
constexpr int kBufferSamples = 1024;
constexpr std::array<const char*, 2> kExtensions = {".ogg", ".wav"};
// Clip files at least this large (music) are decoded on a thread of their own: a minute of music takes a
// good part of a second to decode.
constexpr std::uintmax_t kDecodeAsideBytes = 256 * 1024;

// What plays on one mixer channel; the generation tells a source of today from an old one on that channel.
struct ChannelUse {
  std::uint32_t generation = 0;
  VolumeGroup group = VolumeGroup::kEffects;
  float decibels = 0;
};

// A source asked for while its clip was still being decoded.
struct WaitingSource {
  std::uint32_t clip = 0;
  VolumeGroup group = VolumeGroup::kEffects;
  bool loop = false;
  float decibels = 0;
};

// How far ahead a streamed track is decoded when it runs dry: about a third of a second. The mixer asks for
// a few milliseconds at a time, and decoding so little at each of its calls, with the decoder's tables gone
// cold from the cache in between, costs over twice the processor time of decoding longer runs at once.
constexpr int kStreamAheadFrames = 16384;

// A track in OGG Vorbis at the device's own rate and channels, streamed from its file by the mixer's music
// hook on the sound thread. Its samples are those the mixer would have decoded, mixed in at the same
// volume. Everything but `volume` and `ended` belongs to the sound thread while the hook is set.
class MusicStream {
 public:
  // Null when the file is not such a track.
  static std::unique_ptr<MusicStream> Open(const std::filesystem::path& file, bool loop) {
    auto stream = std::unique_ptr<MusicStream>(new MusicStream(loop));
    if (ov_fopen(file.string().c_str(), &stream->file_) != 0) return nullptr;
    stream->opened_ = true;
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    const vorbis_info* info = ov_info(&stream->file_, -1);
    if (!info || Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS ||
        info->rate != rate || info->channels != channels)
      return nullptr;
    stream->pcm_.resize(static_cast<std::size_t>(kStreamAheadFrames) * channels * sizeof(Sint16));
    return stream;
  }
  ~MusicStream() {
    if (opened_) ov_clear(&file_);
  }
  MusicStream(const MusicStream&) = delete;
  MusicStream& operator=(const MusicStream&) = delete;

  static void Mix(void* self, Uint8* out, int bytes) { static_cast<MusicStream*>(self)->MixInto(out, bytes); }

  std::atomic<int> volume = MIX_MAX_VOLUME;
  std::atomic<bool> ended = false;

 private:
  explicit MusicStream(bool loop) : loop_(loop) {}

  void MixInto(Uint8* out, int bytes) {
    while (bytes > 0 && !ended) {
      if (read_ == filled_ && !Decode()) {
        ended = true;
        return;
      }
      const int some = std::min(bytes, static_cast<int>(filled_ - read_));
      SDL_MixAudioFormat(out, reinterpret_cast<const Uint8*>(pcm_.data() + read_), AUDIO_S16SYS,
                         static_cast<Uint32>(some), volume);
      out += some;
      bytes -= some;
      read_ += some;
    }
  }

  // Decodes the next run into the buffer, from the start again at the end of a looping track; false once
  // the track is over or cannot be read.
  bool Decode() {
    read_ = filled_ = 0;
    bool rewound = false;
    while (filled_ < pcm_.size()) {
      int section = 0;
      const long got = ov_read(&file_, pcm_.data() + filled_, static_cast<int>(pcm_.size() - filled_),
                               SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section);
      if (got > 0) {
        filled_ += static_cast<std::size_t>(got);
        rewound = false;
      } else if (got == 0 && loop_ && !rewound && ov_pcm_seek(&file_, 0) == 0) {
        rewound = true;  // a track that gives nothing even from its start ends
      } else if (got != OV_HOLE) {
        break;
      }
    }
    return filled_ > 0;
  }

  bool loop_;
  bool opened_ = false;
  OggVorbis_File file_{};
  std::vector<char> pcm_;
  std::size_t read_ = 0;
  std::size_t filled_ = 0;
};

}  // namespace

float LinearGain(float decibels) {
  if (decibels <= kSilentDecibels) return 0;
  return std::min(1.0f, std::pow(10.0f, decibels / 20));
}

struct AudioState {
  ResolvePath resolve;
  bool device = false;
  // By clip id - 1: the decoded sound, null when there is no device to decode for, while it is being
  // decoded, or when that failed.
  std::vector<Mix_Chunk*> clips;
  std::vector<std::future<Mix_Chunk*>> decoding;  // valid while the clip is being decoded
  std::vector<std::string> names;
  std::map<std::string, Clip, std::less<>> byPath;
  std::array<float, kVolumeGroupCount> groupDecibels{};
  std::vector<ChannelUse> channels;
  // Sources of clips being decoded, and those that have started since, by the generation of their source.
  std::map<std::uint32_t, WaitingSource> waiting;
  std::map<std::uint32_t, Source> started;
  std::uint32_t lastWaiting = 0;
  // The track streaming now, or the one that ended and is not freed yet, and its source's generation. An
  // OGG Vorbis track at the device's format streams through the music hook, any other through the mixer.
  std::unique_ptr<MusicStream> stream;
  Mix_Music* music = nullptr;
  std::uint32_t musicGeneration = 0;
  float musicDecibels = 0;

  bool HasMusic() const { return stream || music; }
  bool MusicPlaying() const { return stream ? !stream->ended : music && Mix_PlayingMusic() != 0; }

  void FreeMusic() {
    if (stream) {
      Mix_HookMusic(nullptr, nullptr);  // waits for the sound thread to be out of the hook
      stream.reset();
    }
    if (!music) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music);
    music = nullptr;
  }

  void ApplyMusicVolume() {
    const float gain =
        LinearGain(groupDecibels[static_cast<int>(VolumeGroup::kMusic)]) * LinearGain(musicDecibels);
    const int volume = static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
    Mix_VolumeMusic(volume);
    if (stream) stream->volume = volume;
  }

  // Whether the clip's decoding is over, taking its result when it has just ended.
  bool Decoded(std::uint32_t id) {
    std::future<Mix_Chunk*>& result = decoding[id - 1];
    if (!result.valid()) return true;
    if (result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    clips[id - 1] = result.get();
    if (!clips[id - 1]) Log::Warning("Audio: cannot read {}", names[id - 1]);
    return true;
  }

  Source Start(std::uint32_t id, VolumeGroup group, bool loop, float decibels) {
    if (!clips[id - 1]) return Source{};
    const int channel = Mix_PlayChannel(-1, clips[id - 1], loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(channels.size())) return Source{};
    ChannelUse& use = channels[channel];
    ++use.generation;
    use.group = group;
    use.decibels = decibels;
    ApplyVolume(channel);
    return Source{channel, use.generation};
  }

  bool IsPlaying(Source source) const {
    if (source.channel == kMusicChannel) return source.generation == musicGeneration && MusicPlaying();
    if (source.channel == kWaitingChannel) {
      if (waiting.contains(source.generation)) return true;
      const auto found = started.find(source.generation);
      return found != started.end() && IsPlaying(found->second);
    }
    if (!device || source.channel < 0 || source.channel >= static_cast<int>(channels.size())) return false;
    return channels[source.channel].generation == source.generation && Mix_Playing(source.channel) != 0;
  }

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
  state_->FreeMusic();
  for (std::future<Mix_Chunk*>& result : state_->decoding)
    if (result.valid()) Mix_FreeChunk(result.get());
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
  std::error_code unknownSize;
  const bool decodeAside =
      file && state_->device && std::filesystem::file_size(*file, unknownSize) >= kDecodeAsideBytes;
  Mix_Chunk* chunk = nullptr;
  if (!file) {
    Log::Warning("Audio: no clip {}", resourcePath);
  } else if (state_->device && !decodeAside && !(chunk = Mix_LoadWAV(file->string().c_str()))) {
    Log::Warning("Audio: cannot read {}: {}", resourcePath, Mix_GetError());
  } else {
    state_->clips.push_back(chunk);
    state_->decoding.emplace_back();
    if (decodeAside)
      state_->decoding.back() =
          std::async(std::launch::async, [path = file->string()] { return Mix_LoadWAV(path.c_str()); });
    state_->names.emplace_back(resourcePath);
    clip.id = static_cast<std::uint32_t>(state_->clips.size());
  }
  state_->byPath.emplace(std::string(resourcePath), clip);
  return clip;
}

void Audio::Update() {
  for (auto source = state_->waiting.begin(); source != state_->waiting.end();) {
    const WaitingSource& wanted = source->second;
    if (!state_->Decoded(wanted.clip)) {
      ++source;
      continue;
    }
    state_->started[source->first] = state_->Start(wanted.clip, wanted.group, wanted.loop, wanted.decibels);
    source = state_->waiting.erase(source);
  }
  std::erase_if(state_->started, [&](const auto& entry) { return !state_->IsPlaying(entry.second); });
  if (state_->HasMusic() && !state_->MusicPlaying()) state_->FreeMusic();
}

Source Audio::Play(Clip clip, VolumeGroup group, bool loop, float decibels) {
  if (!state_->device || !clip || clip.id > state_->clips.size()) return Source{};
  if (!state_->Decoded(clip.id)) {
    state_->waiting[++state_->lastWaiting] = WaitingSource{clip.id, group, loop, decibels};
    return Source{kWaitingChannel, state_->lastWaiting};
  }
  return state_->Start(clip.id, group, loop, decibels);
}

Source Audio::PlayMusic(std::string_view resourcePath, bool loop, float decibels) {
  if (!state_->device) return Source{};
  state_->FreeMusic();
  const std::optional<std::filesystem::path> file = state_->Find(resourcePath);
  if (!file) {
    Log::Warning("Audio: no clip {}", resourcePath);
    return Source{};
  }
  state_->musicDecibels = decibels;
  if ((state_->stream = MusicStream::Open(*file, loop))) {
    state_->ApplyMusicVolume();
    Mix_HookMusic(&MusicStream::Mix, state_->stream.get());
    return Source{kMusicChannel, ++state_->musicGeneration};
  }
  state_->music = Mix_LoadMUS(file->string().c_str());
  if (!state_->music) {
    Log::Warning("Audio: cannot read {}: {}", resourcePath, Mix_GetError());
    return Source{};
  }
  state_->ApplyMusicVolume();
  if (Mix_PlayMusic(state_->music, loop ? -1 : 1) != 0) {
    Log::Warning("Audio: cannot play {}: {}", resourcePath, Mix_GetError());
    state_->FreeMusic();
    return Source{};
  }
  return Source{kMusicChannel, ++state_->musicGeneration};
}

void Audio::Stop(Source source) {
  if (source.channel == kMusicChannel) {
    if (IsPlaying(source)) state_->FreeMusic();
    return;
  }
  if (source.channel == kWaitingChannel) {
    state_->waiting.erase(source.generation);
    if (const auto found = state_->started.find(source.generation); found != state_->started.end()) {
      Stop(found->second);
      state_->started.erase(found);
    }
    return;
  }
  if (IsPlaying(source)) Mix_HaltChannel(source.channel);
}

void Audio::StopAll() {
  state_->waiting.clear();
  state_->started.clear();
  if (!state_->device) return;
  Mix_HaltChannel(-1);
  state_->FreeMusic();
}

bool Audio::IsPlaying(Source source) const {
  return state_->IsPlaying(source);
}

void Audio::SetGroupVolume(VolumeGroup group, float decibels) {
  state_->groupDecibels[static_cast<int>(group)] = decibels;
  if (group == VolumeGroup::kMusic && state_->device) state_->ApplyMusicVolume();
  for (int channel = 0; channel < static_cast<int>(state_->channels.size()); ++channel) {
    if (state_->channels[channel].group == group) state_->ApplyVolume(channel);
  }
}

float Audio::GroupVolume(VolumeGroup group) const {
  return state_->groupDecibels[static_cast<int>(group)];
}

}  // namespace lumenfort::engine
