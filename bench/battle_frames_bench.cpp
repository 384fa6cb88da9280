// The busiest battle, drawn at 1280x720 on software OpenGL: the game's own work for a frame (update,
// layout and draw calls, on the game's thread; the rasteriser's threads are not the game's), and the
// frames drawn a second when the loop runs as fast as it can.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "app/game.h"
#include "battle_run.h"
#include "engine/device/window.h"
#include "engine/render/renderer.h"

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
    game.GetGame().Window().GetRenderer().ResetStats();
    const Moment start = Now();
    for (int frame = 0; frame < kMeasuredFrames && !BattleOver(game); ++frame) {
      const double cpu = ThreadCpuMilliseconds();
      game.Driver().Step();
      frameCpu.push_back(ThreadCpuMilliseconds() - cpu);
    }
    fps = (game.GetGame().DrawCount() - drawsBefore) / (MillisecondsSince(start) / 1000);
    const engine::DrawStats& stats = game.GetGame().Window().GetRenderer().Stats();
    const double drawn = std::max(game.GetGame().DrawCount() - drawsBefore, 1);
    state.counters["battle_fps.draw_calls_per_frame"] = stats.drawCalls / drawn;
    state.counters["battle_fps.vertices_per_frame"] = stats.vertices / drawn;
    state.counters["battle_fps.texture_switches_per_frame"] = stats.textureSwitches / drawn;
    state.counters["battle_fps.slices_kept"] = stats.slicesKept;
  }
  state.counters["frame_cpu_p99_ms"] = Percentile(frameCpu, 0.99);
  state.counters["frame_cpu_p99_ms.median"] = Percentile(frameCpu, 0.5);
  state.counters["frame_cpu_p99_ms.frames"] = static_cast<double>(frameCpu.size());
  state.counters["battle_fps"] = fps;
}
BENCHMARK(FigureBattleFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumenfort::bench
