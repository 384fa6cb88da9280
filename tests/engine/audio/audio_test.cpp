#include "engine/audio/audio.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "support/temporary_folder.h"

namespace lumenfort::engine {
namespace {

// A tone of the given length as 16-bit mono PCM.
void WriteWav(const std::filesystem::path& path, float seconds) {
  constexpr int kRate = 22050;
  const auto samples = static_cast<std::uint32_t>(seconds * kRate);
  std::ofstream file(path, std::ios::binary);
  const auto put = [&](std::uint32_t value, int bytes) {
    for (int byte = 0; byte < bytes; ++byte) file.put(static_cast<char>((value >> (8 * byte)) & 0xFF));
  };
  file << "RIFF";
  put(36 + samples * 2, 4);
  file << "WAVEfmt ";
  put(16, 4), put(1, 2), put(1, 2), put(kRate, 4), put(kRate * 2, 4), put(2, 2), put(16, 2);
  file << "data";
  put(samples * 2, 4);
  for (std::uint32_t sample = 0; sample < samples; ++sample) {
    put(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(sample * 0.06))), 2);
  }
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder.Path() / "Sound");
    WriteWav(folder.Path() / "Sound" / "hit.wav", 2);
    std::ofstream(folder.Path() / "Sound" / "broken.ogg") << "not a sound";
  }

  TemporaryFolder folder;
};

TEST_F(AudioTest, WithoutASoundDeviceEverythingWorksSilently) {
  ASSERT_EQ(setenv("SDL_AUDIODRIVER", "no-such-device", 1), 0);
  Audio audio(JoinUnder(folder.Path()));
  EXPECT_FALSE(audio.HasDevice());
  const Clip clip = audio.Load("Sound/hit");
  EXPECT_TRUE(clip);
  const Source source = audio.Play(clip, VolumeGroup::kEffects, true);
  EXPECT_FALSE(audio.IsPlaying(source));
  audio.Stop(source);
  audio.SetGroupVolume(VolumeGroup::kMusic, -12);
  EXPECT_EQ(audio.GroupVolume(VolumeGroup::kMusic), -12);
  EXPECT_FALSE(audio.IsPlaying(audio.PlayMusic("Sound/hit", true)));
  EXPECT_FALSE(audio.Load("Sound/none"));
}

TEST_F(AudioTest, SourcesPlayInTheirGroupsAtTheirVolumes) {
  ASSERT_EQ(setenv("SDL_AUDIODRIVER", "dummy", 1), 0);
  Audio audio(JoinUnder(folder.Path()));
  ASSERT_TRUE(audio.HasDevice());
  const Clip clip = audio.Load("Sound/hit");
  ASSERT_TRUE(clip);
  EXPECT_EQ(audio.Load("Sound/hit.wav").id, audio.Load("Sound/hit.wav").id);
  EXPECT_FALSE(audio.Load("Sound/broken"));
  EXPECT_FALSE(audio.Play(Clip{}, VolumeGroup::kEffects).channel >= 0);

  audio.SetGroupVolume(VolumeGroup::kEffects, -6);
  const Source effect = audio.Play(clip, VolumeGroup::kEffects);
  const Source music = audio.Play(clip, VolumeGroup::kMusic, true, -20);
  ASSERT_TRUE(audio.IsPlaying(effect));
  ASSERT_TRUE(audio.IsPlaying(music));
  EXPECT_NEAR(Mix_Volume(effect.channel, -1), 64, 1);
  EXPECT_NEAR(Mix_Volume(music.channel, -1), 13, 1);

  audio.SetGroupVolume(VolumeGroup::kMusic, kSilentDecibels);
  EXPECT_EQ(Mix_Volume(music.channel, -1), 0);
  EXPECT_NEAR(Mix_Volume(effect.channel, -1), 64, 1);

  audio.Stop(effect);
  EXPECT_FALSE(audio.IsPlaying(effect));
  EXPECT_TRUE(audio.IsPlaying(music));
  // The next sound takes the freed channel; the old source there is no longer it.
  const Source next = audio.Play(clip, VolumeGroup::kVoice);
  ASSERT_EQ(next.channel, effect.channel);
  audio.Stop(effect);
  EXPECT_TRUE(audio.IsPlaying(next));
  audio.StopAll();
  EXPECT_FALSE(audio.IsPlaying(music));
}

