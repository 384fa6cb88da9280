/*
 * Registers the sample dungeon and tower screens and holds the made-up player, outcomes and menus
 * they draw from. Each lambda builds a popup from its XML layout, sets its links where it is given
 * any, and then opens it with fixed values, so the links are in place before the opening call. The
 * cache behind those links is a set of raw pointers into a SampleSave, which is why every save
 * used by links lives in a function static. Popups built through BuildPopup share one save, while
 * the result popups get one per popup type.
 */
#include "screens/modes/dungeon/dungeon_screens.h"

#include "base/files.h"
#include "base/format.h"
#include "base/installation.h"
#include "base/json.h"
#include "base/log.h"
#include "core/ui/popup_layout.h"
#include "core/ui/screen_registry.h"
#include "rules/balance/balance_tables.h"
#include "screens/modes/dungeon/dungeon_limits.h"
#include "screens/modes/dungeon/ui_popup_dungeon_info.h"
#include "screens/modes/dungeon/ui_popup_dungeon_result.h"
#include "screens/modes/dungeon/ui_popup_dungeon_reward_result.h"
#include "screens/modes/dungeon/ui_popup_dungeon_skip_result.h"
#include "screens/modes/dungeon/ui_popup_dungeon_world_map.h"
#include "screens/modes/dungeon/ui_popup_level_up_reward.h"
#include "screens/modes/tower/ui_popup_tower.h"
#include "screens/sample_balance.h"

namespace lumenfort {

namespace {

// A player of level 32 half-way through the third dungeon: the first two cleared with three stars, some
// hard floors done and two hard entries used today.
struct SampleSave {
  // The member initializers have run by now, so the tower is already filled and the timed events
  // are off; the body adds only the player, the inventory, the limits, the rewards and the events.
  SampleSave() {
    user.Level = 32;
    for (int dungeon = 1; dungeon <= 2; ++dungeon)
      for (int floor = 1; floor <= kNormalFloorCount; ++floor)
        user.DungeonNormalClearInfo.ClearInfoList.push_back({DungeonClearId(dungeon, floor), 3});
    // The formula gives floors 1 to 7 the stars 2, 3, 1, 2, 3, 1, 2, so one map shows every star
    // count from one to three, with unplayed floors after them.
    for (int floor = 1; floor <= 7; ++floor)
      user.DungeonNormalClearInfo.ClearInfoList.push_back({DungeonClearId(3, floor), floor % 3 + 1});
    user.DungeonHardClearInfo.ClearInfoList = {{DungeonClearId(1, 1), 3}, {DungeonClearId(1, 2), 2}};
    // The ids must come from HardProgressId, since FindDailyEntries matches them as whole strings.
    // The special limits stay empty, so a lookup there falls back to the allowance its caller
    // passes.
    hardLimits.DailyLimitAndUseCountList = {{HardProgressId(1, 1), 3, 2}, {HardProgressId(1, 2), 3, 0}};
    inventory.Feather = 46;
    inventory.SkipTicket.Count = 7;
    inventory.BoosterTicket.Count = 2;
    inventory.OwnedIngredientInfo.IngredientList = {{"ingredient_01_01", 12}};
    // These three records belong to the floors that the normal, hard and special stage screens
    // open below. Move a screen to another floor and its record must move too, or FindRewardRecord
    // no longer finds it. The special record has no gold, which makes StageRewards show its
    // potions instead.
    rewards = {{.DungeonIndex = 3,
                .FloorIndex = 2,
                .Gold = 2400,
                .rewardIngredient1 = "ingredient_01_01",
                .rewardIngredient2 = "ingredient_01_02",
                .rewardIngredient3 = "ingredient_01_03"},
               {.IsHard = true,
                .DungeonIndex = 1,
                .FloorIndex = 1,
                .Gold = 5200,
                .rewardIngredient1 = "ingredient_01_02",
                .rewardIngredient2 = "ingredient_01_03",
                .rewardIngredient3 = "ingredient_01_01",
                .rewardMemoryPiece = "character_002"},
               {.IsSpecial = true,
                .DungeonIndex = 2,
                .FloorIndex = 3,
                .rewardBigPotion = 1,
                .rewardNormalPotion = 3,
                .rewardSmallPotion = 6}};
    // The sample menu's clock stands at 0, so both events have just begun, as RunningHotTimeEvent
    // counts the start itself. TimeLeftText turns the remaining 172800 seconds into 2 days and
    // 5400 seconds into 1 hour.
    events = {{.EventId = "Exp", .IsOn = true, .StartTimeStamp = 0, .EndTimeStamp = 2 * 86400, .Weight = 2},
              {.EventId = "Gold", .IsOn = true, .StartTimeStamp = 0, .EndTimeStamp = 5400, .Weight = 3}};
  }

