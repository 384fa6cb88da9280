#pragma once

#include <string_view>

namespace lumenfort {

// The layout files of the battle's heads-up displays, under the layout folder.
namespace hud_files {
inline constexpr std::string_view kFixedHud = "battle/fixed_hud.xml";
inline constexpr std::string_view kLoadingHud = "battle/loading_hud.xml";
inline constexpr std::string_view kResultPage = "battle/result_page.xml";
inline constexpr std::string_view kFloatingHp = "battle/floating_hp.xml";
inline constexpr std::string_view kFloatingSp = "battle/floating_sp.xml";
inline constexpr std::string_view kDamageNumber = "battle/damage_number.xml";
inline constexpr std::string_view kPropDamage = "battle/prop_damage.xml";
}  // namespace hud_files

}  // namespace lumenfort
