// The busiest battle, drawn at 1280x720 on software OpenGL: the game's own work for a frame (update,
// layout and draw calls, on the game's thread; the rasteriser's threads are not the game's), and the
// frames drawn a second when the loop runs as fast as it can.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/game.h"
#include "battle_run.h"

namespace lumenfort::bench {
namespace {

constexpr int kMeasuredFrames = 60 * 20;

void FigureBattleFrames(benchmark::State& state) {
  std::vector<double> frameCpu;
  double fps = 0;
  for (auto _ : state) {
    BenchGame game(saves::SaveKind::kEndgame);
    game.ReachHome();
    StartBattle(game, kBusiestBattle);
    const int drawsBefore = game.GetGame().DrawCount();
    const Moment start = Now();
    for (int frame = 0; frame < kMeasuredFrames && !BattleOver(game); ++frame) {
      const double cpu = ThreadCpuMilliseconds();
      game.Driver().Step();
      frameCpu.push_back(ThreadCpuMilliseconds() - cpu);
    }
    fps = (game.GetGame().DrawCount() - drawsBefore) / (MillisecondsSince(start) / 1000);
  }
  state.counters["frame_cpu_p99_ms"] = Percentile(frameCpu, 0.99);
  state.counters["frame_cpu_p99_ms.median"] = Percentile(frameCpu, 0.5);
  state.counters["frame_cpu_p99_ms.frames"] = static_cast<double>(frameCpu.size());
  state.counters["battle_fps"] = fps;
}
BENCHMARK(FigureBattleFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumenfort::bench
