#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/render/color.h"
#include "engine/render/geometry.h"
#include "engine/scene/component.h"
#include "engine/ui/geometry.h"

namespace lumenfort::engine {
class Renderer;
class Text;
class TextureStore;
}  // namespace lumenfort::engine

namespace lumenfort::engine::ui {

// What a graphic needs to draw itself: the devices, and how canvas units become screen pixels.
struct DrawContext {
  Renderer& renderer;
  TextureStore& textures;
  Text* text = nullptr;  // none where no font is installed: labels then draw nothing
  float pixelsPerUnit = 1;
  float screenHeight = 0;  // pixels, to turn y upwards into y downwards
  float density = 1;       // pixels of a picture per layout unit
  double realTime = 0;
  std::string_view textureGroup;

  // A box of canvas units as a rectangle of screen pixels, y downwards.
  Rect ToScreen(const Box& box) const {
    return {box.x * pixelsPerUnit, screenHeight - (box.y + box.height) * pixelsPerUnit,
            box.width * pixelsPerUnit, box.height * pixelsPerUnit};
  }
};

// Something an interface node shows. Disabling the component hides it and stops it catching pointers,
// while the node and its children stay active. A graphic that catches input is what pointers hit, even
// when it is fully transparent.
class Graphic : public Component {
 public:
  Color tint = kWhite;
  bool catchesInput = true;

  // `shown` is the node's box on the canvas with every scale applied; `scale` is that scale, for sizes
  // that do not come from the box (text and borders); `alpha` is the product of the group opacities.
  virtual void Draw(const DrawContext& context, const Box& shown, Vec2 scale, float alpha) = 0;

  // A value that changes whenever what the graphic draws in its box changes, so that a screen at rest
  // need not be drawn again; none for a graphic that cannot tell, which is drawn every frame.
  virtual std::optional<std::uint64_t> StillKey() const { return std::nullopt; }

  // The picture that a graphic other than an image draws from, so that its screen reads it with the rest
  // of its pictures before the first frame; empty for none.
  virtual std::string_view Picture() const { return {}; }

 protected:
  Graphic() = default;
  Graphic(const Graphic&) = default;
};

}  // namespace lumenfort::engine::ui
