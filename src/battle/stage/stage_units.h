#pragma once

namespace lumenfort {

// Pixels of a figure's rig that make one unit of the battle field.
inline constexpr float kRigUnitsPerWorld = 112;

}  // namespace lumenfort
