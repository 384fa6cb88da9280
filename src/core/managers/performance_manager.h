#pragma once

#include "core/managers/instance.h"
#include "core/managers/platform.h"
#include "engine/scene/component.h"
#include "engine/time/routine.h"

namespace lumenfort {

// The battle's resolution and frame rate. The battle draws at the density the options ask for (never
// above the screen's own, and at most 1080 lines high), and, when the options leave the frame rate
// automatic, measures over 30 s of real time what the device manages and remembers a lower cap for the
// next battles. The cap only ever falls: a battle measures at the cap it runs at. The menu goes back to
// the native size at 30 frames per second.
class PerformanceManager : public engine::Component, public Reachable<PerformanceManager> {
 public:
  static constexpr float kUnmeasured = -1;
  static constexpr int kDefaultFrameRateCap = 60;
  static constexpr int kMenuFrameRate = 30;
  static constexpr float kMeasureSeconds = 30;

  explicit PerformanceManager(const CoreServices& services);

  void ApplySettings();
  void AdjustDPIAndFramerate();
  void ResetDPIAndFramerate();

  float OriginalWidth() const { return originalWidth_; }
  float OriginalHeight() const { return originalHeight_; }
  float OriginalDPI() const { return originalDPI_; }
  float CurrentDPI() const { return currentDPI_; }
  float CurrentWidth() const { return currentWidth_; }
  float CurrentHeight() const { return currentHeight_; }
  int FrameRateCap() const { return frameRateCap_; }

 private:
  engine::Routine MeasureFrameRate();

  CoreServices services_;
  float originalWidth_ = kUnmeasured;
  float originalHeight_ = kUnmeasured;
  float originalDPI_ = kUnmeasured;
  float currentDPI_ = kUnmeasured;
  float currentWidth_ = kUnmeasured;
  float currentHeight_ = kUnmeasured;
  int frameRateCap_ = kDefaultFrameRateCap;
};

// The cap that a measurement of this many frames in 30 s gives.
int FrameRateCapFor(std::int64_t frames);

}  // namespace lumenfort
