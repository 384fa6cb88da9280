/*
 * Builds a skill's text by finding its kind in the type name, picking the matching template and
 * filling in numbers worked out from its power. Kinds named after a stat share a template per
 * family and range, with the stat passed as an argument; the others put their whole type name in
 * the key.
 */
#include "screens/characters/info/skill_description.h"

#include <array>
#include <cctype>
#include <cmath>

#include "base/format.h"

namespace lumenfort {

namespace {

constexpr std::string_view kPrefix = "skill_desc_";
constexpr std::string_view kRearmost = "Rearmost";
constexpr float kPercent = 100;
// How much stronger Fearless makes each point of power, in percent above the plain attack.
constexpr int kFearlessStep = 20;

// The stat that a kind's name ends with ("BuffPDEF" gives "stat_pdef").
std::string StatAfter(std::string_view type, std::size_t lead) {
  std::string stat = "stat_";
  // Capping the start at the type's length keeps substr from throwing on a short name.
  for (const char c : type.substr(std::min(lead, type.size())))
    stat += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return stat;
}

bool Has(std::string_view type, std::string_view word) {
  return type.find(word) != std::string_view::npos;
}

}  // namespace

std::string SkillDescription(const SkillInfoModel& skill, int physicalAttack, int magicalAttack,
                             int skillLevel, const std::function<std::string(std::string_view key)>& text) {
  const int attack = physicalAttack != 0 ? physicalAttack : magicalAttack;
  const int power = skill.Power(attack, skillLevel);
  const std::string_view type = skill.Type;
  const std::string range = std::to_string(skill.Range);
  const auto key = [&](std::string_view family) {
    return std::string(kPrefix) + std::string(family) + "_" + range;
  };
  // Rounds down: a factor of 0.25 on a power of 130 gives 32.
  const auto scaled = [&](float factor) {
    return static_cast<int>(std::floor(factor * static_cast<float>(power)));
  };

  std::string body;
  // The tests find a word anywhere in the type, so longer names must come first:
  // "HealBuffFearless" also holds "HealBuff", "Buff" and "Fearless", and would take the wrong
  // template if one of those were tested before it.
  if (Has(type, "AttackDebuff")) {
    body = Format(text(key("AttackDebuff")), power, skill.Duration, text(StatAfter(type, 12)),
                  scaled(skill.AdditionalFactor));
  } else if (Has(type, "HealBuffFearless")) {
    body = Format(text(key("HealBuffFearless")), power, skill.Duration);
  } else if (Has(type, "HealBuff")) {
    body = Format(text(key("HealBuff")), power, skill.Duration, text(StatAfter(type, 8)),
                  scaled(skill.AdditionalFactor));
  } else if (Has(type, "Buff")) {
    body = Format(text(key("Buff")), power, skill.Duration, text(StatAfter(type, 4)));
  } else if (Has(type, "Fearless")) {
    // Power both lengthens and strengthens the effect: with a duration of 2 and a power of 3, the
    // text gets 5 and 160.
    body = Format(text(key(type)), skill.Duration + static_cast<float>(power), power * kFearlessStep + 100,
                  text("stat_atk"));
  } else if (Has(type, "Reflect")) {
    body = Format(text(key(type)), skill.Duration + static_cast<float>(power),
                  skill.AdditionalFactor * kPercent);
  } else if (Has(type, "Taunt")) {
    body = Format(text(key(type)), skill.Duration, power, text("stat_pdef"), text("stat_mdef"));
  } else {
    body = Format(text(key(type)), power, skill.Duration);
  }
  // No space is added here, so the Rearmost text has to bring its own.
  std::string description = (skill.Target == kRearmost ? text("skill_desc_Rearmost") : "") + body;
  if (skill.IsResetSP) description = Format("{0} {1}", description, text("skill_desc_ResetSP"));
  return description;
}

}  // namespace lumenfort
