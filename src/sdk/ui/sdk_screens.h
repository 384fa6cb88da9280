#pragma once

namespace lumenfort {
class ScreenRegistry;
}

namespace lumenfort::sdk {

// The sign-in scene with each of its sub-panels, and the welcome bar over the start button.
void AddSdkScreens(ScreenRegistry& registry);

}  // namespace lumenfort::sdk
