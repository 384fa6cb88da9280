// The login chain on the embedded backend from the endgame save: from the start button to the home screen,
// every call and the menu's handling of its answer, without the frames' drawing.
#include <benchmark/benchmark.h>

#include "bench_game.h"

namespace lumenfort::bench {
namespace {

void FigureLogin(benchmark::State& state) {
  double loginMs = 0;
  for (auto _ : state) {
    BenchGame game(saves::SaveKind::kEndgame);
    game.Play("wait-for \"Loading Initial Canvas 2/Button\"\nwait 1\n");
    game.SetDrawing(false);
    const Moment start = Now();
    game.Play("tap \"Loading Initial Canvas 2/Button\"\nwait-for \"Dungeon Button\"\n");
    loginMs = MillisecondsSince(start);
  }
  state.counters["login_ms"] = loginMs;
}
BENCHMARK(FigureLogin)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumenfort::bench
