#pragma once

#include <functional>
#include <string_view>

#include "screens/modes/dungeon/dungeon_links.h"

namespace lumenfort {

class Clock;

// The dungeon and tower screens' menu in the running game: each action goes to the controller of the
// loaded menu scene, and does nothing while there is none.
class OutgameDungeonMenu final : public DungeonMenu {
 public:
  OutgameDungeonMenu(const Clock& clock, std::function<void(std::string_view event)> logEvent)
      : clock_(clock), logEvent_(std::move(logEvent)) {}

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

 private:
  const Clock& clock_;
  std::function<void(std::string_view)> logEvent_;
};

}  // namespace lumenfort
