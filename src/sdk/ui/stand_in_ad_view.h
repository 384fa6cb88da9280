#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "sdk/native/desktop_native_call.h"

namespace lumenfort::engine {
class World;
namespace ui {
class Button;
class Label;
class Layout;
class LayoutLoader;
}  // namespace ui
}  // namespace lumenfort::engine

namespace lumenfort::sdk {

// The desktop's stand-in for a rewarded advertisement: a panel drawn by the game that says plainly it is
// a placeholder and sells nothing. It counts down; the reward can be claimed once the count is over, and
// skipping before forgoes it, just as a real network reports a watched or an abandoned ad.
class StandInAdView : public engine::Component {
 public:
  static constexpr std::string_view kLayoutFile = "sdk/stand_in_ad.xml";
  static constexpr int kWatchSeconds = 5;

  void Bind(const engine::ui::Layout& layout);
  // Shows the panel; `ended` runs once, when the player claims or skips.
  void Play(std::function<void(bool watched)> ended);
  bool IsPlaying() const { return static_cast<bool>(ended_); }

 private:
  engine::Routine CountDown();
  void End(bool watched);
  void SetLeft(int seconds);

  engine::Handle<engine::ui::Button> claim_;
  engine::Handle<engine::ui::Label> countdown_;
  engine::RoutineHandle counting_;
  std::function<void(bool)> ended_;
};

// Presents the stand-in in whatever scene is loaded: the panel is made once, on a layer of its own above
// every cover, and kept across scenes.
class StandInAdPresenter final : public AdPresenter {
 public:
  StandInAdPresenter(engine::World& world, const engine::ui::LayoutLoader& layouts)
      : world_(world), layouts_(layouts) {}
  bool Present(std::function<void(bool watched)> ended) override;

 private:
  engine::World& world_;
  const engine::ui::LayoutLoader& layouts_;
  engine::Handle<StandInAdView> view_;
};

}  // namespace lumenfort::sdk
