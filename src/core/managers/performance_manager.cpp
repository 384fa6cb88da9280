/*
 * Works out a battle resolution from the target density and finds a frame-rate cap by counting
 * frames. ApplySettings only computes and remembers the size; AdjustDPIAndFramerate puts it on the
 * screen and may start the measurement, and ResetDPIAndFramerate undoes both for the menu. The cap
 * is shared with later runs through the preference store.
 */
#include "core/managers/performance_manager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <system_error>

#include "base/log.h"
#include "core/managers/option_manager.h"
#include "engine/device/preferences.h"
#include "engine/scene/world.h"

namespace lumenfort {
namespace {

constexpr std::string_view kFrameRateCapKey = "frame_rate_cap";
constexpr float kMaxBattleHeight = 1080;

// The steps must stay sorted from the highest minimum down, because the first match wins.
struct CapStep {
  std::int64_t minimumFrames;
  int cap;
};
// From the highest cap down; the last step takes every count.
constexpr std::array<CapStep, 3> kCapSteps = {{{3450, 120}, {1350, 60}, {0, 30}}};

}  // namespace

// Over 30 s, 3450 frames are 115 per second and 1350 are 45. A count of 1500 (50 per second) gives
// 60, and 1200 (40 per second) gives 30.
int FrameRateCapFor(std::int64_t frames) {
  for (const CapStep& step : kCapSteps)
    if (frames >= step.minimumFrames) return step.cap;
  return kCapSteps.back().cap;
}

PerformanceManager::PerformanceManager(const CoreServices& services) : services_(services) {
  if (services_.preferences->Has(kFrameRateCapKey))
    frameRateCap_ = static_cast<int>(services_.preferences->GetInt(kFrameRateCapKey));
}

void PerformanceManager::ApplySettings() {
  // The screen is measured once, before this class has changed its resolution, so later calls
  // still scale from the native size.
  if (originalWidth_ == kUnmeasured || originalHeight_ == kUnmeasured || originalDPI_ == kUnmeasured) {
    originalWidth_ = static_cast<float>(services_.screen->NativeWidth());
    originalHeight_ = static_cast<float>(services_.screen->NativeHeight());
    originalDPI_ = services_.screen->Dpi();
    currentDPI_ = originalDPI_;
    Log::Info("PerformanceManager.ApplySettings: Original Resolution: {}x{}", originalWidth_,
              originalHeight_);
    Log::Info("PerformanceManager.ApplySettings: Original DPI: {}", originalDPI_);
  }
  OptionManager* options = OptionManager::Instance();
  // The smaller value wins, so the battle is never drawn above the screen's own density.
  const float target = std::min(options ? options->TargetDPI() : originalDPI_, originalDPI_);
  // An unchanged density needs no new size. A screen that reports 0 also leaves here when the
  // option is not negative, before the divisions by originalDPI_.
  if (target == currentDPI_) return;
  currentDPI_ = target;
  const float height = target * originalHeight_ / originalDPI_;
  const float width = target * originalWidth_ / originalDPI_;
  // Both sides shrink by the same factor to keep the picture's shape. A 3840x2160 screen of
  // density 320 with target 240 gives 2880x1620, which becomes 1920x1080.
  if (height > kMaxBattleHeight) {
    currentHeight_ = kMaxBattleHeight;
    currentWidth_ = width * kMaxBattleHeight / height;
    Log::Info("PerformanceManager.ApplySettings: Adjusted Resolution: 1080p");
  } else {
    currentWidth_ = width;
    currentHeight_ = height;
    Log::Info("PerformanceManager.ApplySettings: Adjusted Resolution: {}x{}", static_cast<int>(width),
              static_cast<int>(height));
    Log::Info("PerformanceManager.ApplySettings: Adjusted DPI: {}", target);
  }
}

void PerformanceManager::AdjustDPIAndFramerate() {
  // The size stays unmeasured until ApplySettings has met a density other than the current one;
  // until then the resolution is left alone.
  if (currentWidth_ != kUnmeasured && currentHeight_ != kUnmeasured)
    services_.screen->SetResolution(static_cast<int>(currentWidth_), static_cast<int>(currentHeight_));
  OptionManager* options = OptionManager::Instance();
  const int target = options ? options->TargetFrameRate() : OptionManager::kAutomaticFrameRate;
  if (target != OptionManager::kAutomaticFrameRate) {
    GetWorld().SetTargetFrameRate(target);
    return;
  }
  GetWorld().SetTargetFrameRate(frameRateCap_);
  // Ends a measurement still running from an earlier call, so that two never count side by side.
  StopAllRoutines();
  StartRoutine(MeasureFrameRate());
}

void PerformanceManager::ResetDPIAndFramerate() {
  if (originalWidth_ != kUnmeasured && originalHeight_ != kUnmeasured)
    services_.screen->SetResolution(static_cast<int>(originalWidth_), static_cast<int>(originalHeight_));
  GetWorld().SetTargetFrameRate(kMenuFrameRate);
  // A measurement that ran on in the menu would count about 900 frames in 30 s at 30 per second,
  // and would store a cap of 30.
  StopAllRoutines();
}

engine::Routine PerformanceManager::MeasureFrameRate() {
  // Held by reference, so that the reads after each wait see the current frame's values.
  const engine::FrameTime& time = GetWorld().Time();
  const std::int64_t firstFrame = time.frameCount;
  float elapsed = 0;
  while (elapsed < kMeasureSeconds) {
    co_await engine::NextFrame();
    elapsed += time.realDelta;
  }
  const std::int64_t frames = time.frameCount - firstFrame;
  Log::Info("{} frames during {} seconds.", frames, elapsed);
  const int cap = FrameRateCapFor(frames);
  // Only a changed cap is written. It holds for this session even if the save fails.
  if (cap != frameRateCap_) {
    frameRateCap_ = cap;
    services_.preferences->SetInt(kFrameRateCapKey, cap);
    try {
      services_.preferences->Save();
    } catch (const std::system_error& error) {
      Log::Error("PerformanceManager: the frame-rate cap could not be written: {}", error.what());
    }
  }
  GetWorld().SetTargetFrameRate(cap);
}

}  // namespace lumenfort
