#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/drive/driver.h"
#include "app/saves/save_plan.h"

namespace lumenfort::bench {

// The whole game as the figures measure it: headless at 1280x720 on software OpenGL, on a data folder of
// its own that goes when the run ends, started fresh or on a prepared save, driven frame by frame on a
// stepped clock. Each figure runs in a process of its own, so that memory and start-up are its alone.
class BenchGame {
 public:
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;

  explicit BenchGame(std::optional<saves::SaveKind> save, std::uint64_t seed = 1);
  ~BenchGame();
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;

  drive::Driver& Driver() { return *driver_; }
  Game& GetGame() { return driver_->GetGame(); }
  // Plays journey lines; throws std::runtime_error with the reason when one fails.
  void Play(std::string_view lines);
  // Plays a prepared save's way to the home screen.
  void ReachHome();
  // The visible widgets with their texts, as the journeys' `tree` prints them.
  std::string Screen();
  // Frames from here on are not drawn, as for a minimised window, or drawn again.
  void SetDrawing(bool drawing);

 private:
  std::filesystem::path folder_;
  std::ostringstream tree_;
  std::unique_ptr<drive::Driver> driver_;
};

using Moment = std::chrono::steady_clock::time_point;
inline Moment Now() {
  return std::chrono::steady_clock::now();
}
double MillisecondsSince(Moment start);
// CPU time of the calling thread alone, and of the whole process with every helper thread, in ms.
double ThreadCpuMilliseconds();
double ProcessCpuMilliseconds();
// The process's resident memory now, and the most it has held, in MiB.
double ResidentMib();
double PeakResidentMib();
// The value below which `share` (0..1) of the samples lie.
double Percentile(std::vector<double> samples, double share);

}  // namespace lumenfort::bench
