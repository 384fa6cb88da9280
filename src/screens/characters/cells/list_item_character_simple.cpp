/*
 * Shows one hero in the picker of a team and turns a tap into a request to add or remove that
 * hero. UpdateEntity stores the id, slot type and selection that the tap handler reads. The
 * handler does not change the selection itself; the cell shows it once UpdateEntity is called with
 * the new state.
 */
#include "screens/characters/cells/list_item_character_simple.h"

#include "base/format.h"
#include "core/ui/shell_services.h"
#include "engine/scene/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"

namespace lumenfort {

void ListItemCharacterSimple::Bind(const engine::ui::Layout& layout) {
  face_.Bind(layout);
  deployInfoText_ = layout.Get<engine::ui::Label>("Deploy Type");
  selectedPanel_ = &layout.Find("Selected");
  levelLimitCover_ = &layout.Find("Level Limit");
  levelLimitText_ = layout.Get<engine::ui::Label>("Level Limit Text");
  button_ = layout.Root().GetComponent<engine::ui::Button>();
  button_->onClick.AddListener([this] { OnCharaterButtonClicked(); });
}

void ListItemCharacterSimple::UpdateEntity(SlotType slotType, const std::string& id, int level,
                                           int deployType, int rank, int star, bool isSelected,
                                           int minimumLevel) {
  currentCharacterId_ = id;
  currentSlotType_ = slotType;
  isSelected_ = isSelected;
  face_.HideStars();
  face_.Show(id, level, rank, star);
  ShowDeployType(*deployInfoText_, deployType);
  selectedPanel_->SetActive(isSelected);
  // The minimum itself is enough: with a minimum of 20, level 19 is covered and level 20 is free.
  const bool limited = level < minimumLevel;
  levelLimitCover_->SetActive(limited);
  levelLimitText_->text =
      limited ? Format(ShellText(LanguageDataType::UI, "limit_by_level"), minimumLevel) : "";
  // This flag also carries the limit to the tap handler and to CanBePicked.
  button_->interactable = !limited;
}

void ListItemCharacterSimple::OnCharaterButtonClicked() {
  // The handler is public and can be called without the button, so the limit is tested here too.
  if (!links.menu || !button_->interactable) return;
  if (isSelected_)
    links.menu->RemoveSlot(currentCharacterId_, currentSlotType_);
  else
    links.menu->PutSlot(currentCharacterId_, currentSlotType_);
}

bool ListItemCharacterSimple::CanBePicked() const {
  return button_->interactable;
}
bool ListItemCharacterSimple::IsLevelLimited() const {
  return levelLimitCover_->IsActiveSelf();
}

}  // namespace lumenfort
