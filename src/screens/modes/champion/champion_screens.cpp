/*
 * Registers five sample screens for the champion arena, each building a popup from its layout file
 * and opening it on made-up data. SampleSave fills the models in its constructor and hands out
 * pointers to them through Cache, while SampleMenu fixes the clock and the time zone. BuildPopup
 * connects both to the popup's links, so they are in place before OpenWithValues runs.
 */
#include "screens/modes/champion/champion_screens.h"

#include <memory>

#include "core/ui/popup_layout.h"
#include "core/ui/screen_registry.h"
#include "rules/balance/balance_tables.h"
#include "rules/models/arena_models.h"
#include "rules/models/inventory_model.h"
#include "rules/models/setting_model.h"
#include "rules/models/user_model.h"
#include "screens/modes/champion/ui_popup_champion_arena.h"
#include "screens/modes/champion/ui_popup_champion_arena_defence_result.h"
#include "screens/modes/champion/ui_popup_champion_arena_leaderboard.h"
#include "screens/sample_balance.h"
#include "screens/sample_heroes.h"

namespace lumenfort {

namespace {

// Index 9 has to stay equal to the player's nickname in SampleSave, because the ranking loop turns
// it into place 10. That loop also needs twelve names here.
constexpr const char* kNames[] = {"银月骑士abcd", "Lanternfox9f2e", "夜莺之歌k8s1",  "Marigold0x1q",
                                  "琥珀之心p2r4", "Ironbloom77aa",  "风之旅人q9w8",  "Duskwarden5t6y",
                                  "星落z0x9",     "晨星守望者7a3c", "Thornwick3e3e", "雾港旅者m1m1"};

// The fourth season of a server, with twelve ranked players of whom the player is the tenth, a player of
// level 47 with two full defence teams and one of three, one play left, and two rivals offered.
struct SampleSave {
  SampleSave() {
    user.Level = 47;
    user.NickName = "晨星守望者7a3c";
    // With the current season at 7, a starting season of 3 gives 7 - 3 = 4, the fourth season.
    setting.ChampionArenaStartingSeason = 3;
    setting.ChampionArenaRewardGemList = {1000, 800, 600, 450, 300, 200, 100};
    championArena.CurrentSeason = 7;
    championArena.EloRating = 1941;
    championArena.Position = 10;
    championArena.DailyLimitLeft = 1;
    championArena.DailyLimitMaxCount = 5;
    // Scores fall by 41 a place, so i = 9 gives place 10 with 2310 - 369 = 1941, the same position
    // and rating as championArena above. A new step or starting score would break that match.
    for (int i = 0; i < 12; ++i)
      leaderboard.ChampionArenaRankingList.push_back(
          {.NickName = kNames[i], .Position = i + 1, .ScoreValue = 2310 - i * 41});
    // The rivals' loop below picks from this array too, modulo 12, so it has to keep twelve
    // entries.
    const int owned[] = {1, 2, 4, 6, 9, 10, 12, 13, 17, 18, 20, 22};
    for (int i = 0; i < 12; ++i)
      inventory.PurchasedCharacterList.push_back(MakeSampleHero(owned[i], 40 + i, 3 + i % 4, 3));
    // Three teams of four in a row, where the empty last place leaves the third with three heroes.
    // Each id used is among those owned, and 12 is the one left out.
    user.ArenaChampionDefenceSlotInfo = {SampleHeroId(13), SampleHeroId(6),  SampleHeroId(22),
                                         SampleHeroId(9),  SampleHeroId(1),  SampleHeroId(17),
                                         SampleHeroId(2),  SampleHeroId(18), SampleHeroId(4),
                                         SampleHeroId(10), SampleHeroId(20), ""};
    // Rival 0 takes name 1, position 8 and score 1988; rival 1 takes name 4, position 11 and score
    // 1927.
    for (int rival = 0; rival < 2; ++rival) {
      LeaderboardParticipantModel opponent{.NickName = kNames[rival * 3 + 1],
                                           .ServerId = rival == 0 ? "02" : "",
                                           .AdventureGroupLevel = 6,
                                           .Position = 8 + rival * 3,
                                           .ScoreValue = 1988 - rival * 61};
      // The second rival starts five heroes further on and wraps round, so i = 7 gives (7 + 5) %
      // 12 = 0. Its null at i = 4 is the first place of its second team, which leaves that team's
      // leader cell empty in the opponent row.
      for (int i = 0; i < 12; ++i)
        opponent.CharacterInstanceList.push_back(
            i == 4 && rival == 1 ? nullptr : MakeSampleHero(owned[(i + 5 * rival) % 12], 45, 4, 3));
      championArena.ArenaOpponentList.push_back(std::move(opponent));
    }
    // Has to equal SampleMenu::Now, which makes the entries 30 hours, 5 hours and 20 minutes old.
    // The value still fits a 32-bit int, whose limit is 2,147,483,647.
    const int now = 1'766'000'000;
    record = {{.Name = "Lanternfox9f2e",
               .Win = true,
               .IsDefense = true,
               .EloChange = 14,
               .TimeStamp = now - 30 * 3600,
               .Season = 6},
              {.Name = "夜莺之歌k8s1",
               .Win = false,
               .IsDefense = true,
               .EloChange = -11,
               .TimeStamp = now - 5 * 3600,
               .Season = 7},
              {.Name = "Marigold0x1q",
               .Win = true,
               .IsDefense = false,
               .EloChange = 17,
               .TimeStamp = now - 1200,
               .Season = 7}};
  }
  // The pointers lead into this object, so it must outlive every popup that reads the cache;
  // BuildPopup keeps it static for that.
  ArenaCache Cache() const {
    return {.user = &user,
            .inventory = &inventory,
            .balance = &SampleBalance(),
            .setting = &setting,
            .championArena = &championArena,
            .leaderboard = &leaderboard,
            .adventureGroupLevel = 7};
  }

