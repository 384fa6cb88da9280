#pragma once

#include <functional>
#include <memory>

#include "engine/scene/handle.h"
#include "engine/scene/vec3.h"
#include "engine/time/routine.h"

namespace lumenfort::engine {

class Node;
class World;

// The shape of a tween's progress from 0 to 1.
enum class Ease {
  kLinear,
  kInQuad,
  kOutQuad,
  kInOutQuad,
  kInCubic,
  kOutCubic,
  kInOutCubic,
  kOutBack,
  kInOutSine
};

// The eased progress for a linear progress `t` in [0, 1].
float Eased(Ease ease, float t);

struct TweenSettings {
  float seconds = 0;
  Ease ease = Ease::kLinear;
  bool isRealTime = false;  // real time goes on at time scale 0, as popups and fades need
  std::function<void()> onComplete;
};

// A running tween, to stop it before its end. Killing does not call the completion unless asked to; a
// killed tween leaves its value where it was, a completed kill jumps to the end value first.
class Tween {
 public:
  Tween() = default;
  void Kill(bool complete = false);
  bool IsPlaying() const;

 private:
  struct State;
  friend class TweenStarter;
  std::shared_ptr<State> state_;
};

// Moves a value from `from` to `to` over the settings' duration, calling `apply` once a frame with the
// current value (the first time at once, with `from`) and last with `to`. It ends with its owner, as a
// routine does. T needs a + (b - a) * t, as float, Vec3 and colour types have.
// The owner is a node or a component.
template <typename Owner, typename T>
Tween StartTween(Owner& owner, T from, T to, TweenSettings settings, std::function<void(const T&)> apply);

// Common tweens of a node's local transform.
Tween MoveTo(Node& node, Vec3 localPosition, TweenSettings settings);
Tween ScaleTo(Node& node, Vec3 localScale, TweenSettings settings);

class TweenStarter {
 public:
  // Drives `step` with the eased fraction, in a routine of the owner's.
  template <typename Owner>
  static Tween Start(Owner& owner, TweenSettings settings, std::function<void(float)> step) {
    Tween tween = Prepare(std::move(settings), std::move(step));
    Run(tween, owner.StartRoutine(Play(owner.GetWorld(), tween.state_)));
    return tween;
  }

 private:
  static Tween Prepare(TweenSettings settings, std::function<void(float)> step);
  static Routine Play(World& world, std::shared_ptr<Tween::State> state);
  static void Run(Tween& tween, RoutineHandle routine);
};

template <typename Owner, typename T>
Tween StartTween(Owner& owner, T from, T to, TweenSettings settings, std::function<void(const T&)> apply) {
  return TweenStarter::Start(owner, std::move(settings), [from, to, apply = std::move(apply)](float t) {
    apply(t >= 1 ? to : from + (to - from) * t);
  });
}

}  // namespace lumenfort::engine
