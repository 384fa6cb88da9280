/*
 * Answers small questions for the battle display from the arguments alone: which speed may be
 * chosen and shown, which battle modes run or leave by themselves, and how a fighter's buffs read
 * as text. The functions keep no state between calls. Both buff texts draw on one name table, so
 * the words listed ahead match the lines built later.
 */
#include "battle/hud/hud_rules.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "battle/combat/skill_influence.h"
#include "rules/battle/battle_model.h"

namespace lumenfort::hud {

namespace {

// The stat names of the applied-buff text, by buff kind; they stand in every language as written.
constexpr std::array<std::pair<BuffType, std::string_view>, 7> kBuffNames = {{
    {BuffType::SPRE, "法力"},
    {BuffType::ATK, "物理攻击"},
    {BuffType::PDEF, "物理防御"},
    {BuffType::MDEF, "魔法防御"},
    {BuffType::CRI, "暴击"},
    {BuffType::FLEE, "闪避"},
    {BuffType::HIT, "命中"},
}};

std::string_view BuffName(BuffType type) {
  for (const auto& [kind, name] : kBuffNames)
    if (kind == type) return name;
  return {};
}

}  // namespace

bool AllowsDoubleSpeed(int summonLevel, int dailyThirty) {
  // The level must be strictly above the limit: level 5 without a pass is refused, level 6 is
  // allowed, and a running pass allows any level.
  return summonLevel > kDoubleSpeedSummonLevel || dailyThirty > 0;
}

int ShownSpeed(int speed, bool allowsDouble) {
  // A refused double speed drops to normal, not to fast. A value outside 0 to 2 also reads as
  // normal, so 7 gives 0.
  if (speed == kSpeedDouble && !allowsDouble) return kSpeedNormal;
  return speed >= 0 && speed < kSpeedCount ? speed : kSpeedNormal;
}

bool IsAutoOnly(const BattleModel& battle) {
  return battle.IsArena || battle.IsChampionArena || battle.IsGuildArena || battle.IsMineBattle;
}

bool IsNormalDungeon(const BattleModel& battle) {
  // Differs from AutoRetryLeaves by the tower alone: a tower battle gives false here and true
  // there.
  return !(battle.IsHard || battle.IsSpecial || IsAutoOnly(battle) || battle.IsGuildRaid ||
           battle.IsTowerBattle);
}

bool AutoRetryLeaves(const BattleModel& battle) {
  return !(battle.IsHard || battle.IsSpecial || IsAutoOnly(battle) || battle.IsGuildRaid);
}

std::string AppliedBuffText(const std::vector<SkillInfluence>& influences) {
  // A plain vector keeps the kinds in the order they were first met, which decides the order of
  // the lines.
  std::vector<std::pair<BuffType, long long>> sums;
  for (const SkillInfluence& influence : influences) {
    if (influence.buffType == BuffType::NONE) continue;
    auto found = std::ranges::find(sums, influence.buffType, &std::pair<BuffType, long long>::first);
    if (found == sums.end())
      sums.emplace_back(influence.buffType, influence.Power);
    else
      found->second += influence.Power;
  }
  std::string text;
  for (const auto& [type, sum] : sums) {
    std::string line(BuffName(type));
    line += sum >= 1 ? " + " : " - ";
    line += std::to_string(sum >= 1 ? sum : -sum);
    if (!text.empty()) line += '\n';
    // Each line goes in front of the earlier ones: ATK with 5 met before PDEF with -10 reads PDEF
    // first, then ATK.
    text.insert(0, line);
  }
  return text;
}

std::vector<std::string> AppliedBuffWords() {
  std::vector<std::string> words;
  for (const auto& [type, name] : kBuffNames)
    for (const std::string_view sign : {" + ", " - "})
      words.push_back(std::string(name) + std::string(sign) + "0");
  return words;
}

int ChooseInfoPanel(bool firstBusy, bool secondBusy, int lastUsed) {
  if (firstBusy && secondBusy) return 0;
  if (firstBusy) return 1;
  return lastUsed == 0 ? 1 : 0;
}

}  // namespace lumenfort::hud
