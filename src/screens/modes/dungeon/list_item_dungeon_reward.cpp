/*
 * Turns a reward id and a count into one framed cell, and answers a tap with the item's name and
 * owned count. The id alone decides the kind, and the kind then decides the icon, the frame, which
 * of the two number labels is used and where the owned count is looked up. UpdateEntity leaves the
 * name and owned count behind for OnItemClicked, which treats an empty name as nothing to tell.
 * Bind must come first, and links must be set before UpdateEntity for the owned counts to be read.
 */
#include "screens/modes/dungeon/list_item_dungeon_reward.h"

#include <array>
#include <functional>

#include "base/format.h"
#include "engine/scene/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "screens/modes/dungeon/dungeon_texts.h"

namespace lumenfort {

namespace {

// The frames of a reward: items and memory pieces, gold and potions, gems.
constexpr std::array<std::string_view, 3> kRewardFrames = {"ui/rank_frame_violet", "ui/rank_frame_blue",
                                                           "ui/rank_frame_gold"};

// An experience potion of a named size: the key of its name and the count the player owns.
struct PotionSize {
  std::string_view id;
  std::string_view nameKey;
  // A pointer to a member, so that the table itself says which inventory count belongs to a size;
  // UpdateEntity reads it through std::invoke.
  int InventoryModel::*owned;
};
constexpr std::array kPotionSizes{
    PotionSize{"potion_big", "item_001_03", &InventoryModel::BigExpPotion},
    PotionSize{"potion_normal", "item_001_02", &InventoryModel::NormalExpPotion},
    PotionSize{"potion_small", "item_001_01", &InventoryModel::SmallExpPotion}};

// A template because memory pieces and ingredients are kept in separate lists; an entry only needs
// Id and Count. The first match wins, and an id that is not in the list counts as 0 owned.
template <typename List>
int OwnedCountIn(const List& items, const std::string& id) {
  for (const auto& item : items)
    if (item.Id == id) return item.Count;
  return 0;
}

}  // namespace

// The tests run in order and the first hit decides, so an id holding both "gold" and "potion" is
// Gold. The match is case-sensitive and may lie anywhere in the id. Whatever matches nothing, an
// empty id included, is an Ingredient.
RewardKind RewardKindOf(std::string_view id) {
  if (id.find("gold") != std::string_view::npos) return RewardKind::Gold;
  if (id.find("gem") != std::string_view::npos) return RewardKind::Gem;
  if (id.find("potion") != std::string_view::npos) return RewardKind::Potion;
  if (id.find("character") != std::string_view::npos) return RewardKind::MemoryPiece;
  return RewardKind::Ingredient;
}

void ListItemDungeonReward::Bind(const engine::ui::Layout& layout) {
  backAura_ = layout.Get<engine::ui::Image>("Aura");
  background_ = layout.Get<engine::ui::Image>("Frame");
  goldIcon_ = layout.Get<engine::ui::Image>("Gold Icon");
  gemIcon_ = layout.Get<engine::ui::Image>("Gem Icon");
  otherIcon_ = layout.Get<engine::ui::Image>("Item Icon");
  pieceIcon_ = &layout.Find("Piece Mark");
  receivedCover_ = &layout.Find("Received");
  currencyCountText_ = layout.Get<engine::ui::Label>("Amount");
  itemCountText_ = layout.Get<engine::ui::Label>("Count");
  // The button sits on the root of the cell, not on a named child as the other widgets do.
  ingredientInfoButton_ = layout.Root().GetComponent<engine::ui::Button>();
  ingredientInfoButton_->onClick.AddListener([this] { OnItemClicked(); });
}

void ListItemDungeonReward::UpdateEntity(const std::string& id, int count, bool received, bool showAura) {
  // Reset before the kind is known: gold, gems and potions of an unlisted size set no name below,
  // and would otherwise answer a tap with the previous reward's name.
  itemName_.clear();
  itemOwnedCount_ = 0;
  // Without a cache or an inventory the cell is still drawn in full; only the owned count stays 0.
  const InventoryModel* inventory = links.cache ? links.cache().inventory : nullptr;
  const RewardKind kind = RewardKindOf(id);
  const bool isCurrency = kind == RewardKind::Gold || kind == RewardKind::Gem;
  goldIcon_->GetNode().SetActive(kind == RewardKind::Gold);
  gemIcon_->GetNode().SetActive(kind == RewardKind::Gem);
  otherIcon_->GetNode().SetActive(!isCurrency);
  pieceIcon_->SetActive(kind == RewardKind::MemoryPiece);
  ingredientInfoButton_->interactable = !isCurrency;
  currencyCountText_->text = isCurrency ? std::to_string(count) : std::string();
  itemCountText_->text = kind == RewardKind::Potion ? Format("x{0}", count) : std::string();
  // Has to follow the two assignments above, since a label is shown only when it has text. Gold
  // 500 shows "500" in the amount label, a potion 3 shows "x3" in the count label, and a memory
  // piece or ingredient shows neither.
  currencyCountText_->GetNode().SetActive(!currencyCountText_->text.empty());
  itemCountText_->GetNode().SetActive(!itemCountText_->text.empty());

  switch (kind) {
    case RewardKind::Gold:
    case RewardKind::Potion: background_->picture = std::string(kRewardFrames[1]); break;
    case RewardKind::Gem: background_->picture = std::string(kRewardFrames[2]); break;
    default: background_->picture = std::string(kRewardFrames[0]);
  }
  // Gold and gems take none of these branches: their own icons were switched on above, and their
  // name stays empty.
  if (kind == RewardKind::Potion) {
    otherIcon_->picture = "Potions/" + id;
    for (const PotionSize& size : kPotionSizes) {
      // A potion id outside the table keeps its picture but gets no name, so a tap on it shows no
      // toast.
      if (size.id != id) continue;
      itemName_ = EntityText(size.nameKey);
      itemOwnedCount_ = inventory ? std::invoke(size.owned, *inventory) : 0;
    }
  } else if (kind == RewardKind::MemoryPiece) {
    otherIcon_->picture = "Faces/face_" + id;
    itemName_ = Format("{0} {1}", EntityText(id + "_name"), UiText("item_memory_piece"));
    itemOwnedCount_ = inventory ? OwnedCountIn(inventory->OwnedMemoryPieceInfo.MemoryPieceList, id) : 0;
  } else if (kind == RewardKind::Ingredient) {
    otherIcon_->picture = "Items/" + id;
    itemName_ = EntityText(id);
    itemOwnedCount_ = inventory ? OwnedCountIn(inventory->OwnedIngredientInfo.IngredientList, id) : 0;
  }
  receivedCover_->SetActive(received);
  backAura_->GetNode().SetActive(showAura);
}

void ListItemDungeonReward::OnItemClicked() {
  if (itemName_.empty() || !links.menu) return;
  // The inner Format puts the count into the translated pattern, and the outer one sets the result
  // in brackets behind the name.
  links.menu->ShowToast(Format("{0} ({1})", itemName_, Format(UiText("owned_item_info"), itemOwnedCount_)),
                        true);
}

std::string ListItemDungeonReward::CurrencyCountText() const {
  return currencyCountText_->text;
}
std::string ListItemDungeonReward::ItemCountText() const {
  return itemCountText_->text;
}
std::string ListItemDungeonReward::Picture() const {
  return otherIcon_->picture;
}
bool ListItemDungeonReward::IsReceived() const {
  return receivedCover_->IsActiveSelf();
}
bool ListItemDungeonReward::HasAura() const {
  return backAura_->GetNode().IsActiveSelf();
}

}  // namespace lumenfort
