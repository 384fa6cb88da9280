#include "screens/characters/outgame_character_menu.h"

#include "core/ui/ui_manager.h"
#include "outgame/dungeon_actions.h"
#include "outgame/growth_actions.h"
#include "outgame/outgame_controller.h"
#include "outgame/team_editor.h"
#include "outgame/tower_actions.h"

namespace lumenfort {

void OutgameCharacterMenu::PutSlot(const std::string& characterId, SlotType slotType) {
  WithController([&](OutgameController& root) { root.Teams().PutSlot(characterId, slotType); });
}

void OutgameCharacterMenu::RemoveSlot(const std::string& characterId, SlotType slotType) {
  WithController([&](OutgameController& root) { root.Teams().RemoveSlot(characterId, slotType); });
}

void OutgameCharacterMenu::ShowHeroInfo(const std::string& characterId) {
  WithController([&](OutgameController& root) { root.Growth().ShowCharacterInfoPopup(characterId, false); });
}

void OutgameCharacterMenu::ShowLockCharacterInfoPopup(const std::string& characterId) {
  WithController([&](OutgameController& root) { root.Growth().ShowLockCharacterInfoPopup(characterId); });
}

void OutgameCharacterMenu::UnlockCharacter(const std::string& characterId) {
  WithController([&](OutgameController& root) { root.Growth().UnlockCharcter(characterId); });
}

void OutgameCharacterMenu::AskYesNo(const std::string& text, Action onYes) {
  if (UIManager* ui = UIManager::Instance())
    ui->ShowAlert(
        text, std::move(onYes), [] {}, false, false);
}

void OutgameCharacterMenu::DungeonStart(int dungeonIndex, int floorIndex, bool isHard, bool isSpecial) {
  WithController([&](OutgameController& root) {
    root.Dungeons().DungeonStart(dungeonIndex, floorIndex, isHard, isSpecial);
  });
}

void OutgameCharacterMenu::TowerStart(int floor) {
  WithController([&](OutgameController& root) { root.Tower().TowerStart(floor); });
}

}  // namespace lumenfort
