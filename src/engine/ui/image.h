#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"

namespace lumenfort::engine::ui {

// A picture in a node's box: stretched, or as a nine-slice that keeps its border unstretched; tinted,
// partly filled for bars and cool-downs, drawn additively for glows, swept by a shine and washed towards
// a colour (a hit flash, a fade to white or to a dimmer look), in its own shape.
class Image : public Copyable<Image, Graphic> {
 public:
  std::string picture;  // resource path
  Texture texture;      // drawn instead of the picture when set, for pictures made at run time
  Insets border;        // picture pixels; all zero stretches the whole picture
  bool drawCentre = true;
  bool additive = false;
  std::optional<Fill> fill;
  // A bright diagonal band that crosses the picture as the offset runs from -1 to 1; 0 strength shows none.
  float shineOffset = -1;
  float shineStrength = 0;
  // How far the picture is washed towards `washColour`, 0 to 1: a blend of the two, so that a wash to a
  // darker colour darkens the picture and one to white pales it, up to the plain colour at 1.
  float wash = 0;
  Color washColour = kWhite;
  // A picture known to hide whatever lies behind it, when drawn whole and untinted, past a margin of the
  // box (layout units before any scale). It holds while `picture` is that picture.
  struct Opaque {
    std::string picture;
    float margin = 0;
  };
  std::optional<Opaque> opaque;

  void Draw(const DrawContext& context, const Box& shown, Vec2 scale, float alpha) override;

  // Whether `picture` was put in the texture store for this group since it last changed, so that the
  // frames after its first need not ask the store again before they draw it. A copy starts unmarked.
  bool IsLoadedFor(std::string_view group) const {
    return loaded_.group == group && loaded_.picture == picture && !picture.empty();
  }
  void MarkLoadedFor(std::string_view group) {
    loaded_.picture = picture;
    loaded_.group = group;
  }

 private:
  struct LoadedMark {
    std::string picture;
    std::string group;
    LoadedMark() = default;
    LoadedMark(const LoadedMark&) {}
    LoadedMark& operator=(const LoadedMark&) {
      picture.clear();
      group.clear();
      return *this;
    }
  };
  LoadedMark loaded_;
};

}  // namespace lumenfort::engine::ui