// Music is decoded aside: its source counts as playing at once, is heard once decoded, and one stopped
// before then is never heard.
TEST_F(AudioTest, LongClipsPlayOnceDecodedAside) {
  ASSERT_EQ(setenv("SDL_AUDIODRIVER", "dummy", 1), 0);
  WriteWav(folder.Path() / "Sound" / "theme.wav", 12);
  Audio audio(JoinUnder(folder.Path()));
  ASSERT_TRUE(audio.HasDevice());
  const Clip theme = audio.Load("Sound/theme");
  ASSERT_TRUE(theme);
  const Source stopped = audio.Play(theme, VolumeGroup::kMusic, true);
  const Source music = audio.Play(theme, VolumeGroup::kMusic, true, -20);
  EXPECT_TRUE(audio.IsPlaying(music));
  audio.Stop(stopped);
  EXPECT_FALSE(audio.IsPlaying(stopped));
  for (int wait = 0; wait < 500 && Mix_Playing(-1) == 0; ++wait) {
    audio.Update();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(Mix_Playing(-1), 1) << "only the source that was not stopped is heard";
  EXPECT_TRUE(audio.IsPlaying(music));
  EXPECT_FALSE(audio.IsPlaying(stopped));
  const Source again = audio.Play(theme, VolumeGroup::kMusic);
  EXPECT_GE(again.channel, 0) << "a decoded clip plays on a channel at once";
  audio.Stop(music);
  audio.Update();
  EXPECT_FALSE(audio.IsPlaying(music));
  EXPECT_EQ(Mix_Playing(-1), 1);
}

// Music streams on no mixer channel, one track at a time, at its group's volume; a track played once ends
// by itself and is let go.
TEST_F(AudioTest, MusicStreamsOneTrackAtATime) {
  ASSERT_EQ(setenv("SDL_AUDIODRIVER", "dummy", 1), 0);
  WriteWav(folder.Path() / "Sound" / "theme.wav", 12);
  WriteWav(folder.Path() / "Sound" / "jingle.wav", 0.2f);
  Audio audio(JoinUnder(folder.Path()));
  ASSERT_TRUE(audio.HasDevice());
  audio.SetGroupVolume(VolumeGroup::kMusic, -6);
  const Source theme = audio.PlayMusic("Sound/theme", true, -14);
  ASSERT_TRUE(audio.IsPlaying(theme));
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_NEAR(Mix_VolumeMusic(-1), 13, 1);
  audio.SetGroupVolume(VolumeGroup::kMusic, kSilentDecibels);
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  audio.SetGroupVolume(VolumeGroup::kMusic, 0);

  const Source jingle = audio.PlayMusic("Sound/jingle.wav", false);
  EXPECT_FALSE(audio.IsPlaying(theme)) << "a new track stops the one before";
  ASSERT_TRUE(audio.IsPlaying(jingle));
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
  audio.Stop(theme);
  EXPECT_TRUE(audio.IsPlaying(jingle)) << "stopping an old track leaves the new one";
  for (int wait = 0; wait < 300 && audio.IsPlaying(jingle); ++wait) {
    audio.Update();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_FALSE(audio.IsPlaying(jingle));

  const Source again = audio.PlayMusic("Sound/theme", true);
  ASSERT_TRUE(audio.IsPlaying(again));
  audio.Stop(again);
  EXPECT_FALSE(audio.IsPlaying(again));
  EXPECT_FALSE(audio.IsPlaying(audio.PlayMusic("Sound/none", true)));
  EXPECT_FALSE(audio.IsPlaying(audio.PlayMusic("Sound/broken", true)));
  const Source last = audio.PlayMusic("Sound/theme", true);
  audio.StopAll();
  EXPECT_FALSE(audio.IsPlaying(last));
}

TEST(AudioGainTest, DecibelsBecomeFactors) {
  EXPECT_FLOAT_EQ(LinearGain(0), 1);
  EXPECT_NEAR(LinearGain(-6), 0.501f, 0.001f);
  EXPECT_NEAR(LinearGain(-20), 0.1f, 0.0001f);
  EXPECT_EQ(LinearGain(kSilentDecibels), 0);
  EXPECT_EQ(LinearGain(6), 1);
}

}  // namespace
}  // namespace lumenfort::engine
