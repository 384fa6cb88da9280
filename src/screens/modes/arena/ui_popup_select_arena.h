#pragma once

#include "core/ui/ui_popup.h"
#include "screens/modes/arena/arena_links.h"

namespace lumenfort::engine::ui {
class Button;
class Label;
class Layout;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

// The way into the arenas: two painted gates, the arena and the champion arena, the second under a lock
// until the title opens it and the player reaches its level.
class UIPopupSelectArena : public UIPopup {
 public:
  ArenaLinks links;

  void Bind(const engine::ui::Layout& layout);
  void Open() override;

  void OnArenaButtonClicked();
  void OnChampionArenaButtonClicked();

  bool IsChampionArenaLocked() const;
  std::string LockText() const;

 private:
  engine::Handle<engine::ui::Label> lockText_;
  engine::Handle<engine::ui::Button> championArenaButton_;
  engine::Handle<engine::Node> championArenaLockPanel_;
};

}  // namespace lumenfort
