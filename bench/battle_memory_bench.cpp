// Whether memory grows over many battles: the resident memory on the home screen after the 10th battle
// and after the 100th, each a first floor won on the automatic switch without drawing, an hour of the wall
// clock apart so that the feathers grow back.
#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

#include "battle_run.h"

namespace lumenfort::bench {
namespace {

constexpr int kFirstMeasured = 10;
constexpr int kLastMeasured = 100;
constexpr BattleChoice kQuickBattle{.dungeon = 1, .floor = 1};
// Time passed before each battle, so that the feathers it costs grow back.
constexpr std::string_view kFeathersBack = "skip-time 3600\n";

void FigureBattleMemory(benchmark::State& state) {
  double growth = 0;
  for (auto _ : state) {
    BenchGame game(saves::SaveKind::kEndgame);
    game.ReachHome();
    game.SetDrawing(false);
    double atFirst = 0;
    for (int battle = 1; battle <= kLastMeasured; ++battle) {
      try {
        game.Play(kFeathersBack);
        StartBattle(game, kQuickBattle);
        LeaveBattle(game);
      } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("battle {}: {}", battle, error.what()));
      }
      if (battle == kFirstMeasured) atFirst = ResidentMib();
    }
    growth = ResidentMib() - atFirst;
    state.counters["rss_growth_mib.at_10"] = atFirst;
  }
  state.counters["rss_growth_mib"] = growth;
}
BENCHMARK(FigureBattleMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumenfort::bench
