#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "rules/models/character_instance_model.h"
#include "rules/models/temple_model.h"
#include "screens/modes/arena/team_strip.h"

namespace lumenfort::engine::ui {
class Label;
class Layout;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

// One champion-arena opponent: rating, rank, name and server, the leader of each of the three stored teams
// with the power of all twelve, and the challenge. A row without an opponent lies under a cover that says
// so. The row keeps the stored teams and their buffs for the challenge, which goes to whoever set
// `onChallenge`.
class ListItemChampionArenaOpponent : public engine::Component {
 public:
  struct Challenge {
    int opponentIndex = 0;
    Characters defenderCharacterList;
    int adventureGroupBuff = 0;
    std::optional<TempleListModel> templeData;
  };

  // The row's place among the rows, from 0.
  int opponentIndex = 0;
  std::function<void(const Challenge&)> onChallenge;

  void Bind(const engine::ui::Layout& layout);
  // An empty defender list counts as none: the cover shows and the power is 0.
  void UpdateEntity(bool isAvail, int rating, int position, const std::string& name,
                    Characters defenderCharacterList, int adventureGroupBuff,
                    std::optional<TempleListModel> templeData, const std::string& serverName,
                    std::span<const int> templeBuffValues, const BalanceTables* tables);
  void OnChallengebuttonClicked();

  bool IsCovered() const;
  std::string PowerText() const;
  std::string ServerNameText() const;
  const std::array<engine::Handle<ListItemSlot>, 3>& Cells() const { return defenceTeamList_; }

 private:
  Characters defenderCharacterList_;
  int adventureGroupBuff_ = 0;
  std::optional<TempleListModel> templeData_;

  engine::Handle<engine::ui::Label> ratingText_;
  engine::Handle<engine::ui::Label> rankText_;
  engine::Handle<engine::ui::Label> nameText_;
  engine::Handle<engine::ui::Label> serverNameText_;
  engine::Handle<engine::ui::Label> powerText_;
  OpponentCover cover_;
  std::array<engine::Handle<ListItemSlot>, 3> defenceTeamList_;
};

}  // namespace lumenfort
