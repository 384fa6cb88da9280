#include "engine/ui/image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/texture_store.h"

namespace lumenfort::engine::ui {

namespace {

// The shine band, as a fraction of the box's width, and how far it leans.
constexpr float kShineWidth = 0.35f;
constexpr float kShineLean = 0.5f;

// The part of a box that a linear fill shows; a plain colour cannot show a radial fill, so that shows whole.
Rect FilledPart(Rect box, const Fill& fill) {
  const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
  switch (fill.method) {
    case FillMethod::kLeftToRight: box.width *= amount; break;
    case FillMethod::kRightToLeft: box.x += box.width * (1 - amount), box.width *= amount; break;
    case FillMethod::kTopToBottom: box.height *= amount; break;
    case FillMethod::kBottomToTop: box.y += box.height * (1 - amount), box.height *= amount; break;
    default: break;
  }
  return box;
}

bool HasBorder(const Insets& border) {
  return border.left > 0 || border.top > 0 || border.right > 0 || border.bottom > 0;
}

void DrawShine(const DrawContext& context, const Rect& box, float offset, float strength, float alpha) {
  const float centre = box.x + box.width * (0.5f + offset * (0.5f + kShineWidth));
  const float half = box.width * kShineWidth * 0.5f;
  const float lean = box.height * kShineLean;
  const Color bright = Faded(kWhite, std::clamp(strength, 0.0f, 1.0f) * alpha);
  const Color none = kClear;
  const std::array<Vertex, 6> vertices = {
      Vertex{{centre - half + lean, box.y}, none}, Vertex{{centre + lean, box.y}, bright},
      Vertex{{centre + half + lean, box.y}, none}, Vertex{{centre - half, box.Bottom()}, none},
      Vertex{{centre, box.Bottom()}, bright},      Vertex{{centre + half, box.Bottom()}, none},
  };
  constexpr std::array<int, 12> kIndices = {0, 1, 4, 0, 4, 3, 1, 2, 5, 1, 5, 4};
  context.renderer.PushClip(box);
  context.renderer.DrawMesh(Texture{}, vertices, kIndices, Blend::kAdditive);
  context.renderer.PopClip();
}

// Lays `washed` over the picture in the shape it was drawn: the picture is drawn again into a target of its
// own, where adding white turns every colour white and keeps the opacity, and that shape is drawn in the
// wash's colour. So a wash blends the picture towards the colour, and washes nothing outside it.
template <typename DrawIn>
void WashOver(Renderer& renderer, const Rect& box, Color washed, Color shape, const DrawIn& drawIn) {
  const Size size{static_cast<int>(std::ceil(box.width)), static_cast<int>(std::ceil(box.height))};
  const Texture target = renderer.CreateTarget(size);
  if (!target) return;
  const Rect whole{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
  renderer.PushTarget(target);
  renderer.Clear(kClear);
  drawIn(Rect{0, 0, box.width, box.height}, shape, Blend::kNormal);
  renderer.FillRect(whole, kWhite, Blend::kAdditive);
  renderer.PopTarget();
  renderer.Draw(Sprite{target, {box.x, box.y, whole.width, whole.height}, whole, washed, Blend::kNormal});
  renderer.Release(target);
}

}  // namespace

void Image::Draw(const DrawContext& context, const Box& shown, Vec2 scale, float alpha) {
  const Rect box = context.ToScreen(shown);
  if (box.Empty()) return;
  const Texture picked =
      texture ? texture : (picture.empty() ? Texture{} : context.textures.Get(picture, context.textureGroup));
  const Color colour = Faded(tint, alpha);
  const Blend blend = additive ? Blend::kAdditive : Blend::kNormal;
  const auto drawIn = [&](const Rect& where, Color with, Blend how) {
    if (!picked) {
      context.renderer.FillRect(fill ? FilledPart(where, *fill) : where, with, how);
    } else if (HasBorder(border) && !fill) {
      context.renderer.Draw(NineSlice{
          picked, where, border, context.pixelsPerUnit * scale.y / context.density, with, how, drawCentre});
    } else if (fill) {
      context.renderer.DrawFilled(Sprite{picked, where, {}, with, how}, *fill);
    } else {
      context.renderer.Draw(Sprite{picked, where, {}, with, how});
    }
  };
  drawIn(box, colour, blend);
  if (wash > 0) {
    const float strength = std::clamp(wash, 0.0f, 1.0f) * alpha;
    if (picked) {
      WashOver(context.renderer, box, Faded(washColour, strength), Color{255, 255, 255, tint.a}, drawIn);
    } else {
      drawIn(box, Faded(washColour, strength * tint.a / 255.0f), Blend::kNormal);
    }
  }
  if (shineStrength > 0 && shineOffset > -1 && shineOffset < 1)
    DrawShine(context, box, shineOffset, shineStrength, alpha);
}

}  // namespace lumenfort::engine::ui
