#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "rules/balance/character_rows.h"

namespace lumenfort {

// A skill's description as the player reads it: the text of its kind and range filled with what the skill
// does at the hero's attack and the skill's level. `text` gives the interface text of a key. Attack is
// the physical attack, or the magical one for a hero without physical attack.
std::string SkillDescription(const SkillInfoModel& skill, int physicalAttack, int magicalAttack,
                             int skillLevel, const std::function<std::string(std::string_view key)>& text);

}  // namespace lumenfort
