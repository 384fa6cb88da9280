/*
 * Fills one row of a mine team's battle log from a finished battle's data. Bind finds the labels,
 * two of which may be absent, and UpdateEntity then lets the mine rules choose text keys and
 * colours and writes the results into the labels that exist.
 */
#include "screens/modes/mine/list_item_mine_battle_data.h"

#include "base/format.h"
#include "engine/render/color.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_error.h"
#include "engine/ui/layout_loader.h"
#include "rules/models/nickname.h"
#include "screens/modes/dungeon/dungeon_texts.h"
#include "screens/modes/mine/mine_rules.h"

namespace lumenfort {

namespace {

// Gain, danger and muted text, as everywhere else.
constexpr engine::Color kLogColours[] = {
    {0x63, 0xD6, 0x8F, 255}, {0xEE, 0x55, 0x66, 255}, {0xB4, 0xBA, 0xE0, 255}};
constexpr std::string_view kNoChange = "-";

engine::Color ColourOf(MineLogColour colour) {
  // The enum value is used directly as the index, so the palette's order and MineLogColour's
  // numbering must change together.
  return kLogColours[static_cast<std::size_t>(colour)];
}

// The short row leaves out the name and the result.
engine::ui::Label* OptionalLabel(const engine::ui::Layout& layout, std::string_view name) {
  // Get reports an absent label by throwing LayoutError. Here that becomes null, which
  // UpdateEntity tests before it writes; other exceptions pass through.
  try {
    return &layout.Get<engine::ui::Label>(name);
  } catch (const engine::ui::LayoutError&) {
    return nullptr;
  }
}

}  // namespace

void ListItemMineBattleData::Bind(const engine::ui::Layout& layout) {
  timeText_ = layout.Get<engine::ui::Label>("Time");
  floorChangeInfoText_ = layout.Get<engine::ui::Label>("Floor Change");
  nameText_ = OptionalLabel(layout, "Name");
  battleResultText_ = OptionalLabel(layout, "Battle Result");
}

void ListItemMineBattleData::UpdateEntity(int timeStamp, const std::string& memberName, int floorNumber,
                                          bool isWin, bool isDefence, double now) {
  const MineLogAge age = MineLogAgeOf(now, timeStamp);
  // The age supplies both the text key and the number that goes into it.
  timeText_->text = Format(UiText(age.key), age.value);
  if (nameText_) nameText_->text = NickNameWithoutTail(memberName);
  const MineLogOutcome outcome = MineLogOutcomeOf(isWin, isDefence);
  if (battleResultText_) {
    battleResultText_->text = UiText(outcome.resultKey);
    battleResultText_->font.colour = ColourOf(outcome.resultColour);
  }
  // An empty floor key means that no floor changed hands, and the row shows "-" in place of a
  // formatted floor. The colour is set in both cases.
  floorChangeInfoText_->text =
      outcome.floorKey.empty() ? std::string(kNoChange) : Format(UiText(outcome.floorKey), floorNumber);
  floorChangeInfoText_->font.colour = ColourOf(outcome.floorColour);
}

std::string ListItemMineBattleData::TimeText() const {
  return timeText_->text;
}
std::string ListItemMineBattleData::FloorChangeText() const {
  return floorChangeInfoText_->text;
}

}  // namespace lumenfort
