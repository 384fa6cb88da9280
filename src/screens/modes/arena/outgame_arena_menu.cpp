/*
 * Passes what the arena and hall-of-fame screens ask for to the part of the menu controller that
 * does it: the home view, the login flow, the arena actions or the team editor. The requests go
 * through WithController, so no method here keeps a controller between calls. The two time methods
 * read the clock and the alert goes to the UI manager, so these work without a controller.
 */
#include "screens/modes/arena/outgame_arena_menu.h"

#include "base/clock.h"
#include "core/ui/ui_manager.h"
#include "outgame/arena_actions.h"
#include "outgame/login_flow.h"
#include "outgame/outgame_controller.h"
#include "outgame/team_editor.h"

namespace lumenfort {

int OutgameArenaMenu::UtcOffsetSeconds() const {
  return clock_.UtcOffset();
}

double OutgameArenaMenu::Now() const {
  return clock_.Now();
}

// The text is filled inside the function given to WithController and returned after it, so this
// relies on that function having run by then. With no controller or no publisher the result is
// empty, whereas QuietArenaMenu gives the key back.
std::string OutgameArenaMenu::PublisherText(const std::string& key) const {
  std::string text;
  WithController([&](OutgameController& root) {
    if (PublisherPanel* publisher = root.Services().publisher) text = publisher->PublisherText(key);
  });
  return text;
}

void OutgameArenaMenu::ShowDialogue(std::string_view dialogueKey) {
  WithController([&](OutgameController& root) { root.ShowDialogue(dialogueKey); });
}

void OutgameArenaMenu::ShowGenericInfo(std::string_view text) {
  WithController([&](OutgameController& root) { root.ShowGenericInfo(text); });
}

void OutgameArenaMenu::ShowAlert(std::string_view text) {
  // Without a UI manager the alert is dropped silently.
  if (const UIManager* ui = UIManager::Instance()) ui->ShowAlert(text);
}

void OutgameArenaMenu::ShowMainMenu() {
  WithController(
      [](OutgameController& root) { Redraw(root.views.home, [](HomeView& home) { home.ShowMainMenu(); }); });
}

void OutgameArenaMenu::RefreshHome() {
  WithController(
      [](OutgameController& root) { Redraw(root.views.home, [](HomeView& home) { home.Refresh(); }); });
}

void OutgameArenaMenu::ShowNicknamePopup() {
  WithController([](OutgameController& root) { root.Login().ShowNicknamePopup(); });
}

// All three arguments are ints, so a swapped pair would still compile; keep the order of rating,
// previous best and gem through to the arena actions.
void OutgameArenaMenu::ShowArenaPopup(int eloRating, int previousBestEloRating, int gem) {
  WithController(
      [&](OutgameController& root) { root.Arena().ShowArenaPopup(eloRating, previousBestEloRating, gem); });
}

void OutgameArenaMenu::ShowChampionArenaPopup() {
  WithController([](OutgameController& root) { root.Arena().ShowChampionArenaPopup(); });
}

void OutgameArenaMenu::RefreshArena() {
  WithController([](OutgameController& root) { root.Arena().RefreshArena(); });
}

void OutgameArenaMenu::RefreshOpponent() {
  WithController([](OutgameController& root) { root.Arena().RefreshOpponent(); });
}

// The team editor takes one argument more than the menu's interface offers, and it is passed as {}
// here and in ShowCharacterDeployForArena.
void OutgameArenaMenu::ShowCharacterDeploy(const DeployTarget& target) {
  WithController([&](OutgameController& root) { root.Teams().ShowCharacterDeploy(target, {}); });
}

void OutgameArenaMenu::RefreshChampionOpponent() {
  WithController([](OutgameController& root) { root.Arena().RefreshChampionOpponent(); });
}

void OutgameArenaMenu::ShowCharacterDeployForArena(const DeployTarget& target,
                                                   const ArenaDeployOpponent& opponent) {
  // The opponent is taken apart here, as the team editor wants its characters, group buff and
  // temple data as separate arguments. Both parameters are captured by reference and so are good
  // only during this call.
  WithController([&](OutgameController& root) {
    root.Teams().ShowCharacterDeployForArena(target, opponent.defenderCharacterList,
                                             opponent.adventureGroupBuff, opponent.templeData, {});
  });
}

void OutgameArenaMenu::ShowChampionArenaLeaderBoardPopup() {
  WithController([](OutgameController& root) { root.Arena().ShowChampionArenaLeaderBoardPopup(); });
}

void OutgameArenaMenu::ShowChampionArenaBattleRecordPopup() {
  WithController([](OutgameController& root) { root.Arena().ShowChampionArenaBattleRecordPopup(); });
}

void OutgameArenaMenu::ShowHallOfFamePopup() {
  WithController([](OutgameController& root) { root.Arena().ShowHallOfFamePopup(); });
}

// This and RefreshHallOfFame2 come from HallOfFameMenu and not from ArenaMenu, yet they end at the
// same arena actions as the methods above.
void OutgameArenaMenu::RefreshHallOfFame() {
  WithController([](OutgameController& root) { root.Arena().RefreshHallOfFame(); });
}

void OutgameArenaMenu::RefreshHallOfFame2() {
  WithController([](OutgameController& root) { root.Arena().RefreshHallOfFame2(); });
}

}  // namespace lumenfort
