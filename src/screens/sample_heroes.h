#pragma once

#include <string>

#include "rules/models/character_instance_model.h"

namespace lumenfort {

// The id of hero `number` of the catalogue: character_007 for 7.
std::string SampleHeroId(int number);

// Hero `number` at that level, rank and star, with gear of its rank, five at the most, in all six places: for
// the sample saves of the screen registries.
CharacterPtr MakeSampleHero(int number, int level, int rank, int star);

}  // namespace lumenfort
