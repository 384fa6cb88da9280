#pragma once

#include <array>
#include <cstddef>

namespace lumenfort {

class OfferActions;
struct OutgameViews;
struct SceneKit;
namespace engine {
class Node;
}

// The layers of the menu scene's screens, from the bottom up. A screen opened from another lies above it:
// the hero screens (within their layer the list under a hero, the hero under the gear upgrade, that under
// the ingredient guide) under a dungeon floor; the dungeon map under the floor, the floor under the team to
// send, and that under the battle's results. The home screen's top bar lies over the dungeon map and the
// tower, so that the currencies stay at hand there; the summoning halls, with their own title and close
// button along the top, lie over it. Alerts, notices and the dialogue lie over everything else.
enum class MenuLayer { kHome, kModes, kTopBar, kSummon, kHeroes, kStage, kDeploy, kResults, kPopups };
inline constexpr std::size_t kMenuLayerCount = 9;
using MenuCanvases = std::array<engine::Node*, kMenuLayerCount>;

inline engine::Node& CanvasOf(const MenuCanvases& canvases, MenuLayer layer) {
  return *canvases[static_cast<std::size_t>(layer)];
}

// Builds the dungeon, tower, summoning and hero screens, each on its layer, tells the controller's views
// of them and links them to the menus of their rooms.
void BuildMenuScreens(const SceneKit& kit, const MenuCanvases& canvases, OutgameViews& views);

// The offers report each delivery to the publisher and count the day's limited gold bundles on its
// account.
void LinkOffers(const SceneKit& kit, OfferActions& offers);

}  // namespace lumenfort
