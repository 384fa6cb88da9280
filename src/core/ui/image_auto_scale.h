#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lumenfort::engine::ui {
class Canvas;
class UiRect;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

// Lets a backdrop laid out for 16:9 reach past its box on other screens, so that it always covers the
// whole canvas; it acts once, when made.
class ImageAutoScale : public engine::Component {
 public:
  std::vector<engine::Handle<engine::ui::Canvas>> canvasScalers;
  engine::Handle<engine::ui::UiRect> image;

 protected:
  void OnCreated() override;
};

}  // namespace lumenfort
