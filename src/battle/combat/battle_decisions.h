#pragma once

#include <vector>

#include "battle/combat/combat_types.h"

// The decisions of every fight step: how far the groups stand forward, which chosen skills go off and in
// which order, which skills the enemies and the automatic play pick, their targets, and whose basic attack
// comes next. The player's own picks go through the same target choice.
namespace lumenfort {

class Battlefield;

void CheckMoveForward(Battlefield& field);
void ReleaseChosenSkills(Battlefield& field);
void ChooseEnemySkill(Battlefield& field);
void ChooseAutoSkill(Battlefield& field);
void BasicAttack(Battlefield& field);

// Sets the actor's target for the slot; false when there is none to be had.
bool ChooseSkillTarget(Battlefield& field, Fighter& actor, int slot);
// The player picks an ally's skill. A new pick replaces a pending one, whose points are not given back.
void OnSkillSelect(Battlefield& field, Fighter& fighter, int slot);

// A shuffled copy drawn from the battle's shuffle generator.
std::vector<FighterPtr> IngameShuffle(Battlefield& field, const std::vector<FighterPtr>& list);

}  // namespace lumenfort
