#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "battle/stage/battle_scene_kit.h"
#include "rules/battle/battle_model.h"

namespace lumenfort {

// What a battle's mode and record decide for the scene around the fight: the map each wave is fought on,
// how long each wave's clock runs and which daily quest the battle counts towards.

inline constexpr int kGuildRaidSeconds = 60;
inline constexpr int kGuildArenaSeconds = 60;
inline constexpr int kTowerSeconds = 60;
// Which map variation each wave shows, by floor.
inline constexpr int kMapBackgroundSequence[6][3] = {{1, 2, 3}, {1, 3, 2}, {2, 1, 3},
                                                     {2, 3, 1}, {3, 2, 1}, {3, 1, 2}};

// The map of a wave: the dungeon's map and which of its variations.
struct WaveMap {
  std::string id;
  int variation = 1;
};

// The map wave `wave` (from 1) of this record is fought on; the tower always shows the first variation.
WaveMap WaveMapOf(const BattleModel& battle, int wave);

// The seconds of each wave's clock; the raid's waves are shortened at the higher boss tiers.
int WaveSeconds(const BattleModel& battle, const BattleFacts& facts);

// What the announcement at the start of wave `wave` (from 1) reads, in the words `vantoric` gives for its
// text keys: the bout in the champion arena, "ready" in the one-wave modes, the wave in the dungeons.
std::string AnnouncementText(const BattleModel& battle, int wave,
                             const std::function<std::string(std::string_view key)>& vantoric);

// The daily quest a battle of this record counts towards; none for mine, tower and champion arena.
std::optional<std::string_view> DailyQuestOf(const BattleModel& battle);

}  // namespace lumenfort
