#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/models/guild_models.h"

namespace lumenfort {

// The guild screens' small decisions, kept apart from the widgets so that each reads as one rule.

// A text key with the one number it is formatted with.
struct KeyedText {
  std::string key;
  int value = 0;
  bool operator==(const KeyedText&) const = default;
};

// Player names are stored with a four-character tail; rows show them without it.
std::string WithoutTail(std::string_view name);

// How long ago a member was last active, against the player's own stamp (both in hours since 1970);
// `ownStamp` is none when the player's row is not in the member list. `colour` indexes the row's four
// activity colours.
struct MemberActivity {
  KeyedText text;
  int colour = 0;
  bool operator==(const MemberActivity&) const = default;
};
MemberActivity MemberActivityOf(const int* ownStamp, int lastTimeStamp);

// The age of a raid-log entry: both stamps in whole hours since 1970.
KeyedText RaidLogAge(int nowHours, int stampHours);
// The age of a chat message: both stamps in seconds since 1970.
KeyedText ChatAge(int serverNowSeconds, int stampSeconds);

// The wait before rejoining a guild as "hh:mm:ss", each part at least two digits.
std::string RejoinWaitText(int remainingSeconds);

// The raid's time left as one countdown text key and its number.
KeyedText RaidTimeLeft(int secondsLeft);

// The raid chest: a waiting reward of the first stage, the second stage or the kill (in that order), or the
// empty chest of the stage the boss's hit points stand in. `index` picks among the three pictures.
struct RaidChest {
  bool hasReward = false;
  int index = 0;
  bool operator==(const RaidChest&) const = default;
};
RaidChest RaidChestOf(const GuildRaidModel& raid);

// The boss's trait text key: index 1 gives "boss_trait_001".
std::string BossTraitKey(int traitIndex);
// Which preview and which of its animations a boss uses.
bool UsesFullBossPreview(std::string_view bossId);
int BossAnimationIndex(std::string_view bossId);

// The members in the order of the member list: the master first, then by level from high to low, equal
// ones in the cached order.
std::vector<GuildMemberModel> OrderedMembers(const std::vector<GuildMemberModel>& members,
                                             std::string_view masterId);
// The members by their total donation, from high to low, equal ones in the cached order.
std::vector<GuildMemberModel> OrderedDonators(const std::vector<GuildMemberModel>& members);
// A day count as it stands today: the count when it was counted today or later, else 0.
int TodayCount(int count, int countedDay, int today);

// The entry checks of the guild's small popups; lengths count 16-bit text units.
bool IsGuildNameAllowed(std::string_view name);
bool IsGuildIdSearchable(std::string_view guildId);
bool IsNoticeAllowed(std::string_view notice);

// The donation slider's maximum, and the second value of its description: the cap, or the experience
// still missing when the guild is one level below the highest.
struct DonateRange {
  int maximum = 0;
  int described = 0;
  bool operator==(const DonateRange&) const = default;
};
DonateRange DonateRangeOf(int gold, int maxDonate, int guildLevel, int guildMaxLevel, int guildExp,
                          int guildNextExp);

// "#3" for a ranked guild, "-" for one without a score.
std::string RankText(std::string_view pattern, int position, int score);

}  // namespace lumenfort
