/*
 * Answers the home screen's questions from plain values: which marks are lit, what a countdown
 * says and how full a bar is. The functions keep no state and read no clock, so the caller passes
 * in the time or the seconds left. Countdown results are text keys with an optional number, which
 * the view turns into words.
 */
#include "screens/home/main/home_rules.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"

namespace lumenfort {

namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
constexpr int kSupplyBoxLevel = 5;
constexpr int kAdventureGroupLevel = 5;
constexpr int kMasteryRankAbove = 8;
constexpr int kGrowthSupportStep = 5;

struct GrowthPackage {
  int number;
  std::string_view bundleId;
};
constexpr GrowthPackage kGrowthPackages[] = {{1, "bundle_package_growth_1"}, {2, "bundle_package_growth_2"}};

bool Holds(const std::vector<std::string>& list, std::string_view id) {
  return std::ranges::find(list, id) != list.end();
}

}  // namespace

int WaitingMailCount(const std::vector<PostModel>& mail, double now) {
  // The cast drops the fraction, so mail with 0.9 seconds left no longer counts.
  return static_cast<int>(std::ranges::count_if(
      mail, [now](const PostModel& post) { return static_cast<std::int64_t>(post.ExpiredTime - now) > 0; }));
}

CountdownText RefundOfferText(std::int64_t secondsLeft) {
  // Whole units, rounded down: 7199 seconds give 1 hour, 3599 give 59 minutes, and 59 give the
  // closing text.
  if (secondsLeft >= kSecondsPerHour) return {"time_hours", secondsLeft / kSecondsPerHour};
  if (secondsLeft >= kSecondsPerMinute) return {"time_mins", secondsLeft / kSecondsPerMinute};
  return {"time_end_soon", std::nullopt};
}

SupplyBoxLook SupplyBoxState(int playerLevel, std::int64_t secondsLeft) {
  // The default look is hidden, so the caller needs no text for it.
  if (playerLevel < kSupplyBoxLevel) return {};
  if (secondsLeft <= 0) return {true, true, {"button_common_gain", std::nullopt}};
  if (secondsLeft >= kSecondsPerMinute) return {true, false, {"time_mins", secondsLeft / kSecondsPerMinute}};
  return {true, false, {"time_get_soon", std::nullopt}};
}

std::optional<bool> NoticeDot(const std::vector<NoticeModel>& notices, std::int64_t lastReadTimeStamp) {
  if (notices.empty()) return std::nullopt;
  // Only the front entry is compared, which relies on the newest-first order.
  return notices.front().TimeSeconds > lastReadTimeStamp;
}

bool DailyQuestDot(const std::vector<DailyQuestModel>& quests) {
  return std::ranges::any_of(quests, [](const DailyQuestModel& quest) {
    return quest.QuestProgressInfo.CurrentValue >= quest.GoalValue && !quest.QuestProgressInfo.IsComplete;
  });
}

bool GrowthSupportDot(const GrowthSupportState& state) {
  for (const GrowthPackage& package : kGrowthPackages) {
    if (!Holds(state.purchasedPackages, package.bundleId)) continue;
    // The package's number selects the list of rewards already taken from it.
    const std::vector<std::string>& received =
        package.number == 1 ? state.receivedFirst : state.receivedSecond;
    // Rewards stand at levels 5, 10, 15 and so on. A player of level 12 lights the mark for an
    // untaken 5 or 10, not for 15.
    for (int level = kGrowthSupportStep; level <= state.maxSupportLevel; level += kGrowthSupportStep)
      if (!Holds(received, GrowthSupportRewardId(package.number, level)) && state.playerLevel >= level)
        return true;
  }
  return false;
}

bool AdventureGroupDot(int playerLevel, const AdventureGroupModel& group, const Characters& owned,
                       int characterMaxLevel) {
  if (playerLevel < kAdventureGroupLevel) return false;
  // At the top level a full bar leads nowhere, so it does not light the mark.
  if (group.Exp >= group.NextExp && !group.IsMaxLevel) return true;
  return std::ranges::any_of(owned, [&](const CharacterPtr& character) {
    // The null test comes first, as the rest reads through the pointer. Rank 9 is the first that
    // counts.
    return character && !Holds(group.MasterCharacterIdList, character->CharacterId) &&
           character->CharacterLevel() >= characterMaxLevel && character->CharacterRank() > kMasteryRankAbove;
  });
}

bool MineDot(const std::vector<MineModel>& mines, int playerLevel, int mineRequiredLevel, bool isMinePlayed) {
  // A finished team lights the mark at any player level.
  if (std::ranges::any_of(mines, [](const MineModel& mine) { return mine.IsCompleted; })) return true;
  return playerLevel >= mineRequiredLevel && !isMinePlayed;
}

bool FreeCoinShown(const FreeGemState& state) {
  return !state.isFolded && state.adTickets > 0 && state.hasViewsLeft && state.cooldownLeft <= 0;
}

std::optional<std::string> FeatherWaitText(std::int64_t secondsLeft) {
  if (secondsLeft <= 0) return std::nullopt;
  // 4000 seconds are 1 hour with 400 left over, that is 6 minutes and 40 seconds: "01:06:40".
  const std::int64_t rest = secondsLeft % kSecondsPerHour;
  return Format("0{0}:{1}:{2}", secondsLeft / kSecondsPerHour, TwoDigits(rest / kSecondsPerMinute),
                TwoDigits(rest % kSecondsPerMinute));
}

float ExperienceFill(int exp, int nextExp, bool isMaxLevel) {
  if (isMaxLevel) return 1;
  // Without a goal there is nothing to divide by: any experience fills the bar, none leaves it
  // empty.
  if (nextExp <= 0) return exp > 0 ? 1.0f : 0.0f;
  return std::clamp(static_cast<float>(exp) / static_cast<float>(nextExp), 0.0f, 1.0f);
}

}  // namespace lumenfort
