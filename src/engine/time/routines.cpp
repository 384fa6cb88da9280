/*
 * Keeps started coroutines in a map by id and resumes each one when its wait ends. Awaiting a Wait
 * leads to Await, which records what must pass; awaiting another Routine leads to StartChild,
 * which links the two entries by id. The frame's three resume calls share ResumeDue, which picks
 * the due entries and hands them to Resume. Ended and stopped routines go through Finish, which
 * frees the coroutine frame, drops the child and lets a waiting parent go on. Ids start at 1, so 0
 * means no parent or child.
 */
#include "engine/time/routines.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

#include "base/log.h"

namespace lumenfort::engine {

bool Routine::await_suspend(Frame parent) {
  Routines& scheduler = *parent.promise().scheduler;
  // Release hands the frame to the scheduler; otherwise the awaited Routine's destructor would
  // destroy it a second time.
  return scheduler.StartChild(parent.promise().id, Release());
}

void Wait::await_suspend(Routine::Frame frame) const {
  frame.promise().scheduler->Await(frame.promise().id, *this);
}

Routines::~Routines() {
  // Destroys the frames directly, since Finish would resume parents in the middle of the teardown.
  for (auto& [id, entry] : entries_) entry.frame.destroy();
}

RoutineHandle Routines::Start(Routine routine, Tracked& owner) {
  const std::uint64_t id = ++lastId_;
  Routine::Frame frame = routine.Release();
  frame.promise().scheduler = this;
  frame.promise().id = id;
  Entry& entry = entries_[id];
  entry.frame = frame;
  entry.owner = Handle<Tracked>(&owner);
  Resume(id);
  return {id};
}

bool Routines::StartChild(std::uint64_t parent, Routine::Frame child) {
  const std::uint64_t id = ++lastId_;
  child.promise().scheduler = this;
  child.promise().id = id;
  Entry& entry = entries_[id];
  entry.frame = child;
  entry.owner = entries_.at(parent).owner;
  entry.parent = parent;
  entries_.at(parent).child = id;
  Resume(id);
  // The child may have ended, or stopped the parent, in its first step.
  const auto found = entries_.find(parent);
  // False lets the parent continue without suspending. A child that ends in its first step has its
  // link cleared by Finish, which leaves the resuming to this result because the parent still
  // counts as running.
  if (found == entries_.end() || found->second.child != id) return false;
  return true;
}

void Routines::Await(std::uint64_t id, const Wait& wait) {
  Entry& entry = entries_.at(id);
  entry.isWaiting = true;
  entry.waitSerial = ++lastWait_;
  entry.waitKind = wait.kind;
  entry.afterFrame = time_.frameCount;
  entry.afterStep = time_.fixedStepCount;
  // Counted from the current frame's time, so overshoot adds up over repeated waits: 0.75 s begun
  // at 1.0 is due at 1.75, and if a frame at 1.8 ends it, the next is due at 2.55.
  entry.until =
      wait.kind == WaitKind::kRealSeconds ? time_.realTime + wait.seconds : time_.time + wait.seconds;
}

void Routines::Resume(std::uint64_t id) {
  Entry& entry = entries_.at(id);
  entry.isWaiting = false;
  entry.isRunning = true;
  entry.frame.resume();
  // The entry stays in place while it runs: Stop only marks a running routine.
  Entry& after = entries_.at(id);
  after.isRunning = false;
  if (const std::exception_ptr failure = after.frame.promise().failure) {
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& error) {
      Log::Error("A routine failed: {}", error.what());
    } catch (...) {
      Log::Error("A routine failed");
    }
    // The failure goes no further than the log: a parent awaiting this routine resumes as if it
    // had ended normally.
    after.isStopped = true;
  }
  if (after.isStopped || after.frame.done()) Finish(id);
}

void Routines::Finish(std::uint64_t id) {
  const auto found = entries_.find(id);
  if (found == entries_.end()) return;
  Entry& entry = found->second;
  // A frame must not be destroyed while its code is on the call stack, so this only marks it;
  // Resume calls Finish again once the routine suspends.
  if (entry.isRunning) {
    entry.isStopped = true;
    return;
  }
  const std::uint64_t parent = entry.parent;
  const std::uint64_t child = entry.child;
  entry.frame.destroy();
  // Erased before the child is finished, so that the child finds no parent to resume.
  entries_.erase(found);
  if (child != 0) Finish(child);
  // A parent waiting for this one goes on; it is not running, or it would not be waiting.
  const auto waiting = entries_.find(parent);
  if (waiting != entries_.end() && waiting->second.child == id) {
    waiting->second.child = 0;
    if (!waiting->second.isRunning && !waiting->second.isStopped) Resume(parent);
  }
}

