/*
 * Judges a recorded campaign against fixed goals and prints it as text. JudgeCurve turns a Curve
 * into milestones with a met and a due flag, and CurveSummary prints them as PASS, FAIL or OPEN
 * after the needs and stalls. The deadline goals share one path: FirstDay finds the first row that
 * meets a test, and ByDay compares its day with the deadline. Both rely on curve.days standing in
 * ascending order of day.
 */
#include "curve_record.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>

#include "rules/models/user_model.h"

namespace lumenfort::curve {

namespace {

constexpr int kFirstFloorsAtOnce = 5;
constexpr int kFirstLossBy = 2 * kNormalFloorCount;  // within dungeon 1 or 2
constexpr int kLastFloor = kMainDungeonCount * kNormalFloorCount;

// An account level reached by a day.
struct LevelGoal {
  int level;
  int day;
};
constexpr LevelGoal kEarlyLevel{15, 3};
constexpr LevelGoal kMonthLevel{40, 30};
constexpr int kLastFloorDay = 90;

int LastDay(const Curve& curve) {
  return curve.days.empty() ? 0 : curve.days.back().day;
}

// The first day whose row meets the test.
std::optional<int> FirstDay(const Curve& curve, const std::function<bool(const DayRow&)>& test) {
  const auto row = std::ranges::find_if(curve.days, test);
  if (row == curve.days.end()) return std::nullopt;
  return row->day;
}

Milestone ByDay(const Curve& curve, std::string name, int deadline, std::optional<int> reached) {
  Milestone goal{.name = std::move(name)};
  goal.met = reached && *reached <= deadline;
  // A goal can be met early but fails only once the run has covered the deadline: with a deadline
  // of 30, a run of 12 days that has not got there stays open, and one of 30 days fails.
  goal.due = goal.met || LastDay(curve) >= deadline;
  goal.seen = reached ? fmt::format("day {}", *reached) : fmt::format("not by day {}", LastDay(curve));
  return goal;
}

Milestone LevelBy(const Curve& curve, LevelGoal goal) {
  return ByDay(curve, fmt::format("level {} within {} days", goal.level, goal.day), goal.day,
               FirstDay(curve, [&](const DayRow& row) { return row.level >= goal.level; }));
}

}  // namespace

int CampaignNumber(FloorPlace place) {
  return (place.dungeon - 1) * kNormalFloorCount + place.floor;
}

FloorPlace PlaceOfNumber(int number) {
  // Works on the number less one, so that a dungeon's last floor stays in it: with 15 floors to a
  // dungeon, 15 gives dungeon 1 floor 15 and 16 gives dungeon 2 floor 1.
  return {(number - 1) / kNormalFloorCount + 1, (number - 1) % kNormalFloorCount + 1};
}

std::string FloorText(int number) {
  // Zero is the highest floor of a row with none cleared; PlaceOfNumber would make a floor 0 of
  // it.
  if (number <= 0) return "-";
  const FloorPlace place = PlaceOfNumber(number);
  return fmt::format("{}-{}", place.dungeon, place.floor);
}

std::vector<Milestone> JudgeCurve(const Curve& curve) {
  std::vector<Milestone> goals;

  Milestone first{.name = fmt::format("first {} floors won at once", kFirstFloorsAtOnce)};
  // Counts the unbroken run from floor 1: first tries of 1, 2 and 4 give two, as floor 3 is
  // missing.
  int atOnce = 0;
  while (atOnce < kFirstFloorsAtOnce && std::ranges::count(curve.firstTries, atOnce + 1) > 0) ++atOnce;
  const int highest = curve.days.empty() ? 0 : curve.days.back().highestFloor;
  first.met = atOnce == kFirstFloorsAtOnce;
  first.due = first.met || highest >= kFirstFloorsAtOnce;
  first.seen = fmt::format("{} at once", atOnce);
  goals.push_back(first);

  Milestone loss{.name = "first has to raise its heroes within dungeon 1 or 2"};
  // A loss on floors 1 to 5 is too early and one past dungeon 2 too late; both leave the goal due
  // but not met.
  loss.met = curve.firstLossFloor && *curve.firstLossFloor > kFirstFloorsAtOnce &&
             *curve.firstLossFloor <= kFirstLossBy;
  loss.due = curve.firstLossFloor.has_value() || highest > kFirstLossBy;
  loss.seen = curve.firstLossFloor ? fmt::format("first loss at {}", FloorText(*curve.firstLossFloor))
                                   : std::string("no loss yet");
  goals.push_back(loss);

  goals.push_back(LevelBy(curve, kEarlyLevel));
  goals.push_back(LevelBy(curve, kMonthLevel));
  goals.push_back(ByDay(curve, fmt::format("last dungeon cleared within {} days", kLastFloorDay),
                        kLastFloorDay,
                        FirstDay(curve, [](const DayRow& row) { return row.highestFloor >= kLastFloor; })));

  // Keeps the default due, so this goal is met or failed but not open; an empty list of lacks
  // meets it.
  Milestone sources{.name = "never lacks a source for what it needs"};
  const auto unsourced = std::ranges::count_if(curve.lacks, [](const Lack& lack) { return !lack.source; });
  sources.met = unsourced == 0;
  sources.seen = fmt::format("{} needs without a source, {} waiting on one", unsourced,
                             curve.lacks.size() - static_cast<std::size_t>(unsourced));
  goals.push_back(sources);
  return goals;
}

std::string CurveHeader() {
  // The widths here and in DayLine must change together, or the columns no longer line up.
  return fmt::format("{:>4} {:>5} {:>6} {:>7} {:>6} {:>9} {:>6} {:>8} {:>5} {:>7} {:>5} {:>4} {:>4}\n", "day",
                     "level", "floor", "power", "heroes", "gold", "gems", "feathers", "skips", "potions",
                     "tower", "won", "lost");
}

std::string DayLine(const DayRow& row) {
  return fmt::format("{:>4} {:>5} {:>6} {:>7} {:>6} {:>9} {:>6} {:>8} {:>5} {:>7} {:>5} {:>4} {:>4}\n",
                     row.day, row.level, FloorText(row.highestFloor), row.power, row.heroes, row.gold,
                     row.gems, row.feathers, row.skipTickets, row.potions, row.towerFloor, row.won, row.lost);
}

std::string CurveSummary(const Curve& curve) {
  std::string out;
  // Each need once, with the day it first stood in the way.
  std::vector<std::string> told;
  for (const Lack& lack : curve.lacks) {
    // Only the first entry of a need is printed, with that entry's source; JudgeCurve counts the
    // repeats too, so its figure can exceed these lines.
    if (std::ranges::count(told, lack.what) > 0) continue;
    told.push_back(lack.what);
    out += fmt::format("lacked on day {}: {} ({})\n", lack.day, lack.what,
                       lack.source ? "source: " + *lack.source : std::string("no source it can reach"));
  }
  for (const Stall& stall : curve.stalls) out += fmt::format("stuck on day {}: {}\n", stall.day, stall.what);
  for (const Milestone& goal : JudgeCurve(curve))
    out += fmt::format("{} {}: {}\n", goal.met ? "PASS" : goal.due ? "FAIL" : "OPEN", goal.name, goal.seen);
  return out;
}

}  // namespace lumenfort::curve
