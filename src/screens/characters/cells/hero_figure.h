#pragma once

#include <string>

#include "screens/home/summon/rig_preview.h"

namespace lumenfort {

class BalanceTables;

// A hero standing in full in a preview box of the character screens: their rig in their own skin,
// playing their display pose at their own scale. Without the tables the hero stands in the first rig.
void ShowHeroFigure(RigPreview& preview, const BalanceTables* tables, const std::string& characterId);

}  // namespace lumenfort
