/*
 * Runs the arena and the champion arena of the menu scene, from opening the popup to reporting a
 * battle's end, and fills the hall of fame. Both arenas share one path: a refresh is requested,
 * the popup opens, opponents are fetched if the cached list is empty, and popups about earnings or
 * records follow. A start is reported to the backend first; only once it is accepted are the teams
 * handed to the InterSceneManager and the scene left. After the battle, the end actions registered
 * in the constructor report the result, and a short routine reopens the arena.
 */
#include "outgame/arena_actions.h"

#include <algorithm>
#include <utility>

#include "base/format.h"
#include "core/managers/inter_scene_manager.h"
#include "core/ui/shell_services.h"
#include "core/ui/ui_manager.h"
#include "engine/device/preferences.h"
#include "net/gateway/ranking_requests.h"
#include "net/gateway/server_network_manager.h"
#include "outgame/battle_trip.h"
#include "outgame/dungeon_actions.h"
#include "outgame/outgame_controller.h"
#include "sdk/native/social_platform_manager.h"

namespace lumenfort {

namespace {

// The reason of a failed start is appended to form the text key: "left_cooldown" gives
// "message_arena_start_fail_left_cooldown".
constexpr std::string_view kStartFailedPrefix = "message_arena_start_fail_";
constexpr std::string_view kUnfinishedReason = "unfinished_last_battle";
constexpr std::string_view kDailyLimitReason = "exceeded_daily_limit";
constexpr std::string_view kCooldownReason = "left_cooldown";
constexpr std::string_view kChampionDailyLimitKey = "message_dungeon_start_fail_exceeded_daily_limit";
constexpr std::string_view kInitFailedKey = "message_arena_init_fail";
constexpr std::string_view kResetFailedKey = "message_not_enough_gem";
constexpr std::string_view kRankingFailedKey = "message_get_champion_arena_ranking_failed";
constexpr std::string_view kTokensReceivedKey = "message_receive_token_arena";
// A preference of the device whose key names no account, so accounts used on the same device share
// this mark.
constexpr std::string_view kLastRecordTimeKey = "champion_arena_last_battle_record_time";
constexpr float kEndReportHoldSeconds = 1.0f;
constexpr float kFullProgress = 100.0f;

// Closes only a popup that is open, so callers need not know whether the player came through it;
// after a battle, for example, the arena is reopened without the selection popup.
void Close(const engine::Handle<UIPopup>& popup) {
  Redraw(popup, [](UIPopup& shown) {
    if (shown.IsOpen()) shown.Close();
  });
}

void Open(const engine::Handle<UIPopup>& popup) {
  Redraw(popup, [](UIPopup& shown) { shown.Open(); });
}

// A one-button alert whose text is already written.
void Tell(const std::string& text) {
  if (const UIManager* ui = UIManager::Instance()) ui->ShowAlert(text);
}

// Takes the pointer lists of PlacesOf; a place counts as empty when its string is empty, and the
// pointers themselves must not be null.
template <typename Places>
bool AnyEmpty(const Places& places) {
  return std::ranges::any_of(places, [](const std::string* place) { return place->empty(); });
}

// The pointers lead into the model itself, so writing through them changes the team, and they last
// only as long as the model. The order must be the same for attack and defence, since teams are
// copied by index.
std::vector<std::string*> PlacesOf(ThreeTeamCharacterSlotModel& teams) {
  return {&teams.Slot1, &teams.Slot2, &teams.Slot3, &teams.Slot4,  &teams.Slot5,  &teams.Slot6,
          &teams.Slot7, &teams.Slot8, &teams.Slot9, &teams.Slot10, &teams.Slot11, &teams.Slot12};
}

// The four-place overload lets FillDefenceFromAttack serve the normal arena with the same code as
// the champion arena's twelve places.
std::vector<std::string*> PlacesOf(CharacterSlotModel& team) {
  return {&team.Slot1, &team.Slot2, &team.Slot3, &team.Slot4};
}

// A defence team with a place left empty takes the whole attack team, place by place, in the cache only.
template <typename Team>
void FillDefenceFromAttack(Team& defence, Team& attack) {
  // One gap is enough to replace everything: a defence of A, B, empty, D becomes the attack's four
  // heroes, and A, B and D are lost. A full defence is left as it is. Empty places of the attack
  // team are copied too.
  const auto defencePlaces = PlacesOf(defence);
  if (!AnyEmpty(defencePlaces)) return;
  const auto attackPlaces = PlacesOf(attack);
  for (std::size_t i = 0; i < defencePlaces.size(); ++i) *defencePlaces[i] = *attackPlaces[i];
}

// With three opponents, 0 to 2 pass while -1 and 3 do not. The signed comparison must come before
// the casts to size_t below, where -1 would turn into a huge index.
bool Listed(const std::vector<LeaderboardParticipantModel>& opponents, int index) {
  return index >= 0 && index < std::ssize(opponents);
}

}  // namespace

// The trip calls these handlers when a battle of the given mode has ended. They capture this
// object, so it must live as long as the trip may call them.
ArenaActions::ArenaActions(OutgameController& root) : root_(root) {
  root_.Trip().SetEndAction(BattleMode::kArena, [this](const BattleModel&, const BattleResultModel& result) {
    ArenaEnd(result.didWin);
  });
  root_.Trip().SetEndAction(
      BattleMode::kChampionArena,
      [this](const BattleModel&, const BattleResultModel& result) { ChampionArenaEnd(result.didWin); });
}

// ---- the arena

void ArenaActions::ShowSelectArenaPopup() {
  Open(root_.views.selectArena);
}

// Opens the arena after a refresh has succeeded; CompleteArenaEnd also comes through here. The
// reward popup needs a rating above the old best: 1520 against 1500 shows it, 1500 against 1500
// does not.
void ArenaActions::ShowArenaPopup(int eloRating, int previousBestEloRating, int gem) {
  InitForArena(
      [this, eloRating, previousBestEloRating, gem](const ArenaRequests::Refreshed&) {
        Close(root_.views.selectArena);
        Redraw(root_.views.arena, [](ArenaView& arena) { arena.OpenWithValues(); });
        Redraw(root_.views.home, [](HomeView& home) { home.HideMainMenu(false); });
        if (previousBestEloRating < eloRating)
          Redraw(root_.views.arenaReward, [&](ArenaRewardView& reward) {
            reward.OpenWithValues(eloRating, previousBestEloRating, gem);
          });
      },
      [this] {
        // After a battle the home screen's menu is still hidden; without the arena it must come back.
        if (!IsActive(root_.views.arena))
          Redraw(root_.views.home, [](HomeView& home) { home.ShowMainMenu(); });
        // This handler also runs when the refresh succeeded but the opponents could not be
        // fetched. The arena is then already active, so the menu stays hidden and only the alert
        // appears.
        root_.Shell().Alert(kInitFailedKey);
      });
}

// The shared opening of both arenas. The caller names the answer type and passes the request to
// send, plus the member function that shows that arena's own popups; Send is deduced.
template <typename Refreshed, typename Send>
void ArenaActions::InitArena(bool isChampion, Send send, std::function<void(const Refreshed&)> onSuccess,
                             Action onFailure, void (ArenaActions::*show)(const Refreshed&)) {
  // onFailure is copied here and moved only into the failure handler further down, because either
  // path may need it: the refresh itself can fail, or the opponents' fetch after it.
  auto onLoaded = [this, isChampion, onSuccess = std::move(onSuccess), onFailure,
                   show](const Refreshed& refreshed) {
    const ServerNetworkManager& gateway = root_.Gateway();
    // Noted before onSuccess runs, so nothing the callback does to the cached list can change
    // whether opponents are fetched.
    const bool noOpponents =
        (isChampion ? gateway.championArena.ArenaOpponentList : gateway.arena.ArenaOpponentList).empty();
    // The popup opens first because FetchOpponents redraws only an active view. The arena's
    // earnings or record popups come last, after the arena they belong to.
    if (onSuccess) onSuccess(refreshed);
    if (noOpponents) FetchOpponents(isChampion, {}, onFailure);
    (this->*show)(refreshed);
  };
  root_.Shell().Request(std::move(send), std::move(onLoaded), [onFailure = std::move(onFailure)] {
    if (onFailure) onFailure();
  });
}

void ArenaActions::InitForArena(ArenaLoaded onSuccess, Action onFailure) {
  InitArena<ArenaRequests::Refreshed>(
      false,
      [this](auto ok, auto failed) {
        root_.Gateway().ArenaBattles().RefreshArena(std::move(ok), std::move(failed));
      },
      std::move(onSuccess), std::move(onFailure), &ArenaActions::ShowArenaEarnings);
}

void ArenaActions::ShowArenaEarnings(const ArenaRequests::Refreshed& refreshed) {
  // The gems are the player's once the answer is in: the top bar shows them under the popups that tell of
  // them, not only after those close.
  if (refreshed.receivedGems != 0) Redraw(root_.views.home, [](HomeView& home) { home.Refresh(); });
  // Tokens are told in a plain alert, independent of the defence result below; one answer can lead
  // to both.
  if (refreshed.receivedTokens != 0) Tell(Format(UiText(kTokensReceivedKey), refreshed.receivedTokens));
  // Depends on recent battles, not on gems: no recent wins and two recent losses still open the
  // popup. The arguments put each total before its recent count, wins first and then losses.
  if (refreshed.recentWins != 0 || refreshed.recentLoses != 0)
    Redraw(root_.views.arenaDefenseResult, [&](ArenaDefenseResultView& result) {
      result.OpenWithValues(refreshed.receivedGems, refreshed.wins, refreshed.recentWins, refreshed.loses,
                            refreshed.recentLoses);
    });
}

// Unlike InitForArena, this fetches no opponents and opens no arena popup; it redraws the arena if
// there is one and shows the earnings. A failure adds nothing here.
void ArenaActions::RefreshArena() {
  root_.Shell().Request(
      [this](auto ok, auto failed) {
        root_.Gateway().ArenaBattles().RefreshArena(std::move(ok), std::move(failed));
      },
      [this](const ArenaRequests::Refreshed& refreshed) {
        Redraw(root_.views.arena, [](ArenaView& arena) { arena.RefreshArenaInformation(); });
        ShowArenaEarnings(refreshed);
      },
      [] {});
}

// On failure the shell's read-back is used, since the cache could otherwise go on showing a team
// that the backend did not take.
void ArenaActions::SetDefenceTeam() {
  root_.Shell().Request(
      [this](auto ok, auto failed) {
        root_.Gateway().ArenaBattles().SetArenaDefenceSlotCharacters(std::move(ok), std::move(failed));
      },
      [this] { Redraw(root_.views.arena, [](ArenaView& arena) { arena.RefreshArenaInformation(); }); },
      root_.Shell().ReadBackOnFailure());
}

// Asks for new opponents of either arena. onEnd runs on success and on failure, which lets callers
// take down a loading cover; onFailure runs only on failure, after onEnd. Both may be empty.
void ArenaActions::FetchOpponents(bool isChampion, Action onEnd, Action onFailure) {
  // The active check matters because the player can close the arena before an answer arrives.
  const auto redraw = [isChampion](OutgameController& root) {
    if (isChampion) {
      if (IsActive(root.views.championArena)) root.views.championArena->RefreshOpponentList();
    } else if (IsActive(root.views.arena)) {
      root.views.arena->RefreshOpponentList();
    }
  };
  // The answer carries an index, and the list is redrawn for whichever one arrives. onEnd waits
  // for index 0 alone, so answers with other indexes do not run it again.
  auto offered = root_.Shell().Alive([redraw, onEnd](OutgameController& root, int index) {
    redraw(root);
    if (index == 0 && onEnd) onEnd();
  });
  // The rows of the old opponents must not stay tappable once the list is gone.
  auto failed = root_.Shell().Alive([redraw, onEnd = std::move(onEnd), onFailure = std::move(onFailure),
                                     isChampion](OutgameController& root) {
    ServerNetworkManager& gateway = root.Gateway();
    (isChampion ? gateway.championArena.ArenaOpponentList : gateway.arena.ArenaOpponentList).clear();
    // The list is cleared before this redraw, so the view is drawn from the empty list and not
    // from the old opponents.
    redraw(root);
    if (onEnd) onEnd();
    if (onFailure) onFailure();
  });
  if (isChampion)
    root_.Gateway().ChampionBattles().GetChampionArenaOppponentList(std::move(offered), std::move(failed));
  else
    root_.Gateway().ArenaBattles().GetArenaOppponentList(std::move(offered), std::move(failed));
}

void ArenaActions::RefreshOpponent() {
  root_.Shell().ShowLoading();
  // No failure action is passed; the cover still comes down, because FetchOpponents runs this end
  // action on both paths.
  FetchOpponents(false, [this] { root_.Shell().HideLoading(); });
}

// Reports the start first and builds the battle only in the success handler, so a refused start
// leaves the opponent list and the scene as they were.
void ArenaActions::ArenaStart(int opponentIndex) {
  // The rows may have outlived their opponents; a start against nobody must not be reported.
  if (!Listed(root_.Gateway().arena.ArenaOpponentList, opponentIndex)) {
    root_.Shell().Alert(OutgameShell::kFailureKey);
    return;
  }
  // Copied out of the list as a string, because the list may be cleared or replaced while the
  // request is on its way.
  const std::string opponentId =
      root_.Gateway().arena.ArenaOpponentList[static_cast<std::size_t>(opponentIndex)].BackendId;
  root_.Shell().Request(
      [this, opponentId](auto ok, auto failed) {
        root_.Gateway().ArenaBattles().ReportArenaStart(opponentId, std::move(ok), std::move(failed));
      },
      [this, opponentIndex] {
        ServerNetworkManager& gateway = root_.Gateway();
        InterSceneManager* handOver = InterSceneManager::Instance();
        // The index is checked again because the list can have changed since the request was sent.
        // Without this check the access below could run past its end.
        if (!handOver || !Listed(gateway.arena.ArenaOpponentList, opponentIndex))
          return root_.Shell().Alert(OutgameShell::kFailureKey);
        UserModel& user = *gateway.user;
        // Runs only after the start was accepted, so a refused fight never fills the cached
        // defence.
        FillDefenceFromAttack(user.ArenaDefenceSlotInfo, user.ArenaSlotInfo);
        // A copy, not a reference, so the clearing of the list below cannot touch it.
        const LeaderboardParticipantModel opponent =
            gateway.arena.ArenaOpponentList[static_cast<std::size_t>(opponentIndex)];
        // The own team is resolved from stored places to hero instances with the inventory and
        // balance tables; the opponent's instances come ready in the list entry, with group level
        // and temples.
        handOver->BuildArenaBattle(
            user.ArenaSlotInfo.ToCharacterInstanceModelList(*gateway.inventory, gateway.Services().Balance()),
            opponent.CharacterInstanceList, opponent.AdventureGroupLevel, opponent.TempleData);
        // The next opening draws new opponents.
        gateway.arena.ArenaOpponentList.clear();
        root_.Trip().LeaveForBattle();
      },
      [this](const std::string& reason) { OnArenaStartFailure(reason); });
}

// Sorts a refused start by its reason. An unfinished battle leads to a refresh, a daily limit or
// cooldown to an offer to pay, and any other reason to a read-back followed by the alert.
void ArenaActions::OnArenaStartFailure(const std::string& reason) {
  const std::string key = std::string(kStartFailedPrefix) + reason;
  const ArenaModel& arena = root_.Gateway().arena;
  const UIManager* ui = UIManager::Instance();
  if (reason == kUnfinishedReason) {
    root_.Shell().Alert(key, [this] { RefreshArena(); });
  } else if (reason == kDailyLimitReason) {
    // The price is written into the text, and the first action pays for the reset. The second is
    // empty, so it changes nothing.
    if (ui)
      ui->ShowAlert(
          Format(UiText(key), arena.ResetPriceDailyLimit), [this] { ResetArenaDailyLimit(); }, [] {});
  } else if (reason == kCooldownReason) {
    if (ui)
      ui->ShowAlert(
          Format(UiText(key), arena.ResetPriceCooldown), [this] { ResetArenaCooldown(); }, [] {});
  } else {
    // The cache holds the team picked for the fight, which the backend never took.
    root_.Shell().ReadBackThen([this, key] { root_.Shell().Alert(key); });
  }
}

void ArenaActions::ResetArenaDailyLimit() {
  ResetLimit(true);
}

void ArenaActions::ResetArenaCooldown() {
  ResetLimit(false);
}

// Pays to lift either the daily limit or the cooldown. The price comes from the same arena fields
// that OnArenaStartFailure puts into its question.
void ArenaActions::ResetLimit(bool isDailyLimit) {
  const ServerNetworkManager& gateway = root_.Gateway();
  const int price = isDailyLimit ? gateway.arena.ResetPriceDailyLimit : gateway.arena.ResetPriceCooldown;
  root_.Shell().Request(
      [this, isDailyLimit](auto ok, auto failed) {
        ArenaRequests& arena = root_.Gateway().ArenaBattles();
        if (isDailyLimit)
          arena.ResetArenaDailyLimit(std::move(ok), std::move(failed));
        else
          arena.ResetArenaCooldown(std::move(ok), std::move(failed));
      },
      [this, isDailyLimit](const ArenaRequests::Refreshed& refreshed) {
        if (!isDailyLimit) Redraw(root_.views.home, [](HomeView& home) { home.Refresh(); });
        Redraw(root_.views.arena, [](ArenaView& arena) { arena.RefreshArenaInformation(); });
        ShowArenaEarnings(refreshed);
        // A defence result popup has just been opened in this case, so the fight is not started
        // over it; the player has to press start again.
        if (refreshed.recentWins != 0 || refreshed.recentLoses != 0) return;
        // Paid for, the fight goes ahead against the same opponent.
        if (IsActive(root_.views.deploy) && root_.views.deploy->Target().isArena)
          root_.views.deploy->OnBattleStartButtonClicked();
      },
      std::string(kResetFailedKey),
      Cost{.owned = gateway.inventory->Gem, .price = price, .shortKey = kResetFailedKey});
}

// Reports the result behind the loading cover with the menu hidden. A win also completes an
// achievement, if the social service is there. On failure the trip lands with the general alert
// and no routine is started.
void ArenaActions::ArenaEnd(bool isClear) {
  root_.Shell().ShowLoading();
  Redraw(root_.views.home, [](HomeView& home) { home.HideMainMenu(true); });
  // The cover stays over the success until the arena has reopened.
  root_.Gateway().ArenaBattles().ReportArenaEnd(
      isClear, root_.Shell().Alive([isClear](OutgameController& root, const ArenaRequests::Ended& ended) {
        if (isClear)
          if (sdk::SocialPlatformManager* social = root.Services().social)
            social->CompleteAchievement(static_cast<int>(sdk::AchievemenType::FIRST_ARENA_WIN),
                                        kFullProgress);
        // The ratings and gems go in by value, so the coroutine keeps its own copies; the answer
        // is only a reference, which need not outlive this callback.
        root.StartRoutine(
            root.Arena().CompleteArenaEnd(ended.newRating, ended.previousBestRating, ended.rewardGems));
      }),
      root_.Shell().Alive(
          [](OutgameController& root) { root.Trip().LandedWithFailure(OutgameShell::kFailureKey); }));
}

// Waits one second before landing. Landed comes before the arena is opened, so the trip is
// finished when the new request goes out.
engine::Routine ArenaActions::CompleteArenaEnd(int eloRating, int previousBestEloRating, int gem) {
  co_await engine::Seconds(kEndReportHoldSeconds);
  root_.Trip().Landed();
  ShowArenaPopup(eloRating, previousBestEloRating, gem);
  // Nothing awaits the refresh that ShowArenaPopup has requested, so this step must not count on
  // the arena being open already.
  root_.Dungeons().OnLogicAfterBattleComplete();
}

// ---- the champion arena

void ArenaActions::ShowChampionArenaPopup() {
  // Follows ShowArenaPopup, but without a rating comparison: a season's reward comes from the
  // refresh answer and is shown by ShowSeasonAndRecord.
  InitForChampionArena(
      [this](const ChampionArenaRequests::Refreshed&) {
        Close(root_.views.selectArena);
        Redraw(root_.views.championArena, [](ChampionArenaView& arena) { arena.OpenWithValues(); });
        Redraw(root_.views.home, [](HomeView& home) { home.HideMainMenu(false); });
      },
      [this] {
        // After a battle the menu is hidden, so it is brought back unless the champion arena is
        // active.
        if (!IsActive(root_.views.championArena))
          Redraw(root_.views.home, [](HomeView& home) { home.ShowMainMenu(); });
        root_.Shell().Alert(kInitFailedKey);
      });
}

void ArenaActions::InitForChampionArena(ChampionLoaded onSuccess, Action onFailure) {
  InitArena<ChampionArenaRequests::Refreshed>(
      true,
      [this](auto ok, auto failed) {
        root_.Gateway().ChampionBattles().RefreshChampionArena(std::move(ok), std::move(failed));
      },
      std::move(onSuccess), std::move(onFailure), &ArenaActions::ShowSeasonAndRecord);
}

// Shows last season's reward if it brought gems, then the battle record if it holds something
// newer than this device has noted.
void ArenaActions::ShowSeasonAndRecord(const ChampionArenaRequests::Refreshed& refreshed) {
  const ServerNetworkManager& gateway = root_.Gateway();
  if (refreshed.lastSeasonRecievedGems != 0) {
    const int startingSeason = gateway.setting ? gateway.setting->ChampionArenaStartingSeason : 0;
    // The number of the season that has just ended, counted from the starting one: current season
    // 12 with a starting season of 3 gives 8. Without settings the starting season counts as 0,
    // which gives 11.
    const int season = gateway.championArena.CurrentSeason - startingSeason - 1;
    Redraw(root_.views.championArenaReward, [&](ChampionArenaRewardView& reward) {
      reward.OpenWithValues(season, refreshed.lastSeasonEloRating, refreshed.lastSeasonPosition,
                            refreshed.lastSeasonRecievedGems);
    });
  }
  const auto& record = gateway.ChampionArenaBattleRecord;
  // Takes the last entry as the newest, so the record must be ordered from oldest to newest. An
  // empty record gives 0.
  const int newest = record.empty() ? 0 : record.back().TimeStamp;
  engine::Preferences* preferences = root_.Services().preferences;
  if (!preferences) return;
  // The first look on a device only notes the newest battle.
  if (preferences->Has(kLastRecordTimeKey) && preferences->GetInt(kLastRecordTimeKey) < newest)
    ShowChampionArenaBattleRecordPopup();
  // Written after the comparison, or no battle would ever look new. With 500 stored and 620 newest
  // the popup opens and 620 is kept; the next look compares 620 with 620 and stays quiet.
  preferences->SetInt(kLastRecordTimeKey, newest);
}

// Redraws the information without fetching opponents. The season and record popups can still
// appear, as they can after an opening.
void ArenaActions::RefreshChampionArena() {
  root_.Shell().Request(
      [this](auto ok, auto failed) {
        root_.Gateway().ChampionBattles().RefreshChampionArena(std::move(ok), std::move(failed));
      },
      [this](const ChampionArenaRequests::Refreshed& refreshed) {
        Redraw(root_.views.championArena,
               [](ChampionArenaView& arena) { arena.RefreshChampionArenaInformation(); });
        ShowSeasonAndRecord(refreshed);
      },
      [] {});
}

void ArenaActions::SetChampionDefenceTeam() {
  root_.Shell().Request(
      [this](auto ok, auto failed) {
        root_.Gateway().ChampionBattles().SetChampionArenaDefenceSlotCharacters(std::move(ok),
                                                                                std::move(failed));
      },
      [this] {
        Redraw(root_.views.championArena,
               [](ChampionArenaView& arena) { arena.RefreshChampionArenaInformation(); });
      },
      root_.Shell().ReadBackOnFailure());
}

// The same flow as RefreshOpponent, with the flag choosing the champion list, request and view.
void ArenaActions::RefreshChampionOpponent() {
  root_.Shell().ShowLoading();
  FetchOpponents(true, [this] { root_.Shell().HideLoading(); });
}

// Takes the steps of ArenaStart in the same order, with three teams of four places and the
// champion arena's own cached list.
void ArenaActions::ChampionArenaStart(int opponentIndex) {
  if (!Listed(root_.Gateway().championArena.ArenaOpponentList, opponentIndex)) {
    root_.Shell().Alert(OutgameShell::kFailureKey);
    return;
  }
  // Kept by value for the same reason as in ArenaStart: the entry may be gone before the request
  // is answered.
  const std::string opponentId =
      root_.Gateway().championArena.ArenaOpponentList[static_cast<std::size_t>(opponentIndex)].BackendId;
  root_.Shell().Request(
      [this, opponentId](auto ok, auto failed) {
        root_.Gateway().ChampionBattles().ReportChampionArenaStart(opponentId, std::move(ok),
                                                                   std::move(failed));
      },
      [this, opponentIndex] {
        ServerNetworkManager& gateway = root_.Gateway();
        InterSceneManager* handOver = InterSceneManager::Instance();
        // Checked a second time, since another fetch may have emptied or replaced the list in the
        // meantime.
        if (!handOver || !Listed(gateway.championArena.ArenaOpponentList, opponentIndex))
          return root_.Shell().Alert(OutgameShell::kFailureKey);
        UserModel& user = *gateway.user;
        // Here all twelve places count as one team: a single gap in the defence replaces all three
        // teams with the attack's.
        FillDefenceFromAttack(user.ArenaChampionDefenceSlotInfo, user.ArenaChampionSlotInfo);
        const LeaderboardParticipantModel opponent =
            gateway.championArena.ArenaOpponentList[static_cast<std::size_t>(opponentIndex)];
        const InventoryModel& inventory = *gateway.inventory;
        const BalanceTables& balance = gateway.Services().Balance();
        const ThreeTeamCharacterSlotModel& teams = user.ArenaChampionSlotInfo;
        // The exception must be caught here, inside the answer's handler. Returning from the catch
        // skips both the clearing of the list and the departure for battle.
        try {
          handOver->BuildChampionArenaBattle(teams.FirstTeamCharacterInstanceModelList(inventory, balance),
                                             teams.SecondTeamCharacterInstanceModelList(inventory, balance),
                                             teams.ThirdTeamCharacterInstanceModelList(inventory, balance),
                                             opponent.CharacterInstanceList, opponent.AdventureGroupLevel,
                                             opponent.TempleData);
        } catch (const std::invalid_argument&) {
          // An opponent without twelve stored places cannot be fought.
          return root_.Shell().Alert(OutgameShell::kFailureKey);
        }
        // Emptied so that the next InitForChampionArena finds no opponents and fetches new ones.
        gateway.championArena.ArenaOpponentList.clear();
        root_.Trip().LeaveForBattle();
      },
      [this](const std::string& reason) { OnChampionArenaStartFailure(reason); });
}

// Offers no paid reset, unlike the normal arena: the daily limit only gets an alert, with its own
// text key instead of the shared prefix. A cooldown reason would fall into the last branch.
void ArenaActions::OnChampionArenaStartFailure(const std::string& reason) {
  if (reason == kUnfinishedReason)
    root_.Shell().Alert(std::string(kStartFailedPrefix) + reason, [this] { RefreshChampionArena(); });
  else if (reason == kDailyLimitReason)
    root_.Shell().Alert(kChampionDailyLimitKey);
  else
    root_.Shell().ReadBackThen(
        [this, reason] { root_.Shell().Alert(std::string(kStartFailedPrefix) + reason); });
}

void ArenaActions::ChampionArenaEnd(bool isClear) {
  root_.Shell().ShowLoading();
  Redraw(root_.views.home, [](HomeView& home) { home.HideMainMenu(true); });
  // The number in the answer is ignored, as reopening the champion arena needs no rating. No
  // achievement is reported either.
  root_.Gateway().ChampionBattles().ReportChampionArenaEnd(
      isClear, root_.Shell().Alive([](OutgameController& root, int) {
        root.StartRoutine(root.Arena().CompleteChampionArenaEnd());
      }),
      root_.Shell().Alive(
          [](OutgameController& root) { root.Trip().LandedWithFailure(OutgameShell::kFailureKey); }));
}

// The same order as CompleteArenaEnd: hold, land, reopen, then the dungeons' follow-up, which does
// not wait for the arena's refresh.
engine::Routine ArenaActions::CompleteChampionArenaEnd() {
  co_await engine::Seconds(kEndReportHoldSeconds);
  root_.Trip().Landed();
  ShowChampionArenaPopup();
  root_.Dungeons().OnLogicAfterBattleComplete();
}

// Makes two requests in a row, the player's own rank and then the list, and opens the board once
// both have succeeded. The cover stays up across the two.
void ArenaActions::ShowChampionArenaLeaderBoardPopup() {
  root_.Shell().ShowLoading();
  RankingRequests& rankings = root_.Gateway().Rankings();
  // Shared by both requests, so a failure at either stage takes the cover down before the alert is
  // shown.
  const auto failed = [](OutgameController& root) {
    root.Shell().HideLoading();
    root.Shell().Alert(kRankingFailedKey);
  };
  rankings.GetMyChampionArenaRanking(
      root_.Shell().Alive([failed](OutgameController& root, int myRank, int myScore) {
        // Sent only after the own rank has arrived; rank and score are captured by value, so they
        // are still there when the list comes.
        root.Gateway().Rankings().GetChampionArenaRankingLeaderboardList(
            root.Shell().Alive([myRank, myScore](OutgameController& shown) {
              shown.Shell().HideLoading();
              Redraw(shown.views.championArenaLeaderboard,
                     [&](ChampionArenaLeaderboardView& board) { board.OpenWithValues(myRank, myScore); });
            }),
            root.Shell().Alive([failed](OutgameController& shown) {
              // Drops the old rows before the common failure handling, so a ranking from an
              // earlier look is not left in the cache.
              shown.Gateway().leaderboard.ChampionArenaRankingList.clear();
              failed(shown);
            }));
      }),
      root_.Shell().Alive(failed));
}

// Hands over the whole cached record, not only the battles newer than the stored mark.
// ShowSeasonAndRecord opens it this way when there is news.
void ArenaActions::ShowChampionArenaBattleRecordPopup() {
  Redraw(root_.views.championArenaDefenceResult, [this](ChampionArenaDefenceResultView& record) {
    record.OpenWithValues(root_.Gateway().ChampionArenaBattleRecord);
  });
}

// ---- the hall of fame

void ArenaActions::ShowHallOfFamePopup() {
  Open(root_.views.hallOfFame);
}

void ArenaActions::ShowHallOfFamePopup2() {
  Open(root_.views.hallOfFame2);
}

// Fetches the arena ranking and then the power ranking, one after the other. The popup is drawn
// after the second has arrived, so it never shows one new list beside a missing one.
void ArenaActions::RefreshHallOfFame() {
  const auto failed = [](OutgameController& root) { root.Gateway().leaderboard.ArenaRankingList.clear(); };
  root_.Gateway().Rankings().GetArenaRankingLeaderboardList(
      root_.Shell().Alive([failed](OutgameController& root) {
        root.Gateway().Rankings().GetPlayerPowerRankingLeaderboardList(
            root.Shell().Alive([](OutgameController& shown) {
              // The popup may have been closed while the two requests ran; the lists then stay
              // cached and nothing is drawn.
              if (!IsActive(shown.views.hallOfFame)) return;
              shown.views.hallOfFame->HideLoading();
              shown.views.hallOfFame->Refresh();
            }),
            root.Shell().Alive(failed));
      }),
      root_.Shell().Alive(failed));
}

// Needs only the guild arena ranking, so one request is enough before the second hall of fame
// popup is redrawn.
void ArenaActions::RefreshHallOfFame2() {
  root_.Gateway().Rankings().GetGuildArenaRankingLeaderboardList(
      root_.Shell().Alive([](OutgameController& root) {
        if (!IsActive(root.views.hallOfFame2)) return;
        root.views.hallOfFame2->HideLoading();
        root.views.hallOfFame2->Refresh();
      }),
      root_.Shell().Alive(
          [](OutgameController& root) { root.Gateway().leaderboard.GuildArenaRankingList.clear(); }));
}

}  // namespace lumenfort
