/*
 * Registers three sample screens of the hall of fame: full player rankings, a short one still
 * loading, and the guild ranking. Each goes through BuildHall, which creates a SampleSave, writes
 * two preferences, builds the popup from its layout, links it to the save and opens it. The data
 * comes from fixed tables, so a screen looks the same each time it is built.
 */
#include "screens/modes/hall_of_fame/hall_of_fame_screens.h"

#include <memory>

#include "core/ui/popup_layout.h"
#include "core/ui/screen_registry.h"
#include "core/ui/shell_services.h"
#include "engine/device/preferences.h"
#include "rules/models/user_model.h"
#include "screens/modes/hall_of_fame/ui_popup_hall_of_fame.h"

namespace lumenfort {

namespace {

constexpr const char* kNames[] = {"银月骑士abcd",   "Lanternfox9f2e", "夜莺之歌k8s1",  "晨星守望者7a3c",
                                  "Marigold0x1q",   "琥珀之心p2r4",   "Ironbloom77aa", "风之旅人q9w8",
                                  "Duskwarden5t6y", "星落z0x9"};
constexpr const char* kGuilds[] = {"灯火守卫",    "Silver Owls", "琥珀议会",
                                   "Night Bloom", "风暴之翼",    "Quiet Harbour"};

// A server whose rankings are full, whose guild ranking has six guilds, and a player who has fought in the
// arena and whose power is known; `rankedPlayers` cuts the player rankings short.
struct SampleSave {
  // The arena loop indexes kNames directly, so rankedPlayers may be at most 10.
  explicit SampleSave(int rankedPlayers) {
    user.NickName = "晨星守望者7a3c";
    for (int i = 0; i < rankedPlayers; ++i) {
      leaderboard.ArenaRankingList.push_back(
          {.NickName = kNames[i], .Position = i + 1, .ScoreValue = 2480 - i * 37});
      // Starting three names further on gives this ranking another order. The sample player,
      // fourth in kNames, is fourth in the arena with 2369 but first in power, and so is missing
      // from an arena ranking of three.
      leaderboard.PlayerPowerRankingList.push_back(
          {.NickName = kNames[(i + 3) % 10], .Position = i + 1, .ScoreValue = 182400 - i * 6150});
    }
    // The guilds do not depend on rankedPlayers, which is why the guild screen can pass 0.
    for (int i = 0; i < 6; ++i)
      leaderboard.GuildArenaRankingList.push_back({.NickName = kNames[(i + 5) % 10],
                                                   .GuildName = kGuilds[i],
                                                   .Position = i + 1,
                                                   .ScoreValue = 9800 - i * 640});
  }
  // The pointers lead into this object, so it must live as long as the cache is used.
  HallOfFameCache Cache() const { return {.user = &user, .leaderboard = &leaderboard}; }

  UserModel user;
  LeaderboardModel leaderboard;
};

template <typename T>
T& BuildHall(const ScreenStage& stage, std::string_view file, std::string name, int rankedPlayers,
             bool loaded) {
  // The popup keeps a plain pointer to the menu, so the menu is static and outlives each popup
  // built here.
  static QuietHallOfFameMenu menu;
  auto save = std::make_shared<SampleSave>(rankedPlayers);
  if (engine::Preferences* preferences = ShellPreferences()) {
    preferences->SetText("last_elo_rating", "1706");
    preferences->SetText("last_total_power", "96420");
  }
  T& popup = BuildScreen<T>(stage.loader, file, std::move(name), stage.popupCanvas);
  // The lambda shares ownership of the save, which keeps the sample data alive after this function
  // returns. The links are set before Open so that opening can already use them.
  popup.links = {.menu = &menu, .cache = [save] { return save->Cache(); }};
  popup.Open();
  // A loading screen is the same popup with this call left out.
  if (loaded) popup.HideLoading();
  return popup;
}

}  // namespace

void AddHallOfFameScreens(ScreenRegistry& registry) {
  registry.Add("Hall Of Fame", [](const ScreenStage& stage) {
    BuildHall<UIPopupHallOfFame>(stage, "modes/hall_of_fame.xml", "Hall Of Fame Popup", 10, true);
  });
  registry.Add("Hall Of Fame Loading", [](const ScreenStage& stage) {
    BuildHall<UIPopupHallOfFame>(stage, "modes/hall_of_fame.xml", "Hall Of Fame Popup", 3, false);
  });
  registry.Add("Hall Of Fame Guilds", [](const ScreenStage& stage) {
    BuildHall<UIPopupHallOfFame2>(stage, "modes/hall_of_fame_2.xml", "Hall Of Fame 2 Popup", 0, true);
  });
}

}  // namespace lumenfort
