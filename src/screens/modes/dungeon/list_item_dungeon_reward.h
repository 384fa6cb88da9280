#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "screens/modes/dungeon/dungeon_links.h"

namespace lumenfort::engine::ui {
class Button;
class Image;
class Label;
class Layout;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

// The kinds of reward a cell can show, told apart by what the reward's id contains.
enum class RewardKind { Gold, Gem, Potion, MemoryPiece, Ingredient };
RewardKind RewardKindOf(std::string_view id);

// One reward of a battle in its frame: gold and gems with their amount, a potion with its count, an
// ingredient or a hero's memory pieces as a picture. A received cover marks what the player already has,
// a glow what is worth most. A tap on an item says its name and how many the player owns.
class ListItemDungeonReward : public engine::Component {
 public:
  DungeonLinks links;

  void Bind(const engine::ui::Layout& layout);
  void UpdateEntity(const std::string& id, int count, bool received, bool showAura);
  void OnItemClicked();

  const std::string& ItemName() const { return itemName_; }
  int OwnedCount() const { return itemOwnedCount_; }
  std::string CurrencyCountText() const;
  std::string ItemCountText() const;
  std::string Picture() const;
  bool IsReceived() const;
  bool HasAura() const;

 private:
  engine::Handle<engine::ui::Image> backAura_;
  engine::Handle<engine::ui::Image> background_;
  engine::Handle<engine::ui::Image> goldIcon_;
  engine::Handle<engine::ui::Image> gemIcon_;
  engine::Handle<engine::ui::Image> otherIcon_;
  engine::Handle<engine::Node> pieceIcon_;
  engine::Handle<engine::Node> receivedCover_;
  engine::Handle<engine::ui::Label> currencyCountText_;
  engine::Handle<engine::ui::Label> itemCountText_;
  engine::Handle<engine::ui::Button> ingredientInfoButton_;
  std::string itemName_;
  int itemOwnedCount_ = 0;
};

}  // namespace lumenfort
