#pragma once

namespace lumenfort {

class ScreenRegistry;

// The home screen and the popups of the first start, each opened with sample data.
void AddHomeScreens(ScreenRegistry& registry);

}  // namespace lumenfort
