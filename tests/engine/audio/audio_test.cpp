/*
 * Plays generated sound files through Audio and checks the result both by its own answers and by
 * asking SDL_mixer directly. The fixture writes the files into a temporary folder, and each device
 * test picks an SDL driver through the environment before it builds Audio: "dummy" plays without
 * hardware, and an unknown name stands for a machine without sound. Clips play on mixer channels
 * and music on the separate music stream. Where sound ends or starts on another thread, the tests
 * poll with a limit instead of sleeping a fixed time.
 */
#include "engine/audio/audio.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "support/temporary_folder.h"

namespace lumenfort::engine {
namespace {

// A tone of the given length as 16-bit mono PCM.
void WriteWav(const std::filesystem::path& path, float seconds) {
  // Two seconds make 44100 samples, thus 88200 bytes of data and a RIFF size of 88236: the 36
  // counts the header bytes after that size field.
  constexpr int kRate = 22050;
  const auto samples = static_cast<std::uint32_t>(seconds * kRate);
  std::ofstream file(path, std::ios::binary);
  // WAV numbers are little-endian, so the lowest byte goes first whatever the machine's own order.
  const auto put = [&](std::uint32_t value, int bytes) {
    for (int byte = 0; byte < bytes; ++byte) file.put(static_cast<char>((value >> (8 * byte)) & 0xFF));
  };
  file << "RIFF";
  put(36 + samples * 2, 4);
  file << "WAVEfmt ";
  // In turn: the size of this chunk, plain PCM, one channel, samples per second, bytes per second,
  // bytes per sample frame and bits per sample.
  put(16, 4), put(1, 2), put(1, 2), put(kRate, 4), put(kRate * 2, 4), put(2, 2), put(16, 2);
  file << "data";
  put(samples * 2, 4);
  for (std::uint32_t sample = 0; sample < samples; ++sample) {
    put(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(sample * 0.06))), 2);
  }
}

// A chord of the given length as stereo OGG Vorbis at the device's rate, loud from its first sample.
void WriteOgg(const std::filesystem::path& path, float seconds) {
  // The sample for sample comparison below needs this rate: a track at another one would be
  // resampled on its way to the device.
  constexpr int kRate = 44100;
  vorbis_info info;
  vorbis_info_init(&info);
  vorbis_encode_init_vbr(&info, 2, kRate, 0.4f);
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);
  std::ofstream file(path, std::ios::binary);
  ogg_page page;
  // Takes either libogg call: pageout gives a page only when enough has gathered, flush gives out
  // whatever is left. A page points into the stream's own memory, so it is written before the next
  // call.
  const auto writePages = [&](int (*take)(ogg_stream_state*, ogg_page*)) {
    while (take(&stream, &page) != 0) {
      file.write(reinterpret_cast<const char*>(page.header), page.header_len);
      file.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }
  };
  ogg_packet header, commentHeader, codeHeader;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codeHeader);
  // Flushed so that the first sound packet begins on a fresh page, as Vorbis requires.
  writePages(ogg_stream_flush);
  const int frames = static_cast<int>(seconds * kRate);
  float** buffer = vorbis_analysis_buffer(&dsp, frames);
  for (int frame = 0; frame < frames; ++frame) {
    // The cosine makes the first sample about 0.3 rather than 0, which lets the test find where
    // the track begins in what was heard.
    buffer[0][frame] = 0.3f * std::cos(frame * 0.03f) + 0.1f * std::sin(frame * 0.11f);
    buffer[1][frame] = 0.3f * std::cos(frame * 0.05f);
  }
  vorbis_analysis_wrote(&dsp, frames);
  // A count of zero marks the end of the input; without it the encoder would keep waiting for more
  // and hold back the last blocks.
  vorbis_analysis_wrote(&dsp, 0);
  ogg_packet packet;
  while (vorbis_analysis_blockout(&dsp, &block) == 1) {
    vorbis_analysis(&block, nullptr);
    vorbis_bitrate_addblock(&block);
    while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
      ogg_stream_packetin(&stream, &packet);
      writePages(ogg_stream_pageout);
    }
  }
  writePages(ogg_stream_flush);
  // Cleared in the reverse order of setup, since the block and the encoder state build on the
  // info.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
}

// The whole of a track as the decoder gives it, in 16-bit samples.
std::vector<Sint16> DecodeOgg(const std::filesystem::path& path) {
  OggVorbis_File file;
  // A file that cannot be opened gives an empty list, which the caller's size check catches.
  if (ov_fopen(path.string().c_str(), &file) != 0) return {};
  std::vector<Sint16> samples;
  std::vector<char> some(4096);
  int section = 0;
  // Each read gives as many bytes as the decoder has ready, often fewer than the buffer holds.
  // Zero is the end and a negative result an error; both stop the loop. The samples come signed,
  // two bytes each, in the machine's byte order.
  for (long got; (got = ov_read(&file, some.data(), static_cast<int>(some.size()),
                                SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section)) > 0;) {
    const auto* first = reinterpret_cast<const Sint16*>(some.data());
    samples.insert(samples.end(), first, first + got / 2);
  }
  ov_clear(&file);
  return samples;
}

