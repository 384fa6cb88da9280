/*
 * Decides what the stage screen shows and allows, using only the values passed in, so the caller
 * supplies the clock, the cache records and the player's stock. ButtonsOf prices the chosen runs
 * through FeatherCost and weighs them against feathers, tickets and daily entries. The reward path
 * has two steps: FindRewardRecord picks a floor's record, which may be null, and StageRewards
 * turns it into cells. Likewise RunningHotTimeEvent picks an event and TimeLeftText words its
 * remaining seconds.
 */
#include "screens/modes/dungeon/dungeon_stage_rules.h"

#include <algorithm>

#include "base/clock.h"
#include "base/format.h"
#include "screens/modes/dungeon/dungeon_texts.h"

namespace lumenfort {

namespace {
constexpr int kThreeStars = 3;
constexpr long long kHoursPerDay = 24;
constexpr long long kSecondsPerHourLong = 3600;
constexpr long long kSecondsPerMinuteLong = 60;
}  // namespace

int FeatherCost(const StageState& state) {
  // The extra is added once and not per run, so 3 hard runs at 6 feathers each cost 18 + 5 = 23.
  return state.runs * state.featherPerRun + (state.isHard ? kHardExtraFeathers : 0);
}

StageButtons ButtonsOf(const StageState& state) {
  const int cost = FeatherCost(state);
  const int n = state.runs;
  const bool hasRecord = state.entries.record != nullptr;
  StageButtons buttons;
  // Sweeping needs three stars. Below that only the start button can light up, and the other three
  // keep their default of false.
  if (state.stars < kThreeStars) {
    buttons.start = state.feathers >= cost;
    return buttons;
  }
  // Without a record the daily entries do not limit the sweep here; with one, the runs may use up
  // exactly what is left.
  const bool skipRule =
      state.feathers >= cost && state.skipTickets >= n && (!hasRecord || n <= state.entries.left);
  const bool atDefaultAllowance =
      n >= 2 && (state.isHard || state.isSpecial) && !hasRecord && n == state.entries.allowed;
  const bool plusRule = skipRule && state.feathers >= (n + 1) * state.featherPerRun &&
                        state.skipTickets > n && (!hasRecord || n < state.entries.left) &&
                        !atDefaultAllowance;
  buttons.minus = n >= 2;
  buttons.plus = plusRule;
  buttons.skip = skipRule;
  // Start plays a single run, so choosing two or more leaves only the sweep.
  buttons.start = n == 1 && state.feathers >= cost;
  return buttons;
}

std::vector<MonsterCellState> DistinctEnemies(const std::vector<Characters>& waves, std::size_t cellCount) {
  std::vector<MonsterCellState> cells;
  for (const Characters& wave : waves) {
    for (const CharacterPtr& enemy : wave) {
      // Empty places are passed over, and once the cells are full the remaining enemies are
      // skipped too.
      if (!enemy || cells.size() >= cellCount) continue;
      const bool seen =
          std::ranges::any_of(cells, [&](const auto& cell) { return cell.id == enemy->CharacterId; });
      if (!seen)
        cells.push_back(
            {enemy->CharacterId, enemy->CharacterLevel(), enemy->CharacterRank(), enemy->CharacterStar()});
    }
  }
  return cells;
}

std::array<RewardCellState, kStageRewardCells> StageRewards(const DungeonRewardCacheModel* record, int stars,
                                                            bool isSpecial) {
  std::array<RewardCellState, kStageRewardCells> cells;
  const auto show = [&](std::size_t place, std::string id, int count) {
    cells[place] = {.shown = true, .id = std::move(id), .count = count};
  };
  const DungeonRewardCacheModel none;
  const DungeonRewardCacheModel& reward = record ? *record : none;
  if (isSpecial) {
    if (reward.Gold != 0) {
      show(0, "gold", reward.Gold);
    } else {
      show(0, "potion_big", reward.rewardBigPotion);
      show(1, "potion_normal", reward.rewardNormalPotion);
      show(2, "potion_small", reward.rewardSmallPotion);
    }
    return cells;
  }
  show(0, "gem", kThreeStarGems);
  // Marked as received only at exactly three stars; the gem cell itself is shown either way.
  cells[0].received = stars == kThreeStars;
  cells[0].aura = true;
  show(1, "gold", reward.Gold);
  show(2, reward.rewardIngredient1, 1);
  show(3, reward.rewardIngredient2, 1);
  show(4, reward.rewardIngredient3, 1);
  if (!reward.rewardMemoryPiece.empty()) show(5, reward.rewardMemoryPiece, 1);
  return cells;
}

const DungeonRewardCacheModel* FindRewardRecord(const std::vector<DungeonRewardCacheModel>& rewards,
                                                int dungeonIndex, int floorIndex, bool isHard,
                                                bool isSpecial) {
  for (const DungeonRewardCacheModel& reward : rewards) {
    if (reward.FloorIndex != floorIndex || reward.DungeonIndex != dungeonIndex) continue;
    if (isSpecial ? reward.IsSpecial : reward.IsHard == isHard) return &reward;
  }
  return nullptr;
}

const HotTimeEventInfoModel* RunningHotTimeEvent(const std::vector<HotTimeEventInfoModel>& events,
                                                 std::string_view eventId, double now) {
  const auto found = std::ranges::find(events, eventId, &HotTimeEventInfoModel::EventId);
  // Only the first event with this id counts: if it is switched off, a later one with the same id
  // is not tried.
  if (found == events.end() || !found->IsOn) return nullptr;
  return now >= found->StartTimeStamp && now <= found->EndTimeStamp ? &*found : nullptr;
}

std::string TimeLeftText(long long left) {
  // Division rounds down, so 172799 seconds, one short of two days, still reads as 1 day.
  if (left >= kSecondsPerDay) return Format(UiText("time_days"), left / kSecondsPerHourLong / kHoursPerDay);
  if (left >= kSecondsPerHourLong) return Format(UiText("time_hours"), left / kSecondsPerHourLong);
  // Less than an hour is left here, so 3599 seconds gives 59 minutes, while anything under 60,
  // negative values included, falls through to the last text.
  if (left % kSecondsPerHourLong >= kSecondsPerMinuteLong)
    return Format(UiText("time_mins"), left % kSecondsPerHourLong / kSecondsPerMinuteLong);
  return UiText("time.end_soon");
}

}  // namespace lumenfort
