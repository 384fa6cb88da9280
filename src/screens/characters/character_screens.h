#pragma once

namespace lumenfort {

class ScreenRegistry;

// The hero screens, each opened on a sample hero for the screen check and the gallery.
void AddCharacterScreens(ScreenRegistry& registry);

}  // namespace lumenfort
