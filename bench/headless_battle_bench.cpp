// How many times faster than real time the busiest battle runs when nothing is drawn: its stepped time
// from the first blow to the result page against the real time that took.
#include <benchmark/benchmark.h>

#include "app/drive/driver.h"
#include "battle_run.h"

namespace lumenfort::bench {
namespace {

constexpr int kFrameLimit = 60 * 60 * 5;

void FigureHeadlessBattle(benchmark::State& state) {
  double speed = 0;
  for (auto _ : state) {
    BenchGame game(saves::SaveKind::kEndgame);
    game.ReachHome();
    StartBattle(game, kBusiestBattle);
    game.SetDrawing(false);
    int frames = 0;
    const int drawsBefore = game.GetGame().DrawCount();
    const double cpuBefore = ThreadCpuMilliseconds();
    const Moment start = Now();
    for (; frames < kFrameLimit && !BattleOver(game); ++frames) game.Driver().Step();
    const double realMs = MillisecondsSince(start);
    speed = frames * drive::Driver::kFrameSeconds * 1000 / realMs;
    state.counters["headless_battle_speed.draws"] = game.GetGame().DrawCount() - drawsBefore;
    state.counters["headless_battle_speed.thread_cpu_ms"] = ThreadCpuMilliseconds() - cpuBefore;
    state.counters["headless_battle_speed.seconds"] = frames * drive::Driver::kFrameSeconds;
  }
  state.counters["headless_battle_speed"] = speed;
}
BENCHMARK(FigureHeadlessBattle)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumenfort::bench
