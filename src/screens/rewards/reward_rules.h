#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/models/daily_models.h"
#include "rules/models/inventory_model.h"
#include "rules/models/items_and_mail.h"

namespace lumenfort {

class BalanceTables;

// The whole seconds a mail has left at `now`, truncated toward zero.
long long MailSecondsLeft(double expiredTime, double now);

// What a mail row's clock reads: a text key and the number it is formatted with (none for the keys that
// take no number). `expired` marks the end, after which a mail with an item can only be deleted.
struct MailClock {
  std::string key;
  std::optional<long long> value;
  bool expired = false;
};
MailClock MailClockOf(long long secondsLeft);

// The kinds of attachment a mail can carry, in the order of their pictures.
enum class MailItemKind { Gem, Gold, Skip, Feather, Gacha, Booster };

// What a mail row shows of its attachment: its kind, or nothing for an id the game does not know, which
// leaves the mail to be deleted; and the count as written.
struct MailAttachmentLook {
  std::optional<MailItemKind> kind;
  std::string countText;
};
MailAttachmentLook MailAttachmentOf(const PostRewardModel& item);

// Where a day of the daily rewards stands, for the `day`-th reward counted from 0, after `claimedCount`
// claims and with `tickets` daily-reward tickets held.
enum class DailyRewardState { Received, Open, Locked };
DailyRewardState DailyRewardStateOf(int day, int claimedCount, int tickets);

// Whether memory pieces of this character are still of use: it is not owned, or it lacks the pieces for
// the stars up to five.
bool IsMemoryPieceUseful(std::string_view characterId, const InventoryModel& inventory,
                         const BalanceTables& balance);

// A day's reward as the player is offered it: memory pieces no longer of use become summon tickets.
struct OfferedDailyReward {
  DailyRewardModel reward;
  bool isMemoryPieceFull = false;
};
OfferedDailyReward OfferedDailyRewardOf(const DailyRewardModel& reward, const InventoryModel& inventory,
                                        const BalanceTables& balance);

// The level a player needs before a quest's go-there button leads anywhere.
int QuestLevelGate(std::string_view questId);

// What a quest row shows of its progress: the count, held at the goal, and the bar's fill.
struct QuestProgress {
  int shown = 0;
  float fraction = 0;
  bool isReached = false;
};
QuestProgress QuestProgressOf(int currentValue, int goalValue);

// The picture of a quest's reward, by what its id contains; a skip ticket for anything else.
enum class QuestRewardIcon { Gold, GuildToken, ArenaToken, SkipTicket };
QuestRewardIcon QuestRewardIconOf(std::string_view rewardId);

// A reward count as a quest row writes it: only from two on.
std::string QuestCountText(int count);

// The local clock time at which the quests reset, "hh:mm:ss", from the device's offset from UTC.
std::string QuestResetTime(int utcOffsetSeconds);

// The reward levels of the growth support: every fifth level up to the title's maximum.
std::vector<int> GrowthSupportLevels(int maxLevel);

// The supply box comes every this many whole hours.
int SupplyBoxHours(int periodSeconds);

}  // namespace lumenfort
