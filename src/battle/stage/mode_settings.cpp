/*
 * Derives a wave's map, clock, opening announcement and daily quest from the battle record,
 * without keeping any state between calls. The mode flags are tested in a fixed order and the
 * first match decides, so moving a test can change the result for a record with several flags set.
 */
#include "battle/stage/mode_settings.h"

#include <algorithm>
#include <cctype>

#include "battle/combat/battlefield.h"

namespace lumenfort {
namespace {

// The raid boss's tiers from which each wave is shortened once, then twice.
constexpr int kRaidFirstShortTier = 11;
constexpr int kRaidSecondShortTier = 16;

}  // namespace

WaveMap WaveMapOf(const BattleModel& battle, int wave) {
  std::string mapId = battle.ConvertedDungeonId();
  // Only the first letter changes, so "dungeon_04" becomes "Dungeon_04". The cast to unsigned char
  // is needed because toupper is undefined for other negative values.
  if (!mapId.empty()) mapId[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(mapId[0])));
  int variation = 1;
  if (!battle.IsTowerBattle) {
    // The six rows repeat by floor, and floors below 1 count as 1. Floor 8 gives row 1, {1, 3, 2},
    // so wave 2 shows variation 3; waves past the third keep the last column.
    const int row = ((std::max(battle.FloorIndex, 1) - 1) % 6);
    variation = kMapBackgroundSequence[row][std::clamp(wave - 1, 0, 2)];
  }
  return {.id = std::move(mapId), .variation = variation};
}

int WaveSeconds(const BattleModel& battle, const BattleFacts& facts) {
  if (battle.IsGuildRaid) {
    const int tier = facts.guildRaidBossTier;
    // Tiers 11 to 15 take one cut and 16 upwards two. With a decrement of 10, tier 16 leaves 60 -
    // 20 = 40 seconds.
    const int cuts = tier >= kRaidSecondShortTier ? 2 : tier >= kRaidFirstShortTier ? 1 : 0;
    return kGuildRaidSeconds - cuts * facts.guildRaidTimeDecrement;
  }
  if (battle.IsGuildArena) return kGuildArenaSeconds;
  if (battle.IsTowerBattle) return kTowerSeconds;
  return Battlefield::kWaveSeconds;
}

std::optional<std::string_view> DailyQuestOf(const BattleModel& battle) {
  if (battle.IsMineBattle || battle.IsTowerBattle || battle.IsChampionArena) return std::nullopt;
  if (battle.IsGuildRaid) return "quest_007";
  if (battle.IsGuildArena) return "quest_006";
  if (battle.IsArena) return "quest_005";
  if (battle.IsSpecial && battle.DungeonIndex == 2) return "quest_004";
  if (battle.IsSpecial && battle.DungeonIndex == 1) return "quest_003";
  // Special battles with an index other than 1 or 2 also end here.
  return battle.IsHard ? "quest_002" : "quest_001";
}

std::string AnnouncementText(const BattleModel& battle, int wave,
                             const std::function<std::string(std::string_view key)>& vantoric) {
  if (battle.IsChampionArena) return vantoric("battle") + " " + std::to_string(battle.BattleNumber);
  if (battle.IsArena || battle.IsGuildArena || battle.IsGuildRaid || battle.IsMineBattle ||
      battle.IsTowerBattle)
    return vantoric("ready");
  return "第 " + std::to_string(wave) + " " + vantoric("wave_big");
}

}  // namespace lumenfort
