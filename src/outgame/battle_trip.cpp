/*
 * Takes the player out to the battle scene and hands a finished battle's result to the action
 * registered for its mode. The hand-over manager carries the battle record and the result between
 * the scenes, and its validCompletion flag marks a result that still has to be reported.
 * SetEndAction has to fill a mode's slot before ReturnFromBattle runs; with an empty slot the
 * result goes unreported and the main menu is shown instead.
 */
#include "outgame/battle_trip.h"

#include "core/managers/inter_scene_manager.h"
#include "core/managers/scene_change_manager.h"
#include "outgame/outgame_controller.h"

namespace lumenfort {

namespace {

struct ModeFlag {
  bool BattleModel::*flag;
  BattleMode mode;
};

constexpr ModeFlag kModeFlags[] = {
    {&BattleModel::IsTowerBattle, BattleMode::kTower},
    {&BattleModel::IsMineBattle, BattleMode::kMine},
    {&BattleModel::IsGuildArena, BattleMode::kGuildArena},
    {&BattleModel::IsGuildRaid, BattleMode::kGuildRaid},
    {&BattleModel::IsArena, BattleMode::kArena},
    {&BattleModel::IsChampionArena, BattleMode::kChampionArena},
};

}  // namespace

BattleMode ModeOf(const BattleModel& battle) {
  for (const ModeFlag& entry : kModeFlags)
    if (battle.*entry.flag) return entry.mode;
  return BattleMode::kDungeon;
}

void BattleTrip::SetEndAction(BattleMode mode, EndAction action) {
  // The enum value is the array index, from kTower at 0 to kDungeon at 6, so kBattleModeCount has
  // to grow with the enum. A second call for a mode replaces its action.
  endActions_[static_cast<int>(mode)] = std::move(action);
}

void BattleTrip::LeaveForBattle() {
  root_.StartRoutine(ChangeToBattle());
}

engine::Routine BattleTrip::ChangeToBattle() {
  root_.Shell().FadeOut();
  co_await engine::Seconds(kHoldSeconds);
  if (SceneChangeManager* scenes = SceneChangeManager::Instance()) scenes->LoadInGame(false, false);
}

bool BattleTrip::ReturnFromBattle() {
  InterSceneManager* handOver = InterSceneManager::Instance();
  if (!handOver || !handOver->BattleResult.validCompletion) return false;
  // Cleared before the report goes out, so that a result is reported once whatever the answer.
  handOver->BattleResult.validCompletion = false;
  // Both are copies, so the end action keeps its data even if the manager's records are
  // overwritten meanwhile.
  const BattleModel battle = handOver->BattleData;
  const BattleResultModel result = handOver->BattleResult;
  if (const EndAction& end = endActions_[static_cast<int>(ModeOf(battle))]) {
    end(battle, result);
  } else {
    // Without an end action no report will answer later, so the screen has to be uncovered here.
    Landed();
    Redraw(root_.views.home, [](HomeView& home) { home.ShowMainMenu(); });
  }
  return true;
}

void BattleTrip::Landed() const {
  root_.Shell().HideLoading();
  root_.Shell().FadeIn();
}

void BattleTrip::LandedWithFailure(std::string_view alertKey) const {
  Landed();
  Redraw(root_.views.home, [](HomeView& home) { home.ShowMainMenu(); });
  root_.Shell().Alert(alertKey);
}

}  // namespace lumenfort
