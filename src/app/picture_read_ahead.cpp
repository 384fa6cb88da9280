#include "app/picture_read_ahead.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/outgame_scene.h"
#include "core/managers/inter_scene_manager.h"
#include "core/managers/scene_names.h"
#include "engine/render/texture_store.h"
#include "engine/scene/world.h"
#include "engine/ui/layout_loader.h"
#include "outgame/battle_trip.h"

namespace lumenfort {

namespace {

// The layouts whose own pictures are read ahead at each moment, the likeliest first: what does not fit
// in the moment's share is left to be read when its screen opens.
constexpr std::array<std::string_view, 3> kAfterHome = {"shop/shop.xml", "modes/dungeon_world_map.xml",
                                                        "summon/gacha.xml"};
constexpr std::array<std::string_view, 1> kAfterDungeonBattle = {"modes/dungeon_result.xml"};

bool IsDungeonBattle() {
  const InterSceneManager* handOver = InterSceneManager::Instance();
  return handOver && ModeOf(handOver->BattleData) == BattleMode::kDungeon;
}

}  // namespace

void PictureReadAhead::AfterFrame(const engine::World& world) {
  const std::string& scene = world.ActiveSceneName();
  const bool wasBattle = std::exchange(inBattle_, scene == kBattleSceneName);
  if (inBattle_) {
    aloneSince_.reset();
    if (!wasBattle && IsDungeonBattle()) Ask(ReadAheadMoment::kDungeonBattle);
    return;
  }
  // The battle's own end shows the same pictures and lets them go with its scene: the menu that the
  // result opens on asks for them again while it signs in and reports the battle.
  if (wasBattle && IsDungeonBattle()) Ask(ReadAheadMoment::kDungeonBattle);
  // The home screen is looked at a few times a second, which is soon enough for a moment of a second.
  const double now = world.Time().realTime;
  if (scene == kMenuSceneName && now < nextLook_) return;
  nextLook_ = now + kLookSeconds;
  if (scene != kMenuSceneName || !HomeStandsAlone(world)) {
    aloneSince_.reset();
    if (asked_ == ReadAheadMoment::kHomeStill) asked_ = ReadAheadMoment::kNone;
    return;
  }
  if (!aloneSince_) aloneSince_ = now;
  if (asked_ != ReadAheadMoment::kHomeStill && now - *aloneSince_ >= kStillSeconds)
    Ask(ReadAheadMoment::kHomeStill);
}

void PictureReadAhead::Ask(ReadAheadMoment moment) {
  asked_ = moment;
  // The home screen's moment comes again only after it has stood alone anew.
  aloneSince_.reset();
  std::vector<std::string> pictures;
  std::size_t bytes = 0;
  const auto add = [&](std::span<const std::string_view> layouts) {
    for (const std::string_view layout : layouts)
      for (std::string& picture : layouts_.Pictures(layout)) pictures.push_back(std::move(picture));
  };
  switch (moment) {
    case ReadAheadMoment::kNone: break;
    case ReadAheadMoment::kHomeStill:
      add(kAfterHome);
      bytes = kHomeBytes;
      break;
    case ReadAheadMoment::kDungeonBattle:
      add(kAfterDungeonBattle);
      bytes = kBattleBytes;
      break;
  }
  const std::vector<std::string_view> paths(pictures.begin(), pictures.end());
  textures_.ReadAhead(paths, bytes);
}

}  // namespace lumenfort
