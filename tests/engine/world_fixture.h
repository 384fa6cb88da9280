#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/clock.h"
#include "base/random.h"
#include "engine/scene/world.h"

namespace lumenfort::engine {

// A world on a manual clock, and a component that writes down every hook it receives.
class WorldTest : public ::testing::Test {
 protected:
  // Frames of 1/50 s unless told otherwise, so that each frame holds one fixed step.
  void Frames(int count, float seconds = 0.02f) {
    for (int i = 0; i < count; ++i) world.RunFrame(seconds);
  }

  std::vector<std::string> log;  // outlives the world, whose components write to it as they go
  ManualClock clock;
  Random random{7};
  World world{clock, random};
};

class Recorder : public Copyable<Recorder> {
 public:
  Recorder(std::vector<std::string>& log, std::string name) : log_(&log), name_(std::move(name)) {}

  void Note(const std::string& hook) { log_->push_back(name_ + ":" + hook); }

 protected:
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnSceneLoaded(const Scene& scene) override { Note("loaded " + scene.Name()); }
  void OnStarted() override { Note("started"); }
  void OnFixedStep() override { Note("fixed"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnEndOfFrame() override { Note("end"); }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }

 private:
  std::vector<std::string>* log_;
  std::string name_;
};

}  // namespace lumenfort::engine
