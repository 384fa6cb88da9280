/*
 * Checks the rules around signing in: the form of a name and identity number, the age taken from
 * that number, the limits on play for minors and unverified players, and the stored account state.
 * Dates, hours and clocks are handed in, so no result depends on the day the tests run. The
 * play-time manager is first told the player's age and date, then ticked once a minute, and it
 * reports through a callback when the time is up.
 */
#include <gtest/gtest.h>

#include "base/clock.h"
#include "engine/device/preferences.h"
#include "sdk/anti_addict_manager.h"
#include "sdk/id_card_verify.h"
#include "sdk/local_date.h"
#include "sdk/sdk_texts.h"
#include "sdk/vantoric_account.h"
#include "support/temporary_folder.h"

namespace lumenfort::sdk {
namespace {

TEST(IdCardVerify, ChecksNameAndNumberByTheirWholeForm) {
  const IdCardVerifyManager verify;
  struct Case {
    std::string name;
    std::string number;
    bool passes;
  };
  // The first three rows pass: an upper or lower case X as the last character, and the short
  // layout of fifteen digits. Each later row breaks one thing, and the last three have a good
  // number with a name of one character, of seven, and in Latin letters.
  for (const Case& c : {
           Case{"张三", "11010519491231002X", true},
           Case{"欧阳娜娜", "11010519491231002x", true},
           Case{"李四", "110105491231002", true},
           Case{"李四", "110105194913310021", false},    // month 13
           Case{"李四", "110105194912000021", false},    // day 00
           Case{"李四", "110105194912320021", false},    // day 32
           Case{"李四", "11010519491231002X\n", false},  // something after the number
           Case{"李四", "x11010519491231002X", false},
           Case{"张", "11010519491231002X", false},
           Case{"张三李四王五赵", "11010519491231002X", false},
           Case{"Zhang", "11010519491231002X", false},
       }) {
    bool passed = false;
    // Starts as "none" so that a check that never answers fails here, even in rows where passed
    // should be false.
    std::string message = "none";
    verify.IdCardVerify(c.name, c.number, [&](bool ok, const std::string& text) {
      passed = ok;
      message = text;
    });
    EXPECT_EQ(passed, c.passes) << c.name << " " << c.number;
    EXPECT_EQ(message, c.passes ? "" : SignInTxt::BadIdentity);
  }
}

TEST(IdCardVerify, TheBirthdayItselfIsNotYetReached) {
  const LocalDate today{.year = 2026, .month = 1, .day = 5, .hour = 12};
  // Born on 5 January 2008, the player turns 18 on this very day but still counts as 17. A birth
  // date one day earlier gives 18.
  EXPECT_EQ(GetAge("110105200801050021", today), 17);
  EXPECT_EQ(GetAge("110105200801040021", today), 18);
  EXPECT_EQ(GetAge("110105200802010021", today), 17);
  // The short layout's year is of the 1900s.
  EXPECT_EQ(GetAge("110105800101002", today), 46);
}

TEST(AntiAddict, TheSignInNoticeOfAMinorFollowsTheHour) {
  const AntiAddictManager rules;
  // The hours sit on both edges: 21 and 8 are allowed, 22 and 7 are not. Hour 0 shows that the
  // closed span runs across midnight.
  for (const auto& [hour, text] :
       std::vector<std::pair<int, const char*>>{{21, AntiAddictTxt::TeenCanLogNotify},
                                                {22, AntiAddictTxt::TeenCannotLogNotify},
                                                {7, AntiAddictTxt::TeenCannotLogNotify},
                                                {0, AntiAddictTxt::TeenCannotLogNotify},
                                                {8, AntiAddictTxt::TeenCanLogNotify}})
    EXPECT_EQ(rules.GetLoginNotification(17, hour), text) << hour;
  EXPECT_EQ(rules.GetLoginNotification(18, 23), std::nullopt);
}

// The minutes after which each notice came, counting a tick a minute from the first, at once.
std::vector<int> NoticeMinutes(AntiAddictManager& rules, int minutes, int age) {
  std::vector<int> at;
  int minute = 0;
  // The callback refers to this function's locals, so a manager passed here needs a new callback
  // before it is ticked again.
  rules.SetOnLogoutNotifyCallback([&](const std::string&) { at.push_back(minute); });
  // `minute` goes up only after the tick, so a notice during the first tick would be noted as 0.
  // The loop also ends early when Tick returns false.
  for (; minute < minutes && rules.Tick(age); ++minute) {
  }
  return at;
}

TEST(AntiAddict, CountsAnHourForTheUnverifiedAndAnHourAndAHalfForMinors) {
  AntiAddictManager guest;
  EXPECT_TRUE(guest.CheckNeedAntiAddict(0, false, "2026-01-05", false));
  std::string text;
  // The first notice comes on the 61st tick, and each later one 61 ticks after the last. The next
  // would fall at 243, past the 200 minutes run here.
  EXPECT_EQ(NoticeMinutes(guest, 200, 0), (std::vector<int>{60, 121, 182}));

  AntiAddictManager minor;
  minor.CheckNeedAntiAddict(16, true, "2026-01-05", true);
  minor.SetOnLogoutNotifyCallback([&](const std::string& notice) { text = notice; });
  // Runs 91 ticks, minutes 0 to 90, one more than the hour and a half, as the guest's notice also
  // needed one extra tick.
  for (int minute = 0; minute <= 90; ++minute) minor.Tick(16);
  EXPECT_EQ(text, AntiAddictTxt::TeenTimeoutNotify);

  AntiAddictManager adult;
  EXPECT_FALSE(adult.CheckNeedAntiAddict(18, true, "2026-01-05", true));
}

TEST(AntiAddict, MinutesStayWithTheDayAndAnAdultAgeEndsTheCount) {
  AntiAddictManager rules;
  rules.CheckNeedAntiAddict(0, false, "2026-01-05", false);
  for (int minute = 0; minute < 10; ++minute) rules.Tick(0);
  // Checking again on the same date keeps the ten minutes, so signing in again does not give a
  // fresh allowance.
  rules.CheckNeedAntiAddict(0, false, "2026-01-05", false);
  EXPECT_EQ(rules.OnlineMinute(), 10);
  rules.CheckNeedAntiAddict(0, false, "2026-01-06", false);
  EXPECT_EQ(rules.OnlineMinute(), 0);
  EXPECT_TRUE(rules.Tick(0));
  // Verified as an adult meanwhile: the next tick ends the count.
  EXPECT_FALSE(rules.Tick(30));
  EXPECT_FALSE(rules.IsCounting());
}

TEST(VantoricAccount, KeepsTheAccountAndResetsTheGoldBundlesEachDayOfTheMonth) {
  TemporaryFolder folder;
  engine::Preferences preferences(folder.Path() / "preferences.json");
  ManualClock clock;  // 2026-01-05
  VantoricAccount account(preferences, clock);
  EXPECT_FALSE(account.isLogged());
  EXPECT_TRUE(account.IsNewGuest());
  account.SetLoggedAccountId("guest");

  // The stored day is 4 and the clock says 5, so the next read replaces the stored 0 with a full
  // 5.
  account.SetLastLoginDay(4);
  account.SetGoldBundleTimes(0);
  EXPECT_EQ(account.GoldBundleTimes(), 5);
  // A count below zero is kept as 0. The day has already been renewed by the read above, so this
  // read does not refill it.
  account.SetGoldBundleTimes(-2);
  EXPECT_EQ(account.GoldBundleTimes(), 0);
  // The 5th of the next month is the same day of the month: no reset.
  clock.Advance(31.0 * kSecondsPerDay);
  EXPECT_EQ(account.GoldBundleTimes(), 0);
  clock.Advance(kSecondsPerDay);
  EXPECT_EQ(account.GoldBundleTimes(), 5);

  // The values belong to the id that is signed in.
  account.SetLoggedIsVerified(true);
  account.SetLoggedAccountId("other");
  EXPECT_FALSE(account.LoggedIsVerified());
}

TEST(LocalDate, ReadsTheWallClock) {
  const LocalDate date = LocalDateOf(ManualClock::kDefaultStart + 10 * kSecondsPerHour);
  EXPECT_EQ(date.DayText(), "2026-01-05");
  EXPECT_EQ(date.hour, 22);
  // Midnight UTC on the leap day of 2000, a century year that has one because it divides by 400.
  EXPECT_EQ(LocalDateOf(951782400).DayText(), "2000-02-29");
}

}  // namespace
}  // namespace lumenfort::sdk
