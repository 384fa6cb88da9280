/*
 * Runs a tower floor from popup to battle and back. TowerEnemies builds the opponents from the
 * balance table, both for the popup and for the battle. TowerStart checks the floor, reports the
 * start and, once that succeeds, hands both teams to the next scene and leaves. TowerEnd reports
 * the result and, on success, ends the trip and reopens the popup from the cached progress.
 */
#include "outgame/tower_actions.h"

#include <algorithm>

#include "core/managers/inter_scene_manager.h"
#include "net/gateway/server_network_manager.h"
#include "outgame/battle_trip.h"
#include "outgame/outgame_controller.h"

namespace lumenfort {

std::optional<Characters> TowerEnemies(const TowerInfoModel& tower, int floor) {
  const TowerMobInfoModel* row = tower.MonsterRowOfFloor(floor);
  if (!row) return std::nullopt;
  // Borrows each id from the table row, so the four differently named slots can go through one
  // loop without copying.
  struct Place {
    const std::string& id;
    int rank;
    int star;
  };
  const Place places[] = {{row->Slot1, row->Slot1Rank, row->Slot1Star},
                          {row->Slot2, row->Slot2Rank, row->Slot2Star},
                          {row->Slot3, row->Slot3Rank, row->Slot3Star},
                          {row->Slot4, row->Slot4Rank, row->Slot4Star}};
  Characters enemies;
  for (const Place& place : places) {
    auto enemy = std::make_shared<CharacterInstanceModel>(place.id);
    enemy->SetCharacterRank(place.rank);
    enemy->SetCharacterStar(place.star);
    // All six slot values take the place's rank: a rank of 3 gives six threes. The level, by
    // contrast, belongs to the row and is shared by all four enemies and their three skills.
    enemy->SlotInfo = {place.rank, place.rank, place.rank, place.rank, place.rank, place.rank};
    enemy->SetCharacterLevel(row->Level);
    enemy->SetSkill1Level(row->Level);
    enemy->SetSkill2Level(row->Level);
    enemy->SetSkill3Level(row->Level);
    enemies.push_back(std::move(enemy));
  }
  return enemies;
}

std::optional<Characters> TowerActions::GetTowerEnemyList(int floor) const {
  return TowerEnemies(root_.Gateway().towerBalanceInfo, floor);
}

void TowerActions::ShowTowerPopup() {
  const ServerNetworkManager& gateway = root_.Gateway();
  const int maxFloor = gateway.towerBalanceInfo.MaxFloor;
  // After floor 7 the popup offers 8. Once the top floor is cleared the sum would pass the table,
  // so the top floor is offered again.
  const int floor = std::min(gateway.lastClearTowerFloor + 1, maxFloor);
  Redraw(root_.views.tower,
         [&](TowerView& tower) { tower.OpenWithValues(floor, maxFloor, GetTowerEnemyList(floor)); });
  Redraw(root_.views.home, [](HomeView& home) { home.HideMainMenu(false); });
}

void TowerActions::TowerStart(int floor) {
  ServerNetworkManager& gateway = root_.Gateway();
  const TowerMobInfoModel* row = gateway.towerBalanceInfo.MonsterRowOfFloor(floor);
  TowerReports* reports = root_.Services().tower;
  // A floor without enemies would start a battle with nobody to fight.
  if (!row || !reports) {
    root_.Shell().Alert(OutgameShell::kFailureKey);
    return;
  }
  // Copied out now because the callback runs after the request and should not hold on to the table
  // row.
  const int enemyBuff = row->Buff;
  root_.Shell().Request(
      [reports, floor](auto ok, auto failed) {
        reports->ReportTowerStart(floor, std::move(ok), std::move(failed));
      },
      [this, floor, enemyBuff] {
        ServerNetworkManager& gateway = root_.Gateway();
        InterSceneManager* handOver = InterSceneManager::Instance();
        if (!handOver) return;
        // The team is read from the cache when the start has been accepted, not when the button
        // was pressed.
        const Characters team = gateway.user->TowerSlotInfo.ToCharacterInstanceModelList(
            *gateway.inventory, gateway.Services().Balance());
        // The battle data must be in place before LeaveForBattle starts the way out.
        handOver->BuildTowerBattle(team, GetTowerEnemyList(floor).value_or(Characters{}), enemyBuff, floor);
        root_.Trip().LeaveForBattle();
      });
}

void TowerActions::TowerEnd(bool didWin) {
  TowerReports* reports = root_.Services().tower;
  if (!reports) {
    root_.Trip().LandedWithFailure(OutgameShell::kFailureKey);
    return;
  }
  root_.Shell().Request(
      [reports, didWin](auto ok, auto failed) {
        reports->ReportTowerEnd(didWin, std::move(ok), std::move(failed));
      },
      [this](const int&, const int&) {
        // The trip is closed first, then home is redrawn, and the tower popup opens last with the
        // floor worked out afresh. Neither number in the answer is used.
        root_.Trip().Landed();
        Redraw(root_.views.home, [](HomeView& home) { home.Refresh(); });
        ShowTowerPopup();
      },
      [this] { root_.Trip().LandedWithFailure(OutgameShell::kFailureKey); });
}

}  // namespace lumenfort
