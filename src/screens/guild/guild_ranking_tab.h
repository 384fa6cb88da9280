#pragma once

#include "engine/scene/handle.h"
#include "screens/guild/guild_hall_tab.h"

namespace lumenfort {

// The guild hall's first tab: the guilds by their battle score, and the player's own guild's place.
class GuildRankingTab : public GuildHallTab {
 public:
  using GuildHallTab::GuildHallTab;

  void Bind(const engine::ui::Layout& layout);
  void RefreshGuildRanking();

 private:
  engine::Handle<engine::Node> rows_, template_;
};

}  // namespace lumenfort
