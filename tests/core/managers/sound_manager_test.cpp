/*
 * Checks the volume curve, the mixer levels at start-up, interface sounds, the limit on repeated
 * clips and the battle music. SoundManager and BGMController act on the fake output, whose list of
 * played clips and group levels the tests read. Two tests advance time in small frames, because
 * the repeat limit and the result track depend on how much of it has passed.
 */
#include "core/managers/sound_manager.h"

#include <filesystem>

#include "base/installation.h"
#include "core/core_fixture.h"
#include "core/managers/bgm_controller.h"

namespace lumenfort {
namespace {

TEST(VolumeCurve, LevelsOfTheWorkedVolumes) {
  // The curve is steeper than 20 * log10: half volume gives -12.73 dB, not -6.02. The ends are
  // fixed, with 0 at -80 dB and volumes above 1 held at 0 dB.
  for (const auto& [volume, decibels] : {std::pair{1.f, 0.f},
                                         {0.75f, -5.55f},
                                         {0.5f, -12.73f},
                                         {0.25f, -23.43f},
                                         {0.1f, -35.01f},
                                         {0.f, -80.f},
                                         {1.5f, 0.f}})
    EXPECT_NEAR(VolumeToDecibels(volume), decibels, 0.005f) << volume;
}

TEST_F(CoreTest, TheMixerStartsAtItsOwnLevelsAndTakesStoredVolumesAtTheFrameEnd) {
  preferences->SetFloat("option_sound_voulume", 0.5f);
  // This scene has a SoundManager but no OptionManager, so nothing replaces the mixer's own start
  // levels.
  world.RegisterScene(
      "Quiet", [this](engine::World& w) { w.CreateNode("Sound").AddComponent<SoundManager>(services); });
  Load("Quiet");
  EXPECT_EQ(sound.levels,
            (std::array<float, 3>{kStartEffectDecibels, kStartVoiceDecibels, kStartMusicDecibels}));
  EXPECT_FLOAT_EQ(kStartMusicDecibels, -5.55f);

  Load(kMenuSceneName);
  // Loading the menu brings in the options, and the stored 0.5 reaches the effects group. Music
  // has no stored value and gets -5.55 dB from the default of 0.75.
  EXPECT_NEAR(sound.GroupLevel(engine::VolumeGroup::kEffects), -12.73f, 0.005f);
  EXPECT_FLOAT_EQ(sound.GroupLevel(engine::VolumeGroup::kMusic), -5.55f);  // no stored music volume
  OptionManager::Instance()->SetVoiceVolume(0.25f);
  EXPECT_NEAR(sound.GroupLevel(engine::VolumeGroup::kVoice), -23.43f, 0.005f);
}

TEST_F(CoreTest, InterfaceSoundsPlayByNameAndRestart) {
  Load(kMenuSceneName);
  SoundManager& manager = *SoundManager::Instance();
  manager.PlaySound("Button");
  manager.PlaySound("Button");
  manager.PlaySound("UpgradeFail");
  manager.PlaySound("Fanfare");
  // Three clips from four calls: "Fanfare" is not a known name and plays nothing. The second
  // "Button" stops the first and starts it again.
  ASSERT_EQ(sound.played.size(), 3u);
  EXPECT_TRUE(sound.played[0].stopped);
  EXPECT_EQ(sound.played[1].clip, InterfaceSounds{}.clips[0]);
  EXPECT_EQ(sound.played[2].clip, InterfaceSounds{}.clips[2]);
}

TEST(InterfaceSoundClips, AreClipsThatTheGameShips) {
  // The clip names are plain strings, so a renamed or missing sound file would otherwise go
  // unnoticed until play.
  for (const std::string& clip : InterfaceSounds().clips)
    EXPECT_TRUE(std::filesystem::exists(AssetFolder() / (clip + ".ogg"))) << clip;
}

TEST_F(CoreTest, AClipIsHeldBackFor50MillisecondsOfGameTime) {
  Load(kMenuSceneName);
  SoundManager& manager = *SoundManager::Instance();
  // At double speed a frame of 0.01 s adds 0.02 s of game time, which shows that the limit follows
  // game time and not real time.
  world.SetTimeScale(2);
  Frames(1, 0.01f);
  ASSERT_TRUE(manager.CountAudioClipPlay("hit"));
  const float first = manager.TimePassed();
  Frames(2, 0.01f);  // 0.04 s of game time
  // Refused at 0.04 s. The refusal does not restart the wait, or the call at 0.06 s, just 0.02 s
  // later, would fail too. Clips are timed separately, so "slash" may play at once.
  EXPECT_FALSE(manager.CountAudioClipPlay("hit"));
  EXPECT_TRUE(manager.CountAudioClipPlay("slash"));
  Frames(1, 0.01f);  // 0.06 s after the first
  EXPECT_NEAR(manager.TimePassed() - first, 0.06f, 1e-5f);
  EXPECT_TRUE(manager.CountAudioClipPlay("hit"));
}

TEST_F(CoreTest, BattleMusicPlaysOnceAndTheResultTrackFollowsLater) {
  const BattleMusic music{
      {{"forest", "Music/forest"}, {"cave", "Music/cave"}}, "Music/victory", "Music/defeat"};
  world.RegisterScene(
      "Battle", [&](engine::World& w) { w.CreateNode("Music").AddComponent<BGMController>(sound, music); });
  world.RegisterScene("Quiet", [](engine::World&) {});
  Load("Battle");
  BGMController& player = *BGMController::Instance();
  player.PlayBGM("forest");
  // A track is already playing, so this second request is ignored and just one clip is recorded.
  player.PlayBGM("cave");
  ASSERT_EQ(sound.played.size(), 1u);
  EXPECT_TRUE(sound.played[0].loop);
  player.PlayResultBGM(true);
  EXPECT_TRUE(sound.played[0].stopped);
  // Nine frames make 0.18 s, still too early for the result track; two more reach 0.22 s, by which
  // time it has started.
  Frames(9, 0.02f);
  EXPECT_EQ(sound.played.size(), 1u);
  Frames(2, 0.02f);
  ASSERT_EQ(sound.played.size(), 2u);
  EXPECT_EQ(sound.played[1].clip, "Music/victory");
  EXPECT_FALSE(sound.played[1].loop);
  EXPECT_FALSE(sound.played[1].stopped);
  Load("Quiet");
  EXPECT_TRUE(sound.played[1].stopped) << "the battle's music ends with its scene";
}

}  // namespace
}  // namespace lumenfort
