#pragma once

#include "engine/scene/handle.h"
#include "screens/guild/guild_hall_tab.h"

namespace lumenfort::engine::ui {
class Label;
class Slider;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

// The guild hall's second tab in its two forms. Without a guild: the guilds to join, a search by id and
// the founding of a new one. In a guild: its name, level and notice, the members with the master first,
// donations, the chat with its mark for unread lines, and the master's applicants; leaving, or for the
// master disbanding.
class GuildMyGuildTab : public GuildHallTab {
 public:
  using GuildHallTab::GuildHallTab;

  void Bind(const engine::ui::Layout& layout);
  void RefreshRecommendGuild();
  void RefreshMyGuildInfo();
  // The chat mark once the messages have arrived.
  void OnGuildMessagesRefreshed();

  void OnApplicantListButton();
  void OnRecommendGuildListRefreshButton();
  void OnGuildNoticeEditButtonClicked();
  void OnGuildChatButtonClicked();
  void OnDeleteGuildButton();
  void OnLeaveGuildButton();

 private:
  engine::Handle<engine::Node> recommendRows_, recommendTemplate_, memberRows_, memberTemplate_;
  engine::Handle<engine::ui::Slider> guildExpSlider_;
  // Bound before any list row exists, since the rows of the other lists carry guild names too.
  engine::Handle<engine::ui::Label> guildNameText_;
};

}  // namespace lumenfort
