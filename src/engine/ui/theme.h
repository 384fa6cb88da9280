#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/color.h"
#include "engine/render/renderer.h"

namespace lumenfort::engine::ui {

class XmlSource;

// A kind of text: size in layout units, weight, colour and the outline that keeps text readable over art.
struct FontStyle {
  float size = 30;
  bool bold = false;
  Color colour = kWhite;
  float outline = 0;
  Color outlineColour = kBlack;
  // The language face of the glyphs (see TextStyle::face); set on each label for the player's language.
  std::string face;
};

// A nine-slice picture; the border is in the picture's own pixels. A frame whose picture is opaque but for
// a margin round its edge names that margin, in the picture's pixels too.
struct FrameStyle {
  std::string image;
  Insets border;
  std::optional<float> opaqueBeyond;
};

// The three looks of a button and the text on it.
struct ButtonStyle {
  std::string image;
  std::string pressed;
  std::string disabled;
  Insets border;
  std::string font;
};

// A bar or track and what fills it, sharing one border.
struct BarStyle {
  std::string frame;
  std::string fill;
  Insets border;
};

// The one look of every screen: named colours, text styles, frames, buttons and bars, the spacing step
// and the smallest touch target. Layout files refer to these by name, so a screen never states a colour
// or a font size of its own.
class Theme {
 public:
  // Throws LayoutError naming the file and the place of the first fault.
  static Theme Load(const std::filesystem::path& file);
  static Theme Parse(std::string text, std::string fileName);

  // Pixels of the pictures per layout unit.
  float Density() const { return density_; }
  float SpacingStep() const { return spacing_; }
  float TouchTarget() const { return touch_; }

  // A colour by name, or written out as "#RRGGBB" or "#RRGGBBAA"; nothing for anything else.
  std::optional<Color> FindColour(std::string_view nameOrHex) const;
  const FontStyle* FindFont(std::string_view name) const;
  const FrameStyle* FindFrame(std::string_view name) const;
  const ButtonStyle* FindButton(std::string_view name) const;
  const BarStyle* FindBar(std::string_view name) const;

 private:
  void ReadFrom(const XmlSource& source);

  float density_ = 1;
  float spacing_ = 8;
  float touch_ = 88;
  std::map<std::string, Color, std::less<>> colours_;
  std::map<std::string, FontStyle, std::less<>> fonts_;
  std::map<std::string, FrameStyle, std::less<>> frames_;
  std::map<std::string, ButtonStyle, std::less<>> buttons_;
  std::map<std::string, BarStyle, std::less<>> bars_;
};

// "#RRGGBB" or "#RRGGBBAA" in either letter case; nothing for anything else.
std::optional<Color> ParseHexColour(std::string_view text);

}  // namespace lumenfort::engine::ui
