/*
 * Draws the six gear cells and the comparison of the selected piece with its next level, and
 * passes clicks on to callbacks. Bind must come first, as it fills the handles that the other
 * methods dereference. Refresh then redraws the pieces from the hero, while the dots are set
 * separately by ShowDots. Cells, dots and blink images are stored by display index, but gear ids
 * and levels go by slot; kGearDisplayOrder translates between the two.
 */
#include "screens/characters/info/gear_tab.h"

#include "base/format.h"
#include "core/managers/language_manager.h"
#include "core/ui/shell_services.h"
#include "engine/scene/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "rules/balance/balance_tables.h"
#include "rules/growth/upgrade_rules.h"
#include "screens/characters/cells/rank_look.h"
#include "screens/characters/info/gear_rules.h"
#include "screens/characters/info/upgrade_effects.h"

namespace lumenfort {

namespace {

constexpr std::string_view kItemsPrefix = "Items/";

// The slot's numeric value is the index, so the list must follow the order of ItemSlotType and
// reach the slot asked for.
const std::string& GearIdOf(const std::vector<std::string>& gearIds, ItemSlotType slot) {
  return gearIds[static_cast<std::size_t>(slot)];
}

}  // namespace

void UIEquipmentInfo::Bind(const engine::ui::Layout& layout, const std::string& path) {
  Background = layout.Get<engine::ui::Image>(path + "Background");
  Icon = layout.Get<engine::ui::Image>(path + "Icon");
  HolographicCover = layout.Get<engine::ui::Image>(path + "Holographic Cover");
  UpgradeInfo = layout.Get<engine::ui::Label>(path + "Upgrade Info");
}

void UIEquipmentInfo::Show(const std::string& gearId, int level) {
  Background->picture = RankFramePicture(level);
  Icon->picture = std::string(kItemsPrefix) + GearIconId(gearId, level);
  UpgradeInfo->text = GearBadge(level);
  // The first level of a tier has no badge at all.
  UpgradeInfo->GetNode().SetActive(!UpgradeInfo->text.empty());
  ShowRankShine(*HolographicCover, level);
}

void GearTab::StatLines::Bind(const engine::ui::Layout& layout, const std::string& path) {
  for (std::size_t line = 0; line < lines.size(); ++line) {
    const std::string stat = Format("{0}Stats/Stat {1}/", path, line);
    lines[line] = {layout.Get<engine::ui::Label>(stat + "Name"),
                   layout.Get<engine::ui::Label>(stat + "Value")};
  }
}

// A gear without a stat row leaves both lines as last drawn. With a stat row but no upgrade row
// for the level, GearStatLines is empty and both lines are blanked.
void GearTab::StatLines::Show(const BalanceTables& tables, const std::string& gearId, int level) {
  if (!tables.GetGearStat(gearId)) return;
  const std::vector<GearStatLine> shown = GearStatLines(tables, gearId, level);
  // A piece with a single stat leaves its second line blank rather than showing another piece's.
  for (std::size_t line = 0; line < lines.size(); ++line) {
    const bool has = line < shown.size();
    lines[line].StatName->text = has ? ShellText(LanguageDataType::UI, shown[line].statKey) : "";
    lines[line].StatValue->text = has ? std::to_string(shown[line].value) : "";
    // Name and value sit under the same node, so switching the name's parent hides or shows the
    // pair.
    lines[line].StatName->GetNode().Parent()->SetActive(has);
  }
}

void GearTab::Bind(const engine::ui::Layout& layout) {
  for (std::size_t index = 0; index < kGearDisplayOrder.size(); ++index) {
    const std::string cell = Format("Tab Panel 0/Gear Cells/Gear {0}/", index);
    equipmentInfoList_[index].Bind(layout, cell);
    equipmentReddotList_[index] = &layout.Find(cell + "Red Dot");
    equipmentBlinkList_[index] = layout.Get<engine::ui::Image>(cell + "Blink");
    selectedMarks_[index] = &layout.Find(cell + "Selected");
    // The listener captures this by value, so a click reports the cell's slot and not its display
    // index.
    const ItemSlotType slot = kGearDisplayOrder[index];
    layout.Get<engine::ui::Button>(Format("Tab Panel 0/Gear Cells/Gear {0}", index))
        .onClick.AddListener([this, slot] {
          // Tested at click time, so the callback may be set after Bind or left empty. The
          // listener keeps `this`, so the tab must stay at the same address while the button can
          // fire.
          if (onItemClicked) onItemClicked(slot);
        });
  }
  itemNameText_ = layout.Get<engine::ui::Label>("Item Name Text");
  currentEquipmentInfo_.Bind(layout, "Current Gear/Picture/");
  nextEquipmentInfo_.Bind(layout, "Next Gear/Picture/");
  currentEquipmentStatInfoList_.Bind(layout, "Current Gear/");
  nextEquipmentStatInfoList_.Bind(layout, "Next Gear/");
  upgradeButton_ = layout.Get<engine::ui::Button>("Tab Panel 0/Upgrade Button");
  upgradeButton_->onClick.AddListener([this] {
    if (onUpgradeClicked) onUpgradeClicked();
  });
}

GearTab::Selection GearTab::Refresh(const BalanceTables& tables, const CharacterInstanceModel& hero,
                                    ItemSlotType selected, int maxRank) {
  const CharacterGrowthInfoModel* growth = tables.GetCharacterGrowth(hero.CharacterId);
  // Without a growth row nothing is redrawn, and the caller gets an empty id with level 0.
  if (!growth) return {};
  const std::vector<std::string> gearIds = GearIdsOf(*growth);
  for (std::size_t index = 0; index < kGearDisplayOrder.size(); ++index) {
    const ItemSlotType slot = kGearDisplayOrder[index];
    equipmentInfoList_[index].Show(GearIdOf(gearIds, slot), GearLevel(hero, slot));
    selectedMarks_[index]->SetActive(slot == selected);
  }
  // Copies the id, since gearIds ends with this call and the selection outlives it.
  Selection selection{GearIdOf(gearIds, selected), GearLevel(hero, selected)};
  itemNameText_->text = ShellText(LanguageDataType::ENTITY, GearIconId(selection.itemId, selection.level));
  currentEquipmentInfo_.Show(selection.itemId, selection.level);
  currentEquipmentStatInfoList_.Show(tables, selection.itemId, selection.level);
  // With a maxRank of 10, a piece at level 9 is compared with level 10; at level 10 both sides
  // show level 10 and the button goes off.
  const bool canRise = selection.level < maxRank;
  const int next = canRise ? selection.level + 1 : selection.level;
  nextEquipmentInfo_.Show(selection.itemId, next);
  nextEquipmentStatInfoList_.Show(tables, selection.itemId, next);
  upgradeButton_->interactable = canRise;
  return selection;
}

void GearTab::ShowDots(const std::array<bool, 6>& dots) {
  for (std::size_t index = 0; index < dots.size(); ++index)
    equipmentReddotList_[index]->SetActive(dots[index]);
}

// Gives null for an index outside the cells, so callers must test the result.
engine::ui::Image* GearTab::Blink(int displayIndex) const {
  if (displayIndex < 0 || displayIndex >= static_cast<int>(equipmentBlinkList_.size())) return nullptr;
  return equipmentBlinkList_[static_cast<std::size_t>(displayIndex)].Get();
}

// Answers from the button's state, so the result is as of the last Refresh.
bool GearTab::CanUpgrade() const {
  return upgradeButton_->interactable;
}

}  // namespace lumenfort