void Routines::Stop(RoutineHandle routine) {
  const auto found = entries_.find(routine.id);
  if (found == entries_.end()) return;
  // Stopping a routine stops the routine it awaits; a routine that awaited the stopped one goes on.
  found->second.isStopped = true;
  Finish(routine.id);
}

void Routines::StopAll(const Tracked& owner) {
  StopIf([&](const Tracked& candidate) { return &candidate == &owner; });
}

void Routines::StopIf(const std::function<bool(const Tracked& owner)>& test) {
  std::vector<std::uint64_t> doomed;
  for (const auto& [id, entry] : entries_)
    if (const Tracked* owner = entry.owner.Get(); !owner || test(*owner)) doomed.push_back(id);
  // Stop erases entries and may run other routines, hence the separate list. Ids ascend and a
  // child's is higher than its parent's: with parent 3 and child 5, stopping 3 drops both and 5 is
  // then ignored.
  for (const std::uint64_t id : doomed) Stop({id});
}

bool Routines::IsRunning(RoutineHandle routine) const {
  const auto found = entries_.find(routine.id);
  return found != entries_.end() && !found->second.isStopped;
}

int Routines::Count() const {
  int count = 0;
  for (const auto& [id, entry] : entries_) count += entry.isStopped ? 0 : 1;
  return count;
}

double Routines::SecondsUntilDue() const {
  double soonest = std::numeric_limits<double>::infinity();
  for (const auto& [id, entry] : entries_) {
    if (!entry.isWaiting || entry.isStopped) continue;
    switch (entry.waitKind) {
      case WaitKind::kGameSeconds:
        // Converts game seconds to real ones: 3 game seconds left at time scale 2 are 1.5 real
        // seconds.
        if (time_.timeScale > 0) soonest = std::min(soonest, (entry.until - time_.time) / time_.timeScale);
        break;
      case WaitKind::kRealSeconds: soonest = std::min(soonest, entry.until - time_.realTime); break;
      default: return 0;
    }
  }
  return std::max(soonest, 0.0);
}

void Routines::ResumeDue(const std::function<bool(const Entry&)>& isDue) {
  std::vector<std::pair<std::uint64_t, std::uint64_t>> due;  // routine and wait
  for (const auto& [id, entry] : entries_)
    if (entry.isWaiting && !entry.isStopped && isDue(entry)) due.emplace_back(id, entry.waitSerial);
  for (const auto& [id, wait] : due) {
    const auto found = entries_.find(id);
    // What ran before it may have stopped it, or resumed it by other means so that it now waits anew.
    if (found == entries_.end() || !found->second.isWaiting || found->second.waitSerial != wait ||
        found->second.isStopped)
      continue;
    if (!found->second.owner) {
      Stop({id});
      continue;
    }
    Resume(id);
  }
}

void Routines::ResumeFixedStep() {
  ResumeDue([&](const Entry& entry) {
    return entry.waitKind == WaitKind::kNextFixedStep && entry.afterStep < time_.fixedStepCount;
  });
}

void Routines::ResumeFrame() {
  ResumeDue([&](const Entry& entry) {
    // Holds back even Seconds(0) begun earlier in this frame, whose end time has already been
    // reached.
    if (entry.afterFrame >= time_.frameCount) return false;
    switch (entry.waitKind) {
      case WaitKind::kNextFrame: return true;
      case WaitKind::kGameSeconds: return time_.time >= entry.until;
      case WaitKind::kRealSeconds: return time_.realTime >= entry.until;
      default: return false;
    }
  });
}

void Routines::ResumeEndOfFrame() {
  ResumeDue([&](const Entry& entry) {
    // Only waits begun before this frame's end comes: the list of due routines is taken first.
    return entry.waitKind == WaitKind::kEndOfFrame;
  });
}

}  // namespace lumenfort::engine
