// The share of one processor the game takes on the home screen once nothing moves: the real frame loop,
// paced and sleeping between frames, for a few seconds of real time.
#include <benchmark/benchmark.h>

#include "app/game.h"
#include "app/game_loop.h"
#include "bench_game.h"
#include "engine/device/window.h"

namespace lumenfort::bench {
namespace {

constexpr double kSettleSeconds = 2;
constexpr double kMeasuredSeconds = 5;

// Runs the game's own paced loop for this long, moving its stepped clock by the real time.
void RunPaced(BenchGame& game, double seconds) {
  Game& running = game.GetGame();
  const Moment end =
      Now() + std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
  FrameLoop loop(running);
  while (Now() < end) {
    const float elapsed = loop.WaitForFrame();
    game.Driver().WallClock().Advance(elapsed);
    running.Frame(elapsed, running.Window().PollEvents());
  }
}

void FigureStillCpu(benchmark::State& state) {
  double percent = 0;
  for (auto _ : state) {
    BenchGame game(saves::SaveKind::kEndgame);
    game.ReachHome();
    RunPaced(game, kSettleSeconds);
    const double cpuBefore = ProcessCpuMilliseconds();
    const int drawsBefore = game.GetGame().DrawCount();
    const Moment start = Now();
    RunPaced(game, kMeasuredSeconds);
    percent = 100 * (ProcessCpuMilliseconds() - cpuBefore) / MillisecondsSince(start);
    state.counters["still_cpu_percent.draws"] = game.GetGame().DrawCount() - drawsBefore;
  }
  state.counters["still_cpu_percent"] = percent;
}
BENCHMARK(FigureStillCpu)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumenfort::bench
