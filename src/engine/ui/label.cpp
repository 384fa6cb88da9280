/*
 * Turns a label's font, colours and layout choices into a text style and a box in layout units,
 * and draws its text with them. Drawing and readying ahead share one placement step, so the same
 * box and scale give both the same size and position. The layout of the last draw is kept in the
 * label and made again only when something it depends on changes.
 */
#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>

namespace lumenfort::engine::ui {

namespace {

// Steps a unit is divided into for the box of an enlarged label.
constexpr float kBoxSteps = 64;

}  // namespace

TextStyle Label::StyleFor(float scale, float pixelsPerUnit) const {
  TextStyle style;
  // A shared size can only lower the font size, and it caps the best fit too: font size 40, shared
  // size 28 and scale 2 give 56 as both size and maximum.
  const float largest = sharedSize > 0 ? std::min(font.size, sharedSize) : font.size;
  style.size = largest * scale;
  style.bold = font.bold;
  style.color = Multiplied(font.colour, tint);
  style.horizontal = horizontal;
  style.vertical = vertical;
  style.wrap = wrap;
  style.lineSpacing = lineSpacing;
  style.bestFit = bestFit;
  style.minimumSize = minimumSize * scale;
  style.maximumSize = largest * scale;
  style.outline = font.outline * scale;
  style.outlineColor = font.outlineColour;
  style.markup = markup;
  style.pixelScale = pixelsPerUnit;
  style.face = font.face;
  style.changesOften = changesOften;
  return style;
}

std::optional<std::pair<TextStyle, Rect>> Label::Placed(const DrawContext& context, const Box& shown,
                                                        Vec2 scale, float alpha) const {
  if (!context.text || scale.y <= 0 || alpha <= 0) return std::nullopt;
  const float enlarged = magnify > 0 ? magnify : 1;
  // The enlargement is divided out of the size and handed on in `magnify`: scale 3 enlarged 1.5
  // times is styled as scale 2.
  TextStyle style = StyleFor(scale.y / enlarged, context.pixelsPerUnit);
  style.color = Faded(style.color, alpha);
  style.outlineColor = Faded(style.outlineColor, alpha);
  style.magnify = enlarged;
  const Rect pixels = context.ToScreen(shown);
  const float units = context.pixelsPerUnit;
  if (enlarged == 1)
    return std::pair{style,
                     Rect{pixels.x / units, pixels.y / units, pixels.width / units, pixels.height / units}};
  // Laid out at its own size in the box it would have without the enlargement, around the same centre. That
  // box is kept to whole steps of a unit, so that each frame of the enlargement finds the same layout.
  const float width = std::round(pixels.width / units / enlarged * kBoxSteps) / kBoxSteps;
  const float height = std::round(pixels.height / units / enlarged * kBoxSteps) / kBoxSteps;
  // With 2 pixels per unit and an enlargement of 1.5, 300 by 60 pixels become 100 by 20 units.
  return std::pair{style, Rect{(pixels.x + pixels.width / 2) / units - width / 2,
                               (pixels.y + pixels.height / 2) / units - height / 2, width, height}};
}

void Label::Draw(const DrawContext& context, const Box& shown, Vec2 scale, float alpha) {
  if (text.empty()) return;
  const auto placed = Placed(context, shown, scale, alpha);
  if (!placed) return;
  const auto& [style, box] = *placed;
  // A layout made by another `Text` is not reused. Drawing takes this frame's style, not the kept
  // one.
  std::optional<Drawn>& drawn = last_.drawn;
  if (!drawn || drawn->by != context.text || drawn->text != text || !LaysOutAlike(drawn->style, style) ||
      drawn->width != box.width || drawn->height != box.height)
    drawn = Drawn{context.text, text,       style,
                  box.width,    box.height, context.text->Layout(text, style, box.width, box.height)};
  context.text->Draw(drawn->layout, style, box);
}

void Label::Ready(const DrawContext& context, const Box& shown, Vec2 scale) const {
  Ready(context, shown, scale, text);
}

void Label::Ready(const DrawContext& context, const Box& shown, Vec2 scale, std::string_view coming) const {
  if (coming.empty()) return;
  // Placed at full opacity, since no alpha is passed in.
  if (const auto placed = Placed(context, shown, scale, 1))
    context.text->Ready(coming, placed->first, placed->second);
}

}  // namespace lumenfort::engine::ui
