/*
 * Keeps the screens in the order they were added, under unique names, and steps the world in fixed
 * frames while a screen's show plays.
 */
#include "core/ui/screen_registry.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/world.h"

namespace lumenfort {

namespace {
constexpr float kShowFrame = 1 / 30.f;
}

void ScreenStage::RunShow(float seconds) const {
  if (!runsShows) return;
  // Whole frames only, so the time is rounded up: 0.05 seconds runs two frames, about 0.067.
  for (float t = 0; t < seconds; t += kShowFrame) world.RunFrame(kShowFrame);
}

void ScreenStage::RunShowWhile(const std::function<bool()>& isShowing) const {
  if (!runsShows) return;
  while (isShowing()) world.RunFrame(kShowFrame);
}

void ScreenRegistry::Add(std::string name, std::function<void(const ScreenStage& stage)> open) {
  if (Find(name)) throw std::logic_error("two screens are called " + name);
  entries_.push_back({std::move(name), std::move(open)});
}

// The pointer leads into the vector, so a later Add may invalidate it.
const ScreenEntry* ScreenRegistry::Find(std::string_view name) const {
  const auto found = std::ranges::find(entries_, name, &ScreenEntry::name);
  return found == entries_.end() ? nullptr : &*found;
}

}  // namespace lumenfort
