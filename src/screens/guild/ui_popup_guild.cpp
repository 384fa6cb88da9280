#include "screens/guild/ui_popup_guild.h"

#include <cmath>

#include "base/format.h"
#include "base/log.h"
#include "core/ui/shell_services.h"
#include "engine/device/preferences.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/scroll_view.h"
#include "screens/guild/guild_rows.h"
#include "screens/guild/guild_rules.h"
#include "screens/home/button_labels.h"
#include "screens/home/summon/rig_preview.h"
#include "screens/modes/dungeon/dungeon_texts.h"

namespace lumenfort {

namespace {

constexpr std::string_view kFile = "guild/guild.xml";
constexpr std::string_view kRankingRowFile = "guild/ranking_row.xml";
constexpr std::string_view kRecommendRowFile = "guild/recommend_row.xml";
constexpr std::string_view kMemberRowFile = "guild/member_row.xml";
constexpr std::string_view kRaidLogRowFile = "guild/raid_log_row.xml";
constexpr std::string_view kOpponentRowFile = "guild/opponent_row.xml";
constexpr std::string_view kApplicantCountKey = "applicant_list_count";
constexpr std::string_view kMessageStampKey = "guild_message_last_timestamp";
constexpr std::string_view kRaidQuest = "quest_007";
constexpr std::string_view kTabPicture = "ui/tab";
constexpr std::string_view kTabSelectedPicture = "ui/tab_selected";
constexpr engine::Color kTabText{255, 255, 255, 255};
constexpr engine::Color kTabSelectedText{58, 44, 34, 255};
constexpr int kMemberLimit = 15;
constexpr int kDaySeconds = 86400;
constexpr int kHourSeconds = 3600;
constexpr std::string_view kFullBossRig = "humanoid";
constexpr std::string_view kBlobBossRig = "giant";
constexpr std::array<std::string_view, 3> kChestPictures = {"ui/home/chest", "ui/home/chest",
                                                            "ui/home/chest"};
constexpr std::array<std::string_view, 3> kEmptyChestPictures = {"ui/home/seal", "ui/home/seal",
                                                                 "ui/home/seal"};

std::string Amount(int value) {
  return Format("{0:#,###0.#}", value);
}

}  // namespace

engine::ui::Layout UIPopupGuild::Shown() const {
  return engine::ui::Layout(std::string(kFile), *root_);
}

void UIPopupGuild::Bind(const engine::ui::Layout& layout) {
  root_ = &layout.Root();
  HideEmptyButtonLabels(layout.Root());
  for (int tab = 0; tab < 4; ++tab) {
    tabButtons_[tab] = &layout.Get<engine::ui::Button>(Format("Tabs/Tab {0}", tab));
    tabButtons_[tab]->onClick.AddListener([this, tab] { OnTabButtonClicked(tab); });
    tabContents_[tab] = &layout.Find(Format("Tab Panel {0}", tab));
  }
  guildTabText_ = &layout.Get<engine::ui::Label>("Tabs/Tab 1/Label");
  const auto hidden = [&](std::string_view name) {
    engine::Node* node = &layout.Find(name);
    node->SetActive(false);
    return node;
  };
  rankingRows_ = &layout.Find("Ranking Rows");
  rankingTemplate_ = hidden("Ranking Row Template");
  recommendRows_ = &layout.Find("Recommend Rows");
  recommendTemplate_ = hidden("Recommend Row Template");
  memberRows_ = &layout.Find("Member Rows");
  memberTemplate_ = hidden("Member Row Template");
  raidLogRows_ = &layout.Find("Raid Log Rows");
  raidLogTemplate_ = hidden("Raid Log Row Template");
  raidLogScroll_ = &layout.Get<engine::ui::ScrollView>("Raid Log");
  guildExpSlider_ = &layout.Get<engine::ui::Slider>("Guild Exp Bar");
  bossHpSlider_ = &layout.Get<engine::ui::Slider>("Boss Hp Bar");
  rewardIcon_ = &layout.Get<engine::ui::Image>("Chest Icon");
  bossPreview_ = &layout.Find("Boss Preview").AddComponent<RigPreview>();
  bossPreviewBlob_ = &layout.Find("Boss Preview Blob").AddComponent<RigPreview>();
  for (std::size_t i = 0; i < opponentList_.size(); ++i) {
    engine::Node& cell = layout.Find(Format("Opponents/Opponent {0}", i + 1));
    auto& row = cell.AddComponent<ListItemGuildArenaOpponent>();
    row.opponentIndex = static_cast<int>(i);
    row.Bind(engine::ui::Layout(std::string(kOpponentRowFile), cell));
    opponentList_[i] = &row;
  }
  const auto click = [&](std::string_view name, auto action) {
    layout.Get<engine::ui::Button>(name).onClick.AddListener(std::move(action));
  };
  click("Close Button", [this] { Close(); });
  click("Create Button", [this] {
    if (links.menu) links.menu->ShowCreateGuildPopup();
  });
  click("Find Button", [this] {
    if (links.menu) links.menu->ShowSearchGuildPopup();
  });
  click("Recommend Refresh Button", [this] { OnRecommendGuildListRefreshButton(); });
  click("Donate Button", [this] {
    if (links.menu) links.menu->ShowGuildDonatePopup();
  });
  click("Donator Button", [this] {
    if (links.menu) links.menu->ShowGuildDonatorPopup();
  });
  click("Notice Edit Button", [this] {
    if (!links.menu || !links.cache) return;
    const GuildCache cache = links.cache();
    if (cache.guild) links.menu->ShowGuildNoticeEditPopup(cache.guild->Notice);
  });
  click("Applicant Button", [this] { OnApplicantListButton(); });
  click("Delete Button", [this] { OnDeleteGuildButton(); });
  click("Leave Button", [this] { OnLeaveGuildButton(); });
  click("Chat Button", [this] { OnGuildChatButtonClicked(); });
  click("Opponent Refresh Button", [this] { OnGuildBattleOpponentRefreshButtonClicked(); });
  click("Battle Info Button", [this] { OnGuildInfoButtonClicked(); });
  click("Raid Info Button", [this] { OnGuildInfoButtonClicked(); });
  click("Reward Button", [this] { OnGuildRaidRewardButtonClicked(); });
  click("Raid Play Button", [this] { OnGuildRaidPlayButtonClicked(); });
}

void UIPopupGuild::Open() {
  Log::Warning("UIPopupGuild shouldn't be open without parameters");
}

void UIPopupGuild::OpenWithValues(int tabId) {
  UIPopup::Open();
  for (auto& row : opponentList_) {
    row->links = links;
    row->onDeployClosed = [handle = engine::Handle<UIPopupGuild>(this)] {
      if (UIPopupGuild* guild = handle.Get()) guild->RefreshGuildArenaTotalPower();
    };
  }
  const GuildCache cache = links.cache ? links.cache() : GuildCache{};
  SetTabLabel(cache);
  currentTabId = tabId;
  ShowTab(tabId);
  switch (tabId) {
    case kBattleTab: RefreshGuildBattle(); break;
    case kMyGuildTab: HasGuild(cache) ? RefreshMyGuildInfo() : RefreshRecommendGuild(); break;
    case kRankingTab: RefreshGuildRanking(); break;
    default: RefreshGuildRaid(); break;
  }
}

bool UIPopupGuild::Close() {
  if (!UIPopup::Close()) return false;
  if (links.menu) {
    links.menu->ShowMainMenu();
    links.menu->RefreshHome();
  }
  return true;
}

bool UIPopupGuild::HasGuild(const GuildCache& cache) const {
  return cache.guild && !cache.guild->GuildId.empty();
}

bool UIPopupGuild::IsMaster(const GuildCache& cache) const {
  return cache.guild && cache.user && cache.user->BackendId == cache.guild->GuildMasterId;
}

void UIPopupGuild::ShowTab(int tabId) {
  for (int tab = 0; tab < 4; ++tab) {
    const bool chosen = tab == tabId;
    tabContents_[tab]->SetActive(chosen);
    engine::ui::Button& button = *tabButtons_[tab];
    const std::string picture(chosen ? kTabSelectedPicture : kTabPicture);
    button.normalPicture = picture;
    if (auto* image = button.GetNode().GetComponent<engine::ui::Image>()) image->picture = picture;
    if (engine::Node* label = button.GetNode().Find("Label"))
      if (auto* text = label->GetComponent<engine::ui::Label>())
        text->tint = chosen ? kTabSelectedText : kTabText;
  }
}

void UIPopupGuild::SetTabLabel(const GuildCache& cache) {
  guildTabText_->text = UiText(HasGuild(cache) ? "guild_my_guild" : "guild_search_guild");
}

void UIPopupGuild::ApplyTabButtonRule(const GuildCache& cache) {
  tabButtons_[kBattleTab]->interactable = HasGuild(cache);
  tabButtons_[kRaidTab]->interactable = HasGuild(cache);
}

void UIPopupGuild::OnTabButtonClicked(int tabId) {
  if (!links.menu || !links.cache) return;
  GuildMenu& menu = *links.menu;
  const GuildCache cache = links.cache();
  const auto handle = engine::Handle<UIPopupGuild>(this);
  const auto switchTo = [handle, tabId](auto redraw) {
    return [handle, tabId, redraw] {
      UIPopupGuild* guild = handle.Get();
      if (!guild) return;
      guild->currentTabId = tabId;
      guild->ShowTab(tabId);
      redraw(*guild);
    };
  };
  switch (tabId) {
    case kRankingTab:
      menu.GetGuildRankingList(switchTo([](UIPopupGuild& guild) { guild.RefreshGuildRanking(); }));
      break;
    case kMyGuildTab: {
      if (HasGuild(cache)) {
        menu.GetGuildData(switchTo([](UIPopupGuild& guild) { guild.RefreshMyGuildInfo(); }));
        menu.RefreshGuildMessage([handle] {
          if (UIPopupGuild* guild = handle.Get()) guild->OnGuildMessagesRefreshed();
        });
        break;
      }
      const double elapsed = menu.Now();
      const int coolTime = cache.setting ? cache.setting->GuildReJoinCoolTime : 0;
      const int lastLeave = cache.guild ? cache.guild->LastLeaveGuildTimeStamp : 0;
      const int remaining = static_cast<int>(std::trunc(lastLeave + coolTime - elapsed));
      if (remaining > 0) {
        menu.ShowToast(Format(UiText("message_info_left_time_rejoin_guild"), RejoinWaitText(remaining)),
                       true);
        break;
      }
      menu.GetGuildRecommendation(switchTo([](UIPopupGuild& guild) { guild.RefreshRecommendGuild(); }));
      break;
    }
    case kBattleTab:
      if (cache.guild && !cache.guild->ArenaOpponentList.empty())
        menu.RefreshGuildArena(switchTo([](UIPopupGuild&) {}));
      else
        menu.InitForGuildArena(switchTo([](UIPopupGuild& guild) { guild.RefreshGuildBattle(); }));
      break;
    case kRaidTab:
      if (HasGuild(cache))
        menu.GetGuildRaidData(switchTo([](UIPopupGuild& guild) { guild.RefreshGuildRaid(); }));
      break;
    default: break;
  }
}

template <typename Row>
Row& UIPopupGuild::AddRow(engine::Node& parent, engine::Node& rowTemplate, std::string_view file) {
  engine::Node& node = GetWorld().Instantiate(rowTemplate, &parent);
  node.SetActive(true);
  auto& row = node.AddComponent<Row>();
  row.Bind(engine::ui::Layout(std::string(file), node));
  return row;
}

void UIPopupGuild::ClearRows(engine::Node& parent) {
  for (engine::Node* child : parent.Children()) child->Destroy();
}

// ---- ranking tab

void UIPopupGuild::RefreshGuildRanking() {
  if (!links.cache) return;
  const GuildCache cache = links.cache();
  const engine::ui::Layout layout = Shown();
  const bool hasGuild = HasGuild(cache);
  layout.Find("My Guild Ranking Empty").SetActive(!hasGuild);
  layout.Find("My Guild Ranking").SetActive(hasGuild);
  SetTabLabel(cache);
  if (hasGuild) {
    const GuildModel& guild = *cache.guild;
    layout.Get<engine::ui::Label>("My Guild Name").text = guild.GuildName;
    layout.Get<engine::ui::Label>("My Guild Rank").text = RankText("#{0}", guild.Position, guild.Score);
    layout.Get<engine::ui::Label>("My Guild Score").text =
        guild.Score != 0 ? std::to_string(guild.Score) : "-";
  }
  ClearRows(*rankingRows_);
  if (cache.leaderboard)
    for (const LeaderboardParticipantModel& entry : cache.leaderboard->GuildArenaRankingList)
      AddRow<ListItemGuildRanking>(*rankingRows_, *rankingTemplate_, kRankingRowFile)
          .UpdateEntity(entry.Position, entry.ScoreValue, entry.GuildName, entry.NickNameWithoutTail());
  layout.Find("Ranking Empty")
      .SetActive(!cache.leaderboard || cache.leaderboard->GuildArenaRankingList.empty());
  ApplyTabButtonRule(cache);
}

// ---- my-guild tab

void UIPopupGuild::RefreshRecommendGuild() {
  if (!links.cache) return;
  const GuildCache cache = links.cache();
  const engine::ui::Layout layout = Shown();
  SetTabLabel(cache);
  layout.Find("My Guild").SetActive(false);
  layout.Find("Recommendations").SetActive(true);
  ClearRows(*recommendRows_);
  bool any = false;
  if (cache.guild) {
    const std::vector<std::string>& applied = cache.guild->ApplyGuildInfo.ApplyGuildList;
    for (const RecommendationGuildModel& entry : cache.guild->RecommendGuildInfo.GuildList) {
      auto& row = AddRow<ListItemRecommendGuild>(*recommendRows_, *recommendTemplate_, kRecommendRowFile);
      row.links = links;
      row.UpdateEntity(entry.GuildId, entry.GuildName, entry.GuildRanking + 1, entry.GuildScore,
                       entry.GuildMemberCount, entry.GuildNotice, entry.IsPrivate,
                       std::ranges::find(applied, entry.GuildId) == applied.end());
      any = true;
    }
  }
  layout.Find("Recommend Empty").SetActive(!any);
  ApplyTabButtonRule(cache);
}

void UIPopupGuild::RefreshMyGuildInfo() {
  if (!links.cache) return;
  const GuildCache cache = links.cache();
  if (!cache.guild) return;
  const GuildModel& guild = *cache.guild;
  const engine::ui::Layout layout = Shown();
  const auto text = [&](std::string_view name) -> std::string& {
    return layout.Get<engine::ui::Label>(name).text;
  };
  SetTabLabel(cache);
  layout.Find("My Guild").SetActive(true);
  layout.Find("Recommendations").SetActive(false);
  text("Guild Rank") = RankText("# {0}", guild.Position, guild.Score);
  text("Guild Notice") = guild.Notice;
  text("Guild Members") =
      Format("{0} / {1}", static_cast<int>(guild.GuildMemberData.GuildMemberList.size()), kMemberLimit);
  text("Guild Level Title") = Format("{0}{1}", UiText("title_guild"), VantoricText("lv"));
  text("Guild Level") = std::to_string(guild.GuildLevel);
  const int maxLevel = cache.setting ? cache.setting->GuildMaxLevel : 0;
  engine::ui::Button& donate = layout.Get<engine::ui::Button>("Donate Button");
  if (guild.GuildLevel < maxLevel) {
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
  text("Guild Name") = guild.GuildName;
  text("Guild Id") = Format("({0}: {1})", VantoricText("guild_id"), guild.GuildId);
  const bool master = IsMaster(cache);
  layout.Find("Notice Edit Button").SetActive(master);
  layout.Find("Delete Button").SetActive(master);
  layout.Find("Leave Button").SetActive(!master);
  layout.Find("Applicant Button").SetActive(master && guild.IsPrivate);
  if (master) {
    engine::Preferences* preferences = ShellPreferences();
    const int seen = preferences ? preferences->GetInt(kApplicantCountKey, 0) : 0;
    const auto& applicants = guild.ApplicantData.ApplicantList;
    layout.Find("Applicant Button/Red Dot").SetActive(!applicants.empty() && seen < std::ssize(applicants));
  }
  ClearRows(*memberRows_);
  const int today = guild.CurrentServerTimeStamp / kDaySeconds;
  for (const GuildMemberModel& member :
       OrderedMembers(guild.GuildMemberData.GuildMemberList, guild.GuildMasterId)) {
    auto& row = AddRow<ListItemGuildMember>(*memberRows_, *memberTemplate_, kMemberRowFile);
    row.links = links;
    row.UpdateEntity(member.Level, member.Name, member.Id, member.Score, member.RaidScore,
                     TodayCount(member.ScoreCount, member.ScoreTimeStamp, today),
                     TodayCount(member.RaidCount, member.RaidTimeStamp, today), member.LastTimeStamp,
                     member.Id == guild.GuildMasterId);
  }
  ApplyTabButtonRule(cache);
}

void UIPopupGuild::OnGuildMessagesRefreshed() {
  if (links.menu && links.menu->IsGuildChatOpen()) {
    links.menu->RefreshGuildChat();
    return;
  }
  if (!links.cache) return;
  const GuildCache cache = links.cache();
  if (!cache.guild || cache.guild->GuildMessageList.empty()) return;
  engine::Preferences* preferences = ShellPreferences();
  const int seen = preferences ? preferences->GetInt(kMessageStampKey, 0) : 0;
  Shown().Find("Chat Button/Red Dot").SetActive(seen < cache.guild->GuildMessageList.back().TimeStamp);
}

void UIPopupGuild::OnApplicantListButton() {
  if (!links.menu) return;
  links.menu->GetGuildApplicantList([handle = engine::Handle<UIPopupGuild>(this)] {
    if (UIPopupGuild* guild = handle.Get()) guild->Shown().Find("Applicant Button/Red Dot").SetActive(false);
  });
}

void UIPopupGuild::OnRecommendGuildListRefreshButton() {
  if (!links.menu) return;
  links.menu->GetGuildRecommendation([handle = engine::Handle<UIPopupGuild>(this)] {
    if (UIPopupGuild* guild = handle.Get()) guild->RefreshRecommendGuild();
  });
}

void UIPopupGuild::OnGuildChatButtonClicked() {
  Shown().Find("Chat Button/Red Dot").SetActive(false);
  if (links.menu) links.menu->ShowGuildChatPopup();
}

void UIPopupGuild::OnDeleteGuildButton() {
  if (!links.menu) return;
  links.menu->AskYesNo(UiText("message_guild_disband"), [menu = links.menu] { menu->DeleteGuild(); });
}

void UIPopupGuild::OnLeaveGuildButton() {
  if (!links.menu || !links.cache) return;
  const GuildCache cache = links.cache();
  const int hours = cache.setting ? cache.setting->GuildReJoinCoolTime / kHourSeconds : 0;
  links.menu->AskYesNo(Format(UiText("message_guild_quit"), hours),
                       [menu = links.menu] { menu->LeaveGuild(); });
}

// ---- battle tab

void UIPopupGuild::RefreshGuildBattle() {
  if (!links.cache) return;
  RefreshOpponentList();
  RefreshGuildArenaTotalPower();
  const GuildCache cache = links.cache();
  if (!cache.guild) return;
  const GuildModel& guild = *cache.guild;
  const engine::ui::Layout layout = Shown();
  layout.Get<engine::ui::Label>("Battle Guild Name").text = guild.GuildName;
  layout.Get<engine::ui::Label>("Battle Guild Rank").text = RankText("#{0}", guild.Position, guild.Score);
  layout.Get<engine::ui::Label>("Battle Guild Score").text = std::to_string(guild.Score);
  engine::ui::Label& availability = layout.Get<engine::ui::Label>("Battle Availability");
  engine::ui::Button& refresh = layout.Get<engine::ui::Button>("Opponent Refresh Button");
  if (guild.DailyLimitLeft != 0) {
    availability.text =
        Format(UiText("arena_availability_info_now"), guild.DailyLimitLeft, guild.DailyLimitMaxCount);
    refresh.interactable = true;
  } else {
    availability.text =
        Format(UiText("time_daily_reset"), DailyResetTime(links.menu ? links.menu->UtcOffsetSeconds() : 0));
    refresh.interactable = false;
  }
  ApplyTabButtonRule(cache);
  if (links.menu) links.menu->ShowDialogue("guild_arena_01");
}

void UIPopupGuild::RefreshOpponentList() {
  if (!links.cache) return;
  const GuildCache cache = links.cache();
  const std::vector<LeaderboardParticipantModel> none;
  const auto& opponents = cache.guild ? cache.guild->ArenaOpponentList : none;
  for (std::size_t i = 0; i < opponentList_.size(); ++i) {
    ListItemGuildArenaOpponent& row = *opponentList_[i];
    row.links = links;
    if (i >= opponents.size()) {
      row.UpdateEntity(false, 0, 0, "", "", nullptr, 0, 0, nullptr);
      continue;
    }
    const LeaderboardParticipantModel& entry = opponents[i];
    row.UpdateEntity(true, entry.GuildPosition, entry.GuildScore, entry.GuildName,
                     entry.NickNameWithoutTail(), &entry.CharacterInstanceList, entry.AdventureGroupLevel * 2,
                     entry.GuildLevel, entry.TempleData ? &*entry.TempleData : nullptr);
  }
  Shown().Find("Opponents Empty").SetActive(opponents.empty());
}

void UIPopupGuild::RefreshGuildArenaTotalPower() {
  if (!links.cache) return;
  const GuildCache cache = links.cache();
  int power = 0;
  if (cache.user && cache.inventory && cache.balance) {
    const CharacterSlotModel& team = cache.user->ArenaGuildSlotInfo;
    for (const std::string* id : {&team.Slot1, &team.Slot2, &team.Slot3, &team.Slot4}) {
      if (id->empty()) continue;
      if (const CharacterPtr hero = cache.inventory->GetPurchasedCharacterInfo(*id))
        power += hero->GetCurrentPowerWithBuffs(cache.adventureGroupLevel * 2,
                                                cache.guild ? cache.guild->GuildLevel : 0, cache.temples,
                                                cache.templeBuffValues, *cache.balance);
    }
  }
  Shown().Get<engine::ui::Label>("My Party Power").text = Amount(power);
}

void UIPopupGuild::OnGuildBattleOpponentRefreshButtonClicked() {
  if (!links.menu || !links.cache) return;
  const GuildCache cache = links.cache();
  if (cache.guild && !cache.guild->ArenaOpponentList.empty()) links.menu->RefreshGuildArenaOpponent();
}

// ---- raid tab

void UIPopupGuild::RefreshGuildRaid() {
  if (!links.cache) return;
  RefreshGuildRaidLeftTimteInformation();
  const GuildCache cache = links.cache();
  if (!cache.guild) return;
  const GuildRaidModel& raid = cache.guild->GuildRaidData;
  const engine::ui::Layout layout = Shown();
  if (raid.BossHP == 0 && cache.dailyQuests && links.menu)
    for (const DailyQuestModel& quest : *cache.dailyQuests)
      if (quest.QuestId == kRaidQuest && !quest.QuestProgressInfo.IsComplete &&
          quest.QuestProgressInfo.CurrentValue == 0)
        links.menu->UpdateDailyQuestProgress(std::string(kRaidQuest), 1);

  const RaidChest chest = RaidChestOf(raid);
  rewardIcon_->picture = std::string(
      (chest.hasReward ? kChestPictures : kEmptyChestPictures)[static_cast<std::size_t>(chest.index)]);
  rewardIcon_->wash = chest.hasReward ? 0.f : 0.6f;
  layout.Get<engine::ui::Button>("Reward Button").interactable = chest.hasReward;

  ClearRows(*raidLogRows_);
  const int nowHours = links.menu ? static_cast<int>(std::trunc(links.menu->Now() / kHourSeconds)) : 0;
  for (const GuildRaidLogModel& entry : raid.GuildRaidLogList)
    AddRow<ListItemGuildRaidLog>(*raidLogRows_, *raidLogTemplate_, kRaidLogRowFile)
        .UpdateEntity(nowHours, entry.TimeStamp, entry.Name, entry.Damage);
  // The newest hit is at the foot of the log.
  raidLogScroll_->SetNormalizedPosition({0, 1});
  layout.Find("Raid Log Empty").SetActive(raid.GuildRaidLogList.empty());

  layout.Get<engine::ui::Label>("Boss Name").text =
      Format("{0} {1} {2}", EntityText(raid.BossId), raid.BossTier, VantoricText("lv_after"));
  const int basePower = cache.config ? cache.config->GuildRaidBossTraitPower : 0;
  const int increment = cache.setting ? cache.setting->GuildRaidTraitIncrement : 0;
  int traitPower = basePower;
  if (raid.BossTier > 15)
    traitPower += 2 * increment;
  else if (raid.BossTier > 10)
    traitPower += increment;
  layout.Get<engine::ui::Label>("Boss Trait").text =
      Format(EntityText(BossTraitKey(raid.BossTraitIndex)), traitPower);
  const float hp = raid.BossMaxHP > 0 ? static_cast<float>(raid.BossHP) / raid.BossMaxHP : 0.f;
  bossHpSlider_->SetNormalized(std::clamp(hp, 0.f, 1.f));
  layout.Get<engine::ui::Label>("Boss Hp").text =
      Format("({0}/{1})", Amount(raid.BossHP), Amount(raid.BossMaxHP));

  const bool full = UsesFullBossPreview(raid.BossId);
  RigPreview& used = full ? *bossPreview_ : *bossPreviewBlob_;
  // The view that this boss uses is shown as well as the other hidden, so that a new boss always shows.
  bossPreview_->GetNode().SetActive(full);
  bossPreviewBlob_->GetNode().SetActive(!full);
  const auto index = static_cast<std::size_t>(BossAnimationIndex(raid.BossId));
  const bool fallen = raid.BossHP < 1;
  const std::vector<std::string>& clips = fallen ? bossDeadAnimationNameList : bossIdleAnimationNameList;
  used.Show(full ? kFullBossRig : kBlobBossRig, "Skins/" + raid.BossId,
            index < clips.size() ? clips[index] : "");

  engine::ui::Label& availability = layout.Get<engine::ui::Label>("Raid Availability");
  engine::ui::Button& play = layout.Get<engine::ui::Button>("Raid Play Button");
  if (fallen) {
    availability.text = Format(UiText("arena_availability_info_now"), "-", "-");
    if (IsMaster(cache) && !cache.guild->DidAskUpgradeBossTier && links.menu)
      links.menu->ShowAskBossUpgrade();
    play.interactable = false;
  } else if (cache.guild->DailyLimitRaidLeft != 0) {
    availability.text = Format(UiText("arena_availability_info_now"), cache.guild->DailyLimitRaidLeft,
                               cache.guild->DailyLimitRaidMaxCount);
    play.interactable = true;
  } else {
    availability.text =
        Format(UiText("time_daily_reset"), DailyResetTime(links.menu ? links.menu->UtcOffsetSeconds() : 0));
    play.interactable = false;
  }
  if (links.menu) links.menu->ShowDialogue("guild_raid_01");
}

void UIPopupGuild::RefreshGuildRaidLeftTimteInformation() {
  if (currentTabId != kRaidTab || !links.cache || !root_) return;
  const GuildCache cache = links.cache();
  if (!cache.guild) return;
  const GuildRaidModel& raid = cache.guild->GuildRaidData;
  const engine::ui::Layout layout = Shown();
  std::string& text = layout.Get<engine::ui::Label>("Raid Time Left").text;
  if (raid.BossHP == 0) {
    text.clear();
  } else if (raid.BossRaidLeftTime <= 0) {
    text = UiText("desc_guild_raid_left_time_end");
    layout.Get<engine::ui::Button>("Raid Play Button").interactable = false;
  } else {
    const KeyedText left = RaidTimeLeft(raid.BossRaidLeftTime);
    text = Format(UiText("desc_guild_raid_left_time"), Format(UiText(left.key), left.value));
  }
}

void UIPopupGuild::OnGuildRaidRewardButtonClicked() {
  if (links.menu) links.menu->RequestRaidReward();
}

void UIPopupGuild::OnGuildRaidPlayButtonClicked() {
  if (!links.menu) return;
  links.menu->LogEvent("Click,guildBoss");
  DeployTarget target{.dungeonIndex = 1, .floorIndex = 0, .isGuildRaid = true};
  target.additionalInfo = {.MinLevel = 0, .IsHard = false, .IsSpecial = false, .IsDefence = false};
  links.menu->ShowCharacterDeploy(target, {});
}

void UIPopupGuild::OnGuildInfoButtonClicked() {
  if (!links.menu || !links.cache) return;
  const GuildCache cache = links.cache();
  if (currentTabId == kRaidTab) {
    if (!cache.guild) return;
    const GuildRaidModel& raid = cache.guild->GuildRaidData;
    links.menu->ShowGenericInfo(Format(UiText("message_guild_arena_info_2"), raid.BossRewardGold / 10,
                                       raid.BossRewardToken / 10, raid.BossRewardGold / 5,
                                       raid.BossRewardToken / 5, raid.BossRewardGold, raid.BossRewardToken));
    return;
  }
  std::vector<int> values = cache.config ? cache.config->GuildBattleRewardInfo : std::vector<int>{};
  values.resize(12);
  links.menu->ShowGenericInfo(Format(UiText("message_guild_arena_info"), values[0], values[1], values[2],
                                     values[3], values[4], values[5], values[6], values[7], values[8],
                                     values[9], values[10], values[11]));
}

std::string UIPopupGuild::Text(std::string_view name) const {
  return Shown().Get<engine::ui::Label>(name).text;
}
bool UIPopupGuild::IsShown(std::string_view name) const {
  return Shown().Find(name).ActiveInHierarchy();
}
bool UIPopupGuild::IsInteractable(std::string_view name) const {
  return Shown().Get<engine::ui::Button>(name).interactable;
}

}  // namespace lumenfort
