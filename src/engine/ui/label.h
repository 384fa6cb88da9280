#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/text.h"
#include "engine/ui/graphic.h"
#include "engine/ui/theme.h"

namespace lumenfort::engine::ui {

// A text in a node's box, in one of the theme's fonts. Lines wrap where the language allows (between
// most Chinese characters, at spaces in English); best fit shrinks the text until it fits. Only a label
// that opts in reads `<size=N>` markup, so a text a player wrote is shown exactly as written.
class Label : public Copyable<Label, Graphic> {
 public:
  std::string text;
  FontStyle font;
  HorizontalAlign horizontal = HorizontalAlign::kLeft;
  VerticalAlign vertical = VerticalAlign::kMiddle;
  bool wrap = true;
  bool bestFit = false;
  float minimumSize = 16;
  // The largest size the text takes while its siblings read at one size with it (see SameTextSize);
  // 0 leaves the font's size as the largest.
  float sharedSize = 0;
  float lineSpacing = 1;
  bool markup = false;
  // A passing enlargement, such as a pop: the text is drawn this many times larger about the centre of its
  // box, from the text rendered at the size it has without it, so that no frame of it renders the text anew.
  float magnify = 1;
  // A text that changes every few frames, such as a damage number: see TextStyle.
  bool changesOften = false;

  Label() { catchesInput = false; }

  // The text style for drawing at `scale` times the layout size, on a screen of `pixelsPerUnit`.
  TextStyle StyleFor(float scale, float pixelsPerUnit) const;

  void Draw(const DrawContext& context, const Box& shown, Vec2 scale, float alpha) override;
  // Lays out and renders what Draw would draw there, drawing nothing.
  void Ready(const DrawContext& context, const Box& shown, Vec2 scale) const;
  // The same for a text that the label does not show yet.
  void Ready(const DrawContext& context, const Box& shown, Vec2 scale, std::string_view coming) const;

 private:
  // The style and the box, in layout units, that the text is drawn with; none when nothing shows.
  std::optional<std::pair<TextStyle, Rect>> Placed(const DrawContext& context, const Box& shown, Vec2 scale,
                                                   float alpha) const;

  // The layout of the text as last drawn, and what it was laid out for: a label that shows the same text in
  // a box of the same size draws it again without asking for its layout. A copy starts without one.
  struct Drawn {
    const Text* by = nullptr;
    std::string text;
    TextStyle style;
    float width = 0;
    float height = 0;
    TextLayout layout;
  };
  struct LastDrawn {
    std::optional<Drawn> drawn;
    LastDrawn() = default;
    LastDrawn(const LastDrawn&) {}
    LastDrawn& operator=(const LastDrawn&) {
      drawn.reset();
      return *this;
    }
  };
  LastDrawn last_;
};

// Marks a node whose children's texts read at one size, as a row of buttons does: the largest size at
// which every best-fit text under its shown children fits its box. Set again at each draw, so that a
// text that changes takes its siblings with it.
class SameTextSize : public Copyable<SameTextSize> {};

}  // namespace lumenfort::engine::ui
