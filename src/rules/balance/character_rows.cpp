/*
 * Computes a skill's power, widening the sum to 64 bits before Saturated turns it into the result.
 */
#include "rules/balance/character_rows.h"

#include "rules/stat_math.h"

namespace lumenfort {

int SkillInfoModel::Power(int atkValue, int levelValue) const {
  return Saturated(std::int64_t{Truncate(ATKFactor * static_cast<float>(atkValue))} +
                   Truncate(LevelFactor * static_cast<float>(levelValue)));
}

}  // namespace lumenfort
