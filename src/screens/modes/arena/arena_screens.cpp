/*
 * Registers the arena popups with sample data in place of a server. Each registered function makes
 * a SampleSave, changes it where the screen needs another state, and passes it to BuildPopup,
 * which loads the layout and links the popup to the sample menu and the save. Only then is the
 * popup opened, so its links are already set when it first asks for the cache.
 */
#include "screens/modes/arena/arena_screens.h"

#include "base/files.h"
#include "base/installation.h"
#include "base/json.h"
#include "base/log.h"
#include "core/ui/popup_layout.h"
#include "core/ui/screen_registry.h"
#include "rules/balance/balance_tables.h"
#include "rules/models/arena_models.h"
#include "rules/models/inventory_model.h"
#include "rules/models/setting_model.h"
#include "rules/models/user_model.h"
#include "screens/modes/arena/ui_popup_arena.h"
#include "screens/modes/arena/ui_popup_select_arena.h"
#include "screens/sample_balance.h"
#include "screens/sample_heroes.h"

namespace lumenfort {

namespace {

// One opponent of the sample ladder; a zero hero number leaves that place of its team empty.
struct SampleOpponent {
  const char* name;
  int position;
  int rating;
  int heroes[4];
  int level;
};
constexpr SampleOpponent kSampleOpponents[] = {
    {"银月骑士abcd", 118, 1742, {13, 6, 22, 9}, 44},
    {"Lanternfox9f2e", 124, 1718, {2, 17, 0, 32}, 41},
    {"夜莺之歌k8s1", 131, 1695, {1, 10, 18, 20}, 39},
};

// A player of level 42 ranked 126th, with a defence team of three, two plays left and a cool-down
// running, and three opponents, one of whose teams has an empty place.
struct SampleSave {
  SampleSave() {
    user.Level = 42;
    user.NickName = "晨星守望者7a3c";
    for (const auto& [number, level, rank, star] :
         {std::tuple{1, 42, 4, 3}, std::tuple{6, 45, 6, 4}, std::tuple{13, 50, 10, 5},
          std::tuple{22, 36, 3, 3}, std::tuple{9, 38, 3, 2}})
      inventory.PurchasedCharacterList.push_back(MakeSampleHero(number, level, rank, star));
    // The team uses heroes 6, 13 and 22, all among the five purchased above; keep it a subset of
    // them when either list changes.
    user.ArenaDefenceSlotInfo = {SampleHeroId(6), SampleHeroId(13), SampleHeroId(22), ""};
    setting.IsChampionArenaOpen = true;
    arena.EloRating = 1706;
    arena.Position = 126;
    arena.RewardRate = 14;
    arena.DailyLimitMaxCount = 5;
    arena.DailyLimitLeft = 2;
    arena.CooldownLeft = 184;
    for (const SampleOpponent& sample : kSampleOpponents) {
      LeaderboardParticipantModel opponent{.NickName = sample.name,
                                           .AdventureGroupLevel = 6,
                                           .Position = sample.position,
                                           .ScoreValue = sample.rating};
      // A 0 becomes a null entry instead of being skipped, so the heroes after it keep their
      // places: {2, 17, 0, 32} gives four entries with the third null. Code that walks this list
      // has to expect null.
      for (const int number : sample.heroes)
        opponent.CharacterInstanceList.push_back(number ? MakeSampleHero(number, sample.level, 4, 3)
                                                        : nullptr);
      arena.ArenaOpponentList.push_back(std::move(opponent));
    }
  }

  // The pointers lead into this save, so the cache is valid only while the save lives. The fields
  // not named here keep their defaults: champion arena, leaderboard and temples are null and the
  // temple buff span is empty.
  ArenaCache Cache() const {
    return {.user = &user,
            .inventory = &inventory,
            .balance = &SampleBalance(),
            .setting = &setting,
            .arena = &arena,
            .adventureGroupLevel = 7};
  }

  UserModel user;
  InventoryModel inventory;
  SettingModel setting;
  ArenaModel arena;
};

// Beijing time: the day turns at eight in the morning.
class SampleMenu final : public QuietArenaMenu {
 public:
  int UtcOffsetSeconds() const override { return 8 * 3600; }
};

// The menu is static because the popup holds only a raw pointer to it. The save is the other way
// round: the cache function owns a share of it, so the sample data lives as long as the popup's
// links do. Without a save argument, each call makes a fresh one.
template <typename T>
T& BuildPopup(const ScreenStage& stage, std::string_view file, std::string name,
              std::shared_ptr<SampleSave> save = std::make_shared<SampleSave>()) {
  static SampleMenu menu;
  T& popup = BuildScreen<T>(stage.loader, file, std::move(name), stage.popupCanvas);
  popup.links = {.menu = &menu, .cache = [save = std::move(save)] { return save->Cache(); }};
  return popup;
}

}  // namespace

// The functions capture nothing and each build gets its own save, so a change made for one screen
// never shows up in another.
void AddArenaScreens(ScreenRegistry& registry) {
  registry.Add("Select Arena", [](const ScreenStage& stage) {
    BuildPopup<UIPopupSelectArena>(stage, "modes/arena_select.xml", "Select Arena Popup").Open();
  });
  registry.Add("Select Arena Locked", [](const ScreenStage& stage) {
    auto save = std::make_shared<SampleSave>();
    // Level 31 is below kChampionArenaMinLevel while the switch stays on, so ChampionArenaLockOf
    // answers with the level text and not with coming soon.
    save->user.Level = 31;
    BuildPopup<UIPopupSelectArena>(stage, "modes/arena_select.xml", "Select Arena Popup", save).Open();
  });
  registry.Add("Arena", [](const ScreenStage& stage) {
    BuildPopup<UIPopupArena>(stage, "modes/arena.xml", "Arena Popup").OpenWithValues();
  });
  registry.Add("Arena Waiting For Opponents", [](const ScreenStage& stage) {
    auto save = std::make_shared<SampleSave>();
    // One opponent is left for kOpponentRowCount rows. No plays and no cool-down lead
    // ArenaAvailabilityText to its plain reset text.
    save->arena.ArenaOpponentList.resize(1);
    save->arena.DailyLimitLeft = 0;
    save->arena.CooldownLeft = 0;
    BuildPopup<UIPopupArena>(stage, "modes/arena.xml", "Arena Popup", save).OpenWithValues();
  });
  registry.Add("Arena Defense Result", [](const ScreenStage& stage) {
    BuildPopup<UIPopupArenaDefenseResult>(stage, "modes/arena_defense_result.xml",
                                          "Arena Defense Result Popup")
        .OpenWithValues(36, 48, 3, 21, 1);
  });
  registry.Add("Arena Reward", [](const ScreenStage& stage) {
    BuildPopup<UIPopupArenaReward>(stage, "modes/arena_reward.xml", "Arena Reward Popup")
        .OpenWithValues(1752, 1718, 50);
  });
}

}  // namespace lumenfort
