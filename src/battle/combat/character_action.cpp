/*
 * Keeps a fighter's cooldowns, skill points and defence counts, and sorts skills by the words in
 * their type. AdvanceCooldowns and IncremenetSkillPoint each add one fixed step, so they must run
 * at most once per step. Battlefield advances the cooldowns first, so their rate follows the gauge
 * as the step before left it.
 */
#include "battle/combat/character_action.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

namespace lumenfort {
namespace {

constexpr float kGaugePerSecond = 15;
constexpr float kRegenExponent = 0.75f;
constexpr float kFullGaugeCooldownRate = 1.5f;
constexpr int kMultiHealRange = 4;

bool Contains(const std::string& type, std::initializer_list<std::string_view> words) {
  // One word found anywhere in the type is enough, and case counts.
  return std::ranges::any_of(words,
                             [&](std::string_view word) { return type.find(word) != std::string::npos; });
}

}  // namespace

void CharacterAction::Init(std::vector<SkillInfoModel> skillList) {
  for (SkillInfoModel& row : skillList) {
    // The timer counts up, so starting at the full cooldown makes the slot ready.
    coolPassed.push_back(row.Cooldown);
    skillModelList.push_back(std::move(row));
  }
  skillPoint = 0;
}

bool CharacterAction::GetSkillUseMelee(int slot) const {
  return Row(slot).EffectTemplate.empty() ? Row(0).IsMelee : Row(slot).IsMelee;
}

const std::string& CharacterAction::GetSkillEffectTemplate(int slot) const {
  return Row(slot).EffectTemplate.empty() ? Row(0).EffectTemplate : Row(slot).EffectTemplate;
}

const std::string& CharacterAction::GetSkillMoodTemplate(int slot) const {
  return Row(slot).MoodTemplate.empty() ? Row(0).MoodTemplate : Row(slot).MoodTemplate;
}

// The attack debuffs are not own-side skills: "Debuff" is written with a small b.
bool CharacterAction::GetSkillStun(int slot) const {
  return Contains(Row(slot).Type, {"Stun"});
}

bool CharacterAction::GetSkillTargetSameTeam(int slot) const {
  return Contains(Row(slot).Type, {"Buff", "Heal", "Shield", "Fearless", "Reflect", "Taunt"});
}

bool CharacterAction::GetSkillTargetSameTeamAndNoBuff(int slot) const {
  return Contains(Row(slot).Type, {"Heal", "Shield", "Reflect", "Taunt"});
}

bool CharacterAction::GetSkillTargetSameTeamAndSingleHeal(int slot) const {
  return Contains(Row(slot).Type, {"Heal"}) && Row(slot).Range == 0;
}

bool CharacterAction::GetSkillTargetSameTeamAndMultiHeal(int slot) const {
  return Contains(Row(slot).Type, {"Heal"}) && Row(slot).Range == kMultiHealRange;
}

void CharacterAction::IncremenetSkillPoint(int spreClamped) {
  if (skillPoint >= kMaxSkillPoint) return;
  // A regeneration of 16 gives 16^0.75 + 100 = 108, so 15 * 1.08 = 16.2 points a second. The input
  // must not be negative, or the power is not a number.
  const float regen = std::pow(static_cast<float>(spreClamped), kRegenExponent) + 100.0f;
  skillPoint = std::min(skillPoint + kFixedStep * kGaugePerSecond * regen / 100.0f, kMaxSkillPoint);
}

void CharacterAction::DecrementSkillPoint(int slot) {
  // Prices are in bars: a price of 2 takes 200 points, and the gauge stops at 0.
  skillPoint = std::max(skillPoint - static_cast<float>(GetSkillPoint(slot) * kPointsPerBar), 0.0f);
}

void CharacterAction::AdvanceCooldowns() {
  // The exact comparison works because the gauge is capped at this very value. At the higher rate
  // a 6 second cooldown takes 4.
  const float rate = skillPoint == kMaxSkillPoint ? kFullGaugeCooldownRate : 1.0f;
  for (std::size_t i = 0; i < coolPassed.size(); ++i) {
    coolPassed[i] = std::min(coolPassed[i] + rate * kFixedStep, skillModelList[i].Cooldown);
  }
}

void CharacterAction::IncrementDefenceCount(bool isMelee) {
  ++defenceCount;
  if (isMelee) ++meleeDefenceCount;
}

void CharacterAction::DecrementDefenceCount(bool isMelee) {
  --defenceCount;
  if (isMelee) --meleeDefenceCount;
}

void CharacterAction::ClearChoice() {
  CurrentTargetAction.reset();
  CurrentTargetProp.reset();
  // The index marks that nothing is chosen; empty handles alone could also mean a skill on a whole
  // side.
  CurrentTargetSkillIndex = -1;
  IsTryingToBasicAttack = false;
}

}  // namespace lumenfort
