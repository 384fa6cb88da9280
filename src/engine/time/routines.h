#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/time/frame_time.h"
#include "engine/time/routine.h"

namespace lumenfort::engine {

// Runs the started routines at their points in the frame. Each routine has an owner; it is dropped the
// moment its owner is destroyed, and the world stops it when the owner is deactivated. A routine may stop
// itself or its owner's other routines: one that is running is dropped as soon as it next waits.
class Routines {
 public:
  explicit Routines(const FrameTime& time) : time_(time) {}
  ~Routines();
  Routines(const Routines&) = delete;
  Routines& operator=(const Routines&) = delete;

  RoutineHandle Start(Routine routine, Tracked& owner);
  void Stop(RoutineHandle routine);
  void StopAll(const Tracked& owner);
  // Stops every routine whose owner passes the test.
  void StopIf(const std::function<bool(const Tracked& owner)>& test);
  bool IsRunning(RoutineHandle routine) const;
  int Count() const;
  // Real seconds from now until the first waiting routine is due: 0 when one waits for a frame or a step,
  // infinity when none waits at all. A wait for game seconds never ends while game time stands still.
  double SecondsUntilDue() const;

  // The frame calls these at their points.
  void ResumeFixedStep();
  void ResumeFrame();
  void ResumeEndOfFrame();

 private:
  struct Entry {
    Routine::Frame frame;
    Handle<Tracked> owner;
    WaitKind waitKind = WaitKind::kNextFrame;
    bool isWaiting = false;  // false while it runs or awaits a child routine
    std::uint64_t waitSerial = 0;
    double until = 0;  // end of a wait for seconds, on the wait's own clock
    std::int64_t afterFrame = 0;
    std::int64_t afterStep = 0;
    std::uint64_t parent = 0;
    std::uint64_t child = 0;
    bool isRunning = false;
    bool isStopped = false;
  };
  friend class Routine;
  friend struct Wait;

  void Await(std::uint64_t id, const Wait& wait);
  bool StartChild(std::uint64_t parent, Routine::Frame child);
  void Resume(std::uint64_t id);
  void Finish(std::uint64_t id);
  void ResumeDue(const std::function<bool(const Entry&)>& isDue);

  const FrameTime& time_;
  std::map<std::uint64_t, Entry> entries_;
  std::uint64_t lastId_ = 0;
  std::uint64_t lastWait_ = 0;
};

}  // namespace lumenfort::engine
