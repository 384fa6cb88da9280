#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.h"
#include "engine/scene/component.h"

namespace lumenfort {

// One battle map as a scene: a place drawn as four layers (sky, far, middle, ground) that slide with the
// camera at their own depths, the light of its hour, and the props that its variation sets about.
class MapBackdrop : public engine::Component {
 public:
  struct Layer {
    std::string texture;  // resource path of the picture
    float parallax;       // 0 stands still, 1 moves with the field
  };

  MapBackdrop(std::string place, int variation);

  const std::string& Place() const { return place_; }
  int Variation() const { return variation_; }
  const std::vector<Layer>& Layers() const { return layers_; }
  // The light laid over the field: morning, dusk or night by variation.
  engine::Color Light() const;

 private:
  std::string place_;
  int variation_;
  std::vector<Layer> layers_;
};

// The maps there are: each place with its three variations ("Dungeon_04_02"), and the arenas and the
// ordeal with one.
std::vector<std::string> MapSceneNames();

}  // namespace lumenfort
