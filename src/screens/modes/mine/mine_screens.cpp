/*
 * Registers four mine screens and builds the invented save that each of them draws. A registered
 * function gets its popup from BuildPopup, which links it to a quiet menu and to a SampleSave
 * instead of the gateway. The variants change their save first and open the popup last, so the
 * first drawing already sees the changes.
 */
#include "screens/modes/mine/mine_screens.h"

#include "base/clock.h"
#include "core/ui/popup_layout.h"
#include "core/ui/screen_registry.h"
#include "rules/balance/balance_tables.h"
#include "rules/models/inventory_model.h"
#include "rules/models/setting_model.h"
#include "rules/models/user_model.h"
#include "screens/modes/mine/ui_popup_mine.h"
#include "screens/modes/mine/ui_popup_mine_detail.h"
#include "screens/sample_balance.h"
#include "screens/sample_heroes.h"

namespace lumenfort {

namespace {

// The sample's clock: the battles below happened a few hours and days before it.
constexpr double kNow = ManualClock::kDefaultStart;
// Battle records are stamped in whole hours since 1970, so the sample subtracts hours from this:
// MineLogAgeOf turns kNowHours - 30 into 1 day.
constexpr int kNowHours = static_cast<int>(kNow / kSecondsPerHour);

// A keeper of summoning level 7: team 1 digs on floor 3 after a few battles, team 2 has finished on floor
// 2, team 3 waits to be deployed and team 4 opens at level 8. Floor 3 is full; five teams hold floor 4.
struct SampleSave {
  SampleSave() {
    user.Level = 38;
    user.SummonLevel = 7;
    // Each tuple is hero number, level, rank and star. The numbers placed in the two team slots
    // below all occur here; number 2 is owned but stands in neither team.
    for (const auto& [number, level, rank, star] :
         {std::tuple{1, 40, 4, 3}, std::tuple{6, 42, 6, 4}, std::tuple{13, 45, 8, 5},
          std::tuple{22, 36, 3, 3}, std::tuple{9, 38, 3, 2}, std::tuple{17, 30, 2, 2},
          std::tuple{10, 33, 3, 3}, std::tuple{2, 35, 4, 3}})
      inventory.PurchasedCharacterList.push_back(MakeSampleHero(number, level, rank, star));
    user.MineSlot1Info = {SampleHeroId(1), SampleHeroId(6), SampleHeroId(13), SampleHeroId(22)};
    user.MineSlot2Info = {SampleHeroId(9), SampleHeroId(17), SampleHeroId(10), ""};
    setting.MineMinLevel = 20;

    // Team n sits at index n - 1. Index 2 is not filled in below and keeps the model's defaults,
    // which serve as the team waiting to be deployed.
    mines.resize(4);
    // The log runs from the oldest battle to the latest, because MineBattleList keeps that order
    // and scrolls to the foot. The record without a name gets the short row.
    mines[0] = {
        .IsDeployed = true,
        .Floor = 3,
        .MinutesLeft = 412,
        .CollectedGems = 12.5f,
        .RewardRate = 3.5f,
        .BattleLog = {
            {.Name = "银月骑士abcd", .Win = true, .Floor = 2, .TimeStamp = kNowHours - 30},
            {.Name = "", .Win = true, .Floor = 3, .TimeStamp = kNowHours - 6},
            {.Name = "Lanternfox9f2e",
             .Win = true,
             .IsDefense = true,
             .Floor = 3,
             .TimeStamp = kNowHours - 2},
            {.Name = "夜莺之歌k8s1", .Win = false, .IsDefense = true, .Floor = 3, .TimeStamp = kNowHours}}};
    // A completed team is left out of both the total rate and the live count, so its 24.82 gems
    // stay as written.
    mines[1] = {
        .IsDeployed = true, .IsCompleted = true, .Floor = 2, .CollectedGems = 24.82f, .RewardRate = 2};
    mines[3] = {.IsLocked = true, .UnlockLevel = 8};
    const int places[] = {12, 10, 8, 6, 4};
    const int taken[] = {21, 7, 8, 5, 4};
    // Floors count from 1 and the arrays from 0. Floor 1 holds 21 teams on 12 places, for which
    // FloorCountText answers "∞"; floors 3 and 5 are full with 8 of 8 and 4 of 4.
    for (int floor = 1; floor <= 5; ++floor)
      floors.push_back(
          {.Floor = floor, .MaxAllowedTeamNumber = places[floor - 1], .CurrentTeamNumber = taken[floor - 1]});
    // The two lists run in parallel: entry 0 of both speaks of the same team. Team 2 is finished
    // on floor 2, team 1 still digs on floor 3, which must agree with `mines` above.
    floors[1].CurrentMyTeamList = {2};
    floors[1].CompleteInfoList = {true};
    floors[2].CurrentMyTeamList = {1};
    floors[2].CompleteInfoList = {false};

    const struct {
      const char* name;
      int team;
      int heroes[4];
      int level;
    } rivals[] = {{"银月骑士abcd", 1, {13, 6, 22, 9}, 44},
                  {"Lanternfox9f2e", 2, {2, 17, 0, 32}, 41},
                  {"夜莺之歌k8s1", 1, {1, 10, 18, 20}, 39},
                  {"晨星守望者7a3c", 3, {0, 0, 0, 0}, 0}};
    for (const auto& rival : rivals) {
      MineBattleOpponentModel opponent{.BackendId = rival.name,
                                       .NickName = rival.name,
                                       .Floor = 4,
                                       .TeamNumber = rival.team,
                                       .AdventureGroupLevel = 6};
      // A hero number of 0 becomes a null entry that keeps its place: {2, 17, 0, 32} gives four
      // entries with the third null. A rival of level 0 gets no entries at all.
      if (rival.level > 0)
        for (const int number : rival.heroes)
          opponent.CharacterInstanceList.push_back(number ? MakeSampleHero(number, rival.level, 4, 3)
                                                          : nullptr);
      mines[0].MineBattleOpponentList.push_back(std::move(opponent));
    }
  }

