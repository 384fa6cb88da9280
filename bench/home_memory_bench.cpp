// The most memory the game holds on its way to the home screen of the endgame save.
#include <benchmark/benchmark.h>

#include "bench_game.h"

namespace lumenfort::bench {
namespace {

void FigureHomeMemory(benchmark::State& state) {
  for (auto _ : state) {
    BenchGame game(saves::SaveKind::kEndgame);
    game.ReachHome();
  }
  state.counters["home_rss_mib"] = PeakResidentMib();
}
BENCHMARK(FigureHomeMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumenfort::bench
