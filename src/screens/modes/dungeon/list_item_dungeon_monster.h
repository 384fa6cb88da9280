#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lumenfort::engine::ui {
class Image;
class Label;
class Layout;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

// One enemy of a battle: its face in the frame of its rank, its level and its stars; or an empty place
// when the battle has fewer enemies than the screen has cells.
class ListItemDungeonMonster : public engine::Component {
 public:
  void Bind(const engine::ui::Layout& layout);
  void UpdateEntity(const std::string& id, int level, int rank, int star, bool isEmpty);

  bool IsEmpty() const;
  std::string Face() const;
  std::string LevelText() const;
  std::string Frame() const;
  int ShownStars() const;

 private:
  engine::Handle<engine::Node> nonEmptySlot_;
  engine::Handle<engine::Node> emptySlot_;
  engine::Handle<engine::ui::Image> monsterThumbnailImage_;
  engine::Handle<engine::ui::Image> background_;
  engine::Handle<engine::ui::Image> holographicCover_;
  engine::Handle<engine::ui::Label> levelText_;
  std::array<engine::Handle<engine::Node>, 5> starList_;
};

}  // namespace lumenfort
