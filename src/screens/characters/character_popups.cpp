/*
 * Builds the character popups under one canvas, links them to what they need and registers them
 * with the menu's views. Each popup is built from its own layout file, then given its links, and
 * only then entered in the views, so a popup found there already has them. The caller gets the
 * same popups back in a struct.
 */
#include "screens/characters/character_popups.h"

#include "core/ui/popup_layout.h"
#include "outgame/outgame_views.h"
#include "screens/characters/guide/ui_popup_ingredient_guide.h"
#include "screens/characters/info/ui_popup_character_info.h"
#include "screens/characters/info/ui_popup_item_upgrade_info.h"
#include "screens/characters/list/outgame_cell_menu.h"
#include "screens/characters/list/ui_popup_character_list.h"
#include "screens/characters/locked/ui_popup_lock_character_info.h"

namespace lumenfort {

CharacterPopups AddCharacterPopups(const engine::ui::LayoutLoader& loader, engine::Node& popupCanvas,
                                   OutgameViews& views, const GrowthLinks& links,
                                   std::function<void()> onListClosed) {
  CharacterPopups popups;
  popups.list = &BuildScreen<UIPopupCharacterList>(loader, "characters/character_list.xml",
                                                   "Character List Popup", popupCanvas);
  // The list takes only the cache out of the growth links, together with the cell menu and the
  // closing callback. The callback is moved into the list, so it must not be used further down.
  popups.list->links = {
      .cache = links.cache, .menu = &OutgameCellMenu(), .onClosed = std::move(onListClosed)};
  popups.lockInfo = &BuildScreen<UIPopupLockCharacterInfo>(loader, "characters/lock_character_info.xml",
                                                           "Lock Character Info Popup", popupCanvas);
  popups.info =
      &BuildScreen<UIPopupCharacterInfo>(loader, "characters/info.xml", "Character Info Popup", popupCanvas);
  popups.itemUpgrade = &BuildScreen<UIPopupItemUpgradeInfo>(loader, "characters/item_upgrade.xml",
                                                            "Item Upgrade Info Popup", popupCanvas);
  popups.guide = &BuildScreen<UIPopupIngredientGuide>(loader, "characters/ingredient_guide.xml",
                                                      "Ingredient Guide Popup", popupCanvas);
  // The other four popups each receive the full growth links; a new growth popup needs the same
  // assignment as well as its entry in the views below.
  popups.lockInfo->links = links;
  popups.info->links = links;
  popups.itemUpgrade->links = links;
  popups.guide->links = links;
  views.characterList = popups.list;
  views.lockCharacterInfo = popups.lockInfo;
  views.characterInfo = popups.info;
  views.itemUpgradeInfo = popups.itemUpgrade;
  views.ingredientGuide = popups.guide;
  return popups;
}

}  // namespace lumenfort