  UserModel user;
  InventoryModel inventory;
  SettingModel setting;
  ChampionArenaModel championArena;
  LeaderboardModel leaderboard;
  std::vector<ChampionArenaLogModel> record;
};

// Beijing time on a Thursday afternoon of the sample season.
class SampleMenu final : public QuietArenaMenu {
 public:
  int UtcOffsetSeconds() const override { return 8 * 3600; }
  double Now() const override { return 1'766'000'000; }
};

// The statics exist once for each T: the two battle record screens share one menu and save, while
// every other popup type has its own.
template <typename T>
T& BuildPopup(const ScreenStage& stage, std::string_view file, std::string name) {
  static SampleMenu menu;
  static const SampleSave save;
  T& popup = BuildScreen<T>(stage.loader, file, std::move(name), stage.popupCanvas);
  // The lambda can use save without a capture because it is static, and it makes a new ArenaCache
  // on each call.
  popup.links = {.menu = &menu, .cache = [] { return save.Cache(); }};
  return popup;
}

}  // namespace

void AddChampionScreens(ScreenRegistry& registry) {
  registry.Add("Champion Arena Leaderboard", [](const ScreenStage& stage) {
    // 10 and 1941 repeat the position and rating set in SampleSave, and the reward screen below
    // uses them again, so they have to change together.
    BuildPopup<UIPopupChampionArenaLeaderboard>(stage, "modes/champion_leaderboard.xml",
                                                "Champion Arena Leaderboard Popup")
        .OpenWithValues(10, 1941);
  });
  registry.Add("Champion Arena", [](const ScreenStage& stage) {
    BuildPopup<UIPopupChampionArena>(stage, "modes/champion_arena.xml", "Champion Arena Popup")
        .OpenWithValues();
  });
  registry.Add("Champion Arena Battle Record", [](const ScreenStage& stage) {
    // A separate instance, since the one in BuildPopup cannot be reached from here. The same
    // constructor fills both, so the record agrees with the cache.
    static const SampleSave save;
    BuildPopup<UIPopupChampionArenaDefenceResult>(stage, "modes/champion_defence_result.xml",
                                                  "Champion Arena Defence Result Popup")
        .OpenWithValues(save.record);
  });
  registry.Add("Champion Arena Battle Record Empty", [](const ScreenStage& stage) {
    BuildPopup<UIPopupChampionArenaDefenceResult>(stage, "modes/champion_defence_result.xml",
                                                  "Champion Arena Defence Result Popup")
        .OpenWithValues({});
  });
  registry.Add("Champion Arena Reward", [](const ScreenStage& stage) {
    BuildPopup<UIPopupChampionArenaReward>(stage, "modes/champion_reward.xml", "Champion Arena Reward Popup")
        .OpenWithValues(3, 1941, 10, 300);
  });
}

}  // namespace lumenfort
