/*
 * Fills one row of the battle log from plain values. Bind finds the row's labels and nodes in its
 * layout and has to run before UpdateEntity and the getters, which use most of the handles
 * unchecked. UpdateEntity writes the texts and switches the paired icons; the getters read the
 * result back from those labels and nodes, as the row keeps no copy of the battle itself.
 */
#include "screens/modes/champion/list_item_champion_battle_data.h"

#include <cstdlib>

#include "base/format.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "screens/guild/guild_rules.h"
#include "screens/modes/dungeon/dungeon_texts.h"

namespace lumenfort {

namespace {

// Yields null when either the node or its label is absent, which lets a layout leave the label
// out. Users of these handles have to test them first.
engine::ui::Label* OptionalLabel(const engine::ui::Layout& layout, const std::string& name) {
  engine::Node* node = layout.Root().Find(name);
  return node ? node->GetComponent<engine::ui::Label>() : nullptr;
}

}  // namespace

void ListItemChampionBattleData::Bind(const engine::ui::Layout& layout) {
  nameText_ = OptionalLabel(layout, "Name");
  battleResultText_ = OptionalLabel(layout, "Battle Result");
  scoreChangeText_ = layout.Get<engine::ui::Label>("Score Change");
  timeText_ = layout.Get<engine::ui::Label>("Time");
  changeIconList_ = {&layout.Find("Rating Down"), &layout.Find("Rating Up")};
  battleTypeIconList_ = {&layout.Find("Defence Icon"), &layout.Find("Attack Icon")};
  pastSeasonPanel_ = &layout.Find("Past Season");
}

void ListItemChampionBattleData::UpdateEntity(const std::string& name, int timeStamp, int scoreChangeValue,
                                              bool isWin, bool isDefense, bool isCurrentSeason,
                                              int nowHours) {
  if (nameText_) nameText_->text = WithoutTail(name);
  pastSeasonPanel_->SetActive(!isCurrentSeason);
  battleTypeIconList_[0]->SetActive(isDefense);
  battleTypeIconList_[1]->SetActive(!isDefense);
  const engine::Color colour = battleResultTextColorList[isWin ? 0 : 1];
  if (battleResultText_) {
    battleResultText_->text = UiText(isWin ? "mine_record_win" : "mine_record_lose");
    battleResultText_->font.colour = colour;
  }
  // The change takes the colour of the battle's result, not of its own sign: a win that moved the
  // rating by 0 is still drawn in the win colour.
  scoreChangeText_->font.colour = colour;
  // The arrow alone carries the sign, since the number is written without it: -12 shows the down
  // arrow and "12", while 0 counts as kept and shows the up arrow and "0".
  changeIconList_[0]->SetActive(scoreChangeValue < 0);
  changeIconList_[1]->SetActive(scoreChangeValue >= 0);
  scoreChangeText_->text = std::to_string(std::abs(scoreChangeValue));
  // Both times have to be in whole hours from the same start, or the age comes out wrong.
  const KeyedText age = RaidLogAge(nowHours, timeStamp);
  timeText_->text = Format(UiText(age.key), age.value);
}

// A missing label reads as an empty text, so callers cannot tell it from a blank name.
std::string ListItemChampionBattleData::NameText() const {
  return nameText_ ? nameText_->text : std::string();
}
std::string ListItemChampionBattleData::ResultText() const {
  return battleResultText_ ? battleResultText_->text : std::string();
}
std::string ListItemChampionBattleData::ScoreChangeText() const {
  return scoreChangeText_->text;
}
std::string ListItemChampionBattleData::TimeText() const {
  return timeText_->text;
}
bool ListItemChampionBattleData::IsPastSeason() const {
  return pastSeasonPanel_->IsActiveSelf();
}
bool ListItemChampionBattleData::IsDefenceShown() const {
  return battleTypeIconList_[0]->IsActiveSelf();
}
bool ListItemChampionBattleData::IsRatingLossShown() const {
  return changeIconList_[0]->IsActiveSelf();
}

}  // namespace lumenfort
