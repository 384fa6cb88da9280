#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "outgame/views/growth_views.h"
#include "rules/models/dungeon_models.h"
#include "rules/models/user_model.h"
#include "screens/characters/growth_cache.h"

namespace lumenfort::engine::ui {
class Image;
class Label;
class Layout;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

// A floor that the guide lists.
struct GuideFloor {
  int dungeonIndex = 0;
  int floorIndex = 0;
  bool isHard = false;
  friend bool operator==(const GuideFloor&, const GuideFloor&) = default;
};

// The floors that reward the ingredient and that the player has opened, in the order of the reward list
// (every normal floor before the hard ones); a hard floor counts only when the hard floor itself is open.
std::vector<GuideFloor> GuideFloors(const std::vector<DungeonRewardCacheModel>& rewards,
                                    const UserModel& user, const std::string& ingredientId);

// One floor of the guide; a tap opens its stage screen.
class ListItemIngredientGuide : public engine::Component {
 public:
  GuideFloor floor;

  void Bind(const engine::ui::Layout& layout);
  void UpdateEntity(int dungeonIndex, int floorIndex, bool isHard);
  void OnListItemIngredientGuideClicked();

 private:
  engine::Handle<engine::ui::Label> dungeonName_;
  engine::Handle<engine::Node> normalModeBadge_;
  engine::Handle<engine::Node> hardModeBadge_;
};

// Where an upgrade ingredient drops: the opened dungeon floors that reward it, each leading to its stage
// screen, from which the battle starts and after which the player comes back to the same gear.
class UIPopupIngredientGuide : public IngredientGuideView {
 public:
  GrowthLinks links;
  std::string ingredientId;

  void Bind(const engine::ui::Layout& layout);
  void Open() override;
  void OpenWithValues(const std::string& ingredientId) override;
  void Refresh() override;

  const std::vector<ListItemIngredientGuide*>& Rows() const { return rows_; }
  bool ShowsNoGuide() const;

 private:
  engine::Handle<engine::Node> listParentTransform_;
  engine::Handle<engine::Node> listItemIngredientGuideTemplate_;
  engine::Handle<engine::Node> noGuideText_;
  engine::Handle<engine::ui::Image> ingredientIcon_;
  engine::Handle<engine::ui::Label> ingredientName_;
  std::vector<ListItemIngredientGuide*> rows_;
};

}  // namespace lumenfort
