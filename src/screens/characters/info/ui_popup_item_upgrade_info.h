#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "outgame/views/growth_views.h"
#include "screens/characters/growth_cache.h"

namespace lumenfort::engine::ui {
class Button;
class Image;
class Label;
class Layout;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

// One ingredient card of the gear upgrade popup; a tap opens the guide to where it drops.
class ListItemIngredient : public engine::Component {
 public:
  std::string ingreidentId;

  void Bind(const engine::ui::Layout& layout);
  void UpdateEntity(const std::string& id, int onwedCount, int requiredCount);
  void OnIngredientButton();

 private:
  engine::Handle<engine::ui::Label> itemNameText_;
  engine::Handle<engine::ui::Label> itemCountInfoText_;
  engine::Handle<engine::ui::Image> itemThumbnailImage_;
};

// The popup that raises one gear piece a level: the ingredients and gold the level takes against what
// is held. Its button is on only when everything is there and the hero's rank allows the level; a level
// more than one above the rank says which rank comes first.
class UIPopupItemUpgradeInfo : public ItemUpgradeInfoView {
 public:
  GrowthLinks links;
  std::string selectedCharacterId;
  std::string targetItemId;
  ItemSlotType targetItemSlotType = ItemSlotType::MainWeapon;
  int targetItemNextLevel = 0;

  void Bind(const engine::ui::Layout& layout);
  void Open() override;
  void OpenWithValues(const std::string& selectedCharacterId, const std::string& selectedItemId,
                      ItemSlotType itemSlotType, int nextItemLevel) override;
  void Refresh() override;
  void OnUpgradeButtonClicked();

  const std::vector<ListItemIngredient*>& Rows() const { return rows_; }
  bool CanUpgrade() const;

 private:
  engine::Handle<engine::Node> ingredientListParentTransform_;
  engine::Handle<engine::Node> listItemIngredientTemplate_;
  engine::Handle<engine::ui::Button> upgradeButton_;
  engine::Handle<engine::ui::Label> upgradePriceText_;
  std::vector<ListItemIngredient*> rows_;
};

}  // namespace lumenfort
