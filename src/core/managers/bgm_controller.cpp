/*
 * Starts the dungeon's loop and later the result track, keeping the last started sound in playing_
 * so that a switch or the destructor can stop it.
 */
#include "core/managers/bgm_controller.h"

#include <algorithm>

namespace lumenfort {

BGMController::BGMController(SoundOutput& sound, BattleMusic music)
    : sound_(sound), music_(std::move(music)) {
  SetInstance(this);
}

BGMController::~BGMController() {
  // The music is the battle scene's own and ends with it.
  sound_.Stop(playing_);
  ClearInstance(this);
}

void BGMController::PlayBGM(std::string_view dungeonId) {
  if (isPlaying_) return;
  // Set before the search, so a first call with an unknown id also uses up the one start.
  isPlaying_ = true;
  const auto found = std::find_if(music_.bgmList.begin(), music_.bgmList.end(),
                                  [&](const DungeonBGM& entry) { return entry.DungeonId == dungeonId; });
  if (found == music_.bgmList.end()) return;
  playing_ = sound_.Play(found->AudioClip, engine::VolumeGroup::kMusic, true);
}

void BGMController::PlayResultBGM(bool didWin) {
  sound_.Stop(playing_);
  playing_ = {};
  StopAllRoutines();
  StartRoutine(PlayLater(didWin ? music_.victoryBgm : music_.lostBgm));
}

// The clip is taken by value because the routine goes on after its caller has returned.
engine::Routine BGMController::PlayLater(std::string clip) {
  co_await engine::Seconds(kResultMusicDelaySeconds);
  playing_ = sound_.Play(clip, engine::VolumeGroup::kMusic, false);
}

}  // namespace lumenfort
