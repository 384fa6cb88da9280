#pragma once

#include <atomic>
#include <cstdint>

namespace lumenfort {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

// The wall clock. Game and backend are handed one, so that tests decide what time it is.
class Clock {
 public:
  virtual ~Clock() = default;

  // Seconds since 1970-01-01 00:00 UTC.
  virtual double Now() const = 0;
  // Seconds that local time is ahead of UTC.
  virtual int UtcOffset() const = 0;

  std::int64_t Seconds() const { return static_cast<std::int64_t>(Now()); }
  // What a clock on the player's wall shows, counted in the same way.
  double LocalNow() const { return Now() + UtcOffset(); }
};

class SystemClock final : public Clock {
 public:
  double Now() const override;
  int UtcOffset() const override;
};

// A clock that moves only when told to.
class ManualClock final : public Clock {
 public:
  static constexpr double kDefaultStart = 1'767'614'400;  // Monday 2026-01-05 12:00 UTC

  explicit ManualClock(double now = kDefaultStart, int utcOffset = 0) : now_(now), utcOffset_(utcOffset) {}

  double Now() const override { return now_; }
  int UtcOffset() const override { return utcOffset_; }
  void Advance(double seconds) { now_ += seconds; }

 private:
  std::atomic<double> now_;
  int utcOffset_;
};

}  // namespace lumenfort
