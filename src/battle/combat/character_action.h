#pragma once

#include <vector>

#include "battle/combat/combat_types.h"
#include "rules/balance/character_rows.h"

namespace lumenfort {

// A fighter's skill machine: its three skill rows (slot 0 the basic attack, 1 and 2 the active skills),
// a cooldown timer per slot, the skill-point gauge of 0 to 500 (100 to a bar), the skill and target that
// the battle's decisions chose, and the counters that order the fighters' turns. Slots outside 0 to 2 are
// a programming error.
class CharacterAction {
 public:
  static constexpr float kMaxSkillPoint = 500;
  static constexpr int kPointsPerBar = 100;

  std::vector<SkillInfoModel> skillModelList;
  std::vector<float> coolPassed;  // per slot, seconds since its last use, at most its cooldown
  float skillPoint = 0;
  bool IsUsingSkill = false;
  bool IsUsingSkillMelee = false;
  bool IsUsingBasicAttack = false;
  int defenceCount = 0;       // skills aimed at this fighter that have not yet landed on it
  int meleeDefenceCount = 0;  // the melee ones among them
  float TargetSetTime = 0;
  int HitCountAfterLastSkill = 0;
  int AutoAttackCount = 0;

  // The pending choice: a target fighter, a target prop, or neither for a skill on a whole side.
  FighterHandle CurrentTargetAction;
  PropHandle CurrentTargetProp;
  int CurrentTargetSkillIndex = -1;
  bool IsTryingToBasicAttack = false;

  // Every slot starts ready, with an empty gauge.
  void Init(std::vector<SkillInfoModel> skillList);

  float SkillPoint() const { return skillPoint; }
  int GetSkillPoint(int slot) const { return Row(slot).SP; }
  float GetCooldownLeft(int slot) const { return Row(slot).Cooldown - coolPassed.at(slot); }
  float GetCooldownLength(int slot) const { return Row(slot).Cooldown; }
  // A row without an effect of its own borrows the basic attack's, and with it the basic attack's reach.
  bool GetSkillUseMelee(int slot) const;
  const std::string& GetSkillEffectTemplate(int slot) const;
  const std::string& GetSkillMoodTemplate(int slot) const;
  const std::string& GetSkillTarget(int slot) const { return Row(slot).Target; }
  bool GetSkillJumping(int slot) const { return Row(slot).IsJumping; }
  float GetSkillFireDelay(int slot) const { return Row(slot).FireDelay; }
  float GetSkillApplyDelay(int slot) const { return Row(slot).ApplyDelay; }
  int GetSkillTargetCount(int slot) const { return Row(slot).Range; }
  const SkillInfoModel& GetSkillInfoModel(int slot) const { return Row(slot); }

  bool GetSkillStun(int slot) const;
  bool GetSkillTargetSameTeam(int slot) const;
  bool GetSkillTargetSameTeamAndNoBuff(int slot) const;
  bool GetSkillTargetSameTeamAndSingleHeal(int slot) const;
  bool GetSkillTargetSameTeamAndMultiHeal(int slot) const;
  // The gauge holds the slot's price.
  bool CanAfford(int slot) const {
    return skillPoint >= static_cast<float>(GetSkillPoint(slot) * kPointsPerBar);
  }

  // One fixed step of the gauge, faster with more skill-point regeneration.
  void IncremenetSkillPoint(int spreClamped);
  void DecrementSkillPoint(int slot);
  void ResetSkillPoint() { skillPoint = 0; }
  // One fixed step of every cooldown; a full gauge runs them half as fast again.
  void AdvanceCooldowns();

  void IncrementDefenceCount(bool isMelee);
  void DecrementDefenceCount(bool isMelee);

  // Forgets the pending choice.
  void ClearChoice();

 private:
  const SkillInfoModel& Row(int slot) const { return skillModelList.at(slot); }
};

}  // namespace lumenfort
