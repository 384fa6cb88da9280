/*
 * Shows one hero of the roster and sends its taps to the menu. UpdateEntity fills the cell and,
 * for a locked hero, stores the star-up row and the piece count; the unlock button later compares
 * those two. The tap handlers do nothing while no menu is linked.
 */
#include "screens/characters/cells/list_item_character.h"

#include <algorithm>

#include "base/format.h"
#include "core/ui/shell_services.h"
#include "engine/scene/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "rules/balance/balance_tables.h"
#include "rules/models/inventory_model.h"

namespace lumenfort {

// Walks down from the wanted star until a row exists: with rows up to 5, star 6 fails once and
// returns row 5. A star below 1, or a table with no row on the way down, gives a default row.
StarUpInfoModel StarUpRowOrLast(const BalanceTables& tables, int star) {
  for (int row = star; row >= 1; --row) {
    try {
      return tables.GetStarUpInfo(row);
    } catch (const BalanceError&) {
      // Past the table: the row below is tried, down to the first.
    }
  }
  return {};
}

void ListItemCharacter::Bind(const engine::ui::Layout& layout) {
  face_.Bind(layout);
  firstNameText_ = layout.Get<engine::ui::Label>("Title");
  lastNameText_ = layout.Get<engine::ui::Label>("Name");
  reddot_ = &layout.Find("Red Dot");
  lockPanel_ = &layout.Find("Lock Panel");
  memoryPieceInfo_ = layout.Get<engine::ui::Label>("Pieces");
  memoryPieceInfoSlider_ = layout.Get<engine::ui::Slider>("Pieces Bar");
  layout.Root().GetComponent<engine::ui::Button>()->onClick.AddListener(
      [this] { OnCharaterButtonClicked(); });
  layout.Get<engine::ui::Button>("Unlock Button").onClick.AddListener([this] { OnUnlockButtonClicked(); });
}

// May be called again for another hero on the same cell, so the stars are hidden before the new
// ones are lit.
void ListItemCharacter::UpdateEntity(const std::string& id, int level, int rank, int star, bool isReddotOn,
                                     bool isLock) {
  currentCharacterId_ = id;
  face_.HideStars();
  face_.Show(id, level, rank, star);
  firstNameText_->text = ShellText(LanguageDataType::ENTITY, id + "_title");
  lastNameText_->text = ShellText(LanguageDataType::ENTITY, id + "_name");
  reddot_->SetActive(isReddotOn);
  lockPanel_->SetActive(isLock);
  if (!isLock) return;
  // The cost is that of the next star: a hero shown at star 2 reads row 3.
  currentStarUpInfo_ = links.balance ? StarUpRowOrLast(*links.balance, star + 1) : StarUpInfoModel{};
  // Reset first, so that a hero without a piece entry counts 0 and not the number of the hero
  // shown before.
  ownedMemoryPieceCount_ = 0;
  if (links.inventory)
    for (const MemoryPieceModel& piece : links.inventory->OwnedMemoryPieceInfo.MemoryPieceList)
      if (piece.Id == id) {
        ownedMemoryPieceCount_ = piece.Count;
        break;
      }
  const int needed = currentStarUpInfo_.MP;
  memoryPieceInfo_->text = Format("{0}/{1}", ownedMemoryPieceCount_, needed);
  // A need of 0 shows a full bar and avoids a division by zero. Holding 30 of 20 gives 1.5, which
  // is cut to 1 below.
  const float progress =
      needed > 0 ? static_cast<float>(ownedMemoryPieceCount_) / static_cast<float>(needed) : 1;
  memoryPieceInfoSlider_->SetValueWithoutNotify(std::clamp(progress, 0.0f, 1.0f));
}

void ListItemCharacter::OnCharaterButtonClicked() {
  if (!links.menu) return;
  // A hero not yet in the fortress has no growth to show: its cell shows what the hero can become.
  if (IsLocked()) {
    links.menu->ShowLockCharacterInfoPopup(currentCharacterId_);
    return;
  }
  links.menu->ShowHeroInfo(currentCharacterId_);
}

void ListItemCharacter::OnUnlockButtonClicked() {
  if (!links.menu) return;
  if (ownedMemoryPieceCount_ < currentStarUpInfo_.MP) {
    links.menu->ShowLockCharacterInfoPopup(currentCharacterId_);
    return;
  }
  const std::string name = ShellText(LanguageDataType::ENTITY, currentCharacterId_ + "_name");
  // The answer may come after this cell has been filled with another hero, so the callback keeps
  // its own copy of the id and does not touch the cell. The menu is held by pointer and must still
  // exist then.
  links.menu->AskYesNo(Format(ShellText(LanguageDataType::UI, "message_check_unlock_character"), name),
                       [menu = links.menu, id = currentCharacterId_] { menu->UnlockCharacter(id); });
}

std::string ListItemCharacter::MemoryPieceText() const {
  return memoryPieceInfo_->text;
}
float ListItemCharacter::MemoryPieceProgress() const {
  return memoryPieceInfoSlider_->Value();
}
bool ListItemCharacter::IsLocked() const {
  return lockPanel_->IsActiveSelf();
}

}  // namespace lumenfort
