#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.h"
#include "engine/scene/component.h"

namespace lumenfort {

// One battle map as a scene: a place drawn as four layers (sky, far, middle, ground) that slide with the
// camera at their own depths, and the light that its hour casts on the fighters. The pictures carry the
// hour and the props of the variation; each layer is wider than the screen by its share of the camera's
// travel, so that no edge shows.
class MapBackdrop : public engine::Component {
 public:
  struct Layer {
    std::string texture;  // resource path of the picture
    float parallax;       // 0 stands still, 1 moves with the field
    float widthShare;     // the picture's width in screen widths
  };

  MapBackdrop(std::string place, int variation);

  const std::string& Place() const { return place_; }
  int Variation() const { return variation_; }
  const std::vector<Layer>& Layers() const { return layers_; }
  // The light that this place casts on the fighters at the hour of its variation; white leaves them as
  // drawn.
  engine::Color Light() const;

 private:
  std::string place_;
  int variation_;
  std::vector<Layer> layers_;
};

// The maps there are: each place with its three variations ("Dungeon_04_02"), and the arenas and the
// ordeal with one.
std::vector<std::string> MapSceneNames();
inline constexpr int kMapVariations = 3;
// How many variations a place is drawn in: three, or one for the arenas and the ordeal.
int VariationCount(std::string_view place);

}  // namespace lumenfort
