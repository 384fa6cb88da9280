/*
 * Offers the choice of arenas and works out on every opening whether the champion arena may be
 * entered. Open turns the cached setting and the user's level into a lock, then applies it to the
 * lock panel and to the button's interactable flag. That flag is the one place the lock is kept,
 * and IsChampionArenaLocked reads it back on a click. Bind has to run before Open.
 */
#include "screens/modes/arena/ui_popup_select_arena.h"

#include "engine/scene/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "rules/models/setting_model.h"
#include "rules/models/user_model.h"
#include "screens/home/button_labels.h"
#include "screens/modes/arena/arena_rules.h"

namespace lumenfort {

void UIPopupSelectArena::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  lockText_ = layout.Get<engine::ui::Label>("Lock Text");
  championArenaButton_ = layout.Get<engine::ui::Button>("Champion Arena Button");
  championArenaButton_->onClick.AddListener([this] { OnChampionArenaButtonClicked(); });
  championArenaLockPanel_ = &layout.Find("Champion Arena Lock");
  layout.Get<engine::ui::Button>("Arena Button").onClick.AddListener([this] { OnArenaButtonClicked(); });
  layout.Get<engine::ui::Button>("Hall Of Fame Button").onClick.AddListener([this] {
    if (links.menu) links.menu->ShowHallOfFamePopup();
  });
  layout.Get<engine::ui::Button>("Close Button").onClick.AddListener([this] { Close(); });
}

void UIPopupSelectArena::Open() {
  UIPopup::Open();
  const ArenaCache cache = links.cache ? links.cache() : ArenaCache{};
  // A missing setting counts as not open and a missing user as level 0, so neither null pointer is
  // followed.
  const ChampionArenaLock lock = ChampionArenaLockOf(cache.setting && cache.setting->IsChampionArenaOpen,
                                                     cache.user ? cache.user->Level : 0);
  championArenaLockPanel_->SetActive(lock.isLocked);
  championArenaButton_->interactable = !lock.isLocked;
  if (lock.isLocked) lockText_->text = lock.lockText;
}

void UIPopupSelectArena::OnArenaButtonClicked() {
  if (links.menu) links.menu->ShowArenaPopup(kStartingRating, kStartingRating, 0);
}

void UIPopupSelectArena::OnChampionArenaButtonClicked() {
  // The lock is tested here too, as this method is public and can be called without the button.
  if (links.menu && !IsChampionArenaLocked()) links.menu->ShowChampionArenaPopup();
}

bool UIPopupSelectArena::IsChampionArenaLocked() const {
  return !championArenaButton_->interactable;
}

std::string UIPopupSelectArena::LockText() const {
  return lockText_->text;
}

}  // namespace lumenfort
