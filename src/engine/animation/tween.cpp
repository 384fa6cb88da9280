/*
 * Runs a value change over time as a routine that calls a step function with the eased fraction.
 * Starting a tween builds the shared state, hands a routine over that state to the owner and
 * stores its handle. From then on the routine and the tween's copies meet only in that state,
 * whose done flag settles whether completion is still to come.
 */
#include "engine/animation/tween.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace lumenfort::engine {
namespace {

constexpr float kBackOvershoot = 1.70158f;

using EaseCurve = float (*)(float);

float InCubic(float t) {
  return t * t * t;
}
float OutCubic(float t) {
  return 1 - InCubic(1 - t);
}

// In the order of Ease.
constexpr std::array<EaseCurve, 9> kCurves = {
    [](float t) { return t; },
    [](float t) { return t * t; },
    [](float t) { return 1 - (1 - t) * (1 - t); },
    [](float t) { return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); },
    InCubic,
    OutCubic,
    [](float t) { return t < 0.5f ? 4 * InCubic(t) : 1 - 4 * InCubic(1 - t); },
    [](float t) {
      // u runs from -1 to 0, so the curve starts at 1 - 2.70158 + 1.70158 = 0 and ends at 1.
      const float u = t - 1;
      return 1 + (kBackOvershoot + 1) * u * u * u + kBackOvershoot * u * u;
    },
    [](float t) { return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2; },
};

}  // namespace

float Eased(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  if (t >= 1) return 1;
  // A value of Ease without an entry in kCurves throws std::out_of_range.
  return kCurves.at(static_cast<std::size_t>(ease))(t);
}

struct Tween::State {
  TweenSettings settings;
  std::function<void(float)> step;
  World* world = nullptr;
  RoutineHandle routine;
  bool isDone = false;
};

Tween TweenStarter::Prepare(TweenSettings settings, std::function<void(float)> step) {
  Tween tween;
  tween.state_ = std::make_shared<Tween::State>();
  tween.state_->settings = std::move(settings);
  tween.state_->step = std::move(step);
  return tween;
}

// The state is taken by value so that the suspended routine keeps it, and `settings` within it,
// alive after the caller drops its Tween.
Routine TweenStarter::Play(World& world, std::shared_ptr<Tween::State> state) {
  state->world = &world;
  const TweenSettings& settings = state->settings;
  float elapsed = 0;
  for (;;) {
    // A duration of 0 or less finishes in the first step. With 0.5 seconds and frames of 0.2,
    // progress goes 0, 0.4, 0.8, 1.2, and Eased clamps the last to 1.
    const float progress = settings.seconds > 0 ? elapsed / settings.seconds : 1;
    state->step(Eased(settings.ease, progress));
    if (progress >= 1) break;
    co_await NextFrame();
    elapsed += settings.isRealTime ? world.Time().realDelta : world.Time().delta;
  }
  // Set before the completion runs, so a Kill from inside it does nothing.
  state->isDone = true;
  if (settings.onComplete) settings.onComplete();
}

void TweenStarter::Run(Tween& tween, RoutineHandle routine) {
  tween.state_->routine = routine;
  if (!routine) tween.state_->isDone = true;
}

bool Tween::IsPlaying() const {
  return state_ && !state_->isDone && state_->world &&
         state_->world->GetRoutines().IsRunning(state_->routine);
}

void Tween::Kill(bool complete) {
  if (!IsPlaying()) return;
  // Marked first, so a Kill from the step or completion below returns at once and neither runs
  // twice.
  state_->isDone = true;
  state_->world->GetRoutines().Stop(state_->routine);
  if (!complete) return;
  state_->step(1);
  if (state_->settings.onComplete) state_->settings.onComplete();
}

Tween MoveTo(Node& node, Vec3 localPosition, TweenSettings settings) {
  Handle<Node> target(node);
  // The start is read once, here; a position set elsewhere meanwhile is overwritten at the next
  // step.
  return StartTween<Node, Vec3>(node, node.LocalPosition(), localPosition, std::move(settings),
                                [target](const Vec3& position) { target->SetLocalPosition(position); });
}

Tween ScaleTo(Node& node, Vec3 localScale, TweenSettings settings) {
  Handle<Node> target(node);
  return StartTween<Node, Vec3>(node, node.LocalScale(), localScale, std::move(settings),
                                [target](const Vec3& scale) { target->SetLocalScale(scale); });
}

}  // namespace lumenfort::engine
