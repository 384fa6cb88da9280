#pragma once

namespace lumenfort {

class ScreenRegistry;

// The shop at each of its tabs and token shops, and the offer popups, with a sample player a few weeks in.
void AddShopScreens(ScreenRegistry& registry);

}  // namespace lumenfort
