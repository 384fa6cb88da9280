#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/rig_figure.h"
#include "engine/ui/graphic.h"

namespace lumenfort {

// A hero standing in a box of the interface: their cut-out rig wearing their skin, playing one clip in a
// loop, feet on the box's bottom edge and scaled to its height.
class RigPreview : public engine::ui::Graphic {
 public:
  // The rig's height in its own units that fills the box.
  static constexpr float kFigureHeight = 340;

  // Shows nothing when the rig cannot be read.
  void Show(std::string_view rigName, const std::string& skin, std::string_view clip);
  void Hide() { figure_.reset(); }
  bool IsShowing() const { return figure_ != nullptr; }
  // A mirrored hero faces the other way; kept across `Show`.
  void SetMirrored(bool isMirrored);
  // A still hero holds the first pose of their clip, and the screen around them may rest.
  bool isStill = false;

  void Draw(const engine::ui::DrawContext& context, const engine::ui::Box& shown, engine::ui::Vec2 scale,
            float alpha) override;
  std::optional<std::uint64_t> StillKey() const override;
  std::string_view Picture() const override;

 protected:
  void OnUpdate() override;

 private:
  std::unique_ptr<engine::RigFigure> figure_;
  bool isMirrored_ = false;
};

// The rig a hero of that body type wears.
std::string_view RigOfBody(int bodyType);

}  // namespace lumenfort
