#pragma once

#include <array>
#include <string>

#include "engine/scene/handle.h"

namespace lumenfort::engine {
class Node;
namespace ui {
class Image;
class Label;
class Layout;
}  // namespace ui
}  // namespace lumenfort::engine

namespace lumenfort {

// The parts that every character cell shares: the face in the frame of its rank with the rank's shine,
// the level and the stars.
struct CharacterFace {
  engine::Handle<engine::ui::Image> thumbNail;
  engine::Handle<engine::ui::Image> background;
  engine::Handle<engine::ui::Image> holographicCover;
  engine::Handle<engine::ui::Label> levelText;
  std::array<engine::Handle<engine::Node>, 5> starList;

  void Bind(const engine::ui::Layout& layout);
  void HideStars();
  // The frame and shine of a rank; an empty place is drawn at rank 0.
  void ShowRank(int rank);
  void Show(const std::string& id, int level, int rank, int star);
  int ShownStars() const;
};

// The label of a hero's row in the team, "deploy_type_" and the row, in the row's colour.
void ShowDeployType(engine::ui::Label& label, int deployType);

}  // namespace lumenfort
