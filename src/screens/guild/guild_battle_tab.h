#pragma once

#include <array>

#include "engine/scene/handle.h"
#include "screens/guild/guild_hall_tab.h"

namespace lumenfort {

class ListItemGuildArenaOpponent;

// The guild hall's battle tab: the guild's battle place and score, the player's team power, the entries
// left today and three opponents' stored teams, each with its challenge.
class GuildBattleTab : public GuildHallTab {
 public:
  using GuildHallTab::GuildHallTab;

  void Bind(const engine::ui::Layout& layout);
  // Hands the hall's links to the opponent rows, whose team popup redraws the power when it closes.
  void Link();
  void RefreshGuildBattle();
  void RefreshOpponentList();
  void RefreshGuildArenaTotalPower();
  void OnGuildBattleOpponentRefreshButtonClicked();

 private:
  std::array<engine::Handle<ListItemGuildArenaOpponent>, 3> opponentList_;
};

}  // namespace lumenfort
