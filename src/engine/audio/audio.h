#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/device/resolve_path.h"

// Sound effects, voices and music, played from OGG or WAV clips by resource path. Each source plays in one
// of three groups whose volumes the player sets in decibels. Without a sound device everything still works
// and nothing is heard. Clips are decoded whole and kept; long ones are decoded on a thread of their own,
// so that a frame never waits for them: a source of such a clip counts as playing from the start and is
// heard once its clip is ready, which Update, called once a frame, sees to. Music instead streams from its
// file as it plays, so that a track never sits decoded in memory; one track plays at a time. An OGG track
// at the device's rate is decoded a third of a second ahead, which costs the sound thread far less than
// decoding a few milliseconds at each of the mixer's calls.
namespace lumenfort::engine {

enum class VolumeGroup { kEffects, kVoice, kMusic };
inline constexpr int kVolumeGroupCount = 3;

// Decibels at or below this are silence.
inline constexpr float kSilentDecibels = -80;

struct Clip {
  std::uint32_t id = 0;  // 0 for a clip that was not found
  explicit operator bool() const { return id != 0; }
};

struct Source {
  int channel = -1;  // kWaitingChannel while its clip is being decoded, kMusicChannel for streamed music
  std::uint32_t generation = 0;
};
inline constexpr int kWaitingChannel = -2;
inline constexpr int kMusicChannel = -3;

struct AudioState;

class Audio {
 public:
  explicit Audio(ResolvePath resolve);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  bool HasDevice() const;

  // Loaded once and kept. A path without an extension finds the OGG or else the WAV of that name.
  Clip Load(std::string_view resourcePath);
  // Starts the sources whose clips have been decoded since.
  void Update();
  Source Play(Clip clip, VolumeGroup group, bool loop = false, float decibels = 0);
  // Streams a track in the music group, stopping the one that played before. A path without an extension
  // finds the OGG or else the WAV of that name.
  Source PlayMusic(std::string_view resourcePath, bool loop, float decibels = 0);
  void Stop(Source source);
  void StopAll();
  bool IsPlaying(Source source) const;

  void SetGroupVolume(VolumeGroup group, float decibels);
  float GroupVolume(VolumeGroup group) const;

 private:
  std::unique_ptr<AudioState> state_;
};

// The factor on the sample values that a gain in decibels gives: 0 dB is 1, -6 dB about a half.
float LinearGain(float decibels);

}  // namespace lumenfort::engine
