#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/managers/platform.h"
#include "core/managers/scene_controllers.h"
#include "engine/scene/component.h"
#include "engine/time/routine.h"

namespace lumenfort {

// The music of one dungeon id.
struct DungeonBGM {
  std::string DungeonId;
  std::string AudioClip;
};

struct BattleMusic {
  std::vector<DungeonBGM> bgmList;
  std::string victoryBgm;
  std::string lostBgm;
};

// The battle scene's music: one looping track chosen by the battle's dungeon id, started once per battle
// scene, and the victory or defeat track on the result page. It stores itself as the instance while it
// exists.
class BGMController : public engine::Component, public ControllerSlot<BGMController> {
 public:
  static constexpr float kResultMusicDelaySeconds = 0.2f;

  BGMController(SoundOutput& sound, BattleMusic music);
  ~BGMController() override;

  // Only the first call in a battle scene plays; an id without music leaves the battle silent.
  void PlayBGM(std::string_view dungeonId);
  void PlayResultBGM(bool didWin);
  bool IsPlaying() const { return isPlaying_; }

 private:
  engine::Routine PlayLater(std::string clip);

  SoundOutput& sound_;
  BattleMusic music_;
  SoundId playing_;
  bool isPlaying_ = false;
};

}  // namespace lumenfort