  // Fifty floors, each guarded by four of the dungeons' monsters, growing by two levels a floor.
  static TowerInfoModel SampleTower() {
    TowerInfoModel tower{.MaxFloor = 50};
    for (int floor = 1; floor <= tower.MaxFloor; ++floor) {
      // The four slots lie three numbers apart and wrap after 24, so a floor never repeats a
      // monster. Floor 18 gets the numbers 19, 22, 1 and 4.
      const auto monster = [&](int slot) { return "character_1" + TwoDigits((floor + slot * 3) % 24 + 1); };
      // Integer division makes the buff, ranks and stars rise in steps. Floor 18 has buff 15 and
      // level 64, its first three slots have rank 2 and the fourth rank 1, and all four have 2
      // stars.
      tower.MonsterTable.push_back({.Floor = floor,
                                    .Buff = floor / 5 * 5,
                                    .Level = 28 + floor * 2,
                                    .Slot1 = monster(0),
                                    .Slot1Rank = floor / 8,
                                    .Slot1Star = 1 + floor / 12,
                                    .Slot2 = monster(1),
                                    .Slot2Rank = floor / 8,
                                    .Slot2Star = 1 + floor / 12,
                                    .Slot3 = monster(2),
                                    .Slot3Rank = floor / 9,
                                    .Slot3Star = 1 + floor / 15,
                                    .Slot4 = monster(3),
                                    .Slot4Rank = floor / 10,
                                    .Slot4Star = 1 + floor / 15});
      // The gems rise by 10 every tenth floor and the gold by 500 on each one, so floor 18 gives
      // 30 gems and 14000 gold.
      tower.RewardTable.push_back({.Floor = floor, .Gem = 20 + floor / 10 * 10, .Gold = 5000 + floor * 500});
    }
    return tower;
  }

  // The enemies of one floor as the battle will field them.
  Characters TowerEnemies(int floor) const {
    Characters enemies;
    const TowerMobInfoModel* row = tower.MonsterRowOfFloor(floor);
    // A floor without a row in the monster table yields an empty team rather than an error.
    if (!row) return enemies;
    // A braced list can be looped over only when its elements share one type, so each slot must
    // keep the same order of id, rank and star.
    for (const auto& [id, rank, star] : {std::tuple{row->Slot1, row->Slot1Rank, row->Slot1Star},
                                         std::tuple{row->Slot2, row->Slot2Rank, row->Slot2Star},
                                         std::tuple{row->Slot3, row->Slot3Rank, row->Slot3Star},
                                         std::tuple{row->Slot4, row->Slot4Rank, row->Slot4Star}}) {
      // Every call makes new instances, so a popup that changes its enemies leaves the table and
      // later calls untouched.
      auto enemy = std::make_shared<CharacterInstanceModel>();
      enemy->CharacterId = id;
      enemy->GrowthInfo.Level = row->Level;
      enemy->GrowthInfo.Rank = rank;
      enemy->GrowthInfo.Star = star;
      enemies.push_back(enemy);
    }
    return enemies;
  }

