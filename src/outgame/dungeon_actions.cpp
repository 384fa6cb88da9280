/*
 * Runs a dungeon visit from the world map through the start report, the battle or the sweep, and
 * the end report, back to the popups the player left. The hand-over manager's ReOpenData is the
 * thread through it: the map, the floor information and the start write the place into it, and
 * OnDungeonResultComplete reads it once the battle is over. Reports go through the shell's
 * Request, so the work after them sits in callbacks that hold their own copies of the arguments.
 * Level-ups are found by comparing the gateway's user and inventory before and after a report.
 */
#include "outgame/dungeon_actions.h"

#include <algorithm>

#include "base/log.h"
#include "core/managers/inter_scene_manager.h"
#include "core/managers/tutorial_manager.h"
#include "engine/device/preferences.h"
#include "net/gateway/dungeon_requests.h"
#include "net/gateway/server_network_manager.h"
#include "outgame/account_actions.h"
#include "outgame/battle_trip.h"
#include "outgame/offer_actions.h"
#include "outgame/outgame_controller.h"
#include "outgame/team_editor.h"
#include "sdk/native/social_platform_manager.h"

namespace lumenfort {

namespace {

// These strings are the keys of saved preferences; under a changed key the value stored earlier is
// no longer found.
constexpr std::string_view kRecentNormalDungeon = "recent_normal_dungeon";
constexpr std::string_view kRecentHardDungeon = "recent_hard_dungeon";
constexpr std::string_view kPlayCount = "stat_play_count";
// Compared as a whole with the reason of a refused start, so it has to match that text exactly.
constexpr std::string_view kDailyLimitReason = "exceeded_daily_limit";
constexpr int kTutorialOver = 5;
constexpr int kLevelUpPopupAboveLevel = 2;
constexpr float kFullProgress = 100;

// What the player's level and feather maximum were before a report, to tell what it changed.
struct Before {
  int level = 0;
  int maxFeather = 0;
};

// Has to be called before the report goes out, because the answer is compared with the gateway's
// state at that later moment. With level 9 and 60 feathers noted, and 10 and 62 found afterwards,
// the player has levelled up and the maximum has grown by 2.
Before Note(const ServerNetworkManager& gateway) {
  return {gateway.user->Level, gateway.inventory->MaxFeather};
}

// Does nothing where there is no social service, so callers need no check of their own.
void Achieve(OutgameController& root, sdk::AchievemenType kind) {
  if (sdk::SocialPlatformManager* social = root.Services().social)
    social->CompleteAchievement(static_cast<int>(kind), kFullProgress);
}

// Throws instead of returning null, which lets callers use the reference directly.
InterSceneManager& HandOver() {
  InterSceneManager* handOver = InterSceneManager::Instance();
  if (!handOver) throw std::logic_error("the menu scene runs without the hand-over manager");
  return *handOver;
}

}  // namespace

// Four survivors give 3 stars and three give 2; two, one or none all give 1. The result is
// therefore never 0, the value that ShowDungeonInfo takes as a floor without stars.
int DungeonStar(int survivedHeros) {
  return std::max(survivedHeros - 1, 1);
}

// A normal map opens at once, while a hard or special one waits until its daily limit has been
// loaded. `onComplete` runs in either case and also after a failed load, so it can't be taken as
// proof that the map is open.
void DungeonActions::ShowDungeonWorldMapPopup(int dungeonIndex, bool isHard, bool isSpecial,
                                              Action onComplete) {
  // Written before anything is loaded. FloorIndex and IsChallenging are left as they were, since
  // only ShowDungeonInfo sets them.
  ReOpenModel& reopen = HandOver().ReOpenData;
  reopen.DungeonIndex = dungeonIndex;
  reopen.IsHard = isHard;
  reopen.IsSpecial = isSpecial;
  // Takes the two flags as parameters and holds the index by value, so that a copy of it can still
  // run in the answer's callback after this method has returned.
  const auto open = [this, dungeonIndex](bool hard, bool special) {
    Redraw(root_.views.dungeonMap,
           [&](DungeonMapView& map) { map.OpenWithValues(dungeonIndex, hard, special); });
    Redraw(root_.views.home, [](HomeView& home) { home.HideMainMenu(false); });
  };
  if (!isHard && !isSpecial) {
    open(false, false);
    if (onComplete) onComplete();
    return;
  }
  // Calling an empty std::function throws, hence the check around the optional action.
  const auto done = [onComplete] {
    if (onComplete) onComplete();
  };
  InitForDungeon(
      isHard && !isSpecial,
      [open, done, isHard, isSpecial] {
        open(isHard, isSpecial);
        done();
      },
      [this, done] {
        root_.Shell().Alert("message_dungeon_init_fail");
        // Nothing opened: the main menu comes back under the alert.
        Redraw(root_.views.home, [](HomeView& home) { home.ShowMainMenu(); });
        done();
      });
}

void DungeonActions::InitForDungeonHard(Action onSuccess, Action onFailure) {
  InitForDungeon(true, std::move(onSuccess), std::move(onFailure));
}

void DungeonActions::InitForDungeonSpecial(Action onSuccess, Action onFailure) {
  InitForDungeon(false, std::move(onSuccess), std::move(onFailure));
}

// False for `isHard` means the special limit here, not a normal dungeon; normal dungeons have no
// limit to load and don't come this way.
void DungeonActions::InitForDungeon(bool isHard, Action onSuccess, Action onFailure) {
  // Wraps each action so that the shell gets something callable even when the caller passed an
  // empty one.
  const auto run = [](const Action& action) {
    return [action] {
      if (action) action();
    };
  };
  root_.Shell().Request(
      [this, isHard](auto ok, auto failed) {
        DungeonRequests& dungeon = root_.Gateway().Dungeon();
        if (isHard)
          dungeon.GetDungeonHardDailyLimit(std::move(ok), std::move(failed));
        else
          dungeon.GetDungeonSpecialDailyLimit(std::move(ok), std::move(failed));
      },
      run(onSuccess), run(onFailure));
}

// For a normal dungeon nothing is requested: `onSuccess` runs before this returns and `onFailure`
// is never used. Otherwise both are handed to the limit request.
void DungeonActions::RefreshDungeon(bool isHard, bool isSpecial, Action onSuccess, Action onFailure) {
  if (isHard) {
    InitForDungeonHard(std::move(onSuccess), std::move(onFailure));
  } else if (isSpecial) {
    InitForDungeonSpecial(std::move(onSuccess), std::move(onFailure));
  } else if (onSuccess) {
    onSuccess();
  }
}

void DungeonActions::ShowDungeonInfo(int dungeonIndex, int floorIndex, bool isHard, bool isSpecial) {
  ReOpenModel& reopen = HandOver().ReOpenData;
  reopen.DungeonIndex = dungeonIndex;
  reopen.FloorIndex = floorIndex;
  reopen.IsHard = isHard;
  reopen.IsSpecial = isSpecial;
  const UserModel& user = *root_.Gateway().user;
  const int stars = isHard ? user.GetDungeonStarHard(dungeonIndex, floorIndex)
                           : user.GetDungeonStarNormal(dungeonIndex, floorIndex);
  // Decides what reopens after the battle. A floor with 0 stars, or any special floor, counts as a
  // challenge and brings back the map alone; a floor that already has 2 stars brings back its
  // information popup as well. It has to be settled before the battle, because a win can change
  // the stars.
  reopen.IsChallenging = isSpecial || stars == 0;
  Redraw(root_.views.dungeonInfo,
         [&](DungeonInfoView& info) { info.OpenWithValues(dungeonIndex, floorIndex, isHard, isSpecial); });
}

void DungeonActions::SetRewardBooster(bool isUse) {
  ServerNetworkManager& gateway = root_.Gateway();
  // Turning the booster off always goes through. Turning it on without a ticket is ignored
  // silently and leaves the earlier setting in place.
  if (!isUse || gateway.inventory->BoosterTicket.Count > 0) gateway.SetIsUseRewardBoosterTicket(isUse);
}

void DungeonActions::StoreRecentDungeon(int dungeonIndex, bool isHard) {
  // Normal and hard keep separate keys, so playing one doesn't move the remembered place of the
  // other. Callers leave special dungeons out.
  root_.Services().preferences->SetInt(isHard ? kRecentHardDungeon : kRecentNormalDungeon, dungeonIndex);
}

void DungeonActions::DungeonStart(int dungeonIndex, int floorIndex, bool isHard, bool isSpecial) {
  // Noted while the popups of this scene can still be asked; OnDungeonResultComplete uses it to
  // choose between the ingredient path and the map.
  HandOver().ReOpenData.FromIngredient = IsActive(root_.views.ingredientGuide);
  root_.Shell().Request(
      [=, this](auto ok, auto failed) {
        DungeonRequests& dungeon = root_.Gateway().Dungeon();
        // The false and the 1 stand where DungeonSkip passes true and its ticket count: this is a
        // run to be fought, not a sweep.
        if (isSpecial)
          dungeon.ReportDungeonSpecialStart(dungeonIndex, floorIndex, false, 1, std::move(ok),
                                            std::move(failed));
        else
          dungeon.ReportDungeonStart(dungeonIndex, floorIndex, isHard, false, 1, std::move(ok),
                                     std::move(failed));
      },
      [=, this] {
        // The team is read from the dungeon slots when the start has been accepted, and the battle
        // record is built from it before LeaveForBattle, because the battle scene and the way back
        // both depend on that record.
        ServerNetworkManager& gateway = root_.Gateway();
        const Characters team = gateway.user->DungeonSlotInfo.ToCharacterInstanceModelList(
            *gateway.inventory, gateway.Services().Balance());
        if (isSpecial) {
          HandOver().BuildDungeonSpecialBattle(team, dungeonIndex, floorIndex);
        } else {
          StoreRecentDungeon(dungeonIndex, isHard);
          HandOver().BuildDungeonMainBattle(team, dungeonIndex, floorIndex, isHard);
        }
        root_.Trip().LeaveForBattle();
      },
      [=, this](const std::string& reason) { OnDungeonStartFailure(reason, isHard, isSpecial); });
}

// The reason becomes part of the alert's text key, so each reason that can arrive needs a text of
// its own. A reached daily limit also means that the map shows outdated entries; the action given
// to the alert loads the limit again and redraws the map only if that succeeds.
void DungeonActions::OnDungeonStartFailure(const std::string& reason, bool isHard, bool isSpecial) {
  if (reason != kDailyLimitReason) {
    root_.Shell().Alert("message_dungeon_start_fail_" + reason);
    return;
  }
  root_.Shell().Alert("message_dungeon_start_fail_" + reason, [this, isHard, isSpecial] {
    RefreshDungeon(isHard, isSpecial,
                   [this] { Redraw(root_.views.dungeonMap, [](DungeonMapView& map) { map.Refresh(); }); });
  });
}

// Sweeps a floor with two reports in a row, a start marked as skipped and then the skipped end.
// Nothing is shown or stored until the second one has been accepted.
void DungeonActions::DungeonSkip(int selectedDungeonId, int selectedFloorIndex, bool isHard, bool isSpecial,
                                 int usedSkipTicket, Action onSuccess) {
  const int d = selectedDungeonId;
  const int f = selectedFloorIndex;
  // Taken before the first report, so that the comparison in `swept` covers whatever both reports
  // change.
  const Before before = Note(root_.Gateway());
  const auto swept = [=, this](const int& exp, const int& gold, const int& gem, const int& big,
                               const int& normal, const int& small, const DungeonSkipRewardListModel& runs) {
    Achieve(root_, sdk::AchievemenType::SKIP_DUNGEON);
    ShowDungeonSkipResult({usedSkipTicket, exp, gold, gem, big, normal, small, runs});
    if (!isSpecial) StoreRecentDungeon(d, isHard);
    // `onSuccess` travels with the limit request: it runs at once for a normal dungeon, after the
    // load for a hard or special one, and not at all if that load fails.
    RefreshDungeon(isHard, isSpecial, onSuccess);
    if (IsActive(root_.views.characterInfo)) root_.views.characterInfo->Refresh();
    const ServerNetworkManager& gateway = root_.Gateway();
    // Compared after the answer, and opened after the sweep result so that the reward is asked for
    // last.
    if (gateway.user->Level > before.level)
      ShowLevelUpRewardPopup(gateway.inventory->MaxFeather - before.maxFeather);
  };
  // The sweep is reported once the start has been accepted, under the same cover.
  root_.Shell().Request(
      [=, this](auto ok, auto failed) {
        DungeonRequests& dungeon = root_.Gateway().Dungeon();
        if (isSpecial)
          dungeon.ReportDungeonSpecialStart(d, f, true, usedSkipTicket, std::move(ok), std::move(failed));
        else
          dungeon.ReportDungeonStart(d, f, isHard, true, usedSkipTicket, std::move(ok), std::move(failed));
      },
      [=, this] {
        // By now the start has been accepted, so a failure goes to the shell's read-back handler
        // and not to OnDungeonStartFailure, which is for refused starts.
        root_.Shell().Request(
            [=, this](auto ok, auto failed) {
              ServerNetworkManager& gateway = root_.Gateway();
              if (isSpecial)
                gateway.Dungeon().ReportDungeonSpecialEndSkipped(d, f, usedSkipTicket, std::move(ok),
                                                                 std::move(failed));
              else
                gateway.Dungeon().ReportDungeonEndSkipped(d, f, usedSkipTicket, isHard,
                                                          gateway.IsUseRewardBoosterTicket(), std::move(ok),
                                                          std::move(failed));
            },
            swept, root_.Shell().ReadBackOnFailure());
      },
      [=, this](const std::string& reason) { OnDungeonStartFailure(reason, isHard, isSpecial); });
}

void DungeonActions::DungeonEnd(int dungeonIndex, int floorIndex, bool isHard, bool isSpecial, bool isClear,
                                int star) {
  // Done before the report, so that the menu is already hidden when the screen uncovers.
  Redraw(root_.views.home, [](HomeView& home) { home.HideMainMenu(true); });
  ServerNetworkManager& gateway = root_.Gateway();
  const Before before = Note(gateway);
  DungeonOutcome outcome{.dungeonIndex = dungeonIndex,
                         .floorIndex = floorIndex,
                         .isHard = isHard,
                         .isSpecial = isSpecial,
                         .isCleared = isClear};
  // TeamPlaces yields pointers into the user's data; the ids are copied because the outcome
  // outlives this call inside the callbacks.
  for (const std::string* place : TeamPlaces(*gateway.user, SlotType::DUNGEON))
    outcome.characterIdList.push_back(*place);
  // What every end report's answer shares: the screen uncovers, the result shows, the home screen redraws.
  const auto show = [this, before](DungeonOutcome& result) {
    // Fetches the gateway's state anew: `before` holds the values from ahead of the report, and
    // the difference is what the battle brought.
    const ServerNetworkManager& gateway = root_.Gateway();
    result.isUserLevelUp = gateway.user->Level > before.level;
    result.maxFeatherIncrease = gateway.inventory->MaxFeather - before.maxFeather;
    root_.Trip().Landed();
    ShowDungeonResult(result);
    Redraw(root_.views.home, [](HomeView& home) { home.Refresh(); });
  };
  // Accepts any arguments, so the same handler serves both end reports. The screen stays covered
  // until the read-back is over, and only then do the menu and the alert appear.
  const auto failed = [this](const auto&...) {
    // The start report paid the run's feathers and tickets; what the backend holds is read back first.
    root_.Shell().ReadBackThen([this] { root_.Trip().LandedWithFailure(OutgameShell::kFailureKey); });
  };
  const OutgameShell& shell = root_.Shell();
  if (isSpecial) {
    shell.Request(
        [=, this](auto ok, auto fail) {
          root_.Gateway().Dungeon().ReportDungeonSpecialEnd(dungeonIndex, floorIndex, isClear, star,
                                                            std::move(ok), std::move(fail));
        },
        [outcome, show](const int& gold, const int& gem, const int& big, const int& normal,
                        const int& small) mutable {
          // A special dungeon's answer brings no experience, ingredients or memory pieces, so
          // those fields of the outcome keep their initial values.
          outcome.rewardGold = gold;
          outcome.rewardGem = gem;
          outcome.rewardBigPotion = big;
          outcome.rewardNormalPotion = normal;
          outcome.rewardSmallPotion = small;
          // The reward popup offers the level-up reward when it closes; it is not opened here as well.
          show(outcome);
        },
        failed);
    return;
  }
  shell.Request(
      [=, this](auto ok, auto fail) {
        ServerNetworkManager& gateway = root_.Gateway();
        gateway.Dungeon().ReportDungeonEnd(dungeonIndex, floorIndex, isHard, isClear,
                                           gateway.IsUseRewardBoosterTicket(), star, std::move(ok),
                                           std::move(fail));
      },
      [this, outcome, show, isClear](const int& exp, const int& gold, const int& gem,
                                     const IngredientListModel& ingredients,
                                     const MemoryPieceListModel& pieces) mutable {
        outcome.addedExp = exp;
        outcome.rewardGold = gold;
        outcome.rewardGem = gem;
        outcome.ingredientItems = ingredients;
        outcome.memoryPieceItems = pieces;
        show(outcome);
        // Needs both an accepted report and a won battle, and is reached only from the branch for
        // normal and hard dungeons.
        if (isClear) Achieve(root_, sdk::AchievemenType::FIRST_DUNGEON_CLEAR);
      },
      failed);
}

void DungeonActions::ShowDungeonResult(const DungeonOutcome& outcome) {
  Redraw(root_.views.home, [](HomeView& home) { home.HideMainMenu(true); });
  Redraw(root_.views.dungeonResult, [&](DungeonResultView& result) { result.OpenWithValues(outcome); });
}

void DungeonActions::ShowDungeonRewardResult(const DungeonOutcome& outcome) {
  Redraw(root_.views.dungeonRewardResult,
         [&](DungeonRewardResultView& result) { result.OpenWithValues(outcome); });
}

void DungeonActions::ShowDungeonSkipResult(const DungeonSkipOutcome& outcome) {
  Redraw(root_.views.dungeonSkipResult,
         [&](DungeonSkipResultView& result) { result.OpenWithValues(outcome); });
}

void DungeonActions::OnDungeonResultComplete() {
  OutgameViews& views = root_.views;
  // Shown first, so that the tutorial's early return below leaves the player with a menu.
  Redraw(views.home, [](HomeView& home) { home.ShowMainMenu(); });
  // While the tutorial is running it decides what comes next: no popup is reopened, and the battle
  // isn't counted towards the prompts.
  if (root_.Gateway().TutorialProgress() < kTutorialOver) {
    if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->CheckTutorialForEndBattle();
    return;
  }
  // A copy, because the Show methods called below write into ReOpenData themselves.
  const ReOpenModel reopen = HandOver().ReOpenData;
  // Rebuilds the stack of popups from the bottom up: hero list, hero, gear, ingredient guide, and
  // the floor on top. Another order would cover the popup the player came from.
  if (reopen.FromIngredient) {
    Redraw(views.characterList, [](UIPopup& list) { list.Open(); });
    Redraw(views.characterInfo,
           [&](CharacterInfoView& info) { info.OpenWithValues(reopen.CheckingCharacterId, true); });
    Redraw(views.itemUpgradeInfo, [&](ItemUpgradeInfoView& item) {
      item.OpenWithValues(reopen.CheckingCharacterId, reopen.CheckingItemId, reopen.CheckingItemSlotType,
                          reopen.CheckingItemNextLevel);
    });
    Redraw(views.ingredientGuide,
           [&](IngredientGuideView& guide) { guide.OpenWithValues(reopen.CheckingIngredientId); });
    ShowDungeonInfo(reopen.DungeonIndex, reopen.FloorIndex, reopen.IsHard, false);
  } else {
    // The saved place is captured by value, since for hard and special dungeons the callback can
    // run long after this method has ended.
    ShowDungeonWorldMapPopup(reopen.DungeonIndex, reopen.IsHard, reopen.IsSpecial, [this, reopen] {
      if (!reopen.IsChallenging)
        ShowDungeonInfo(reopen.DungeonIndex, reopen.FloorIndex, reopen.IsHard, reopen.IsSpecial);
    });
  }
  // The map may still be waiting for its daily limit here; if that load fails,
  // ShowDungeonWorldMapPopup brings the main menu back.
  Redraw(views.home, [](HomeView& home) { home.HideMainMenu(false); });
  OnLogicAfterBattleComplete();
}

void DungeonActions::OnLogicAfterBattleComplete() {
  engine::Preferences& preferences = *root_.Services().preferences;
  // A missing key reads as 0, so the first counted battle gives 1. The new count is saved before
  // the prompts see it.
  const int count = static_cast<int>(preferences.GetInt(kPlayCount, 0)) + 1;
  preferences.SetInt(kPlayCount, count);
  Log::Info("OutgameController.Playcount: {}", count);
  root_.Account().CheckEnjoyingPopup(count);
  // The second argument is true after a lost battle. The result can still be read here because
  // ReturnFromBattle cleared only its validCompletion flag.
  root_.Offers().CheckSpecialOffer(count, !HandOver().BattleResult.didWin);
}

void DungeonActions::ShowLevelUpRewardPopup(int chargedFeathersCount) {
  Redraw(root_.views.levelUpReward,
         [&](LevelUpRewardView& popup) { popup.OpenWithValues(chargedFeathersCount); });
}

}  // namespace lumenfort
