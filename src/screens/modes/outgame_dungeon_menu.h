#pragma once

#include <functional>
#include <string_view>

#include "core/managers/platform.h"
#include "screens/modes/dungeon/dungeon_links.h"
#include "screens/modes/dungeon/ui_popup_dungeon_result_links.h"

namespace lumenfort {

class Clock;

// The menu of the dungeon and tower screens and of the popups after a dungeon battle, in the running game:
// each action goes to the controller of the loaded menu scene, and does nothing while there is none; the
// rewards' chimes go to the mixer's effects.
class OutgameDungeonMenu final : public DungeonMenu, public DungeonResultMenu {
 public:
  OutgameDungeonMenu(const Clock& clock, SoundOutput* sound,
                     std::function<void(std::string_view event)> logEvent)
      : clock_(clock), sound_(sound), logEvent_(std::move(logEvent)) {}

  double Now() const override;
  int UtcOffsetSeconds() const override;
  void LogEvent(std::string_view event) override;
  void ShowToast(std::string_view text, bool isImportant) override;
  void ShowDialogue(std::string_view dialogueKey) override;
  void ShowMainMenu() override;
  void RefreshHome() override;
  void ShowShopPopup(int tabId) override;

  void InitForDungeonHard(Action onSuccess) override;
  void InitForDungeonSpecial(Action onSuccess) override;
  void ShowDungeonInfo(int dungeonIndex, int floorIndex, bool isHard, bool isSpecial) override;
  void DungeonSkip(int dungeonIndex, int floorIndex, bool isHard, bool isSpecial, int usedSkipTicket,
                   Action onSuccess) override;
  void SetRewardBooster(bool isUse) override;
  void RefreshAfterSkip() override;

  void ShowCharacterDeploy(const DeployTarget& target) override;
  void PutSlot(const std::string& characterId, SlotType slotType) override;
  void RemoveSlot(const std::string& characterId, SlotType slotType) override;

  void OnDungeonResultComplete() override;
  void ShowDungeonRewardResult(const DungeonOutcome& outcome) override;
  void DungeonStart(int dungeonIndex, int floorIndex, bool isHard, bool isSpecial) override;
  void ShowLevelUpRewardPopup(int chargedFeathersCount) override;
  void ShowAlertLocalized(std::string_view key) override;
  void PlayClip(std::string_view clip) override;

 private:
  const Clock& clock_;
  SoundOutput* sound_;
  std::function<void(std::string_view)> logEvent_;
};

}  // namespace lumenfort
