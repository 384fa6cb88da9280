/*
 * Fills one line of the buff list: Bind finds the emblem and the label in the layout, then Init
 * sets them from a buff kind and its level.
 */
#include "battle/hud/list_item_buff.h"

#include <array>
#include <string>

#include "core/ui/shell_services.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"

namespace lumenfort {

namespace {

// Emblems by kind, from ADVENTURE_GROUP on.
constexpr std::array<std::string_view, 6> kIconList = {
    "ui/battle/buff_adventure",   "ui/battle/buff_temple_patk", "ui/battle/buff_temple_matk",
    "ui/battle/buff_temple_pdef", "ui/battle/buff_temple_mdef", "ui/battle/buff_temple_hp",
};

}  // namespace

std::string ListItemBuff::IconOf(BuffInfoType type) {
  // Kinds count from 1 and the table from 0, so TEMPLE_02, which is 3, takes entry 2. NONE becomes
  // -1 and yields an empty name, as does a kind past the table's end.
  const int index = static_cast<int>(type) - 1;
  if (index < 0 || index >= static_cast<int>(kIconList.size())) return {};
  return std::string(kIconList[static_cast<std::size_t>(index)]);
}

void ListItemBuff::Bind(const engine::ui::Layout& layout) {
  icon = &layout.Get<engine::ui::Image>("Buff Icon");
  buffText = &layout.Get<engine::ui::Label>("Buff Text");
}

void ListItemBuff::Init(BuffInfoType buffInfoType, int value) {
  // Either handle may be empty, and that part is then left out.
  if (icon) icon->picture = IconOf(buffInfoType);
  if (buffText)
    buffText->text = std::to_string(value) + " " + ShellText(LanguageDataType::VANTORIC, "lv_after");
}

}  // namespace lumenfort
