#pragma once

#include <string>
#include <vector>

namespace lumenfort {

struct BattleModel;
struct SkillInfluence;

// The small decisions of the battle's heads-up displays, as plain functions: which modes fight on their
// own, when the double speed is allowed, what the announcement and the applied-buff text read.
namespace hud {

inline constexpr int kSpeedNormal = 0;
inline constexpr int kSpeedFast = 1;
inline constexpr int kSpeedDouble = 2;
inline constexpr int kSpeedCount = 3;
// The double speed needs a summoning level above this one, or a running 30-day pass; the restriction's
// toast names the level that opens it.
inline constexpr int kDoubleSpeedSummonLevel = 5;
inline constexpr int kDoubleSpeedLevelShown = 6;

bool AllowsDoubleSpeed(int summonLevel, int dailyThirty);
// The speed button that shows at a speed: the double speed falls back to the normal one when not allowed.
int ShownSpeed(int speed, bool allowsDouble);

// The arena, the champion arena, the guild arena and mine battles fight on automatic skills only.
bool IsAutoOnly(const BattleModel& battle);
// A dungeon that is neither hard nor special, nor any other mode: the only battle that retries itself.
bool IsNormalDungeon(const BattleModel& battle);
// The result page leaves by itself when auto-retry is on, except in these modes.
bool AutoRetryLeaves(const BattleModel& battle);

// One line per kind of buff on a fighter, summed, the kind met last on top: "物理防御 - 10".
std::string AppliedBuffText(const std::vector<SkillInfluence>& influences);
// The words of every line that text may hold, gained and lost, each with a number: "物理防御 + 0".
std::vector<std::string> AppliedBuffWords();

// Which of a side's two skill panels shows the next skill: the one not used last, unless it is still busy.
int ChooseInfoPanel(bool firstBusy, bool secondBusy, int lastUsed);

}  // namespace hud
}  // namespace lumenfort
