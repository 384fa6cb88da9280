#pragma once

#include <array>
#include <string>
#include <vector>

#include "outgame/views/guild_views.h"
#include "screens/guild/guild_links.h"

namespace lumenfort::engine {
class Node;
namespace ui {
class Button;
class Image;
class Label;
class Layout;
class ScrollView;
class Slider;
}  // namespace ui
}  // namespace lumenfort::engine

namespace lumenfort {

class ListItemGuildArenaOpponent;
class RigPreview;

// The guild hall: four tabs over the hall's backdrop. The ranking of guilds; the player's own guild with
// its members, notice, donations and chat (or, without a guild, the guilds to join); the guild battle
// against three opponents' stored teams; and the raid on the guild's boss with its log and chest. Each tab
// loads its data before it shows, so a failed load leaves the tab that was shown.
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

  void RefreshGuildRanking();
  void RefreshRecommendGuild() override;
  void RefreshMyGuildInfo() override;
  void RefreshGuildBattle() override;
  void RefreshOpponentList() override;
  void RefreshGuildArenaTotalPower();
  void RefreshGuildRaid() override;
  void RefreshGuildRaidLeftTimteInformation() override;
  // The chat mark after the messages arrived.
  void OnGuildMessagesRefreshed();

  void OnGuildBattleOpponentRefreshButtonClicked();
  void OnGuildRaidRewardButtonClicked();
  void OnGuildRaidPlayButtonClicked();
  void OnGuildInfoButtonClicked();
  void OnApplicantListButton();
  void OnRecommendGuildListRefreshButton();
  void OnGuildChatButtonClicked();
  void OnDeleteGuildButton();
  void OnLeaveGuildButton();

  // What the tabs show, for tests.
  std::string Text(std::string_view name) const;
  bool IsShown(std::string_view name) const;
  bool IsInteractable(std::string_view name) const;

 private:
  bool HasGuild(const GuildCache& cache) const;
  bool IsMaster(const GuildCache& cache) const;
  void ShowTab(int tabId);
  void ApplyTabButtonRule(const GuildCache& cache);
  void SetTabLabel(const GuildCache& cache);
  template <typename Row>
  Row& AddRow(engine::Node& parent, engine::Node& rowTemplate, std::string_view file);
  void ClearRows(engine::Node& parent);

  engine::ui::Layout Shown() const;

  engine::Handle<engine::Node> root_;
  std::array<engine::Handle<engine::ui::Button>, 4> tabButtons_;
  std::array<engine::Handle<engine::Node>, 4> tabContents_;
  engine::Handle<engine::ui::Label> guildTabText_;
  engine::Handle<engine::Node> rankingRows_, rankingTemplate_, recommendRows_, recommendTemplate_,
      memberRows_, memberTemplate_, raidLogRows_, raidLogTemplate_;
  engine::Handle<engine::ui::ScrollView> raidLogScroll_;
  engine::Handle<engine::ui::Slider> guildExpSlider_, bossHpSlider_;
  std::array<engine::Handle<ListItemGuildArenaOpponent>, 3> opponentList_;
  engine::Handle<RigPreview> bossPreview_, bossPreviewBlob_;
  engine::Handle<engine::ui::Image> rewardIcon_;
};

}  // namespace lumenfort
