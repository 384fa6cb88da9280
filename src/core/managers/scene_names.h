/*
 * Gives the scene names and the managers' name one spelling, as compile-time constants.
 */
#pragma once

#include <string_view>

namespace lumenfort {

inline constexpr std::string_view kMenuSceneName = "Outgame";
inline constexpr std::string_view kBattleSceneName = "Ingame";
inline constexpr std::string_view kManagersName = "Managers";

}  // namespace lumenfort
