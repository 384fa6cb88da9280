#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>

// Timed work written as straight-line code:
//
//   Routine Blink(Node& lamp) {
//     for (;;) {
//       lamp.SetActive(!lamp.IsActiveSelf());
//       co_await Seconds(0.75f);
//     }
//   }
//   component.StartRoutine(Blink(lamp));
//
// A routine does nothing until it is started for an owner; then its first step runs at once, inside the
// start call. Take parameters by value or by reference to things that outlive the owner: a routine ends
// with its owner, but a lambda's captures end with the lambda.
namespace lumenfort::engine {

class Routines;

// Names one started routine, to stop it or ask whether it still runs. Empty when the start was refused.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

class Routine {
 public:
  struct promise_type {
    Routines* scheduler = nullptr;
    std::uint64_t id = 0;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : frame_(other.frame_) { other.frame_ = nullptr; }
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  // Awaiting a routine runs it for the same owner and goes on when it ends, at once when it ends in its
  // first step.
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Frame parent);
  void await_resume() const noexcept {}

 private:
  friend class Routines;
  explicit Routine(Frame frame) : frame_(frame) {}
  Frame Release() {
    Frame frame = frame_;
    frame_ = nullptr;
    return frame;
  }

  Frame frame_;
};

// What a routine can wait for. Waits for a frame or for seconds end in the routine phase after the
// updates, never in the frame in which they began.
enum class WaitKind { kNextFrame, kGameSeconds, kRealSeconds, kEndOfFrame, kNextFixedStep };

struct Wait {
  WaitKind kind = WaitKind::kNextFrame;
  float seconds = 0;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Frame frame) const;
  void await_resume() const noexcept {}
};

// Seconds of game time, which follows the time scale.
inline Wait Seconds(float seconds) {
  return {WaitKind::kGameSeconds, seconds};
}
// Seconds of real time, which goes on at time scale 0.
inline Wait RealSeconds(float seconds) {
  return {WaitKind::kRealSeconds, seconds};
}
inline Wait NextFrame() {
  return {WaitKind::kNextFrame};
}
// After the draw of this frame.
inline Wait EndOfFrame() {
  return {WaitKind::kEndOfFrame};
}
// Just after the components' next fixed step.
inline Wait NextFixedStep() {
  return {WaitKind::kNextFixedStep};
}

}  // namespace lumenfort::engine
