#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/render/color.h"
#include "engine/scene/handle.h"
#include "rules/models/character_instance_model.h"
#include "rules/models/items_and_mail.h"

namespace lumenfort::engine {
class Node;
namespace ui {
class Button;
class Image;
class Label;
class Layout;
class Slider;
}  // namespace ui
}  // namespace lumenfort::engine

namespace lumenfort {

class BalanceTables;

// What the star tab says under the pieces and gold, and whether its button is on.
struct StarHint {
  std::string key;
  // The arguments of "desc_sub_star_upgrade": the pieces the gathered sub-stars stand for, and their
  // share of the star in percent.
  int pieces = 0;
  int percent = 0;
  bool canUpgrade = false;
};

// Below five stars: what the owned pieces and gold allow for the next star of the row.
StarHint StarHintFor(int ownedPieces, int subStars, const StarUpInfoModel& row, int gold);

// The growth screen's star tab: the hero's stars and the sub-stars gathered towards the next, its
// memory pieces against those the next star needs, the gold needed and held, and a line that says what
// is missing.
class StarTab {
 public:
  static constexpr float kSubStarStep = 105;

  std::function<void()> onUpgradeClicked;
  engine::Color emptyTextColor{128, 128, 128, 255};
  engine::Color filledTextColor{0, 0, 0, 255};

  void Bind(const engine::ui::Layout& layout);
  // Gives true when the hero stands at the top star.
  bool Refresh(const BalanceTables& tables, const CharacterInstanceModel& hero, int star, int subStar,
               const MemoryPieceListModel& pieces, int gold);
  bool CanUpgrade() const;

 private:
  std::array<engine::Handle<engine::Node>, 5> starList_;
  std::array<engine::Handle<engine::ui::Image>, 4> subStarList_;
  std::array<engine::Handle<engine::ui::Label>, 4> subStarText_;
  engine::Handle<engine::ui::Label> targetCharacterName_;
  engine::Handle<engine::ui::Image> targetCharacterFace_;
  engine::Handle<engine::ui::Label> memoryPieceInfo_;
  engine::Handle<engine::ui::Slider> memoryPieceInfoSlider_;
  engine::Handle<engine::ui::Label> requireGold_;
  engine::Handle<engine::ui::Label> onwedGold_;
  engine::Handle<engine::ui::Button> starUpgradeButton_;
  engine::Handle<engine::ui::Label> starUpInfoText_;
};

}  // namespace lumenfort
