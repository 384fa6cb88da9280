/*
 * Shows the hero roster and rebuilds its cells whenever the filter or the sort changes. Bind
 * connects the controls, Open restores the saved sort, and both input paths, SetPosition and
 * OnArrangeDropDown, store their choice before calling Refresh. Refresh passes the stored choices
 * to RefreshWithArrange, which gathers the growth data, asks Roster for the entries and makes one
 * cell for each. Closing reports to links.onClosed unless Hide marked the close beforehand.
 */
#include "screens/characters/list/ui_popup_character_list.h"

#include <utility>

#include "base/log.h"
#include "core/managers/language_manager.h"
#include "core/ui/shell_services.h"
#include "engine/device/preferences.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/scroll_view.h"
#include "rules/balance/balance_tables.h"
#include "screens/characters/cells/list_item_character.h"
#include "screens/characters/list/roster.h"
#include "screens/home/button_labels.h"

namespace lumenfort {

namespace {

constexpr std::string_view kCellFile = "characters/character_cell.xml";
// The filter buttons and the row each shows, in the order of the layout.
constexpr std::array<std::string_view, 4> kFilterButtons = {"All Button", "Front Button", "Mid Button",
                                                            "Rear Button"};
// Paired by index with kFilterButtons, both when Bind attaches the listeners and when a refresh
// picks the chosen button, so the two arrays must change together.
constexpr std::array<int, 4> kFilterPositions = {kAllPositions, 0, 1, 2};

}  // namespace

void UIPopupCharacterList::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  characterListParentTransform_ = &layout.Find("Character Grid");
  listItemCharacterTemplate_ = &layout.Find("Cell Template");
  listItemCharacterTemplate_->SetActive(false);
  arrangeDropDown_ = layout.Get<engine::ui::Dropdown>("Arrange Drop Down");
  arrangeDropDown_->onChanged.AddListener([this](int id) { OnArrangeDropDown(id); });
  scroll_ = layout.Get<engine::ui::ScrollView>("Character Scroll");
  for (std::size_t filter = 0; filter < kFilterButtons.size(); ++filter) {
    filterButtons_[filter] = layout.Get<engine::ui::Button>(std::string(kFilterButtons[filter]));
    // The chosen filter, which a tap would not change, stands pressed rather than greyed out.
    filterButtons_[filter]->disabledPicture = filterButtons_[filter]->pressedPicture;
    // Captured by value, so each listener keeps its own position: the one on "Mid Button" calls
    // SetPosition(1).
    const int position = kFilterPositions[filter];
    filterButtons_[filter]->onClick.AddListener([this, position] { SetPosition(position); });
  }
  layout.Get<engine::ui::Button>("Close Button").onClick.AddListener([this] { Close(); });
}

void UIPopupCharacterList::Open() {
  UIPopup::Open();
  // Each opening starts with the mark off, so one left by an earlier Hide cannot swallow the
  // onClosed of a later ordinary close.
  isHiding_ = false;
  // The current sort stays when nothing has been saved yet or no preferences exist.
  if (engine::Preferences* preferences = ShellPreferences(); preferences && preferences->Has(kArrangeKey))
    arrangeType = preferences->GetInt(kArrangeKey, arrangeType);
  if (arrangeDropDown_) {
    // The options must stand in the order of the sort keys in Roster, since the chosen index is
    // used as the arrange type: 0 level, 1 power, 2 rank, 3 stars.
    arrangeDropDown_->SetOptions(
        {ShellText(LanguageDataType::VANTORIC, "lv"), ShellText(LanguageDataType::UI, "stat_power"),
         ShellText(LanguageDataType::UI, "stat_rank"), ShellText(LanguageDataType::UI, "stat_star")});
    // Moves the dropdown to the restored sort without calling OnArrangeDropDown; the Refresh below
    // does the one rebuild.
    arrangeDropDown_->SetValueWithoutNotify(arrangeType);
  }
  Refresh();
}

bool UIPopupCharacterList::Close() {
  // When the base does not close, the hide mark is left untouched, so it still counts for the
  // close that succeeds later.
  if (!UIPopup::Close()) return false;
  // A close that a hide asked for during the opening brings nothing back.
  if (!std::exchange(isHiding_, false) && links.onClosed) links.onClosed();
  return true;
}

void UIPopupCharacterList::Hide() {
  // Set before the close is requested, because Close reads the mark and could run within the next
  // call.
  isHiding_ = true;
  CloseWhenOpen();
}

