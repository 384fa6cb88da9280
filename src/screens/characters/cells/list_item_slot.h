#pragma once

#include <string>

#include "engine/scene/component.h"
#include "screens/characters/cells/character_cell_links.h"
#include "screens/characters/cells/character_face.h"

namespace lumenfort {

// One place of a team. In the player's own team being formed it shows the hero's row and a tap takes the
// hero out; a team that is only shown (an opponent's, or one of the player's on a mode screen) has the
// slot type NONE and ignores taps.
class ListItemSlot : public engine::Component {
 public:
  CharacterCellLinks links;

  void Bind(const engine::ui::Layout& layout);
  // The player's own team, with the hero's row.
  void UpdateEntity(const std::string& id, int level, int deployType, int rank, int star, bool isEmpty,
                    SlotType slotType);
  // A team that is only shown: no row, and no plate above the cell where the row would stand.
  void UpdateEntity(const std::string& id, int level, int rank, int star, bool isEmpty, SlotType slotType);
  void OnCharaterButtonClicked();

  const std::string& CharacterId() const { return currentCharacterId_; }
  const CharacterFace& Face() const { return face_; }
  bool IsEmpty() const;
  std::string DeployText() const;
  bool ShowsRowPlate() const;

 private:
  void Fill(const std::string& id, int level, int rank, int star, bool isEmpty, SlotType slotType);

  CharacterFace face_;
  engine::Handle<engine::ui::Label> deployInfoText_;
  // The button's own picture, which shows above the face as the plate of the hero's row.
  engine::Handle<engine::ui::Image> rowPlate_;
  engine::Handle<engine::Node> nonEmpty_;
  engine::Handle<engine::Node> empty_;
  std::string currentCharacterId_;
  SlotType currentSlotType_ = SlotType::DUNGEON;
};

}  // namespace lumenfort