  // The pointers lead into this very object, so it must stay alive and in place while the result
  // is used. The temple and the adventure group level keep their defaults, as nothing is set for
  // them here.
  DungeonCache Cache() const {
    return {.user = &user,
            .inventory = &inventory,
            .balance = &SampleBalance(),
            .dungeonRewards = &rewards,
            .hardDailyLimits = &hardLimits,
            .specialDailyLimits = &specialLimits,
            .hotTimeEvents = withEvents ? &events : nullptr,
            .tower = &tower,
            .lastClearTowerFloor = lastClearTowerFloor,
            .usedSubRewardBoosterTicket = 3,
            .isUseRewardBoosterTicket = true};
  }

  UserModel user;
  InventoryModel inventory;
  std::vector<DungeonRewardCacheModel> rewards;
  std::vector<HotTimeEventInfoModel> events;
  // Decides whether Cache hands out the event list or null; SampleLinks sets it before each read.
  bool withEvents = false;
  // Filled by a static function, since it runs before the constructor's body and must not rely on
  // other members.
  TowerInfoModel tower = SampleTower();
  int lastClearTowerFloor = 17;
  DailyLimitAndUseCountListModel hardLimits;
  DailyLimitAndUseCountListModel specialLimits;
};

// Beijing time: the day turns at eight in the morning.
class SampleMenu final : public QuietDungeonMenu {
 public:
  // The clock is inherited and stays at 0, which is eight in the morning at this offset, so the
  // pictures do not change with the time of day they are taken.
  int UtcOffsetSeconds() const override { return kBeijingOffset; }
  static constexpr int kBeijingOffset = 8 * 3600;
};

// The sample save, with the timed reward events running or not.
DungeonLinks SampleLinks(bool withEvents = false) {
  // One save and one menu serve all callers and live until the program ends, because the links
  // keep pointing to them after this function returns.
  static SampleSave save;
  static SampleMenu menu;
  return {.menu = &menu, .cache = [withEvents] {
            // The flag is written anew at each read because popups with and without events share
            // this save. Set only once, it would hold the choice of whichever popup was built
            // last.
            save.withEvents = withEvents;
            return save.Cache();
          }};
}

// The result popups over the sample save, after a clear of the third dungeon's second floor by a team of
// four with one place left empty. Each is let run until its show has ended, as the player then sees it.
struct SampleResult {
  SampleResult() {
    save.user.Exp = 2140;
    save.user.NextExp = 3200;
    save.inventory.Feather = 46;
    // These ids must match the filled places of the outcome's team below, so that each member can
    // be found in the inventory.
    const std::tuple<const char*, int, int> heroes[] = {
        {"character_003", 31, 1180}, {"character_007", 30, 420}, {"character_012", 32, 2710}};
    for (const auto& [id, level, exp] : heroes) {
      auto hero = std::make_shared<CharacterInstanceModel>();
      hero->CharacterId = id;
      hero->GrowthInfo = {.Star = 3, .Level = level, .Exp = exp};
      save.inventory.PurchasedCharacterList.push_back(hero);
    }
    // The empty string is the vacant place. It sits second, between two heroes, so the popup has
    // to cope with a gap and not just a short list.
    outcome.characterIdList = {"character_003", "", "character_007", "character_012"};
    outcome.ingredientItems.IngredientList = {{"ingredient_01_01", 2}, {"ingredient_01_03", 1}};
    outcome.memoryPieceItems.MemoryPieceList = {{"character_002", 1}};
  }
  // The lambda keeps a pointer to this object, so links may be taken only from a sample that
  // outlives the popup and is never moved.
  DungeonResultLinks Links() {
    return {.menu = &menu, .cache = [this] { return save.Cache(); }};
  }

