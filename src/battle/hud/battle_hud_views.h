#pragma once

#include <string_view>

namespace lumenfort::engine {
class Node;
class World;
namespace ui {
class LayoutLoader;
class TextPrimer;
}  // namespace ui
}  // namespace lumenfort::engine

namespace lumenfort {

class BattleControls;
class BattleHudHost;
class UIViewFixedHUD;
class UIViewFloatingHUD;
class UIViewLoadingHUD;
class UIViewPopupHUD;
class ScreenRegistry;

// The canvases of the battle's heads-up displays, bottom to top. The bars over the fighters stand below
// the fixed HUD, the numbers that rise out of hits above it, so that none ends hidden behind the time or a
// skill plate. The scene's popups stand above the result page and below the loading cover; alerts that
// must never hide go over the fade, above it all.
namespace hud_canvases {
inline constexpr std::string_view kFloating = "Floating HUD Canvas";
inline constexpr std::string_view kFixed = "Fixed HUD Canvas";
inline constexpr std::string_view kNumbers = "Damage Numbers Canvas";
inline constexpr std::string_view kResult = "Result HUD Canvas";
inline constexpr std::string_view kLoading = "Loading HUD Canvas";
inline constexpr int kFloatingOrder = 0;
inline constexpr int kFixedOrder = 1;
inline constexpr int kNumbersOrder = 2;
inline constexpr int kResultOrder = 3;
inline constexpr int kPopupOrder = 4;
inline constexpr int kLoadingOrder = 10;
inline constexpr int kOverFadeOrder = 20;
}  // namespace hud_canvases

// Every part of the battle's HUD, built into the battle scene and wired to its controller.
struct BattleHudViews {
  UIViewFloatingHUD& floating;
  UIViewFixedHUD& fixed;
  UIViewPopupHUD& result;
  UIViewLoadingHUD& loading;
  BattleControls& controls;
  // Renders, before the fight, the texts that the views will show in it.
  engine::ui::TextPrimer& primer;
};

// Builds the HUD's canvases and views in the running scene, and the scene's popup canvases where it has
// none. The fixed HUD sets itself up when it starts; the loading cover shows from the first frame.
BattleHudViews BuildBattleHudViews(engine::World& world, const engine::ui::LayoutLoader& loader,
                                   BattleHudHost& host);

// The battle's HUD, cover and result page with sample fighters, for the check of every screen.
void AddBattleHudScreens(ScreenRegistry& registry);

}  // namespace lumenfort
