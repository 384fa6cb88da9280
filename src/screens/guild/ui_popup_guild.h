#pragma once

#include <array>
#include <string>
#include <vector>

#include "outgame/views/guild_views.h"
#include "screens/guild/guild_battle_tab.h"
#include "screens/guild/guild_links.h"
#include "screens/guild/guild_my_guild_tab.h"
#include "screens/guild/guild_raid_tab.h"
#include "screens/guild/guild_ranking_tab.h"

namespace lumenfort::engine {
class Node;
namespace ui {
class Button;
class Label;
class Layout;
}  // namespace ui
}  // namespace lumenfort::engine

namespace lumenfort {

// The guild hall: four tabs over the hall's backdrop. The ranking of guilds; the player's own guild with
// its members, notice, donations and chat (or, without a guild, the guilds to join); the guild battle
// against three opponents' stored teams; and the raid on the guild's boss with its log and chest. Each tab
// loads its data before it shows, so a failed load leaves the tab that was shown. The hall is the frame
// that switches them; each tab draws its own panel.
class UIPopupGuild : public GuildPopupView {
 public:
  GuildLinks links;
  int currentTabId = kRankingTab;
  // Idle and fallen animations of the three boss kinds.
  std::vector<std::string> bossIdleAnimationNameList = {"wait", "wait", "wait"};
  std::vector<std::string> bossDeadAnimationNameList = {"die", "die", "die"};

  void Bind(const engine::ui::Layout& layout);

  // Refuses: the guild hall opens on a tab.
  void Open() override;
  void OpenWithValues(int tabId) override;
  bool Close() override;
  void OnTabButtonClicked(int tabId) override;
  // The info of the battle tab, or of the raid while it is shown.
  void OnGuildInfoButtonClicked();

  void RefreshGuildRanking() { ranking_.RefreshGuildRanking(); }
  void RefreshRecommendGuild() override { myGuild_.RefreshRecommendGuild(); }
  void RefreshMyGuildInfo() override { myGuild_.RefreshMyGuildInfo(); }
  void RefreshGuildBattle() override { battle_.RefreshGuildBattle(); }
  void RefreshOpponentList() override { battle_.RefreshOpponentList(); }
  void RefreshGuildArenaTotalPower() { battle_.RefreshGuildArenaTotalPower(); }
  void RefreshGuildRaid() override { raid_.RefreshGuildRaid(); }
  void RefreshGuildRaidLeftTimteInformation() override { raid_.RefreshGuildRaidLeftTimteInformation(); }

  // For the tabs: the hall's label of the second tab, the rule that opens the battle tabs only to a
  // guild's members, and the layout as shown.
  void SetTabLabel(const GuildCache& cache);
  void ApplyTabButtonRule(const GuildCache& cache);
  engine::ui::Layout Shown() const;

  // What the tabs show, for tests.
  std::string Text(std::string_view name) const;
  bool IsShown(std::string_view name) const;
  bool IsInteractable(std::string_view name) const;

 protected:
  void OnEndOfFrame() override { raid_.FocusLog(); }

 private:
  void ShowTab(int tabId);

  engine::Handle<engine::Node> root_;
  std::array<engine::Handle<engine::ui::Button>, 4> tabButtons_;
  std::array<engine::Handle<engine::Node>, 4> tabContents_;
  engine::Handle<engine::ui::Label> guildTabText_;
  GuildRankingTab ranking_{*this};
  GuildMyGuildTab myGuild_{*this};
  GuildBattleTab battle_{*this};
  GuildRaidTab raid_{*this};
};

}  // namespace lumenfort