// What the device is given, as it is given.
class Listener {
 public:
  // The hook gets the finished mix, music included, after the volumes have been applied. It needs
  // an open device, so a Listener is made after Audio and must go before it.
  Listener() { Mix_SetPostMix(&Listener::Hear, this); }
  ~Listener() { Mix_SetPostMix(nullptr, nullptr); }
  // Gives a copy, because the audio thread may add to the list as soon as the lock is released.
  std::vector<Sint16> Heard() {
    const std::scoped_lock lock(mutex_);
    return heard_;
  }

 private:
  // SDL_mixer calls this on the audio thread with a length in bytes, two for each sample.
  static void Hear(void* self, Uint8* stream, int bytes) {
    auto& listener = *static_cast<Listener*>(self);
    const std::scoped_lock lock(listener.mutex_);
    const auto* first = reinterpret_cast<const Sint16*>(stream);
    listener.heard_.insert(listener.heard_.end(), first, first + bytes / 2);
  }
  std::mutex mutex_;
  std::vector<Sint16> heard_;
};

class AudioTest : public ::testing::Test {
 protected:
  // The broken file has the right ending but no sound inside, so it is found and then fails to
  // decode.
  void SetUp() override {
    std::filesystem::create_directories(folder.Path() / "Sound");
    WriteWav(folder.Path() / "Sound" / "hit.wav", 2);
    std::ofstream(folder.Path() / "Sound" / "broken.ogg") << "not a sound";
  }

  TemporaryFolder folder;
};

