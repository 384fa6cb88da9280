#pragma once

#include <string>

#include "engine/scene/component.h"
#include "screens/characters/cells/character_cell_links.h"
#include "screens/characters/cells/character_face.h"

namespace lumenfort::engine::ui {
class Button;
}

namespace lumenfort {

// One hero offered for the team being formed: a tap puts the hero in, or takes the hero out when already
// in it. A hero below the battle's level limit is covered and cannot be picked.
class ListItemCharacterSimple : public engine::Component {
 public:
  CharacterCellLinks links;

  void Bind(const engine::ui::Layout& layout);
  void UpdateEntity(SlotType slotType, const std::string& id, int level, int deployType, int rank, int star,
                    bool isSelected, int minimumLevel);
  void OnCharaterButtonClicked();

  const std::string& CharacterId() const { return currentCharacterId_; }
  bool IsSelected() const { return isSelected_; }
  bool CanBePicked() const;
  bool IsLevelLimited() const;
  const CharacterFace& Face() const { return face_; }

 private:
  CharacterFace face_;
  engine::Handle<engine::ui::Label> deployInfoText_;
  engine::Handle<engine::Node> selectedPanel_;
  engine::Handle<engine::Node> levelLimitCover_;
  engine::Handle<engine::ui::Label> levelLimitText_;
  engine::Handle<engine::ui::Button> button_;
  std::string currentCharacterId_;
  SlotType currentSlotType_ = SlotType::DUNGEON;
  bool isSelected_ = false;
};

}  // namespace lumenfort
