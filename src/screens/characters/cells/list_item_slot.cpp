/*
 * Shows one place of a team, filled or empty. Both UpdateEntity overloads pass through Fill for
 * the shared parts and then set the row label and plate in their own way. Fill also stores the id
 * and slot type that decide whether a tap removes the hero.
 */
#include "screens/characters/cells/list_item_slot.h"

#include "engine/scene/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"

namespace lumenfort {

void ListItemSlot::Bind(const engine::ui::Layout& layout) {
  face_.Bind(layout);
  deployInfoText_ = layout.Get<engine::ui::Label>("Deploy Type");
  rowPlate_ = layout.Root().GetComponent<engine::ui::Image>();
  nonEmpty_ = &layout.Find("Filled");
  empty_ = &layout.Find("Empty");
  layout.Root().GetComponent<engine::ui::Button>()->onClick.AddListener(
      [this] { OnCharaterButtonClicked(); });
}

// Each call sets both the filled and the empty node, so a cell can go from one state to the other
// in either direction.
void ListItemSlot::Fill(const std::string& id, int level, int rank, int star, bool isEmpty,
                        SlotType slotType) {
  face_.HideStars();
  // An empty place drops whatever id was passed, which is what makes its taps do nothing.
  currentCharacterId_ = isEmpty ? std::string() : id;
  nonEmpty_->SetActive(!isEmpty);
  empty_->SetActive(isEmpty);
  if (isEmpty) {
    face_.levelText->text.clear();
    face_.levelText->GetNode().SetActive(false);
    face_.ShowRank(rank);
  } else {
    face_.Show(id, level, rank, star);
  }
  currentSlotType_ = slotType;
}

void ListItemSlot::UpdateEntity(const std::string& id, int level, int deployType, int rank, int star,
                                bool isEmpty, SlotType slotType) {
  Fill(id, level, rank, star, isEmpty, slotType);
  // The plate is optional: a root without an image leaves the handle empty. It is switched on
  // again here because the other overload switches it off.
  if (rowPlate_) rowPlate_->SetEnabled(true);
  if (isEmpty) {
    deployInfoText_->text.clear();
    deployInfoText_->GetNode().SetActive(false);
  } else {
    ShowDeployType(*deployInfoText_, deployType);
  }
}

void ListItemSlot::UpdateEntity(const std::string& id, int level, int rank, int star, bool isEmpty,
                                SlotType slotType) {
  Fill(id, level, rank, star, isEmpty, slotType);
  deployInfoText_->text.clear();
  deployInfoText_->GetNode().SetActive(false);
  if (rowPlate_) rowPlate_->SetEnabled(false);
}

// A tap needs a hero, a slot type other than NONE and a linked menu; otherwise it is ignored.
void ListItemSlot::OnCharaterButtonClicked() {
  if (currentCharacterId_.empty() || currentSlotType_ == SlotType::NONE || !links.menu) return;
  links.menu->RemoveSlot(currentCharacterId_, currentSlotType_);
}

bool ListItemSlot::IsEmpty() const {
  return empty_->IsActiveSelf();
}
std::string ListItemSlot::DeployText() const {
  return deployInfoText_->text;
}
bool ListItemSlot::ShowsRowPlate() const {
  return rowPlate_ && rowPlate_->IsEnabled();
}

}  // namespace lumenfort
