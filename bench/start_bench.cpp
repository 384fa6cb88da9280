// From the launch of the process to the first frame the game has drawn, on a new data folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

#include "bench_game.h"

namespace lumenfort::bench {
namespace {

constexpr int kFrameLimit = 600;

// How long ago the process was started, in ms, as the system counts it (to a hundredth of a second).
double ProcessAgeMilliseconds() {
  std::ifstream file("/proc/self/stat");
  const std::string stat{std::istreambuf_iterator<char>(file), {}};
  // The fields after the command's name, which stands in parentheses and may hold spaces.
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  for (int index = 3; index < 22; ++index) fields >> field;
  unsigned long long startTicks = 0;
  fields >> startTicks;
  timespec boot{};
  clock_gettime(CLOCK_BOOTTIME, &boot);
  const double nowMs = static_cast<double>(boot.tv_sec) * 1e3 + static_cast<double>(boot.tv_nsec) / 1e6;
  return nowMs - static_cast<double>(startTicks) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void FigureStart(benchmark::State& state) {
  double startMs = 0;
  for (auto _ : state) {
    BenchGame game(std::nullopt);
    for (int frame = 0; frame < kFrameLimit && game.GetGame().DrawCount() == 0; ++frame) game.Driver().Step();
    startMs = ProcessAgeMilliseconds();
    if (game.GetGame().DrawCount() == 0) throw std::runtime_error("no frame was drawn");
  }
  state.counters["start_ms"] = startMs;
}
BENCHMARK(FigureStart)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumenfort::bench
