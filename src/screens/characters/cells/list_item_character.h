#pragma once

#include <string>

#include "engine/scene/component.h"
#include "rules/balance/character_rows.h"
#include "screens/characters/cells/character_cell_links.h"
#include "screens/characters/cells/character_face.h"

namespace lumenfort::engine::ui {
class Slider;
}

namespace lumenfort {

// The star-up row of a star; past the table's top, its last row, so that a hero already at the top star
// still shows the pieces of the last rise.
StarUpInfoModel StarUpRowOrLast(const BalanceTables& tables, int star);

// One hero of the roster grid: an owned hero opens its growth screen; a locked one shows how many of its
// memory pieces the player holds against those needed, and its unlock button asks before unlocking, or
// shows the hero's sheet while the pieces fall short.
class ListItemCharacter : public engine::Component {
 public:
  CharacterCellLinks links;

  void Bind(const engine::ui::Layout& layout);
  void UpdateEntity(const std::string& id, int level, int rank, int star, bool isReddotOn, bool isLock);
  void OnCharaterButtonClicked();
  void OnUnlockButtonClicked();

  std::string MemoryPieceText() const;
  float MemoryPieceProgress() const;
  bool IsLocked() const;

 private:
  CharacterFace face_;
  engine::Handle<engine::ui::Label> firstNameText_;
  engine::Handle<engine::ui::Label> lastNameText_;
  engine::Handle<engine::Node> reddot_;
  engine::Handle<engine::Node> lockPanel_;
  engine::Handle<engine::ui::Label> memoryPieceInfo_;
  engine::Handle<engine::ui::Slider> memoryPieceInfoSlider_;
  std::string currentCharacterId_;
  StarUpInfoModel currentStarUpInfo_;
  int ownedMemoryPieceCount_ = 0;
};

}  // namespace lumenfort
