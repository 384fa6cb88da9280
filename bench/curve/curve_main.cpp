// Plays a free player day by day from a new account and prints its curve: per day the account level,
// the highest floor, the team's power and the balances, then what it lacked and the goals of the curve.
// With --strict it fails when a goal that the days played can already judge was missed.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>

#include "curve_player.h"
#include "curve_record.h"

using lumenfort::curve::CurvePlayer;

int main(int argc, char** argv) {
  CLI::App app{"Plays a free player day by day and prints its curve."};
  int days = 90;
  std::uint64_t seed = 1;
  bool strict = false;
  bool verbose = false;
  int sittings = CurvePlayer::kSittingsPerDay;
  app.add_option("--days", days, "days to play")->check(CLI::Range(1, 365));
  app.add_option("--seed", seed, "seed of the game's chance");
  app.add_flag("--strict", strict, "fail when a goal that can be judged was missed");
  app.add_option("--sittings", sittings, "sittings of each day played, for a quick look")
      ->check(CLI::Range(1, CurvePlayer::kSittingsPerDay));
  app.add_flag("--verbose", verbose, "tell each battle as it ends");
  CLI11_PARSE(app, argc, argv);

  try {
    const auto start = std::chrono::steady_clock::now();
    CurvePlayer player(seed, verbose);
    player.Start();
    // Each day's line as soon as it is played, so that a long run can be read as it goes.
    fmt::print("{}", lumenfort::curve::CurveHeader());
    std::fflush(stdout);
    for (int day = 1; day <= days; ++day) {
      player.PlayDay(sittings);
      const auto& row = player.Record().days.back();
      fmt::print("{}", lumenfort::curve::DayLine(row));
      std::fflush(stdout);
      std::fprintf(stderr, "day %d: level %d, floor %s, %.0f s\n", row.day, row.level,
                   lumenfort::curve::FloorText(row.highestFloor).c_str(),
                   std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    fmt::print("{}", lumenfort::curve::CurveSummary(player.Record()));
    if (!strict) return 0;
    for (const auto& goal : lumenfort::curve::JudgeCurve(player.Record()))
      if (goal.due && !goal.met) return 1;
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "the curve could not be played: %s\n", error.what());
    return 2;
  }
}
