/*
 * Draws one opponent row and passes its challenge on. Bind has to run first, since the drawing and
 * the text getters use the label handles without a check. After that UpdateEntity may run again
 * for each new opponent, and it decides whether the row is covered and so whether the button does
 * anything.
 */
#include "screens/modes/arena/list_item_arena_opponent.h"

#include "engine/scene/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"

namespace lumenfort {

void ListItemArenaOpponent::Bind(const engine::ui::Layout& layout) {
  ratingText_ = layout.Get<engine::ui::Label>("Rating");
  rankText_ = layout.Get<engine::ui::Label>("Rank");
  nameText_ = layout.Get<engine::ui::Label>("Name");
  powerText_ = layout.Get<engine::ui::Label>("Power Value");
  cover_.Bind(layout);
  defenceTeamList_ = BindTeamCells(layout, "Defender ");
  // The listener holds this row's address, so the row must live as long as its button can be
  // clicked.
  layout.Get<engine::ui::Button>("Challenge Button").onClick.AddListener([this] {
    OnChallengebuttonClicked();
  });
}

void ListItemArenaOpponent::UpdateEntity(bool isAvail, int rating, int position, const std::string& name,
                                         const Characters& defenders, const TeamBuffs& buffs,
                                         const BalanceTables* tables) {
  if (!isAvail) {
    // The labels are not touched here, so NameText and PowerText keep what the last drawing with
    // an opponent left.
    cover_.ShowNobody();
    return;
  }
  cover_.ShowWho();
  ratingText_->text = std::to_string(rating);
  rankText_->text = "#" + std::to_string(position);
  nameText_->text = name;
  std::int64_t power = 0;
  const bool hasTeam = !defenders.empty() && tables;
  cover_.ShowTeam(hasTeam);
  // One call both draws the cells and yields the power; without defenders or tables it is skipped
  // and the label reads 0.
  if (hasTeam) power = DrawOpponentTeam(defenceTeamList_, defenders, buffs, *tables);
  powerText_->text = std::to_string(power);
}

void ListItemArenaOpponent::OnChallengebuttonClicked() {
  // A covered row has no opponent to fight.
  if (IsCovered() || !onChallenge) return;
  onChallenge(opponentIndex);
}

bool ListItemArenaOpponent::IsCovered() const {
  return cover_.IsCovered();
}
std::string ListItemArenaOpponent::PowerText() const {
  return powerText_->text;
}
std::string ListItemArenaOpponent::NameText() const {
  return nameText_->text;
}

}  // namespace lumenfort