  // The result points into this save and is valid only while the save lives. Through `mines` the
  // running gem count changes the save itself. The temple fields are not set and keep their null
  // and empty defaults.
  MineCache Cache() {
    return {.user = &user,
            .inventory = &inventory,
            .balance = &SampleBalance(),
            .setting = &setting,
            .mines = &mines,
            .floors = &floors,
            .mineCooldownLeft = cooldown,
            .adventureGroupLevel = 7};
  }

  UserModel user;
  InventoryModel inventory;
  SettingModel setting;
  std::vector<MineModel> mines;
  std::vector<MineFloorModel> floors;
  int cooldown = 0;
};

// Fixes the clock so that battle ages come out the same each time. The inherited seconds are 0 now
// and -100 for the last action, so MineGuardWait gives 0 and holds nothing back.
class SampleMenu final : public QuietMineMenu {
 public:
  double Now() const override { return kNow; }
};

// Builds and links the popup but leaves opening it to the caller. The default save is made anew
// for each call, so no two screens share one.
template <typename T>
T& BuildPopup(const ScreenStage& stage, std::string_view file, std::string name,
              std::shared_ptr<SampleSave> save = std::make_shared<SampleSave>()) {
  // The popup keeps a plain pointer to the menu after this function returns, so the menu has to be
  // static.
  static SampleMenu menu;
  T& popup = BuildScreen<T>(stage.loader, file, std::move(name), stage.popupCanvas);
  // The closure shares ownership of the save, which therefore lives as long as the popup's links
  // do, even after the caller's pointer is gone.
  popup.links = {.menu = &menu, .cache = [save = std::move(save)] { return save->Cache(); }};
  return popup;
}

}  // namespace

void AddMineScreens(ScreenRegistry& registry) {
  registry.Add("Mine", [](const ScreenStage& stage) {
    BuildPopup<UIPopupMine>(stage, "modes/mine.xml", "Mine Popup").Open();
  });
  registry.Add("Mine New Keeper", [](const ScreenStage& stage) {
    auto save = std::make_shared<SampleSave>();
    save->user.SummonLevel = 1;
    save->mines = {{}, {}, {.IsLocked = true, .UnlockLevel = 6}, {.IsLocked = true, .UnlockLevel = 8}};
    // The sample's floors still name teams 1 and 2 as digging or finished; with both places now
    // empty, those entries have to go too.
    for (MineFloorModel& floor : save->floors) {
      floor.CurrentMyTeamList.clear();
      floor.CompleteInfoList.clear();
    }
    BuildPopup<UIPopupMine>(stage, "modes/mine.xml", "Mine Popup", save).Open();
  });
  registry.Add("Mine Detail", [](const ScreenStage& stage) {
    auto save = std::make_shared<SampleSave>();
    save->cooldown = 90;
    BuildPopup<UIPopupMineDetail>(stage, "modes/mine_detail.xml", "Mine Detail Popup", save)
        .OpenWithValues(1);
  });
  registry.Add("Mine Detail One Team", [](const ScreenStage& stage) {
    auto save = std::make_shared<SampleSave>();
    // Only the first rival stays. The cleared log makes MineBattleList show its text for a team
    // without battles.
    save->mines[0].MineBattleOpponentList.resize(1);
    save->mines[0].BattleLog.clear();
    BuildPopup<UIPopupMineDetail>(stage, "modes/mine_detail.xml", "Mine Detail Popup", save)
        .OpenWithValues(1);
  });
}

}  // namespace lumenfort
