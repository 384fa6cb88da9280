/*
 * Turns a place and a variation into four scrolling picture layers and a light, and lists the
 * names of the maps. The constructor builds the layers once, while Light searches its table on
 * each call. The name lists and the light table are separate, so a new place needs an entry in
 * both: without a light entry its fighters get plain white.
 */
#include "battle/stage/map_backdrop.h"

#include <fmt/format.h>

#include <algorithm>

namespace lumenfort {
namespace {

// The next three arrays run in parallel: entry i of each describes the same layer. The constructor
// loops over the length of this one, so all three must stay equally long.
constexpr std::string_view kLayerNames[] = {"sky", "far", "middle", "ground"};
constexpr float kParallax[] = {0.05f, 0.25f, 0.55f, 1};
constexpr float kWidthShares[] = {1.1f, 1.2f, 1.4f, 1.7f};
// Places with three hours, then those with one.
constexpr std::string_view kThreeVariationPlaces[] = {"Dungeon_01", "Dungeon_02", "Dungeon_03",
                                                      "Dungeon_04", "Dungeon_05", "Dungeon_06",
                                                      "Dungeon_07", "Dungeon_08", "Special_01"};
// VariationCount searches only this list, so a place missing from it counts as having three
// variations.
constexpr std::string_view kOneVariationPlaces[] = {"Arena_01", "Arena_02", "Ordeal_01"};
// The light on the fighters in each place, by variation; a place of one variation has one hour.
struct PlaceLight {
  std::string_view place;
  // Indexed by variation minus one. Places with one variation repeat their colour, so the index
  // cannot change the result.
  engine::Color lights[3];
};
constexpr engine::Color kDay{255, 252, 244, 255};
constexpr engine::Color kDusk{255, 214, 186, 255};
constexpr engine::Color kNight{178, 192, 240, 255};
constexpr PlaceLight kPlaceLights[] = {
    {"Dungeon_01", {kDay, kDusk, kNight}},
    {"Dungeon_02", {{236, 250, 226, 255}, {246, 206, 190, 255}, {160, 196, 200, 255}}},
    {"Dungeon_03", {{255, 246, 222, 255}, {255, 200, 170, 255}, {186, 180, 230, 255}}},
    {"Dungeon_04", {{240, 248, 255, 255}, {244, 214, 226, 255}, {170, 200, 240, 255}}},
    {"Dungeon_05", {{226, 240, 220, 255}, {226, 206, 196, 255}, {150, 196, 186, 255}}},
    {"Dungeon_06", {{255, 226, 206, 255}, {255, 180, 150, 255}, {230, 160, 150, 255}}},
    {"Dungeon_07", {{226, 236, 255, 255}, {216, 206, 240, 255}, {160, 180, 240, 255}}},
    {"Dungeon_08", {{236, 220, 255, 255}, {240, 190, 220, 255}, {190, 166, 236, 255}}},
    {"Special_01", {{255, 240, 206, 255}, {255, 226, 190, 255}, {220, 200, 190, 255}}},
    {"Arena_01", {kDusk, kDusk, kDusk}},
    {"Arena_02", {{200, 196, 250, 255}, {200, 196, 250, 255}, {200, 196, 250, 255}}},
    {"Ordeal_01", {kDay, kDay, kDay}},
};

}  // namespace

// The variation is padded to two digits: "Dungeon_04" with variation 2 gives
// "maps/Dungeon_04/sky_02" for the first layer. The body reads place_ because the parameter has
// been moved from.
MapBackdrop::MapBackdrop(std::string place, int variation) : place_(std::move(place)), variation_(variation) {
  for (std::size_t i = 0; i < std::size(kLayerNames); ++i)
    layers_.push_back(
        {fmt::format("maps/{}/{}_{:02}", place_, kLayerNames[i], variation_), kParallax[i], kWidthShares[i]});
}

engine::Color MapBackdrop::Light() const {
  // The clamp keeps the index within the three lights: variation 0 reads entry 0 and variation 5
  // reads entry 2.
  const auto hour = static_cast<std::size_t>(std::clamp(variation_, 1, 3) - 1);
  for (const PlaceLight& light : kPlaceLights)
    if (light.place == place_) return light.lights[hour];
  return engine::kWhite;
}

int VariationCount(std::string_view place) {
  return std::find(std::begin(kOneVariationPlaces), std::end(kOneVariationPlaces), place) !=
                 std::end(kOneVariationPlaces)
             ? 1
             : kMapVariations;
}

// Names come out grouped by place in list order, variations ascending: "Dungeon_01_01",
// "Dungeon_01_02" and so on.
std::vector<std::string> MapSceneNames() {
  std::vector<std::string> names;
  for (std::string_view place : kThreeVariationPlaces)
    for (int variation = 1; variation <= kMapVariations; ++variation)
      names.push_back(fmt::format("{}_{:02}", place, variation));
  // The suffix follows the place's own number, so "Arena_02" becomes "Arena_02_01".
  for (std::string_view place : kOneVariationPlaces) names.push_back(fmt::format("{}_01", place));
  return names;
}

}  // namespace lumenfort
