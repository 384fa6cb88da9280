#pragma once

#include <string_view>

namespace lumenfort::saves {

// What a returning player does to reach the home screen from a prepared save: the signed-in guest is
// shown, start is pressed, and the menu signs in and settles. A scripted run on a prepared save plays
// these lines before its own, so that its script starts on the home screen.
inline constexpr std::string_view kReachHome = R"(wait-for "Loading Initial Canvas 2/Button"
wait 1
tap "Loading Initial Canvas 2/Button"
wait-for "Dungeon Button"
wait 3
)";

}  // namespace lumenfort::saves
