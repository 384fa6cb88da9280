/*
 * Turns raw guild numbers into what the screens show or allow: text keys with a number, colours,
 * orderings, chest states and input checks. The functions take their data as arguments and hand
 * back fresh values, so they can be called in any order; the one thing kept between calls is the
 * character-class locale. Ages come from integer division and so round down. Sorted lists are
 * copies, which leaves the cached guild data in its own order.
 */
#include "screens/guild/guild_rules.h"

#include <locale.h>
#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cwctype>

#include "base/format.h"
#include "base/utf8.h"

namespace lumenfort {

namespace {

constexpr int kNameTail = 4;
constexpr int kHoursPerDay = 24;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 86400;
constexpr int kSecondsPerMinute = 60;
// Activity colours: unknown, active within four days, four to eight days away, longer.
constexpr int kUnknownColour = 0;
constexpr int kActiveColour = 1;
constexpr int kAwayColour = 2;
constexpr int kGoneColour = 3;
constexpr int kAwayFromHours = 96;
constexpr int kGoneFromHours = 192;
constexpr int kMinGuildName = 3;
constexpr int kMinGuildIdSearch = 11;
constexpr int kMaxNotice = 100;
constexpr std::string_view kFullPreviewBoss = "boss_003";

// Letters, digits and spaces by their Unicode classes, whatever the program's own locale.
locale_t UnicodeClasses() {
  // Created once on the first call and kept for the life of the program. newlocale gives null
  // where this locale is not available, and callers must be ready for that.
  static const locale_t classes = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  return classes;
}

bool IsLetterDigitOrSpace(char32_t c) {
  if (const locale_t classes = UnicodeClasses())
    return iswalnum_l(static_cast<wint_t>(c), classes) || iswspace_l(static_cast<wint_t>(c), classes);
  // Without that locale just ASCII is accepted. The range test comes first because isalnum and
  // isspace are undefined for values outside unsigned char.
  return c < 0x80 && (std::isalnum(static_cast<int>(c)) || std::isspace(static_cast<int>(c)));
}

std::string TwoDigits(int value) {
  return value < 10 ? Format("0{0}", value) : std::to_string(value);
}

}  // namespace

// Counts code points rather than bytes, so a multi-byte character is not cut in half: "Mira3f2a"
// becomes "Mira". A name of four points or fewer gives an empty text.
std::string WithoutTail(std::string_view name) {
  const std::u32string points = DecodeUtf8(name);
  if (points.size() < static_cast<std::size_t>(kNameTail)) return "";
  return EncodeUtf8(std::u32string_view(points).substr(0, points.size() - kNameTail));
}

MemberActivity MemberActivityOf(const int* ownStamp, int lastTimeStamp) {
  // The -1 marker has to be caught before the subtraction, which would otherwise give a huge age.
  if (lastTimeStamp == -1 || !ownStamp) return {{"active_time_unknown", 0}, kUnknownColour};
  const int age = std::abs(*ownStamp - lastTimeStamp);
  if (age == 0) return {{"active_time_recent", 0}, kActiveColour};
  if (age < kHoursPerDay) return {{"active_time_hours", age}, kActiveColour};
  // The colour follows hours, the text whole days: 30 hours reads as 1 day and is still active,
  // 120 as 5 days and away, 240 as 10 days and gone.
  const int colour = age >= kGoneFromHours   ? kGoneColour
                     : age >= kAwayFromHours ? kAwayColour
                                             : kActiveColour;
  return {{"active_time_days", age / kHoursPerDay}, colour};
}

KeyedText RaidLogAge(int nowHours, int stampHours) {
  const int age = std::abs(nowHours - stampHours);
  if (age == 0) return {"raid_time_recent", 0};
  if (age < kHoursPerDay) return {"raid_time_hours", age};
  return {"raid_time_days", age / kHoursPerDay};
}

KeyedText ChatAge(int serverNowSeconds, int stampSeconds) {
  const int age = std::abs(serverNowSeconds - stampSeconds);
  if (age < kSecondsPerHour) return {"raid_time_recent", 0};
  if (age < kSecondsPerDay) return {"raid_time_hours", age / kSecondsPerHour};
  return {"raid_time_days", age / kSecondsPerDay};
}

std::string RejoinWaitText(int remaining) {
  return Format("{0}:{1}:{2}", TwoDigits(remaining / kSecondsPerHour),
                TwoDigits(remaining % kSecondsPerHour / kSecondsPerMinute),
                TwoDigits(remaining % kSecondsPerMinute));
}

KeyedText RaidTimeLeft(int secondsLeft) {
  if (secondsLeft >= kSecondsPerDay) return {"time_days", secondsLeft / kSecondsPerDay};
  if (secondsLeft >= kSecondsPerHour) return {"time_hours", secondsLeft / kSecondsPerHour};
  return {"time_mins", secondsLeft / kSecondsPerMinute};
}

RaidChest RaidChestOf(const GuildRaidModel& raid) {
  const std::pair<int, int> waiting[] = {{raid.LastBossRewardQuarterGold, raid.LastBossRewardQuarterToken},
                                         {raid.LastBossRewardHalfGold, raid.LastBossRewardHalfToken},
                                         {raid.LastBossRewardGold, raid.LastBossRewardToken}};
  // A waiting reward wins over the boss's health, and the earliest stage wins over later ones;
  // gold or tokens alone are enough.
  for (int i = 0; i < 3; ++i)
    if (waiting[i].first > 0 || waiting[i].second > 0) return {true, i};
  // With 2,400,000 maximum health the limits are 1,800,000 and 1,200,000; a boss standing exactly
  // on a limit already counts for the next stage.
  if (raid.BossHP > raid.BossMaxHP * 3 / 4) return {false, 0};
  if (raid.BossHP > raid.BossMaxHP / 2) return {false, 1};
  return {false, 2};
}

std::string BossTraitKey(int traitIndex) {
  return "boss_trait_00" + std::to_string(traitIndex);
}

bool UsesFullBossPreview(std::string_view bossId) {
  return bossId == kFullPreviewBoss;
}

int BossAnimationIndex(std::string_view bossId) {
  if (bossId == "boss_002") return 1;
  if (bossId == kFullPreviewBoss) return 2;
  return 0;
}

std::vector<GuildMemberModel> OrderedMembers(const std::vector<GuildMemberModel>& members,
                                             std::string_view masterId) {
  std::vector<GuildMemberModel> ordered = members;
  std::ranges::stable_sort(ordered, [masterId](const GuildMemberModel& a, const GuildMemberModel& b) {
    const bool aMaster = a.Id == masterId;
    const bool bMaster = b.Id == masterId;
    // The master test comes before levels, so a level 45 master stands above a level 48 member.
    if (aMaster != bMaster) return aMaster;
    return a.Level > b.Level;
  });
  return ordered;
}

std::vector<GuildMemberModel> OrderedDonators(const std::vector<GuildMemberModel>& members) {
  std::vector<GuildMemberModel> ordered = members;
  std::ranges::stable_sort(ordered, std::ranges::greater{}, &GuildMemberModel::TotalDonate);
  return ordered;
}

int TodayCount(int count, int countedDay, int today) {
  return countedDay >= today ? count : 0;
}

bool IsGuildNameAllowed(std::string_view name) {
  if (Utf16Length(name) < kMinGuildName) return false;
  return std::ranges::all_of(DecodeUtf8(name), IsLetterDigitOrSpace);
}

bool IsGuildIdSearchable(std::string_view guildId) {
  return Utf16Length(guildId) >= kMinGuildIdSearch;
}

bool IsNoticeAllowed(std::string_view notice) {
  const int length = Utf16Length(notice);
  return length >= 1 && length <= kMaxNotice;
}

DonateRange DonateRangeOf(int gold, int maxDonate, int guildLevel, int guildMaxLevel, int guildExp,
                          int guildNextExp) {
  const int maximum = std::min(gold, maxDonate);
  if (guildLevel == guildMaxLevel - 1) {
    // One level below the top, a gift is also capped by the missing experience: with 182,400 gold,
    // a cap of 50,000 and 6,400 of 10,000 experience, both values become 3,600.
    const int missing = guildNextExp - guildExp;
    return {std::min(maximum, missing), missing};
  }
  return {maximum, maxDonate};
}

std::string RankText(std::string_view pattern, int position, int score) {
  // The score decides, not the position: a guild with score 0 gets the dash whatever its position.
  return score != 0 ? Format(pattern, position) : "-";
}

}  // namespace lumenfort
