/*
 * Shows the player's own guild and the ranking list on the guild hall's ranking page. Bind stores
 * the row nodes and hides the template; RefreshGuildRanking then takes one Cache() result and uses
 * it for the own-guild card, the list, the tab label and the tab buttons, so they agree with each
 * other.
 */
#include "screens/guild/guild_ranking_tab.h"

#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "screens/guild/guild_rows.h"
#include "screens/guild/guild_rules.h"
#include "screens/guild/ui_popup_guild.h"
#include "screens/modes/dungeon/dungeon_texts.h"

namespace lumenfort {

namespace {
constexpr std::string_view kRowFile = "guild/ranking_row.xml";
}  // namespace

void GuildRankingTab::Bind(const engine::ui::Layout& layout) {
  rows_ = &layout.Find("Ranking Rows");
  template_ = &layout.Find("Ranking Row Template");
  template_->SetActive(false);
  layout.Get<engine::ui::Button>("Hall Of Fame Button").onClick.AddListener([this] {
    if (Menu()) Menu()->ShowHallOfFamePopup2();
  });
}

void GuildRankingTab::RefreshGuildRanking() {
  if (!IsLinked()) return;
  const GuildCache cache = Cache();
  const engine::ui::Layout layout = Shown();
  // This answer also guards the dereference of cache.guild below, so HasGuild must be false when
  // that pointer is null.
  const bool hasGuild = HasGuild(cache);
  layout.Find("My Guild Ranking Empty").SetActive(!hasGuild);
  layout.Find("My Guild Ranking").SetActive(hasGuild);
  hall_.SetTabLabel(cache);
  if (hasGuild) {
    const GuildModel& guild = *cache.guild;
    layout.Get<engine::ui::Label>("My Guild Name").text = guild.GuildName;
    // A score of 0 is shown as a dash below, and RankText gets the score along with the place.
    layout.Get<engine::ui::Label>("My Guild Rank").text = RankText("#{0}", guild.Position, guild.Score);
    layout.Get<engine::ui::Label>("My Guild Score").text =
        guild.Score != 0 ? std::to_string(guild.Score) : "-";
  }
  // The rows are cleared even when no leaderboard has arrived, so no old ranking stays beside the
  // empty note.
  ClearRows(*rows_);
  if (cache.leaderboard)
    for (const LeaderboardParticipantModel& entry : cache.leaderboard->GuildArenaRankingList)
      AddRow<ListItemGuildRanking>(*rows_, *template_, kRowFile)
          .UpdateEntity(entry.Position, entry.ScoreValue, entry.GuildName, entry.NickNameWithoutTail());
  // The note covers two cases: no leaderboard yet, and one without guilds.
  layout.Find("Ranking Empty")
      .SetActive(!cache.leaderboard || cache.leaderboard->GuildArenaRankingList.empty());
  hall_.ApplyTabButtonRule(cache);
}

}  // namespace lumenfort
