/*
 * Sends the mine's requests and redraws its screens from the lists the gateway then holds. Looking
 * for opponents reloads the mine, collects the opponents' teams and lets DecideAfterOpponents
 * either climb at once or open the detail screen. A fight started there is reported first, then
 * its teams are handed to InterSceneManager before the trip leaves; the end comes back through the
 * action registered in the constructor. Team and floor numbers start at 1 while the lists start at
 * 0, and team pointers are looked up afresh after a request.
 */
#include "outgame/mine_actions.h"

#include <memory>
#include <utility>

#include "base/format.h"
#include "core/managers/inter_scene_manager.h"
#include "core/ui/shell_services.h"
#include "core/ui/ui_manager.h"
#include "net/gateway/mine_requests.h"
#include "net/gateway/server_network_manager.h"
#include "outgame/battle_trip.h"
#include "outgame/dungeon_actions.h"
#include "outgame/outgame_controller.h"
#include "outgame/second_ticker.h"

namespace lumenfort {

namespace {

// Joined with the gateway's reason to form the text key: "left_cooldown" gives
// "message_arena_start_fail_left_cooldown".
constexpr std::string_view kStartFailedPrefix = "message_arena_start_fail_";
constexpr std::string_view kCooldownReason = "left_cooldown";
constexpr std::string_view kClimbedKey = "message_mine_empty";
constexpr std::string_view kNotEnoughGemKey = "message_not_enough_gem";
// The floors whose team counts are read; floor 1 has room for everyone.
constexpr int kFirstCountedFloor = 2;

// The order is the team number minus one, so team 3 reads MineSlot3Info; reordering the entries
// would send the wrong team to battle.
constexpr CharacterSlotModel UserModel::*kMineTeams[] = {&UserModel::MineSlot1Info, &UserModel::MineSlot2Info,
                                                         &UserModel::MineSlot3Info,
                                                         &UserModel::MineSlot4Info};

// The player's mine team of that number; any number outside 2 to 4 is team 1.
const CharacterSlotModel& MineTeamOf(const UserModel& user, int teamNumber) {
  // Team 4 reads entry 3, while 0 or 5 falls back to entry 0 and so stays inside the table.
  const bool isKnown = teamNumber >= 1 && teamNumber <= static_cast<int>(std::size(kMineTeams));
  return user.*kMineTeams[isKnown ? teamNumber - 1 : 0];
}

// Null for a number without an entry: with three teams in the list, 0 and 4 both give null. The
// pointer goes into mineList itself, so it must not be kept across a reload of that list.
const MineModel* TeamOf(const ServerNetworkManager& gateway, int teamNumber) {
  if (teamNumber < 1 || teamNumber > std::ssize(gateway.mineList)) return nullptr;
  return &gateway.mineList[static_cast<std::size_t>(teamNumber - 1)];
}

}  // namespace

bool ClimbsWithoutBattle(const MineFloorModel& above, const MineModel& team) {
  // With room for 5, a count of 4 climbs at once. At 5 of 5 it takes an empty opponent list to
  // climb, and one found opponent means a fight.
  const bool isFull = above.CurrentTeamNumber >= above.MaxAllowedTeamNumber;
  return !isFull || team.MineBattleOpponentList.empty();
}

MineActions::MineActions(OutgameController& root) : root_(root) {
  // The trip calls this when a mine battle has ended. It holds this object by pointer, so the
  // object must stay alive as long as the trip can call it.
  root_.Trip().SetEndAction(BattleMode::kMine, [this](const BattleModel&, const BattleResultModel& result) {
    MineBattleEnd(result.didWin);
  });
}

// The mine screens compare this second with the present one to hold back repeated taps.
void MineActions::Stamp() {
  root_.Ticker().TimeMineRefreshedForOtherReasons = root_.Ticker().CurrentSecond();
}

void MineActions::RefreshMine(Action onSuccess) {
  root_.Shell().Request(
      [this](auto ok, auto failed) {
        root_.Gateway().Mine().RefreshMine(true, std::move(ok), std::move(failed));
      },
      [onSuccess = std::move(onSuccess)] {
        // An empty action is allowed: the reload then just updates the gateway's lists.
        if (onSuccess) onSuccess();
      });
}

void MineActions::RefreshAfterAction() {
  // Stamped before the reload is sent, so a slow answer does not shift the moment from which taps
  // are held back.
  Stamp();
  RefreshMine([this] {
    Redraw(root_.views.mine, [](MineView& mine) { mine.Refresh(); });
    // The team counts come with a request of their own, which redraws the floors when it answers;
    // the screen is usable before that.
    RefreshMineFloors();
  });
}

void MineActions::ShowMinePopup(bool resetRefreshForOtherReasons) {
  OpenMinePopup(resetRefreshForOtherReasons, {});
}

void MineActions::OpenMinePopup(bool resetRefreshForOtherReasons, Action onFailure) {
  auto opened = [this, resetRefreshForOtherReasons] {
    if (resetRefreshForOtherReasons) Stamp();
    // A screen already shown is only redrawn, so that its place in the popup stack stays.
    if (IsActive(root_.views.mine))
      root_.views.mine->Refresh();
    else
      Redraw(root_.views.mine, [](MineView& mine) { mine.Open(); });
    Redraw(root_.views.home, [](HomeView& home) { home.HideMainMenu(false); });
    RefreshMineFloors();
  };
  // The two branches differ in what a failure does: without an action RefreshMine's own handling
  // applies, with one the caller decides. MineBattleEnd needs the second, to bring the home menu
  // back.
  if (!onFailure) return RefreshMine(std::move(opened));
  root_.Shell().Request(
      [this](auto ok, auto failed) {
        root_.Gateway().Mine().RefreshMine(true, std::move(ok), std::move(failed));
      },
      std::move(opened), [onFailure = std::move(onFailure)] { onFailure(); });
}

// Runs without cover or alert. The home screen may be hidden when the answer arrives, so its state
// is tested then and not when the request is sent.
void MineActions::RefreshMineBackground() {
  root_.Gateway().Mine().RefreshMine(true, root_.Shell().Alive([](OutgameController& root) {
    HomeView* home = root.views.home.Get();
    if (home && home->IsEnabled() && home->GetNode().ActiveInHierarchy()) home->RefreshLeftVerticalbar();
  }),
                                     [] {});
}

void MineActions::RefreshMineFloors() {
  root_.Gateway().Mine().RefreshMineFloors(kFirstCountedFloor,
                                           root_.Shell().Alive([](OutgameController& root) {
                                             // The player may have left the mine while the counts
                                             // were on their way.
                                             if (IsActive(root.views.mine)) root.views.mine->RefreshFloors();
                                           }));
}

// Does not open the screen directly: the detail appears at the end of the opponent search, and not
// at all when the team can climb without a fight.
void MineActions::ShowMineDetailedPopup(int teamNumber) {
  RefreshMineOpponentList(teamNumber);
}

void MineActions::RefreshMineOpponentList(int teamNumber) {
  root_.Shell().Request(
      [this](auto ok, auto failed) {
        root_.Gateway().Mine().RefreshMine(false, std::move(ok), std::move(failed));
      },
      [this, teamNumber] {
        Stamp();
        Redraw(root_.views.mine, [](MineView& mine) { mine.Refresh(); });
        // The cover stays up until every picked player's teams have arrived or failed.
        root_.Shell().ShowLoading();
        // The callback runs once for each player and after this method has returned, so its copies
        // share one counter on the heap.
        auto arrived = std::make_shared<int>(0);
        root_.Gateway().Mine().GetMineOpponentList(
            teamNumber, root_.Shell().Alive([teamNumber, arrived](OutgameController& root, int total) {
              ++*arrived;
              // With a total of 3, the first two arrivals return and the third goes on to the
              // decision. A total of 0 means there is nobody to wait for, so the first call
              // decides at once.
              if (total != 0 && *arrived != total) return;
              root.Shell().HideLoading();
              root.Mine().DecideAfterOpponents(teamNumber);
            }),
            root_.Shell().Covered([this] { root_.Shell().Alert(OutgameShell::kFailureKey); }));
      });
}

void MineActions::DecideAfterOpponents(int teamNumber) {
  const ServerNetworkManager& gateway = root_.Gateway();
  // Rejects a missing team, a floor below 1 and the last floor before the list is indexed.
  const MineModel* team = TeamOf(gateway, teamNumber);
  // The top floor has nothing above it.
  if (!team || team->Floor < 1 || team->Floor >= std::ssize(gateway.MineFloorList)) {
    root_.Shell().Alert(OutgameShell::kFailureKey);
    return;
  }
  // Floor counts from 1 and the list from 0, so the team's own floor number is the index of the
  // next one: a team on floor 2 reads entry 2, which is floor 3.
  const MineFloorModel& above = gateway.MineFloorList[static_cast<std::size_t>(team->Floor)];
  if (ClimbsWithoutBattle(above, *team)) return AdvanceMineWithNoBattle(teamNumber);
  // An open detail screen only gets its new opponents; otherwise it opens for this team.
  if (IsActive(root_.views.mineDetail))
    root_.views.mineDetail->RefreshOpponentList();
  else
    Redraw(root_.views.mineDetail,
           [teamNumber](MineDetailView& detail) { detail.OpenWithValues(teamNumber); });
}

void MineActions::SetMineTeam(int teamNumber) {
  // A refused placement reads the backend's state back, so the cache does not keep a team that was
  // not placed.
  root_.Shell().Request(
      [this, teamNumber](auto ok, auto failed) {
        root_.Gateway().Mine().SetMineTeam(teamNumber, std::move(ok), std::move(failed));
      },
      [this] { RefreshAfterAction(); }, root_.Shell().ReadBackOnFailure());
}

void MineActions::RetreatMineTeam(int teamNumber) {
  root_.Shell().Request(
      [this, teamNumber](auto ok, auto failed) {
        root_.Gateway().Mine().RetreatMineTeam(teamNumber, std::move(ok), std::move(failed));
      },
      [this] {
        RefreshAfterAction();
        // The home screen is redrawn too because the team brings its gems back.
        Redraw(root_.views.home, [](HomeView& home) { home.Refresh(); });
      });
}

void MineActions::AdvanceMineWithNoBattle(int teamNumber) {
  root_.Shell().Request(
      [this, teamNumber](auto ok, auto failed) {
        root_.Gateway().Mine().AdvanceMineWithNoBattle(teamNumber, std::move(ok), std::move(failed));
      },
      [this] {
        // The reload is the alert's action, while the detail screen closes at once: its opponents
        // belong to a floor the team has already climbed to.
        root_.Shell().Alert(kClimbedKey, [this] { RefreshAfterAction(); });
        if (IsActive(root_.views.mineDetail)) root_.views.mineDetail->Close();
      },
      [] {});
}

void MineActions::MineBattleStart(int teamNumber, const MineBattleOpponentModel& opponentModel) {
  // Checked before sending, so no battle is reported for a team the cache does not hold.
  if (!TeamOf(root_.Gateway(), teamNumber)) {
    root_.Shell().Alert(OutgameShell::kFailureKey);
    return;
  }
  // The opponent is copied into each callback, since the caller's reference may point into a list
  // that changes before the answer.
  root_.Shell().Request(
      [this, teamNumber, opponentModel](auto ok, auto failed) {
        root_.Gateway().Mine().ReportMineBattleStart(
            teamNumber, opponentModel.BackendId, opponentModel.TeamNumber, std::move(ok), std::move(failed));
      },
      [this, teamNumber, opponentModel] {
        ServerNetworkManager& gateway = root_.Gateway();
        InterSceneManager* handOver = InterSceneManager::Instance();
        // Looked up again because mineList may have been replaced while the report was under way.
        const MineModel* team = TeamOf(gateway, teamNumber);
        if (!handOver || !team || !gateway.user) return;
        Characters allies =
            MineTeamOf(*gateway.user, teamNumber)
                .ToCharacterInstanceModelList(*gateway.inventory, gateway.Services().Balance());
        // The battle is for the floor above, hence Floor + 1: a team on floor 2 fights for floor
        // 3. The hand-over must come before the trip leaves.
        handOver->BuildMineBattle(std::move(allies), opponentModel.CharacterInstanceList,
                                  opponentModel.AdventureGroupLevel, opponentModel.TempleData,
                                  team->Floor + 1);
        root_.Trip().LeaveForBattle();
      },
      [this, teamNumber, opponentModel](const std::string& reason) {
        OnMineBattleStartFailure(reason, teamNumber, opponentModel);
      });
}

void MineActions::OnMineBattleStartFailure(const std::string& reason, int teamNumber,
                                           const MineBattleOpponentModel& opponentModel) {
  const std::string key = std::string(kStartFailedPrefix) + reason;
  // Only the cooldown can be bought off; other reasons end with their alert.
  if (reason != kCooldownReason) {
    root_.Shell().Alert(key);
    return;
  }
  // The text is a pattern that takes the reset's price. Confirming pays for the reset, declining
  // does nothing.
  const std::string text =
      Format(ShellText(LanguageDataType::UI, key), root_.Gateway().arena.ResetPriceCooldown);
  if (const UIManager* ui = UIManager::Instance())
    ui->ShowAlert(
        text, [this, teamNumber, opponentModel] { ResetMineBattleCooldown(teamNumber, opponentModel); },
        [] {});
}

void MineActions::ResetMineBattleCooldown(int teamNumber, const MineBattleOpponentModel& opponentModel) {
  root_.Shell().Request(
      [this](auto ok, auto failed) {
        root_.Gateway().Mine().ResetMineBattleCooldown(std::move(ok), std::move(failed));
      },
      [this, teamNumber, opponentModel] {
        Redraw(root_.views.home, [](HomeView& home) { home.Refresh(); });
        Redraw(root_.views.mineDetail,
               [](MineDetailView& detail) { detail.RefreshMineCooldownInformation(); });
        // Tries the same team and opponent again through the full start, so a new refusal is
        // handled like the first.
        MineBattleStart(teamNumber, opponentModel);
      },
      std::string(kNotEnoughGemKey));
}

void MineActions::MineBattleEnd(bool isWin) {
  root_.Shell().ShowLoading();
  Redraw(root_.views.home, [](HomeView& home) { home.HideMainMenu(true); });
  root_.Gateway().Mine().ReportMineBattleEnd(isWin, root_.Shell().Alive([](OutgameController& root) {
    root.Trip().Landed();
    // Should the mine not reload, the home screen comes back under the alert.
    root.Mine().OpenMinePopup(false, [&root] {
      Redraw(root.views.home, [](HomeView& home) { home.ShowMainMenu(); });
      root.Shell().Alert(OutgameShell::kFailureKey);
    });
    // Called right after the mine's reload is requested, not from its answer.
    root.Dungeons().OnLogicAfterBattleComplete();
  }),
                                             root_.Shell().Alive([](OutgameController& root) {
                                               root.Trip().LandedWithFailure(OutgameShell::kFailureKey);
                                             }));
}

}  // namespace lumenfort
