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
  nonExistenceCover_ = &layout.Find("Empty Cover");
  who_ = &layout.Find("Who");
  teamParts_ = {&layout.Find("Defenders"), &layout.Find("Power"), &layout.Find("Challenge Button")};
  defenceTeamList_ = BindTeamCells(layout, "Defender ");
  layout.Get<engine::ui::Button>("Challenge Button").onClick.AddListener([this] {
    OnChallengebuttonClicked();
  });
}

void ListItemMineOpponents::UpdateEntity(bool isAvail, int number, const MineBattleOpponentModel* opponent,
                                         int adventureGroupBuff, const TempleListModel* templeData) {
  if (!isAvail || !opponent) {
    // Nobody to show: whatever the row showed before goes under the cover with it.
    nonExistenceCover_->SetActive(true);
    who_->SetActive(false);
    for (const auto& part : teamParts_) part->SetActive(false);
    return;
  }
  teamNumber = number;
  opponentModel = *opponent;
  who_->SetActive(true);
  teamNumberText_->text = Format(UiText("mine_team_number"), opponent->TeamNumber);
  nameText_->text = opponent->NickNameWithoutTail();
  const MineCache cache = links.cache ? links.cache() : MineCache{};
  const bool hasTeam = !opponent->CharacterInstanceList.empty() && cache.balance;
  nonExistenceCover_->SetActive(!hasTeam);
  for (const auto& part : teamParts_) part->SetActive(hasTeam);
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
  return nonExistenceCover_->IsActiveSelf();
}
std::string ListItemMineOpponents::NameText() const {
  return nameText_->text;
}
std::string ListItemMineOpponents::PowerText() const {
  return powerText_->text;
}

}  // namespace lumenfort
