/*
 * Shows one opposing team for a mine battle and starts the fight when its button is pressed.
 * UpdateEntity draws the row and remembers the attacker's number and the opponent, and the click
 * handler passes these to the menu.
 */
#include "screens/modes/mine/list_item_mine_opponents.h"

#include "base/format.h"
#include "engine/scene/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "screens/modes/dungeon/dungeon_texts.h"

namespace lumenfort {

void ListItemMineOpponents::Bind(const engine::ui::Layout& layout) {
  teamNumberText_ = layout.Get<engine::ui::Label>("Team Number");
  nameText_ = layout.Get<engine::ui::Label>("Name");
  powerText_ = layout.Get<engine::ui::Label>("Power Value");
  cover_.Bind(layout);
  defenceTeamList_ = BindTeamCells(layout, "Defender ");
  layout.Get<engine::ui::Button>("Challenge Button").onClick.AddListener([this] {
    OnChallengebuttonClicked();
  });
}

void ListItemMineOpponents::UpdateEntity(bool isAvail, int number, const MineBattleOpponentModel* opponent,
                                         int adventureGroupBuff, const TempleListModel* templeData) {
  // The covered row returns before the stored team and opponent are replaced. They may date from
  // an earlier draw, which is why a click checks the cover first.
  if (!isAvail || !opponent) {
    cover_.ShowNobody();
    return;
  }
  teamNumber = number;
  // The opponent is copied, so a later click does not depend on the caller's pointer.
  opponentModel = *opponent;
  cover_.ShowWho();
  // This is the opponent's own team number; the member teamNumber is the player's.
  teamNumberText_->text = Format(UiText("mine_team_number"), opponent->TeamNumber);
  nameText_->text = opponent->NickNameWithoutTail();
  const MineCache cache = links.cache ? links.cache() : MineCache{};
  // The balance tables are part of the test because the drawing below dereferences them. Without
  // heroes or tables the power reads "0".
  const bool hasTeam = !opponent->CharacterInstanceList.empty() && cache.balance;
  cover_.ShowTeam(hasTeam);
  std::int64_t power = 0;
  if (hasTeam) {
    const TeamBuffs buffs{.adventureGroupBuff = adventureGroupBuff,
                          .temples = templeData,
                          .templeBuffValues = cache.templeBuffValues};
    power = DrawOpponentTeam(defenceTeamList_, opponent->CharacterInstanceList, buffs, *cache.balance);
  }
  powerText_->text = std::to_string(power);
}

void ListItemMineOpponents::OnChallengebuttonClicked() {
  // A covered row has no team to fight.
  if (IsCovered() || !links.menu) return;
  links.menu->MineBattleStart(teamNumber, opponentModel);
}

bool ListItemMineOpponents::IsCovered() const {
  return cover_.IsCovered();
}
std::string ListItemMineOpponents::NameText() const {
  return nameText_->text;
}
std::string ListItemMineOpponents::PowerText() const {
  return powerText_->text;
}

}  // namespace lumenfort