TEST_F(AudioTest, WithoutASoundDeviceEverythingWorksSilently) {
  // SDL looks at this variable when the sound is opened, so it has to be set before Audio is
  // built.
  ASSERT_EQ(setenv("SDL_AUDIODRIVER", "no-such-device", 1), 0);
  Audio audio(JoinUnder(folder.Path()));
  EXPECT_FALSE(audio.HasDevice());
  // Loading depends on the file, not on the device: this clip is valid, while the missing one at
  // the end is not.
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
  // Loading the same file again gives the same clip.
  EXPECT_EQ(audio.Load("Sound/hit.wav").id, audio.Load("Sound/hit.wav").id);
  EXPECT_FALSE(audio.Load("Sound/broken"));
  EXPECT_FALSE(audio.Play(Clip{}, VolumeGroup::kEffects).channel >= 0);

  audio.SetGroupVolume(VolumeGroup::kEffects, -6);
  const Source effect = audio.Play(clip, VolumeGroup::kEffects);
  const Source music = audio.Play(clip, VolumeGroup::kMusic, true, -20);
  ASSERT_TRUE(audio.IsPlaying(effect));
  ASSERT_TRUE(audio.IsPlaying(music));
  // A volume of -1 only asks for the current one. -6 decibels is a factor of 0.501, which makes 64
  // of 128; -20 is 0.1, which makes 13.
  EXPECT_NEAR(Mix_Volume(effect.channel, -1), 64, 1);
  EXPECT_NEAR(Mix_Volume(music.channel, -1), 13, 1);

  // A group's volume reaches sources that are already playing, and silence wins over the source's
  // own -20. The effect in the other group keeps its 64.
  audio.SetGroupVolume(VolumeGroup::kMusic, kSilentDecibels);
  EXPECT_EQ(Mix_Volume(music.channel, -1), 0);
  EXPECT_NEAR(Mix_Volume(effect.channel, -1), 64, 1);

  audio.Stop(effect);
  EXPECT_FALSE(audio.IsPlaying(effect));
  EXPECT_TRUE(audio.IsPlaying(music));
  // The next sound takes the freed channel; the old source there is no longer it.
  const Source next = audio.Play(clip, VolumeGroup::kVoice);
  ASSERT_EQ(next.channel, effect.channel);
  // The channel number matches, so a Source must carry more than that to tell itself apart;
  // stopping the old one has to leave the new sound alone.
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
  // Twelve seconds is long enough to be decoded aside, unlike the two-second clip of the test
  // above. Neither source has been heard yet when the first is stopped.
  const Source stopped = audio.Play(theme, VolumeGroup::kMusic, true);
  const Source music = audio.Play(theme, VolumeGroup::kMusic, true, -20);
  EXPECT_TRUE(audio.IsPlaying(music));
  audio.Stop(stopped);
  EXPECT_FALSE(audio.IsPlaying(stopped));
  // Waits up to five seconds for a channel to sound, calling Update as a game loop would.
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
  // The one still heard is the third source, whose twelve seconds are far from over.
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
  // The group's -6 and the track's own -14 add up to -20 decibels, again 13 of 128.
  EXPECT_NEAR(Mix_VolumeMusic(-1), 13, 1);
  audio.SetGroupVolume(VolumeGroup::kMusic, kSilentDecibels);
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  // Back to full, because the jingle takes the group's volume as it starts and is checked against
  // the maximum.
  audio.SetGroupVolume(VolumeGroup::kMusic, 0);

  const Source jingle = audio.PlayMusic("Sound/jingle.wav", false);
  EXPECT_FALSE(audio.IsPlaying(theme)) << "a new track stops the one before";
  ASSERT_TRUE(audio.IsPlaying(jingle));
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
  audio.Stop(theme);
  EXPECT_TRUE(audio.IsPlaying(jingle)) << "stopping an old track leaves the new one";
  // The jingle lasts 0.2 seconds; the limit of three only keeps a track that never ends from
  // hanging the test.
  for (int wait = 0; wait < 300 && audio.IsPlaying(jingle); ++wait) {
    audio.Update();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_FALSE(audio.IsPlaying(jingle));

  const Source again = audio.PlayMusic("Sound/theme", true);
  ASSERT_TRUE(audio.IsPlaying(again));
  audio.Stop(again);
  EXPECT_FALSE(audio.IsPlaying(again));
  // A missing file and an unreadable one both give a source that is not playing, rather than an
  // error to catch.
  EXPECT_FALSE(audio.IsPlaying(audio.PlayMusic("Sound/none", true)));
  EXPECT_FALSE(audio.IsPlaying(audio.PlayMusic("Sound/broken", true)));
  const Source last = audio.PlayMusic("Sound/theme", true);
  audio.StopAll();
  EXPECT_FALSE(audio.IsPlaying(last));
}

// An OGG track is heard sample for sample as decoded, at its volume, and again from its start with no gap
// when it loops; played once, it ends by itself.
TEST_F(AudioTest, OggMusicIsHeardAsDecodedAndLoopsWithoutAGap) {
  ASSERT_EQ(setenv("SDL_AUDIODRIVER", "dummy", 1), 0);
  WriteOgg(folder.Path() / "Sound" / "theme.ogg", 0.25f);
  const std::vector<Sint16> track = DecodeOgg(folder.Path() / "Sound" / "theme.ogg");
  ASSERT_GT(track.size(), 20000u);
  ASSERT_NE(track[0], 0);
  Audio audio(JoinUnder(folder.Path()));
  ASSERT_TRUE(audio.HasDevice());
  audio.SetGroupVolume(VolumeGroup::kMusic, -6);
  // The factor 0.501 of 128 rounds to 64.
  const int volume = static_cast<int>(std::lround(LinearGain(-6) * MIX_MAX_VOLUME));
  // Three rounds of the track, mixed by SDL itself into silence, so the expected samples carry its
  // own scaling and rounding. Three rounds contain two joins where a gap would show.
  std::vector<Sint16> expected(3 * track.size());
  for (std::size_t start = 0; start < expected.size(); start += track.size())
    SDL_MixAudioFormat(reinterpret_cast<Uint8*>(expected.data() + start),
                       reinterpret_cast<const Uint8*>(track.data()), AUDIO_S16SYS,
                       static_cast<Uint32>(track.size() * 2), volume);

  std::vector<Sint16> heard;
  {
    Listener listener;
    const Source theme = audio.PlayMusic("Sound/theme", true);
    // Waits for six rounds' worth of sound, twice what is compared, as silence may come before the
    // track. Update is not called here, so the repeats have to happen without it.
    for (int wait = 0; wait < 300 && listener.Heard().size() < 6 * track.size(); ++wait)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(audio.IsPlaying(theme));
    audio.Stop(theme);
    heard = listener.Heard();
  }
  // Sound heard before the music began is silence, so the first sample that is not 0 is the
  // track's first. The length check then keeps the comparison within what was heard.
  const auto start = std::find_if(heard.begin(), heard.end(), [](Sint16 sample) { return sample != 0; });
  ASSERT_GE(heard.end() - start, static_cast<std::ptrdiff_t>(expected.size()));
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), start));

  const Source once = audio.PlayMusic("Sound/theme.ogg", false);
  ASSERT_TRUE(audio.IsPlaying(once));
  for (int wait = 0; wait < 300 && audio.IsPlaying(once); ++wait) {
    audio.Update();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_FALSE(audio.IsPlaying(once));
}

TEST(AudioGainTest, DecibelsBecomeFactors) {
  EXPECT_FLOAT_EQ(LinearGain(0), 1);
  // Twenty decibels are a factor of ten: -20 gives 0.1. The silent value gives exactly 0, and
  // anything above 0 decibels, such as 6, is held at 1.
  EXPECT_NEAR(LinearGain(-6), 0.501f, 0.001f);
  EXPECT_NEAR(LinearGain(-20), 0.1f, 0.0001f);
  EXPECT_EQ(LinearGain(kSilentDecibels), 0);
  EXPECT_EQ(LinearGain(6), 1);
}

}  // namespace
}  // namespace lumenfort::engine
