/*
 * Fills the gear upgrade popup from an offer that GearUpgradeOfferFor computes, and hands a tap on
 * its button to the controller's growth actions. Bind has to come first, because it fills the
 * handles that the other methods write through. OpenWithValues then stores the hero, item, slot
 * and next level in the popup's fields. Refresh takes no arguments: it reads those fields and the
 * growth cache anew, rebuilds the ingredient rows and sets the price and the button.
 */
#include "screens/characters/info/ui_popup_item_upgrade_info.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "core/managers/language_manager.h"
#include "core/ui/shell_services.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "outgame/growth_actions.h"
#include "outgame/outgame_controller.h"
#include "screens/characters/info/gear_rules.h"
#include "screens/home/button_labels.h"

namespace lumenfort {

namespace {

constexpr std::string_view kRowFile = "characters/ingredient_row.xml";

// Null when no controller exists. Both callers test for that, so a tap then does nothing.
GrowthActions* Actions() {
  OutgameController* controller = OutgameController::Instance();
  return controller ? &controller->Growth() : nullptr;
}

}  // namespace

void ListItemIngredient::Bind(const engine::ui::Layout& layout) {
  itemNameText_ = layout.Get<engine::ui::Label>("Name");
  itemCountInfoText_ = layout.Get<engine::ui::Label>("Count");
  itemThumbnailImage_ = layout.Get<engine::ui::Image>("Thumbnail");
  // The button is optional: a row node without one still shows its texts and picture but takes no
  // tap.
  if (auto* button = GetNode().GetComponent<engine::ui::Button>())
    button->onClick.AddListener([this] { OnIngredientButton(); });
}

void ListItemIngredient::UpdateEntity(const std::string& id, int onwedCount, int requiredCount) {
  ingreidentId = id;
  itemNameText_->text = ShellText(LanguageDataType::ENTITY, id);
  // The held amount comes first, so 3 held of 5 needed reads "3/5".
  itemCountInfoText_->text = Format("{0}/{1}", onwedCount, requiredCount);
  itemThumbnailImage_->picture = "Items/" + id;
}

void ListItemIngredient::OnIngredientButton() {
  if (GrowthActions* actions = Actions()) actions->ShowIngredientGuidePopup(ingreidentId);
}

void UIPopupItemUpgradeInfo::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  ingredientListParentTransform_ = &layout.Find("Ingredient Grid");
  listItemIngredientTemplate_ = &layout.Find("Ingredient Template");
  // The template sits in the layout itself, so it is switched off here and only its copies show.
  listItemIngredientTemplate_->SetActive(false);
  upgradeButton_ = layout.Get<engine::ui::Button>("Upgrade Button");
  upgradeButton_->onClick.AddListener([this] { OnUpgradeButtonClicked(); });
  upgradePriceText_ = layout.Get<engine::ui::Label>("Upgrade Price Text");
  layout.Get<engine::ui::Button>("Close Button").onClick.AddListener([this] { Close(); });
}

// Without a hero and an item there is nothing to show, so this override logs and leaves out
// UIPopup::Open.
void UIPopupItemUpgradeInfo::Open() {
  Log::Warning("UIPopupItemUpgradeInfo shouldn't be open without parameters");
}

void UIPopupItemUpgradeInfo::OpenWithValues(const std::string& characterId, const std::string& selectedItemId,
                                            ItemSlotType itemSlotType, int nextItemLevel) {
  UIPopup::Open();
  selectedCharacterId = characterId;
  targetItemId = selectedItemId;
  targetItemSlotType = itemSlotType;
  targetItemNextLevel = nextItemLevel;
  // Runs after the four fields are set, since Refresh takes its hero and item from them.
  Refresh();
}

void UIPopupItemUpgradeInfo::Refresh() {
  // Without a cache source or before Bind there is nothing to draw from or into, so the popup is
  // left as it is.
  if (!links.cache || !ingredientListParentTransform_) return;
  const GrowthCache cache = links.cache();
  if (!cache.tables || !cache.inventory) return;
  // Stays empty when the hero is not among the purchased ones, and the offer is then worked out
  // without a rank.
  std::optional<int> rank;
  const Characters& owned = cache.inventory->PurchasedCharacterList;
  const auto hero = std::ranges::find_if(owned, [&](const CharacterPtr& character) {
    return character && character->CharacterId == selectedCharacterId;
  });
  if (hero != owned.end()) rank = (*hero)->CharacterRank();

  // The rows belong to their nodes, and rows_ only points at them, so both are emptied together.
  for (engine::Node* child : ingredientListParentTransform_->Children()) child->Destroy();
  rows_.clear();
  const std::optional<GearUpgradeOffer> offer =
      GearUpgradeOfferFor(*cache.tables, targetItemId, targetItemNextLevel, rank,
                          cache.inventory->OwnedIngredientInfo, cache.inventory->Gold);
  if (!offer) return;
  for (const GearUpgradeOffer::Ingredient& ingredient : offer->ingredients) {
    engine::Node& node =
        GetWorld().Instantiate(*listItemIngredientTemplate_, ingredientListParentTransform_.Get());
    node.SetName(ingredient.id);
    // The copy comes from a template that Bind switched off, so it is switched on explicitly.
    node.SetActive(true);
    auto& row = node.AddComponent<ListItemIngredient>();
    // Bind must precede UpdateEntity, which writes through the label and image handles that Bind
    // fills.
    row.Bind(engine::ui::Layout(std::string(kRowFile), node));
    row.UpdateEntity(ingredient.id, ingredient.owned, ingredient.required);
    rows_.push_back(&row);
  }
  // The toast belongs to the refresh, not to the opening, so it shows on each refresh whose offer
  // names a needed rank.
  if (offer->rankNeeded)
    if (OutgameController* controller = OutgameController::Instance())
      controller->ShowToast(
          Format(ShellText(LanguageDataType::UI, "message_info_next_item_upgrade"), *offer->rankNeeded),
          true);
  upgradePriceText_->text = std::to_string(offer->price);
  upgradeButton_->interactable = offer->canUpgrade;
}

void UIPopupItemUpgradeInfo::OnUpgradeButtonClicked() {
  if (GrowthActions* actions = Actions())
    actions->UpgradeGear(selectedCharacterId, targetItemSlotType, GearBaseId(targetItemId),
                         targetItemNextLevel);
}

// Reads the flag that Refresh put on the button instead of working out the offer again, so it
// needs Bind and reflects the last offer drawn.
bool UIPopupItemUpgradeInfo::CanUpgrade() const {
  return upgradeButton_->interactable;
}

}  // namespace lumenfort