void UIPopupCharacterList::Refresh() {
  RefreshWithArrange(positionType, arrangeType);
}

// Draws with the given values but does not store them, so the next plain Refresh returns to
// positionType and arrangeType.
void UIPopupCharacterList::RefreshWithArrange(int position, int arrange) {
  if (!links.cache || !characterListParentTransform_) return;
  // The button of the shown filter is turned off and the others on: position 1 disables only "Mid
  // Button". This comes before the data check, so the buttons are right even when the list stays
  // empty.
  for (std::size_t filter = 0; filter < filterButtons_.size(); ++filter)
    filterButtons_[filter]->interactable = kFilterPositions[filter] != position;
  const GrowthCache cache = links.cache();
  // The old cells go before the data is checked, so missing data leaves an empty list, not
  // outdated heroes. cells_ holds plain pointers into these nodes and is cleared with them.
  for (engine::Node* child : characterListParentTransform_->Children()) child->Destroy();
  cells_.clear();
  if (!cache.inventory || !cache.catalog || !cache.tables || !cache.setting || !cache.user) return;
  // Stands in for a missing hidden list, so that nobody is hidden.
  static const std::vector<std::string> kNoneHidden;
  const GrowthStock stock{.gold = cache.inventory->Gold,
                          .smallPotions = cache.inventory->SmallExpPotion,
                          .normalPotions = cache.inventory->NormalExpPotion,
                          .bigPotions = cache.inventory->BigExpPotion,
                          .ingredients = cache.inventory->OwnedIngredientInfo,
                          .memoryPieces = cache.inventory->OwnedMemoryPieceInfo};
  const GrowthContext growth{.tables = *cache.tables,
                             .maxRank = cache.setting->MaxRank,
                             .maxLevel = cache.setting->MaxLevel,
                             .playerLevel = cache.user->Level,
                             .stock = stock};
  // Declared outside the try block, so after a BalanceError it is still empty: the error is
  // logged, no cells are made and the popup stays open.
  std::vector<RosterEntry> roster;
  try {
    roster = Roster(cache.catalog->CharacterList, cache.inventory->PurchasedCharacterList,
                    cache.hiddenCharacters ? *cache.hiddenCharacters : kNoneHidden, position, arrange,
                    *cache.tables, growth);
  } catch (const BalanceError& error) {
    Log::Error("UIPopupCharacterList.RefreshWithArrange: {}", error.what());
  }
  for (const RosterEntry& entry : roster) {
    const CharacterInstanceModel& hero = *entry.character;
    engine::Node& node =
        GetWorld().Instantiate(*listItemCharacterTemplate_, characterListParentTransform_.Get());
    node.SetName(hero.CharacterId);
    node.SetActive(true);
    auto& cell = node.AddComponent<ListItemCharacter>();
    // The links are set before Bind and UpdateEntity, so both already find the menu, inventory and
    // tables in place.
    cell.links = {.menu = links.menu, .inventory = cache.inventory, .balance = cache.tables};
    cell.Bind(engine::ui::Layout(std::string(kCellFile), node));
    cell.UpdateEntity(hero.CharacterId, hero.CharacterLevel(), hero.CharacterRank(), hero.CharacterStar(),
                      entry.isReddotOn, entry.isLocked);
    cells_.push_back(&cell);
  }
}

void UIPopupCharacterList::SetPosition(int position) {
  // Stored first, because Refresh reads the filter from the field.
  positionType = position;
  Refresh();
}

void UIPopupCharacterList::OnAllButtonClicked() {
  SetPosition(kAllPositions);
}
void UIPopupCharacterList::OnFrontButtonClicked() {
  SetPosition(0);
}
void UIPopupCharacterList::OnMidButtonClicked() {
  SetPosition(1);
}
// Uses 2, the position paired with "Rear Button" in kFilterPositions.
void UIPopupCharacterList::OnRareButtonClicked() {
  SetPosition(2);
}

void UIPopupCharacterList::OnArrangeDropDown(int id) {
  // Choosing the current sort again neither writes the preference nor rebuilds the cells.
  if (id == arrangeType) return;
  arrangeType = id;
  // Open reads this same key back. Without preferences the new sort still applies, but only
  // through the field.
  if (engine::Preferences* preferences = ShellPreferences()) preferences->SetInt(kArrangeKey, id);
  Refresh();
}

}  // namespace lumenfort
