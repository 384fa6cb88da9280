#include "engine/ui/label.h"

namespace lumenfort::engine::ui {

TextStyle Label::StyleFor(float scale, float pixelsPerUnit) const {
  TextStyle style;
  style.size = font.size * scale;
  style.bold = font.bold;
  style.color = Multiplied(font.colour, tint);
  style.horizontal = horizontal;
  style.vertical = vertical;
  style.wrap = wrap;
  style.lineSpacing = lineSpacing;
  style.bestFit = bestFit;
  style.minimumSize = minimumSize * scale;
  style.maximumSize = font.size * scale;
  style.outline = font.outline * scale;
  style.outlineColor = font.outlineColour;
  style.markup = markup;
  style.pixelScale = pixelsPerUnit;
  style.face = font.face;
  return style;
}

void Label::Draw(const DrawContext& context, const Box& shown, Vec2 scale, float alpha) {
  if (!context.text || text.empty() || scale.y <= 0 || alpha <= 0) return;
  TextStyle style = StyleFor(scale.y, context.pixelsPerUnit);
  style.color = Faded(style.color, alpha);
  style.outlineColor = Faded(style.outlineColor, alpha);
  const Rect pixels = context.ToScreen(shown);
  const float units = context.pixelsPerUnit;
  context.text->Draw(text, style,
                     Rect{pixels.x / units, pixels.y / units, pixels.width / units, pixels.height / units});
}

}  // namespace lumenfort::engine::ui
