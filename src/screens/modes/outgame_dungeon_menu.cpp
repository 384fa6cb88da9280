/*
 * Carries out the menu actions of the dungeon screens and result popups by handing them to the
 * controller of the loaded menu scene. WithController lends that controller to a lambda, which
 * picks the part that does the work, such as Dungeons, Teams or one of the views. Time, analytics
 * and sound go to the objects given at construction instead, so they work without a menu scene.
 * Lambdas that capture do so by reference and rely on being run before the method returns.
 */
#include "screens/modes/outgame_dungeon_menu.h"

#include "base/clock.h"
#include "outgame/dungeon_actions.h"
#include "outgame/outgame_controller.h"
#include "outgame/purchase_actions.h"
#include "outgame/team_editor.h"

namespace lumenfort {

// The clock is held by reference, so it must outlive this menu.
double OutgameDungeonMenu::Now() const {
  return clock_.Now();
}

int OutgameDungeonMenu::UtcOffsetSeconds() const {
  return clock_.UtcOffset();
}

// Calling an empty std::function would throw, so the event is dropped when no logger was given.
void OutgameDungeonMenu::LogEvent(std::string_view event) {
  if (logEvent_) logEvent_(event);
}

void OutgameDungeonMenu::ShowToast(std::string_view text, bool isImportant) {
  WithController([&](OutgameController& root) { root.ShowToast(text, isImportant); });
}

void OutgameDungeonMenu::ShowDialogue(std::string_view dialogueKey) {
  WithController([&](OutgameController& root) { root.ShowDialogue(dialogueKey); });
}

void OutgameDungeonMenu::ShowMainMenu() {
  WithController(
      [](OutgameController& root) { Redraw(root.views.home, [](HomeView& home) { home.ShowMainMenu(); }); });
}

void OutgameDungeonMenu::RefreshHome() {
  WithController(
      [](OutgameController& root) { Redraw(root.views.home, [](HomeView& home) { home.Refresh(); }); });
}

void OutgameDungeonMenu::ShowShopPopup(int tabId) {
  // The way in that the home screen's shop button takes: the shop covers the home screen's menu.
  WithController([&](OutgameController& root) {
    root.Purchases().ShowShopPopup(tabId, false);
    // The shop is asked for first and the home menu hidden after it, both within one visit to the
    // controller.
    Redraw(root.views.home, [](HomeView& home) { home.HideMainMenu(false); });
  });
}

// The callback is moved on to the controller's action, whose further argument is left at its
// default. With no controller loaded the callback is dropped uncalled, so a caller must not wait
// for it.
void OutgameDungeonMenu::InitForDungeonHard(Action onSuccess) {
  WithController(
      [&](OutgameController& root) { root.Dungeons().InitForDungeonHard(std::move(onSuccess), {}); });
}

void OutgameDungeonMenu::InitForDungeonSpecial(Action onSuccess) {
  WithController(
      [&](OutgameController& root) { root.Dungeons().InitForDungeonSpecial(std::move(onSuccess), {}); });
}

void OutgameDungeonMenu::ShowDungeonInfo(int dungeonIndex, int floorIndex, bool isHard, bool isSpecial) {
  WithController([&](OutgameController& root) {
    root.Dungeons().ShowDungeonInfo(dungeonIndex, floorIndex, isHard, isSpecial);
  });
}

// Moving through the reference capture leaves onSuccess spent, so the lambda may run only once.
void OutgameDungeonMenu::DungeonSkip(int dungeonIndex, int floorIndex, bool isHard, bool isSpecial,
                                     int usedSkipTicket, Action onSuccess) {
  WithController([&](OutgameController& root) {
    root.Dungeons().DungeonSkip(dungeonIndex, floorIndex, isHard, isSpecial, usedSkipTicket,
                                std::move(onSuccess));
  });
}

void OutgameDungeonMenu::SetRewardBooster(bool isUse) {
  WithController([&](OutgameController& root) { root.Dungeons().SetRewardBooster(isUse); });
}

// Redraws the dungeon map and the item upgrade popup, each only while it is active. The checks are
// independent, so one call can redraw both or neither.
void OutgameDungeonMenu::RefreshAfterSkip() {
  WithController([](OutgameController& root) {
    if (IsActive(root.views.dungeonMap)) root.views.dungeonMap->Refresh();
    if (IsActive(root.views.itemUpgradeInfo)) root.views.itemUpgradeInfo->Refresh();
  });
}

// The default second argument has no counterpart in the DungeonMenu interface, so callers here
// cannot set it.
void OutgameDungeonMenu::ShowCharacterDeploy(const DeployTarget& target) {
  WithController([&](OutgameController& root) { root.Teams().ShowCharacterDeploy(target, {}); });
}

void OutgameDungeonMenu::PutSlot(const std::string& characterId, SlotType slotType) {
  WithController([&](OutgameController& root) { root.Teams().PutSlot(characterId, slotType); });
}

void OutgameDungeonMenu::RemoveSlot(const std::string& characterId, SlotType slotType) {
  WithController([&](OutgameController& root) { root.Teams().RemoveSlot(characterId, slotType); });
}

void OutgameDungeonMenu::OnDungeonResultComplete() {
  WithController([](OutgameController& root) { root.Dungeons().OnDungeonResultComplete(); });
}

void OutgameDungeonMenu::ShowDungeonRewardResult(const DungeonOutcome& outcome) {
  WithController([&](OutgameController& root) { root.Dungeons().ShowDungeonRewardResult(outcome); });
}

void OutgameDungeonMenu::DungeonStart(int dungeonIndex, int floorIndex, bool isHard, bool isSpecial) {
  WithController([&](OutgameController& root) {
    root.Dungeons().DungeonStart(dungeonIndex, floorIndex, isHard, isSpecial);
  });
}

void OutgameDungeonMenu::ShowLevelUpRewardPopup(int chargedFeathersCount) {
  WithController(
      [&](OutgameController& root) { root.Dungeons().ShowLevelUpRewardPopup(chargedFeathersCount); });
}

void OutgameDungeonMenu::ShowAlertLocalized(std::string_view key) {
  WithController([&](OutgameController& root) { root.Shell().Alert(key); });
}

// Bypasses the controller; without a sound output the clip is skipped.
void OutgameDungeonMenu::PlayClip(std::string_view clip) {
  if (sound_) sound_->Play(clip, engine::VolumeGroup::kEffects, false);
}

}  // namespace lumenfort
