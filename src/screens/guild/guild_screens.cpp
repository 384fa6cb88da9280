/*
 * Registers the guild popups as named sample screens and feeds them one made-up guild. A
 * registered callback builds a popup from its layout file, gives it links to a quiet menu and the
 * shared sample data, then opens it. The links' cache function goes back to the same static save
 * on each call and chooses between the guild and a guildless state. Ages and countdowns derive
 * from one fixed moment, so they come out the same on every run. Links have to be in place before
 * a popup is opened, because opening reads the cache.
 */
#include "screens/guild/guild_screens.h"

#include "base/files.h"
#include "base/installation.h"
#include "base/json.h"
#include "base/log.h"
#include "core/ui/popup_layout.h"
#include "core/ui/screen_registry.h"
#include "rules/balance/balance_tables.h"
#include "screens/guild/guild_small_popups.h"
#include "screens/guild/ui_popup_guild.h"
#include "screens/guild/ui_popup_guild_chat.h"
#include "screens/sample_balance.h"

namespace lumenfort {

namespace {

// The moment sample stamps are measured from. It fits in a 32-bit int, whose limit is
// 2,147,483,647; the hour value is exactly 500,000 and the day value is 20,833, rounded down.
constexpr int kNowSeconds = 1'800'000'000;
constexpr int kNowHours = kNowSeconds / 3600;
constexpr int kToday = kNowSeconds / 86400;

CharacterPtr Hero(const std::string& id, int level, int rank, int star) {
  auto hero = std::make_shared<CharacterInstanceModel>();
  hero->CharacterId = id;
  hero->GrowthInfo = {.Star = star, .Rank = rank, .Level = level};
  return hero;
}

// The Lantern Keepers, a guild of six led by the player, in the middle of the week: ranked fourth, with
// three opponents for the guild battle and a boss of tier 7 at two fifths of its health.
struct SampleGuild {
  // The user's id has to be set before the guild takes it as its master id further down.
  SampleGuild() {
    user.BackendId = "player_mira";
    user.ArenaGuildSlotInfo = {.Slot1 = "character_003", .Slot2 = "character_007", .Slot3 = "character_012"};
    // The owned heroes are the three named in the arena slots, so each slot has its hero in the
    // inventory.
    for (const auto& [id, level] :
         {std::pair{"character_003", 42}, {"character_007", 40}, {"character_012", 44}})
      inventory.PurchasedCharacterList.push_back(Hero(id, level, 2, 3));
    inventory.Gold = 182'400;
    setting.GuildMaxLevel = 20;
    setting.GuildReJoinCoolTime = 86400;
    setting.GuildRaidTraitIncrement = 5;
    setting.LimitGuildDonate = 3;
    setting.MaxGuildDonateValue = 50'000;
    config.GuildRaidBossTraitPower = 20;
    config.CreateGuildPrice = 500;
    config.GuildBattleRewardInfo = {500, 300, 400, 250, 300, 200, 200, 150, 100, 80, 50, 40};

    guild.GuildId = "g7f3a9c2e41b";
    guild.GuildMasterId = user.BackendId;
    guild.GuildName = "Lantern Keepers";
    guild.GuildLevel = 7;
    guild.GuildExp = 6'400;
    guild.GuildNextExp = 10'000;
    guild.IsPrivate = true;
    guild.Notice = "Raid before the weekend! Everyone fight the boss once a day, and say hello in the chat.";
    guild.Position = 4;
    guild.Score = 18'420;
    guild.DailyLimitLeft = 2;
    guild.DailyLimitMaxCount = 3;
    guild.DailyLimitRaidLeft = 1;
    guild.DailyLimitRaidMaxCount = 2;
    guild.DailyLimitLikeLeft = 2;
    guild.DailyLimitDonateLeft = 1;
    guild.CurrentServerTimeStamp = kNowSeconds;
    const int hour = kNowHours;
    // The activity stamps run through the cases of MemberActivityOf: now, 3 hours, 30 hours (1
    // day, still active), 120 hours (5 days, away), 240 hours (10 days, gone) and the -1 marker
    // for unknown. Names end in a four-character tail, and two of them hold markup or a format
    // placeholder, so a row that treats a name as markup or as a pattern gives itself away. The
    // third member's score count is from yesterday, which TodayCount turns into 0. Fields left out
    // keep their defaults.
    guild.GuildMemberData.GuildMemberList = {
        {.Id = "player_mira",
         .Name = "Mira3f2a",
         .Level = 45,
         .Score = 4'820,
         .LastTimeStamp = hour,
         .TotalDonate = 42'000,
         .RaidScore = 96'000,
         .ScoreCount = 1,
         .ScoreTimeStamp = kToday,
         .RaidCount = 1,
         .RaidTimeStamp = kToday},
        {.Id = "p2",
         .Name = "Brann9c1d",
         .Level = 48,
         .Score = 5'210,
         .LastTimeStamp = hour - 3,
         .TotalDonate = 65'000,
         .RaidScore = 120'500,
         .ScoreCount = 3,
         .ScoreTimeStamp = kToday,
         .RaidCount = 2,
         .RaidTimeStamp = kToday},
        {.Id = "p3",
         .Name = "Sefa<b>0a4e",
         .Level = 44,
         .Score = 3'900,
         .LastTimeStamp = hour - 30,
         .TotalDonate = 12'500,
         .RaidScore = 71'200,
         .ScoreCount = 2,
         .ScoreTimeStamp = kToday - 1},
        {.Id = "p4",
         .Name = "Orin{0}77b1",
         .Level = 39,
         .Score = 2'150,
         .LastTimeStamp = hour - 120,
         .TotalDonate = 30'000,
         .RaidScore = 40'800},
        {.Id = "p5",
         .Name = "Lumi5e6f",
         .Level = 36,
         .Score = 1'280,
         .LastTimeStamp = hour - 240,
         .TotalDonate = 8'000},
        {.Id = "p6", .Name = "Kael12ab", .Level = 30, .LastTimeStamp = -1, .TotalDonate = 500},
    };
    guild.ApplicantData.ApplicantList = {{.Id = "a1", .Name = "Tamsin0001", .Level = 28},
                                         {.Id = "a2", .Name = "Dov9999", .Level = 33}};

    // Builds one opponent with fixed guild and group levels. An empty hero id becomes a null entry
    // instead of being skipped, so the heroes after it keep their places.
    const auto opponent = [&](const char* name, const char* guildName, int position, int score,
                              const std::vector<std::tuple<const char*, int, int, int>>& heroes) {
      LeaderboardParticipantModel entry;
      entry.NickName = name;
      entry.GuildName = guildName;
      entry.GuildPosition = position;
      entry.GuildScore = score;
      entry.GuildLevel = 6;
      entry.AdventureGroupLevel = 8;
      for (const auto& [id, level, rank, star] : heroes)
        entry.CharacterInstanceList.push_back(id[0] ? Hero(id, level, rank, star) : nullptr);
      return entry;
    };
    guild.ArenaOpponentList = {
        opponent("Valka1a2b", "Ember Crown", 2, 24'100,
                 {{"character_005", 46, 3, 4},
                  {"character_009", 45, 2, 3},
                  {"character_014", 47, 3, 4},
                  {"character_002", 44, 2, 3}}),
        opponent("Rhys3c4d", "NO GUILD", 0, 0,
                 {{"character_011", 41, 2, 3},
                  {"", 0, 0, 0},
                  {"character_006", 40, 2, 2},
                  {"character_008", 42, 2, 3}}),
        opponent("Ines5e6f", "Moonlit Oath", 6, 15'900,
                 {{"character_004", 43, 2, 3},
                  {"character_010", 44, 3, 3},
                  {"character_013", 42, 2, 3},
                  {"character_001", 45, 3, 4}}),
    };

    GuildRaidModel& raid = guild.GuildRaidData;
    raid.BossId = "boss_002";
    raid.BossTier = 7;
    raid.BossTraitIndex = 1;
    raid.BossMaxHP = 2'400'000;
    // Below half of the maximum, 1,200,000, so by health alone RaidChestOf would give the last
    // chest picture, index 2.
    raid.BossHP = 980'000;
    raid.BossRewardGold = 300'000;
    raid.BossRewardToken = 600;
    // This waiting first-stage reward takes precedence, so RaidChestOf returns a reward with index
    // 0.
    raid.LastBossRewardQuarterGold = 30'000;
    raid.LastBossRewardQuarterToken = 60;
    // 2 days and 5 hours is 190,800 seconds, which RaidTimeLeft shortens to 2 days.
    raid.BossRaidLeftTime = 2 * 86400 + 5 * 3600;
    // Ages of 26, 5, 1 and 0 hours give 1 day, two hour texts and the recent text in RaidLogAge.
    raid.GuildRaidLogList = {{.Name = "Brann9c1d", .Damage = 120'500, .TimeStamp = hour - 26},
                             {.Name = "Sefa<b>0a4e", .Damage = 71'200, .TimeStamp = hour - 5},
                             {.Name = "Orin{0}77b1", .Damage = 40'800, .TimeStamp = hour - 1},
                             {.Name = "Mira3f2a", .Damage = 96'000, .TimeStamp = hour}};

    guild.RecommendGuildInfo.GuildList = {
        {.GuildId = "g1",
         .GuildNotice = "Friendly and active every evening.",
         .GuildName = "Ember Crown",
         .GuildRanking = 1,
         .GuildScore = 24'100,
         .IsPrivate = false,
         .GuildMemberCount = 14},
        {.GuildId = "g2",
         .GuildNotice = "We raid daily.",
         .GuildName = "Moonlit Oath",
         .GuildRanking = 5,
         .GuildScore = 15'900,
         .IsPrivate = true,
         .GuildMemberCount = 11},
        {.GuildId = "g3",
         .GuildNotice = "New players welcome!",
         .GuildName = "Hearth & Hollow",
         .GuildRanking = 0,
         .GuildScore = 0,
         .IsPrivate = false,
         .GuildMemberCount = 3},
    };
    guild.ApplyGuildInfo.ApplyGuildList = {"g2"};
    // Ages step through ChatAge: 26 hours gives 1 day, 2 hours stays in hours, and 40 and 5
    // minutes both count as recent. The third message carries the player's own id.
    guild.GuildMessageList = {{.Id = "p2",
                               .Name = "Brann9c1d",
                               .Message = "Boss is below half! Two more hits each today.",
                               .TimeStamp = kNowSeconds - 26 * 3600},
                              {.Id = "p3",
                               .Name = "Sefa<b>0a4e",
                               .Message = "<b>{0}</b> is how I write my name, sorry!",
                               .TimeStamp = kNowSeconds - 2 * 3600},
                              {.Id = "player_mira",
                               .Name = "Mira3f2a",
                               .Message = "Welcome back Sefa. I will raid after dinner.",
                               .TimeStamp = kNowSeconds - 40 * 60},
                              {.Id = "p4",
                               .Name = "Orin{0}77b1",
                               .Message = "Donated 30,000 gold, one more level to go.",
                               .TimeStamp = kNowSeconds - 5 * 60}};

    const std::tuple<int, int, const char*, const char*> ranking[] = {
        {1, 31'200, "Silver Vigil", "Aldric"}, {2, 24'100, "Ember Crown", "Valka"},
        {3, 20'050, "Tidecallers", "Nerys"},   {4, 18'420, "Lantern Keepers", "Mira"},
        {5, 17'300, "Ashen Pact", "Corvin"},   {6, 15'900, "Moonlit Oath", "Ines"},
        {7, 12'480, "Briar Rose", "Wren"}};
    for (const auto& [position, score, name, master] : ranking) {
      LeaderboardParticipantModel entry;
      entry.Position = position;
      entry.ScoreValue = score;
      entry.GuildName = name;
      // Four extra characters take the place of the stored tail; WithoutTail turns "Aldric0000"
      // back into "Aldric".
      entry.NickName = std::string(master) + "0000";
      leaderboard.GuildArenaRankingList.push_back(entry);
    }
  }

  // Hands out pointers into this object rather than copies, so a cache is valid only while the
  // save lives. The static in Sample keeps it for the whole run.
  GuildCache Cache() const {
    return {.guild = withGuild ? &guild : &noGuild,
            .config = &config,
            .setting = &setting,
            .user = &user,
            .inventory = &inventory,
            .leaderboard = &leaderboard,
            .balance = &SampleBalance(),
            .adventureGroupLevel = 10};
  }

  UserModel user;
  InventoryModel inventory;
  SettingModel setting;
  GuildConfigModel config;
  GuildModel guild;
  GuildModel noGuild;
  LeaderboardModel leaderboard;
  bool withGuild = true;
};

// The device clock stands at a fixed moment so that ages and countdowns read the same in every picture.
class SampleMenu final : public QuietGuildMenu {
 public:
  double Now() const override { return kNowSeconds; }
  int UtcOffsetSeconds() const override { return 8 * 3600; }
};

// There is one save for all the screens. The flag is set again on each call, so the latest call
// decides which guild Cache picks; callers should take the cache straight from the returned save,
// as SampleLinks does.
SampleGuild& Sample(bool withGuild) {
  static SampleGuild save;
  save.withGuild = withGuild;
  if (!withGuild) {
    // The guildless state still needs guilds to recommend, so both lists are copied from the full
    // one.
    save.noGuild.RecommendGuildInfo = save.guild.RecommendGuildInfo;
    save.noGuild.ApplyGuildInfo = save.guild.ApplyGuildInfo;
  }
  return save;
}

GuildLinks SampleLinks(bool withGuild) {
  static SampleMenu menu;
  // The menu is static because the links hold just its address. The flag is captured by value, so
  // a popup asks for its own state on each read even after another screen has changed the shared
  // flag.
  return {.menu = &menu, .cache = [withGuild] { return Sample(withGuild).Cache(); }};
}

template <typename T>
T& Build(const ScreenStage& stage, std::string_view file, std::string name, bool withGuild = true) {
  // Opening is left to the caller, since some popups need values; by then the links are set, which
  // their Open methods read.
  T& popup = BuildScreen<T>(stage.loader, file, std::move(name), stage.popupCanvas);
  popup.links = SampleLinks(withGuild);
  return popup;
}

}  // namespace

void AddGuildScreens(ScreenRegistry& registry) {
  const std::pair<const char*, int> tabs[] = {{"Guild Ranking", GuildPopupView::kRankingTab},
                                              {"Guild My Guild", GuildPopupView::kMyGuildTab},
                                              {"Guild Battle", GuildPopupView::kBattleTab},
                                              {"Guild Raid", GuildPopupView::kRaidTab}};
  // The tab number is copied into the callback because the callback can run after this loop has
  // ended.
  for (const auto& [name, opened] : tabs)
    registry.Add(name, [tab = opened](const ScreenStage& stage) {
      Build<UIPopupGuild>(stage, "guild/guild.xml", "Guild Popup").OpenWithValues(tab);
    });
  registry.Add("Guild Create", [](const ScreenStage& stage) {
    auto& popup = Build<UIPopupCreateGuild>(stage, "guild/create_guild.xml", "Create Guild Popup", false);
    popup.Open();
    popup.SetName("Hearth & Hollow");
  });
  registry.Add("Guild Search", [](const ScreenStage& stage) {
    auto& popup = Build<UIPopupSearchGuild>(stage, "guild/search_guild.xml", "Search Guild Popup", false);
    popup.Open();
    // Twelve characters, enough for the minimum of 11 that the search button checks.
    popup.SetId("g7f3a9c2e41b");
  });
  registry.Add("Guild Donate", [](const ScreenStage& stage) {
    Build<UIPopupDonateGuild>(stage, "guild/donate_guild.xml", "Donate Guild Popup").Open();
  });
  registry.Add("Guild Notice Edit", [](const ScreenStage& stage) {
    // This popup needs the old notice passed in; its plain Open just logs a warning.
    Build<UIPopupGuildNoticeEdit>(stage, "guild/notice_edit.xml", "Guild Notice Edit Popup")
        .OpenWithValues(Sample(true).guild.Notice);
  });
  registry.Add("Guild Applicants", [](const ScreenStage& stage) {
    Build<UIPopupGuildApplicantList>(stage, "guild/applicant_list.xml", "Guild Applicant List Popup").Open();
  });
  registry.Add("Guild Donators", [](const ScreenStage& stage) {
    Build<UIPopupGuildDonator>(stage, "guild/donator.xml", "Guild Donator Popup").Open();
  });
  registry.Add("Guild Raid Reward", [](const ScreenStage& stage) {
    // The same amounts as the waiting first-stage reward in the sample raid.
    Build<UIPopupGuildRaidReward>(stage, "guild/raid_reward.xml", "Guild Raid Reward Popup")
        .OpenWithValues(30'000, 60);
  });
  registry.Add("Guild Weekly Reward", [](const ScreenStage& stage) {
    Build<UIPopupGuildReward>(stage, "guild/guild_reward.xml", "Guild Reward Popup")
        .OpenWithValues({.position = 4, .score = 18'420, .token = 120, .gem = 300});
  });
  registry.Add("Guild Chat", [](const ScreenStage& stage) {
    auto& popup = Build<UIPopupGuildChat>(stage, "guild/chat.xml", "Guild Chat Popup");
    popup.Open();
    popup.Type("On my way!");
  });
  // The hall popup again, this time without a guild, so its data is the recommendation and
  // application lists.
  registry.Add("Guild Recommendations", [](const ScreenStage& stage) {
    Build<UIPopupGuild>(stage, "guild/guild.xml", "Guild Popup", false)
        .OpenWithValues(GuildPopupView::kMyGuildTab);
  });
}

}  // namespace lumenfort
