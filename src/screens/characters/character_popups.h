#pragma once

#include <functional>

#include "screens/characters/growth_cache.h"

namespace lumenfort::engine {
class Node;
namespace ui {
class LayoutLoader;
}
}  // namespace lumenfort::engine

namespace lumenfort {

struct OutgameViews;
class UIPopupCharacterInfo;
class UIPopupCharacterList;
class UIPopupIngredientGuide;
class UIPopupItemUpgradeInfo;
class UIPopupLockCharacterInfo;

struct CharacterPopups {
  UIPopupCharacterList* list = nullptr;
  UIPopupLockCharacterInfo* lockInfo = nullptr;
  UIPopupCharacterInfo* info = nullptr;
  UIPopupItemUpgradeInfo* itemUpgrade = nullptr;
  UIPopupIngredientGuide* guide = nullptr;
};

// Puts the hero popups on the menu scene's popup canvas, each above the one it opens from (the roster,
// the locked sheet, the growth screen, the gear upgrade, the guide), and hands them to the controller.
// `onListClosed` brings the home screen back when the roster closes.
CharacterPopups AddCharacterPopups(const engine::ui::LayoutLoader& loader, engine::Node& popupCanvas,
                                   OutgameViews& views, const GrowthLinks& links,
                                   std::function<void()> onListClosed);

}  // namespace lumenfort
