#pragma once

#include <array>
#include <vector>

#include "core/ui/ui_popup.h"
#include "screens/characters/cells/character_cell_links.h"
#include "screens/characters/growth_cache.h"

namespace lumenfort::engine::ui {
class Button;
class Dropdown;
class Layout;
class ScrollView;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

class ListItemCharacter;

// What the roster reads and where its cells lead.
struct CharacterListLinks {
  std::function<GrowthCache()> cache;
  CharacterCellMenu* menu = nullptr;
  // The home screen under the roster comes back when the roster closes.
  std::function<void()> onClosed;
};

// The roster of every hero of the game that is not hidden: the owned first, each with a dot when it can
// be raised now and opening its growth screen, then the locked ones with their memory pieces and unlock.
// A row filter and a sort shared with the team popups choose what shows; the sort is kept in the
// preferences, the filter for as long as the scene lives.
class UIPopupCharacterList : public UIPopup {
 public:
  static constexpr std::string_view kArrangeKey = "arrange_type";

  CharacterListLinks links;
  int positionType = -1;
  int arrangeType = 0;

  void Bind(const engine::ui::Layout& layout);
  void Open() override;
  bool Close() override;
  // Closes without bringing back the home screen, also while the roster is still opening: the growth
  // screen opens over it.
  void Hide();
  void Refresh() override;
  void RefreshWithArrange(int positionType, int arrangeType);

  void OnAllButtonClicked();
  void OnFrontButtonClicked();
  void OnMidButtonClicked();
  void OnRareButtonClicked();
  void OnArrangeDropDown(int id);

  const std::vector<ListItemCharacter*>& Cells() const { return cells_; }

 private:
  void SetPosition(int position);

  engine::Handle<engine::Node> characterListParentTransform_;
  engine::Handle<engine::Node> listItemCharacterTemplate_;
  engine::Handle<engine::ui::Dropdown> arrangeDropDown_;
  engine::Handle<engine::ui::ScrollView> scroll_;
  std::array<engine::Handle<engine::ui::Button>, 4> filterButtons_;
  std::vector<ListItemCharacter*> cells_;
  bool isHiding_ = false;
};

}  // namespace lumenfort
