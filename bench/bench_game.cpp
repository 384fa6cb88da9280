/*
 * Runs the game on a temporary data folder through a driver, and reads the clocks and memory
 * counters for the figures. The folder and its save must be complete before the driver is built,
 * and the driver goes before the folder is deleted. Script faults become exceptions in one place,
 * which the way home and the widget dump also pass through.
 */
#include "bench_game.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <stdexcept>

#include "app/drive/script.h"
#include "app/options.h"
#include "app/saves/home_start.h"
#include "app/saves/prepared_save.h"
#include "engine/device/input.h"

namespace lumenfort::bench {

BenchGame::BenchGame(std::optional<saves::SaveKind> save, std::uint64_t seed) {
  // A measured run makes no sound and draws with the software OpenGL of the build machine.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // The final 0 keeps a value that the environment already sets.
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
  std::string pattern = (std::filesystem::temp_directory_path() / "lumenfort-bench-XXXXXX").string();
  // mkdtemp writes the real name over the X's, so the folder is taken from the pattern only
  // afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a data folder");
  folder_ = pattern;
  GameSetup setup{.headless = true, .seed = seed};
  setup.options.dataDir = folder_;
  setup.options.windowWidth = kWidth;
  setup.options.windowHeight = kHeight;
  if (const auto fault = PrepareDataFolder(folder_)) throw std::runtime_error(*fault);
  if (save) {
    if (const auto fault = saves::PlaceSave(folder_, *save, setup.seed, saves::BuildSaveCache()))
      throw std::runtime_error(*fault);
  }
  driver_ = std::make_unique<drive::Driver>(setup, tree_);
}

BenchGame::~BenchGame() {
  driver_.reset();
  std::error_code ignored;
  // The error code overload reports a failed removal without throwing out of the destructor.
  std::filesystem::remove_all(folder_, ignored);
}

void BenchGame::Play(std::string_view lines) {
  if (const auto fault = driver_->Run(drive::ParseScript(lines), "bench")) throw std::runtime_error(*fault);
}

void BenchGame::ReachHome() {
  Play(saves::kReachHome);
}

std::string BenchGame::Screen() {
  // Drops what earlier `tree` lines printed, so that only the current screen is returned.
  tree_.str("");
  Play("tree\n");
  return tree_.str();
}

void BenchGame::SetDrawing(bool drawing) {
  // The change arrives as a window event within a step, so switching also steps the game.
  if (drawing)
    driver_->Step({engine::WindowShown{}});
  else
    driver_->Step({engine::WindowHidden{}});
}

double MillisecondsSince(Moment start) {
  return std::chrono::duration<double, std::milli>(Now() - start).count();
}

namespace {

double CpuMilliseconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

double ThreadCpuMilliseconds() {
  return CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessCpuMilliseconds() {
  return CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

double ResidentMib() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  // Both fields count pages, and only the second, the resident ones, is used: 256 pages of 4096
  // bytes give 1 MiB.
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double PeakResidentMib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux reports ru_maxrss in KiB, so one division gives MiB.
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double Percentile(std::vector<double> samples, double share) {
  if (samples.empty()) return 0;
  std::ranges::sort(samples);
  // Nearest rank, without interpolation: for 5 samples and a share of 0.5, 2.5 rounds up to 3,
  // which is index 2, the middle one.
  const auto index = static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1;
  return samples[std::min(index, samples.size() - 1)];
}

}  // namespace lumenfort::bench
