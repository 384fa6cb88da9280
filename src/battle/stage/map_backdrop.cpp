#include "battle/stage/map_backdrop.h"

#include <fmt/format.h>

#include <algorithm>

namespace lumenfort {
namespace {

constexpr std::string_view kLayerNames[] = {"sky", "far", "middle", "ground"};
constexpr float kParallax[] = {0.05f, 0.25f, 0.55f, 1};
// Places with three hours, then those with one.
constexpr std::string_view kThreeVariationPlaces[] = {"Dungeon_01", "Dungeon_02", "Dungeon_03",
                                                      "Dungeon_04", "Dungeon_05", "Dungeon_06",
                                                      "Dungeon_07", "Dungeon_08", "Special_01"};
constexpr std::string_view kOneVariationPlaces[] = {"Arena_01", "Arena_02", "Ordeal_01"};
// Morning, dusk and night.
constexpr engine::Color kLights[] = {{255, 250, 240, 0}, {255, 170, 110, 46}, {70, 90, 170, 70}};

}  // namespace

MapBackdrop::MapBackdrop(std::string place, int variation) : place_(std::move(place)), variation_(variation) {
  for (std::size_t i = 0; i < std::size(kLayerNames); ++i)
    layers_.push_back({fmt::format("maps/{}/{}_{:02}", place_, kLayerNames[i], variation_), kParallax[i]});
}

engine::Color MapBackdrop::Light() const {
  return kLights[static_cast<std::size_t>(std::clamp(variation_, 1, 3) - 1)];
}

std::vector<std::string> MapSceneNames() {
  std::vector<std::string> names;
  for (std::string_view place : kThreeVariationPlaces)
    for (int variation = 1; variation <= 3; ++variation)
      names.push_back(fmt::format("{}_{:02}", place, variation));
  for (std::string_view place : kOneVariationPlaces) names.push_back(fmt::format("{}_01", place));
  return names;
}

}  // namespace lumenfort
