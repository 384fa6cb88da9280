/*
 * Decides who acts next in a battle, and on whom. ChooseEnemySkill, ChooseAutoSkill, BasicAttack
 * and OnSkillSelect store a slot and a target in the fighter's Action, and ReleaseChosenSkills
 * later turns that choice into a UseSkill call. CurrentTargetSkillIndex links the two halves: -1
 * means no choice, 0 the basic attack, 1 and 2 the active skills. The timers live in the
 * Battlefield and grow by kFixedStep a call, so the timed functions expect one call per fixed
 * step.
 */
#include "battle/combat/battle_decisions.h"

#include <algorithm>

#include "battle/combat/battlefield.h"
#include "rules/list_shuffle.h"

namespace lumenfort {
namespace {

// Outside the player modes the opponents (and the automatic play) pick one skill every two seconds.
constexpr float kChoosePeriod = 2;
constexpr float kBasicAttackPeriod = 0.5f;
// A stun waits for an opponent with at least half a bar.
constexpr float kStunWorthyPoints = 50;
// In the guild battles an ally's single target is the prop on a draw of 6 to 9 out of 0 to 9.
constexpr int kPropDrawRange = 10;
constexpr int kPropDrawFrom = 6;
constexpr std::string_view kRearmost = "Rearmost";

// Gives the size of the side when nobody is up, which AnyUp relies on.
int FirstUp(const std::vector<FighterPtr>& side) {
  const auto up = std::ranges::find_if(side, [](const FighterPtr& fighter) { return fighter->IsUp(); });
  return static_cast<int>(up - side.begin());
}

bool AnyUp(const std::vector<FighterPtr>& side) {
  return FirstUp(side) < static_cast<int>(side.size());
}

std::vector<FighterPtr> Living(const std::vector<FighterPtr>& side) {
  std::vector<FighterPtr> living;
  std::ranges::copy_if(side, std::back_inserter(living),
                       [](const FighterPtr& fighter) { return fighter->IsUp(); });
  return living;
}

FighterPtr FirstWith(const std::vector<FighterPtr>& side, auto condition) {
  const auto found = std::ranges::find_if(side, condition);
  return found == side.end() ? nullptr : *found;
}

bool HasHpLeft(const FighterPtr& fighter) {
  return fighter->Identity.HP >= 1;
}

// The gates that hold a skill back although it is ready and paid for.
bool Wanted(Battlefield& field, const Fighter& caster, int slot, bool automatic) {
  const CharacterAction& action = caster.Action;
  if (action.GetCooldownLeft(slot) != 0 || !action.CanAfford(slot)) return false;
  if (action.GetSkillTargetSameTeamAndSingleHeal(slot) && caster.Identity.HP >= caster.Identity.MaxHP)
    return false;
  const std::vector<FighterPtr>& own = field.Side(caster.Identity.isAlly);
  const std::vector<FighterPtr>& other = field.Side(!caster.Identity.isAlly);
  if (action.GetSkillTargetSameTeamAndMultiHeal(slot) && std::ranges::none_of(own, [&](const FighterPtr& f) {
        return f->Identity.HP < caster.Identity.MaxHP;
      })) {
    return false;
  }
  // A highest gauge of 49 among the opponents holds the stun back, and 50 lets it go. With no
  // opponent up this gate is skipped.
  if (action.GetSkillStun(slot) && AnyUp(other) && std::ranges::none_of(other, [](const FighterPtr& f) {
        return f->Action.skillPoint >= kStunWorthyPoints;
      })) {
    return false;
  }
  if (automatic && field.Mode().IsGuildMode() && action.GetSkillTargetSameTeamAndNoBuff(slot) &&
      !AnyUp(field.enemies)) {
    return false;
  }
  return true;
}

// A fresh choice forgets everything of the one it replaces.
bool Choose(Battlefield& field, Fighter& fighter, int slot) {
  CharacterAction& action = fighter.Action;
  action.ClearChoice();
  action.CurrentTargetSkillIndex = slot;
  if (!ChooseSkillTarget(field, fighter, slot)) {
    // Back to -1, or the fighter would count as having a choice and be passed over by the later
    // passes.
    action.CurrentTargetSkillIndex = -1;
    return false;
  }
  action.TargetSetTime = field.timePassed;
  // The cost is taken at the choice, not at the release, and only once a target is found.
  action.DecrementSkillPoint(slot);
  return true;
}

// Sorts a copy, so points spent during the pass do not change the order of the casters. Equal
// gauges keep the order of the side.
std::vector<FighterPtr> ByGaugeDescending(const std::vector<FighterPtr>& side) {
  std::vector<FighterPtr> candidates = Living(side);
  std::ranges::stable_sort(candidates, std::ranges::greater{},
                           [](const FighterPtr& fighter) { return fighter->Action.skillPoint; });
  return candidates;
}

// The active skills, second before first; `endsPass` stops at the first try.
void ChooseSkills(Battlefield& field, const std::vector<FighterPtr>& side, float& timer, bool automatic) {
  timer += kFixedStep;
  // In the player modes the threshold is 0, so each step may choose. The timer restarts only at a
  // try: when no skill is wanted it stays past the threshold, and the next step looks again.
  if (timer < (field.Mode().isPlayerMode ? 0.0f : kChoosePeriod)) return;
  // Automatic play does not stop after one try, so several allies may choose in the same pass.
  const bool endsPass = !automatic && !field.Mode().isPlayerMode;
  for (const FighterPtr& caster : ByGaugeDescending(side)) {
    if (caster->Action.IsUsingSkill) continue;
    for (int slot : {2, 1}) {
      // Once slot 2 is chosen the index is no longer -1, which keeps slot 1 from replacing it. If
      // slot 2 found no target, slot 1 still gets its turn unless the pass ends.
      if (caster->Action.CurrentTargetSkillIndex != -1 || !Wanted(field, *caster, slot, automatic)) continue;
      Choose(field, *caster, slot);
      timer = 0;
      if (endsPass) return;
    }
  }
}

void SetTarget(Fighter& actor, const FighterPtr& target) {
  actor.Action.CurrentTargetAction = target;
}

bool TargetFirstProp(Battlefield& field, Fighter& actor) {
  if (field.enemyProps.empty()) return false;
  actor.Action.CurrentTargetProp = field.enemyProps.front();
  return true;
}

}  // namespace

// Each shuffle advances RandomForShuffle, so an added or dropped call changes the picks that
// follow.
std::vector<FighterPtr> IngameShuffle(Battlefield& field, const std::vector<FighterPtr>& list) {
  return Shuffle(list, field.RandomForShuffle);
}

// The first standing enemy tells how far the allies have advanced, and the other way round. If
// enemies 0 and 1 are down, the front is 2 and the stage hears of it once, as the stored position
// then matches.
void CheckMoveForward(Battlefield& field) {
  const int enemyFront = FirstUp(field.enemies);
  if (enemyFront != field.previousAllyParentPosition) field.Stage().OnGroupAdvanced(true, enemyFront);
  field.previousAllyParentPosition = enemyFront;
  const int allyFront = FirstUp(field.allies);
  if (allyFront != field.previousEnemyParentPosition) field.Stage().OnGroupAdvanced(false, allyFront);
  field.previousEnemyParentPosition = allyFront;
}

void ReleaseChosenSkills(Battlefield& field) {
  std::vector<FighterPtr> candidates;
  for (bool ally : {true, false}) {
    for (const FighterPtr& fighter : field.Side(ally)) {
      if (fighter->IsUp() && !fighter->Identity.isStun) candidates.push_back(fighter);
    }
  }
  // More hits since the last skill go first, then the older choice. On a full tie the stable sort
  // keeps allies ahead, as they were collected first.
  std::ranges::stable_sort(candidates, [](const FighterPtr& a, const FighterPtr& b) {
    if (a->Action.HitCountAfterLastSkill != b->Action.HitCountAfterLastSkill) {
      return a->Action.HitCountAfterLastSkill > b->Action.HitCountAfterLastSkill;
    }
    return a->Action.TargetSetTime < b->Action.TargetSetTime;
  });
  for (const FighterPtr& fighter : candidates) {
    CharacterAction& action = fighter->Action;
    const int slot = action.CurrentTargetSkillIndex;
    if (slot == -1 || action.IsUsingSkill) continue;
    const bool melee = action.GetSkillUseMelee(slot);
    // Leaving by continue keeps the choice, so a blocked skill waits and is tried again at the
    // next call. Only a release or a lost target reaches ClearChoice below.
    if (fighter->IsDefending() && melee) continue;
    bool released = true;
    // A prop is looked at before a fighter, so a leftover prop target would win over a newer
    // fighter target.
    if (const PropPtr prop = action.CurrentTargetProp.lock()) {
      if (melee && prop->IsDefendingMelee()) continue;
      field.UseSkill(*fighter, *prop, slot);
    } else if (const FighterPtr target = action.CurrentTargetAction.lock()) {
      if (target->Action.IsUsingSkillMelee || (melee && target->IsDefendingMelee())) continue;
      field.UseSkill(*fighter, *target, slot);
    } else if (action.GetSkillTargetCount(slot) != 1) {
      // Skills for a group store no target, so UseSkill gets the team instead.
      field.UseSkill(*fighter, slot, action.GetSkillTargetSameTeam(slot));
    } else {
      released = false;  // its one target has left the field, and the choice goes with it
    }
    // Basic attacks, slot 0, are not reported to the stage.
    if (released && slot != 0) field.Stage().OnSkillUsed(*fighter, slot);
    action.ClearChoice();
  }
}

void ChooseEnemySkill(Battlefield& field) {
  ChooseSkills(field, field.enemies, field.aiSkillChoosePassed, false);
}

void ChooseAutoSkill(Battlefield& field) {
  ChooseSkills(field, field.allies, field.autoSkillChoosePassed, true);
}

void BasicAttack(Battlefield& field) {
  field.basicAttackSkillPassed += kFixedStep;
  if (field.basicAttackSkillPassed < kBasicAttackPeriod) return;
  std::vector<FighterPtr> candidates = Living(field.allies);
  std::ranges::copy(Living(field.enemies), std::back_inserter(candidates));
  // Whoever has made the fewest basic attacks goes first, which shares the turns out over both
  // sides. Allies lead on a tie.
  std::ranges::stable_sort(candidates, std::ranges::less{},
                           [](const FighterPtr& fighter) { return fighter->Action.AutoAttackCount; });
  for (const FighterPtr& fighter : candidates) {
    CharacterAction& action = fighter->Action;
    if (action.IsUsingSkill || action.CurrentTargetSkillIndex != -1 || action.GetCooldownLeft(0) > 0)
      continue;
    action.ClearChoice();
    action.CurrentTargetSkillIndex = 0;
    if (ChooseSkillTarget(field, *fighter, 0)) {
      action.IsTryingToBasicAttack = true;
      action.TargetSetTime = field.timePassed;
      ++action.AutoAttackCount;
      // One basic attack per period for the whole field. A fighter without a target does not use
      // up the turn.
      break;
    }
    action.CurrentTargetSkillIndex = -1;
  }
  // Restarts even when nobody could attack, so the next attempt comes a full period later, unlike
  // in ChooseSkills.
  field.basicAttackSkillPassed = 0;
}

void OnSkillSelect(Battlefield& field, Fighter& fighter, int slot) {
  // Does not go through Wanted, so a heal can be chosen at full health. An earlier choice is
  // cleared even if the new one finds no target.
  if (fighter.Action.CanAfford(slot)) Choose(field, fighter, slot);
}

// Stores a single target in the actor and tells whether the skill can be used. For a group it
// stores nothing and only checks that there is someone to reach.
bool ChooseSkillTarget(Battlefield& field, Fighter& actor, int slot) {
  const CharacterAction& action = actor.Action;
  const bool ally = actor.Identity.isAlly;
  const int count = action.GetSkillTargetCount(slot);
  if (action.GetSkillTargetSameTeam(slot)) {
    const std::vector<FighterPtr>& own = field.Side(ally);
    // A count of 0 on the own team means the caster itself.
    if (count == 0) {
      SetTarget(actor, actor.shared_from_this());
      return true;
    }
    if (count != 1) return AnyUp(own);
    const FighterPtr target = FirstWith(IngameShuffle(field, own), HasHpLeft);
    if (target != nullptr) SetTarget(actor, target);
    return target != nullptr;
  }
  const std::vector<FighterPtr>& other = field.Side(!ally);
  const bool guildAlly = field.Mode().IsGuildMode() && ally;
  // In guild mode an ally may use a group skill even with no enemy up.
  if (count != 1) return AnyUp(other) || guildAlly;
  FighterPtr target;
  bool toProp = false;
  // The order of the cases is the priority. Rearmost comes first, so a taunt does not redirect it,
  // while a taunt does override both the melee pick and the random one.
  if (action.GetSkillTarget(slot) == kRearmost) {
    toProp = guildAlly;
    if (!toProp) {
      for (const FighterPtr& candidate : Living(other)) {
        // The highest slot wins: among slots 1, 4 and 3 it is 4.
        if (target == nullptr || candidate->Identity.slotIndex > target->Identity.slotIndex)
          target = candidate;
      }
    }
  } else if (std::ranges::any_of(other, [](const FighterPtr& f) { return f->Identity.isTaunt; })) {
    target = FirstWith(other, [](const FighterPtr& f) { return f->Identity.isTaunt && HasHpLeft(f); });
  } else if (action.GetSkillUseMelee(slot)) {
    // Melee takes the first in list order with health left, without a shuffle.
    target = FirstWith(other, HasHpLeft);
  } else if (guildAlly && field.RandomForTarget.Range(0, kPropDrawRange) >= kPropDrawFrom) {
    // The draw is made only for a guild ally, as the && stops before it for others. A 6 goes to
    // the prop, a 5 to a random enemy.
    toProp = true;
  } else {
    target = FirstWith(IngameShuffle(field, other), HasHpLeft);
  }
  if (toProp) return TargetFirstProp(field, actor);
  if (target != nullptr) {
    SetTarget(actor, target);
    return true;
  }
  // With no fighter to hit, a guild ally turns to the prop. The reverse does not hold: a choice of
  // the prop fails when there is none.
  return guildAlly && TargetFirstProp(field, actor);
}

}  // namespace lumenfort
