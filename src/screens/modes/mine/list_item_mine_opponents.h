#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "rules/models/mine_models.h"
#include "screens/modes/arena/team_strip.h"
#include "screens/modes/mine/mine_links.h"

namespace lumenfort::engine::ui {
class Button;
class Label;
class Layout;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

// One team that holds the floor above a mine team: its keeper, its own team number, its four heroes with
// their power, and the challenge that carries the player's team into a battle against it. A row without a
// team lies under a cover; a team whose heroes are unknown keeps its keeper above the cover.
class ListItemMineOpponents : public engine::Component {
 public:
  MineLinks links;
  // The player's mine team that would attack.
  int teamNumber = 0;
  MineBattleOpponentModel opponentModel;

  void Bind(const engine::ui::Layout& layout);
  void UpdateEntity(bool isAvail, int teamNumber, const MineBattleOpponentModel* opponentModel,
                    int adventureGroupBuff, const TempleListModel* templeData);
  void OnChallengebuttonClicked();

  bool IsCovered() const;
  std::string NameText() const;
  std::string PowerText() const;

 private:
  engine::Handle<engine::ui::Label> teamNumberText_;
  engine::Handle<engine::ui::Label> nameText_;
  engine::Handle<engine::ui::Label> powerText_;
  OpponentCover cover_;
  TeamCells defenceTeamList_;
};

}  // namespace lumenfort
