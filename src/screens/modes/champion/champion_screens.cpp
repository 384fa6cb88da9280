#include "screens/modes/champion/champion_screens.h"

#include <memory>

#include "core/ui/popup_layout.h"
#include "core/ui/screen_registry.h"
#include "rules/models/arena_models.h"
#include "rules/models/setting_model.h"
#include "rules/models/user_model.h"
#include "screens/modes/champion/ui_popup_champion_arena_leaderboard.h"

namespace lumenfort {

namespace {

constexpr const char* kNames[] = {"银月骑士abcd", "Lanternfox9f2e", "夜莺之歌k8s1",  "Marigold0x1q",
                                  "琥珀之心p2r4", "Ironbloom77aa",  "风之旅人q9w8",  "Duskwarden5t6y",
                                  "星落z0x9",     "晨星守望者7a3c", "Thornwick3e3e", "雾港旅者m1m1"};

// The fourth season of a server, with twelve ranked players of whom the player is the tenth.
struct SampleSave {
  SampleSave() {
    user.NickName = "晨星守望者7a3c";
    setting.ChampionArenaStartingSeason = 3;
    championArena.CurrentSeason = 7;
    for (int i = 0; i < 12; ++i)
      leaderboard.ChampionArenaRankingList.push_back(
          {.NickName = kNames[i], .Position = i + 1, .ScoreValue = 2310 - i * 41});
  }
  ArenaCache Cache() const {
    return {.user = &user, .setting = &setting, .championArena = &championArena, .leaderboard = &leaderboard};
  }

  UserModel user;
  SettingModel setting;
  ChampionArenaModel championArena;
  LeaderboardModel leaderboard;
};

template <typename T>
T& BuildPopup(const ScreenStage& stage, std::string_view file, std::string name) {
  static QuietArenaMenu menu;
  static const SampleSave save;
  T& popup = BuildScreen<T>(stage.loader, file, std::move(name), stage.popupCanvas);
  popup.links = {.menu = &menu, .cache = [] { return save.Cache(); }};
  return popup;
}

}  // namespace

void AddChampionScreens(ScreenRegistry& registry) {
  registry.Add("Champion Arena Leaderboard", [](const ScreenStage& stage) {
    BuildPopup<UIPopupChampionArenaLeaderboard>(stage, "modes/champion_leaderboard.xml",
                                                "Champion Arena Leaderboard Popup")
        .OpenWithValues(10, 1941);
  });
  registry.Add("Champion Arena Reward", [](const ScreenStage& stage) {
    BuildPopup<UIPopupChampionArenaReward>(stage, "modes/champion_reward.xml", "Champion Arena Reward Popup")
        .OpenWithValues(3, 1941, 10, 300);
  });
}

}  // namespace lumenfort
