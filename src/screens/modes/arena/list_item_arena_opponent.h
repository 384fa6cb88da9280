#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "screens/modes/arena/team_strip.h"

namespace lumenfort::engine::ui {
class Button;
class Label;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

// One opponent offered for a battle: rating, rank and name, the stored team with its power, and the
// challenge button. A row without an opponent lies under a cover that says so. The tables for the power
// are handed in with each drawing; the challenge goes to whoever set `onChallenge`.
class ListItemArenaOpponent : public engine::Component {
 public:
  // The row's place among the rows, from 0.
  int opponentIndex = 0;
  std::function<void(int opponentIndex)> onChallenge;

  void Bind(const engine::ui::Layout& layout);
  // An empty defender list counts as none: the cover shows and the power is 0.
  void UpdateEntity(bool isAvail, int rating, int position, const std::string& name,
                    const Characters& defenders, const TeamBuffs& buffs, const BalanceTables* tables);
  void OnChallengebuttonClicked();

  bool IsCovered() const;
  std::string PowerText() const;
  std::string NameText() const;
  const TeamCells& Cells() const { return defenceTeamList_; }

 private:
  engine::Handle<engine::ui::Label> ratingText_;
  engine::Handle<engine::ui::Label> rankText_;
  engine::Handle<engine::ui::Label> nameText_;
  engine::Handle<engine::ui::Label> powerText_;
  OpponentCover cover_;
  TeamCells defenceTeamList_;
};

}  // namespace lumenfort
