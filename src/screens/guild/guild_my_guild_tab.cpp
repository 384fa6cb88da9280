/*
 * Switches one panel between recommended guilds and the player's own guild, and handles the
 * buttons of both. Bind must run first, as it finds the row parents and the templates that later
 * rows are made from. Each of the two refreshes shows its own half, hides the other and rebuilds
 * its rows from the cache. Button actions go to the menu, and those that touch the screen after a
 * load come back through a handle to the hall. The red dots for applicants and chat compare the
 * cache with numbers kept in the device preferences.
 */
#include "screens/guild/guild_my_guild_tab.h"

#include <algorithm>

#include "base/format.h"
#include "core/ui/shell_services.h"
#include "engine/device/preferences.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "screens/guild/guild_rows.h"
#include "screens/guild/guild_rules.h"
#include "screens/guild/ui_popup_guild.h"
#include "screens/modes/dungeon/dungeon_texts.h"

namespace lumenfort {

namespace {

constexpr std::string_view kRecommendRowFile = "guild/recommend_row.xml";
constexpr std::string_view kMemberRowFile = "guild/member_row.xml";
constexpr std::string_view kApplicantCountKey = "applicant_list_count";
constexpr std::string_view kMessageStampKey = "guild_message_last_timestamp";
constexpr int kMemberLimit = 15;
constexpr int kDaySeconds = 86400;
constexpr int kHourSeconds = 3600;

// Gives 0 both without preferences and for a key not stored yet, so the first applicant or message
// counts as new.
int StoredInt(std::string_view key) {
  engine::Preferences* preferences = ShellPreferences();
  return preferences ? preferences->GetInt(key, 0) : 0;
}

}  // namespace

void GuildMyGuildTab::Bind(const engine::ui::Layout& layout) {
  // The templates serve only as the source for AddRow, so they are hidden here before anything is
  // drawn.
  const auto hidden = [&](std::string_view name) {
    engine::Node* node = &layout.Find(name);
    node->SetActive(false);
    return node;
  };
  recommendRows_ = &layout.Find("Recommend Rows");
  recommendTemplate_ = hidden("Recommend Row Template");
  memberRows_ = &layout.Find("Member Rows");
  memberTemplate_ = hidden("Member Row Template");
  guildExpSlider_ = &layout.Get<engine::ui::Slider>("Guild Exp Bar");
  guildNameText_ = &layout.Get<engine::ui::Label>("Guild Name");
  const auto click = [&](std::string_view name, auto action) {
    layout.Get<engine::ui::Button>(name).onClick.AddListener(std::move(action));
  };
  click("Create Button", [this] {
    if (Menu()) Menu()->ShowCreateGuildPopup();
  });
  click("Find Button", [this] {
    if (Menu()) Menu()->ShowSearchGuildPopup();
  });
  click("Recommend Refresh Button", [this] { OnRecommendGuildListRefreshButton(); });
  click("Donate Button", [this] {
    if (Menu()) Menu()->ShowGuildDonatePopup();
  });
  click("Donator Button", [this] {
    if (Menu()) Menu()->ShowGuildDonatorPopup();
  });
  click("Notice Edit Button", [this] { OnGuildNoticeEditButtonClicked(); });
  click("Applicant Button", [this] { OnApplicantListButton(); });
  click("Delete Button", [this] { OnDeleteGuildButton(); });
  click("Leave Button", [this] { OnLeaveGuildButton(); });
  click("Chat Button", [this] { OnGuildChatButtonClicked(); });
}

void GuildMyGuildTab::RefreshRecommendGuild() {
  if (!IsLinked()) return;
  const GuildCache cache = Cache();
  const engine::ui::Layout layout = Shown();
  hall_.SetTabLabel(cache);
  layout.Find("My Guild").SetActive(false);
  layout.Find("Recommendations").SetActive(true);
  // AddRow appends, so the old rows must go first or each redraw would lengthen the list.
  ClearRows(*recommendRows_);
  bool any = false;
  if (cache.guild) {
    const std::vector<std::string>& applied = cache.guild->ApplyGuildInfo.ApplyGuildList;
    for (const RecommendationGuildModel& entry : cache.guild->RecommendGuildInfo.GuildList) {
      auto& row = AddRow<ListItemRecommendGuild>(*recommendRows_, *recommendTemplate_, kRecommendRowFile);
      row.links = hall_.links;
      // The ranking is stored from 0 and shown from 1, so a stored 0 appears as 1. The last
      // argument is true only while the guild is not among those already applied to.
      row.UpdateEntity(entry.GuildId, entry.GuildName, entry.GuildRanking + 1, entry.GuildScore,
                       entry.GuildMemberCount, entry.GuildNotice, entry.IsPrivate,
                       std::ranges::find(applied, entry.GuildId) == applied.end());
      any = true;
    }
  }
  // The flag also stays false when the cache has no guild, so the empty notice covers that case
  // too.
  layout.Find("Recommend Empty").SetActive(!any);
  hall_.ApplyTabButtonRule(cache);
}

void GuildMyGuildTab::RefreshMyGuildInfo() {
  if (!IsLinked()) return;
  const GuildCache cache = Cache();
  if (!cache.guild) return;
  const GuildModel& guild = *cache.guild;
  const engine::ui::Layout layout = Shown();
  // The explicit return type keeps this a reference. Without it the lambda would return a copy of
  // the string, and the assignments below would change no label.
  const auto text = [&](std::string_view name) -> std::string& {
    return layout.Get<engine::ui::Label>(name).text;
  };
  hall_.SetTabLabel(cache);
  layout.Find("My Guild").SetActive(true);
  layout.Find("Recommendations").SetActive(false);
  text("Guild Rank") = RankText("# {0}", guild.Position, guild.Score);
  text("Guild Notice") = guild.Notice;
  text("Guild Members") =
      Format("{0} / {1}", static_cast<int>(guild.GuildMemberData.GuildMemberList.size()), kMemberLimit);
  text("Guild Level Title") = Format("{0}{1}", UiText("title_guild"), VantoricText("lv"));
  text("Guild Level") = std::to_string(guild.GuildLevel);
  // Without settings the cap is 0, so a guild at level 0 or above takes the second branch: full
  // bar, "Max" and no donating.
  const int maxLevel = cache.setting ? cache.setting->GuildMaxLevel : 0;
  engine::ui::Button& donate = layout.Get<engine::ui::Button>("Donate Button");
  if (guild.GuildLevel < maxLevel) {
    // The cast keeps the division from being cut to a whole number: 150 of 600 gives 0.25. A
    // next-level need of 0 gives an empty bar instead of a division by zero, and the clamp below
    // holds surplus experience at a full bar.
    const float fraction =
        guild.GuildNextExp > 0 ? static_cast<float>(guild.GuildExp) / guild.GuildNextExp : 0.f;
    guildExpSlider_->SetNormalized(std::clamp(fraction, 0.f, 1.f));
    text("Guild Exp") = Format("{0}/{1}", guild.GuildExp, guild.GuildNextExp);
    donate.interactable = guild.DailyLimitDonateLeft > 0;
  } else {
    guildExpSlider_->SetNormalized(1);
    text("Guild Exp") = "Max";
    donate.interactable = false;
  }
  guildNameText_->text = guild.GuildName;
  text("Guild Id") = Format("({0}: {1})", VantoricText("guild_id"), guild.GuildId);
  // The master gets the delete button and everyone else the leave button, so exactly one of the
  // two shows. The applicant button needs a private guild as well.
  const bool master = IsGuildMaster(cache);
  layout.Find("Notice Edit Button").SetActive(master);
  layout.Find("Delete Button").SetActive(master);
  layout.Find("Leave Button").SetActive(!master);
  layout.Find("Applicant Button").SetActive(master && guild.IsPrivate);
  if (master) {
    const auto& applicants = guild.ApplicantData.ApplicantList;
    // Lit only when there are more applicants than the stored count: with 2 stored, a third
    // applicant lights it, while 3 stored against 3 leaves it off.
    layout.Find("Applicant Button/Red Dot")
        .SetActive(!applicants.empty() && StoredInt(kApplicantCountKey) < std::ssize(applicants));
  }
  ClearRows(*memberRows_);
  // Whole-number division turns the server's seconds into a day number, so a stamp of 200000 gives
  // day 2. It uses the server's clock, not the device's, to decide which member counts are from
  // today.
  const int today = guild.CurrentServerTimeStamp / kDaySeconds;
  for (const GuildMemberModel& member :
       OrderedMembers(guild.GuildMemberData.GuildMemberList, guild.GuildMasterId)) {
    auto& row = AddRow<ListItemGuildMember>(*memberRows_, *memberTemplate_, kMemberRowFile);
    row.links = hall_.links;
    row.UpdateEntity(member.Level, member.Name, member.Id, member.Score, member.RaidScore,
                     TodayCount(member.ScoreCount, member.ScoreTimeStamp, today),
                     TodayCount(member.RaidCount, member.RaidTimeStamp, today), member.LastTimeStamp,
                     member.Id == guild.GuildMasterId);
  }
  hall_.ApplyTabButtonRule(cache);
}

// An open chat is redrawn and the dot left alone. Otherwise only the last message's stamp is
// compared with the stored one, which relies on the newest message being at the end of the list.
// The empty test must stay ahead of back(), which has no defined result on an empty list.
void GuildMyGuildTab::OnGuildMessagesRefreshed() {
  if (Menu() && Menu()->IsGuildChatOpen()) {
    Menu()->RefreshGuildChat();
    return;
  }
  const GuildCache cache = Cache();
  if (!cache.guild || cache.guild->GuildMessageList.empty()) return;
  Shown()
      .Find("Chat Button/Red Dot")
      .SetActive(StoredInt(kMessageStampKey) < cache.guild->GuildMessageList.back().TimeStamp);
}

void GuildMyGuildTab::OnApplicantListButton() {
  if (!Menu()) return;
  // The dot goes out only once the applicant list has loaded. The hall may be gone by then, so the
  // callback tests a handle.
  Menu()->GetGuildApplicantList([handle = engine::Handle<UIPopupGuild>(&hall_)] {
    if (UIPopupGuild* guild = handle.Get()) guild->Shown().Find("Applicant Button/Red Dot").SetActive(false);
  });
}

void GuildMyGuildTab::OnRecommendGuildListRefreshButton() {
  if (!Menu()) return;
  // The redraw goes through the hall because the handle guards the hall, which owns this tab; a
  // captured this would have no such check.
  Menu()->GetGuildRecommendation([handle = engine::Handle<UIPopupGuild>(&hall_)] {
    if (UIPopupGuild* guild = handle.Get()) guild->RefreshRecommendGuild();
  });
}

void GuildMyGuildTab::OnGuildNoticeEditButtonClicked() {
  const GuildCache cache = Cache();
  if (Menu() && cache.guild) Menu()->ShowGuildNoticeEditPopup(cache.guild->Notice);
}

// The dot is cleared on the click itself, even when there is no menu to open the chat.
void GuildMyGuildTab::OnGuildChatButtonClicked() {
  Shown().Find("Chat Button/Red Dot").SetActive(false);
  if (Menu()) Menu()->ShowGuildChatPopup();
}

void GuildMyGuildTab::OnDeleteGuildButton() {
  if (!Menu()) return;
  // The guild is deleted only after a yes. The callback copies the menu pointer and does not use
  // this tab, so the menu has to live until the question is answered.
  Menu()->AskYesNo(UiText("message_guild_disband"), [menu = Menu()] { menu->DeleteGuild(); });
}

void GuildMyGuildTab::OnLeaveGuildButton() {
  if (!Menu()) return;
  const GuildCache cache = Cache();
  // The wait is kept in seconds and shown in whole hours with the rest dropped: 86400 gives 24 and
  // 5400 gives 1. Without settings the text says 0.
  const int hours = cache.setting ? cache.setting->GuildReJoinCoolTime / kHourSeconds : 0;
  Menu()->AskYesNo(Format(UiText("message_guild_quit"), hours), [menu = Menu()] { menu->LeaveGuild(); });
}

}  // namespace lumenfort