  SampleSave save;
  QuietDungeonResultMenu menu;
  DungeonOutcome outcome{.dungeonIndex = 3,
                         .floorIndex = 2,
                         .addedExp = 360,
                         .rewardGold = 2400,
                         .rewardGem = 5,
                         .rewardSmallPotion = 2,
                         .isCleared = true};
};

template <typename T>
T& BuildResult(const ScreenStage& stage, std::string_view file, std::string name) {
  // A static in a template exists once per popup type, so the won and lost result screens share a
  // sample while the reward and level-up popups have their own.
  static SampleResult sample;
  T& popup = BuildScreen<T>(stage.loader, file, std::move(name), stage.popupCanvas);
  popup.links = sample.Links();
  return popup;
}

// Works on a copy, so the shared sample stays as it was. A lost outcome differs in its flag alone
// and still carries the experience, gold and items of the won one.
DungeonOutcome SampleOutcome(bool isCleared) {
  static const SampleResult sample;
  DungeonOutcome outcome = sample.outcome;
  outcome.isCleared = isCleared;
  return outcome;
}

template <typename T>
T& BuildPopup(const ScreenStage& stage, std::string_view file, std::string name, bool withEvents = false) {
  // The caller must still open the returned popup; only the links are set here.
  T& popup = BuildScreen<T>(stage.loader, file, std::move(name), stage.popupCanvas);
  popup.links = SampleLinks(withEvents);
  return popup;
}

}  // namespace

void AddDungeonScreens(ScreenRegistry& registry) {
  registry.Add("Dungeon World Map", [](const ScreenStage& stage) {
    BuildPopup<UIPopupDungeonWorldMap>(stage, "modes/dungeon_world_map.xml", "Dungeon World Map Popup")
        .OpenWithValues(3, false, false);
  });
  registry.Add("Dungeon World Map Locked", [](const ScreenStage& stage) {
    // A player below the level of the hard and the special dungeons, on the first few floors.
    static SampleSave save = [] {
      SampleSave early;
      early.user.Level = 4;
      // Replaces the whole list the constructor filled, which leaves two cleared floors. Level 4
      // is just under kHardMapLevel, the lower of the two map levels.
      early.user.DungeonNormalClearInfo.ClearInfoList = {{DungeonClearId(1, 1), 3},
                                                         {DungeonClearId(1, 2), 2}};
      early.user.DungeonHardClearInfo.ClearInfoList.clear();
      return early;
    }();
    static SampleMenu menu;
    UIPopupDungeonWorldMap& map = BuildScreen<UIPopupDungeonWorldMap>(
        stage.loader, "modes/dungeon_world_map.xml", "Dungeon World Map Popup", stage.popupCanvas);
    // The static save needs no capture, and this screen does not use SampleLinks because that
    // would show the level 32 player.
    map.links = {.menu = &menu, .cache = [] { return save.Cache(); }};
    map.OpenWithValues(1, false, false);
  });
  registry.Add("Dungeon World Map Hard", [](const ScreenStage& stage) {
    BuildPopup<UIPopupDungeonWorldMap>(stage, "modes/dungeon_world_map.xml", "Dungeon World Map Popup")
        .OpenWithValues(1, true, false);
  });
  registry.Add("Dungeon Stage", [](const ScreenStage& stage) {
    BuildPopup<UIPopupDungeonInfo>(stage, "modes/dungeon_info.xml", "Dungeon Info Popup")
        .OpenWithValues(3, 2, false, false);
  });
  registry.Add("Dungeon Stage Hard", [](const ScreenStage& stage) {
    BuildPopup<UIPopupDungeonInfo>(stage, "modes/dungeon_info.xml", "Dungeon Info Popup", true)
        .OpenWithValues(1, 1, true, false);
  });
  registry.Add("Dungeon Sweep Results", [](const ScreenStage& stage) {
    // The experience and gold totals must equal the runs added below: 4 times 120 is 480 and 4
    // times 2400 is 9600.
    DungeonSkipOutcome sweep{.usedSkipTicket = 4,
                             .rewardTotalExp = 480,
                             .rewardTotalGold = 9600,
                             .rewardTotalGem = 0,
                             .rewardTotalBigPotion = 1,
                             .rewardTotalNormalPotion = 2,
                             .rewardTotalSmallPotion = 5};
    for (int run = 0; run < sweep.usedSkipTicket; ++run) {
      DungeonSkipRewardModel reward{.ExpReward = 120, .GoldReward = 2400};
      // The four runs bring ingredients 1, 2, 3 and 1 again, in counts of 1, 2, 1 and 2, so
      // neighbouring rows differ.
      reward.IngredientReward.IngredientList = {
          {"ingredient_01_0" + std::to_string(run % 3 + 1), 1 + run % 2}};
      // Only the third run brings a memory piece, which gives one row an extra cell.
      if (run == 2) reward.MemoryPieceReward.MemoryPieceList = {{"character_002", 1}};
      sweep.dungeonClearRewardInfoList.DungeonClearRewardList.push_back(reward);
    }
    BuildScreen<UIPopupDungeonSkipResult>(stage.loader, "modes/dungeon_skip_result.xml",
                                          "Dungeon Skip Result Popup", stage.popupCanvas)
        .OpenWithValues(sweep);
  });
  registry.Add("Dungeon Sweep Results Without Runs", [](const ScreenStage& stage) {
    // With no run records, SkipRunRows shares out the totals. Three runs get 100 experience, 33
    // gold, 2 gems and 2 small potions each, so gold and gems show the rounding down.
    BuildScreen<UIPopupDungeonSkipResult>(stage.loader, "modes/dungeon_skip_result.xml",
                                          "Dungeon Skip Result Popup", stage.popupCanvas)
        .OpenWithValues({.usedSkipTicket = 3,
                         .rewardTotalExp = 300,
                         .rewardTotalGold = 100,
                         .rewardTotalGem = 7,
                         .rewardTotalSmallPotion = 6});
  });
  registry.Add("Dungeon Result", [](const ScreenStage& stage) {
    BuildResult<UIPopupDungeonResult>(stage, "modes/dungeon_result.xml", "Dungeon Result Popup")
        .OpenWithValues(SampleOutcome(true));
    stage.RunShow(2);
  });
  registry.Add("Dungeon Result Lost", [](const ScreenStage& stage) {
    BuildResult<UIPopupDungeonResult>(stage, "modes/dungeon_result.xml", "Dungeon Result Popup")
        .OpenWithValues(SampleOutcome(false));
    stage.RunShow(2);
  });
  registry.Add("Dungeon Reward Result", [](const ScreenStage& stage) {
    BuildResult<UIPopupDungeonRewardResult>(stage, "modes/dungeon_reward_result.xml",
                                            "Dungeon Reward Result Popup")
        .OpenWithValues(SampleOutcome(true));
    stage.RunShow(3);
  });
  registry.Add("Level Up Reward", [](const ScreenStage& stage) {
    BuildResult<UIPopupLevelUpReward>(stage, "modes/level_up_reward.xml", "Level Up Reward Popup")
        .OpenWithValues(20);
    stage.RunShow(2);
  });
  registry.Add("Tower", [](const ScreenStage& stage) {
    static const SampleSave save;
    // Floor 18 is the one after the sample's last cleared floor, 17, and 50 matches the height of
    // the sample tower. The enemies come from a separate save, but its tower is filled by the same
    // formula.
    BuildPopup<UIPopupTower>(stage, "modes/tower.xml", "Tower Popup")
        .OpenWithValues(18, 50, save.TowerEnemies(18));
  });
  registry.Add("Dungeon Stage Special", [](const ScreenStage& stage) {
    BuildPopup<UIPopupDungeonInfo>(stage, "modes/dungeon_info.xml", "Dungeon Info Popup")
        .OpenWithValues(2, 3, false, true);
  });
}

}  // namespace lumenfort
