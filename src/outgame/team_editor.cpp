/*
 * Edits the teams held in the cached user model and opens the deploy popups. A slot kind is first
 * turned into four pointers to that team's id strings, so every edit writes straight into the
 * cache without knowing which mode it serves. PutSlot and RemoveSlot change at most one place and
 * then leave packing and redrawing to SortSlot.
 */
#include "outgame/team_editor.h"

#include <algorithm>

#include "net/gateway/server_network_manager.h"
#include "outgame/outgame_controller.h"
#include "rules/models/user_model.h"

namespace lumenfort {

namespace {

using Places = std::array<std::string*, 4>;

// The pointers lead into the team itself, so they hold only as long as the user model does.
Places FourOf(CharacterSlotModel& team) {
  return {&team.Slot1, &team.Slot2, &team.Slot3, &team.Slot4};
}

// Team k (1 to 3) of the champion arena's twelve places.
Places TeamOf(ThreeTeamCharacterSlotModel& teams, int team) {
  std::string* const all[] = {&teams.Slot1, &teams.Slot2,  &teams.Slot3,  &teams.Slot4,
                              &teams.Slot5, &teams.Slot6,  &teams.Slot7,  &teams.Slot8,
                              &teams.Slot9, &teams.Slot10, &teams.Slot11, &teams.Slot12};
  // Team 2 starts at index 4 and so gets Slot5 to Slot8; team 3 starts at 8 and gets Slot9 to
  // Slot12. A number outside 1 to 3 would read past the array.
  const int first = (team - 1) * 4;
  return {all[first], all[first + 1], all[first + 2], all[first + 3]};
}

// The team that each kind names, by the kind's value.
Places PlacesOfKind(UserModel& user, SlotType kind) {
  switch (kind) {
    case SlotType::ARENA: return FourOf(user.ArenaSlotInfo);
    case SlotType::ARENA_DEFENCE: return FourOf(user.ArenaDefenceSlotInfo);
    case SlotType::ARENA_GUILD: return FourOf(user.ArenaGuildSlotInfo);
    case SlotType::RAID_GUILD: return FourOf(user.GuildRaidSlotInfo);
    case SlotType::MINE_1: return FourOf(user.MineSlot1Info);
    case SlotType::MINE_2: return FourOf(user.MineSlot2Info);
    case SlotType::MINE_3: return FourOf(user.MineSlot3Info);
    case SlotType::MINE_4: return FourOf(user.MineSlot4Info);
    case SlotType::TOWER: return FourOf(user.TowerSlotInfo);
    case SlotType::CHAMPION_ARENA_1: return TeamOf(user.ArenaChampionSlotInfo, 1);
    case SlotType::CHAMPION_ARENA_2: return TeamOf(user.ArenaChampionSlotInfo, 2);
    case SlotType::CHAMPION_ARENA_3: return TeamOf(user.ArenaChampionSlotInfo, 3);
    case SlotType::CHAMPION_ARENA_DEFENCE_1: return TeamOf(user.ArenaChampionDefenceSlotInfo, 1);
    case SlotType::CHAMPION_ARENA_DEFENCE_2: return TeamOf(user.ArenaChampionDefenceSlotInfo, 2);
    case SlotType::CHAMPION_ARENA_DEFENCE_3: return TeamOf(user.ArenaChampionDefenceSlotInfo, 3);
    // A kind without its own case edits the dungeon team, so a new mode needs a case here to keep
    // the two apart.
    default: return FourOf(user.DungeonSlotInfo);
  }
}

// Gives the first match, or places.end() when there is none. The result points into the caller's
// array, which is why the array comes by reference.
std::string** Find(Places& places, const std::string& id) {
  return std::ranges::find_if(places, [&](const std::string* place) { return *place == id; });
}

}  // namespace

std::array<std::string*, 4> TeamPlaces(UserModel& user, SlotType slotType) {
  return PlacesOfKind(user, slotType);
}

void TeamEditor::PutSlot(const std::string& targetCharacterId, SlotType slotType) {
  Places places = TeamPlaces(*root_.Gateway().user, slotType);
  // With no empty place nothing is written, but the sort and redraw still run.
  if (std::string** empty = Find(places, ""); empty != places.end()) **empty = targetCharacterId;
  SortSlot(slotType);
}

void TeamEditor::RemoveSlot(const std::string& targetCharacterId, SlotType slotType) {
  Places places = TeamPlaces(*root_.Gateway().user, slotType);
  // Blanking the place leaves a gap in the middle of the team, which SortSlot then closes.
  if (std::string** found = Find(places, targetCharacterId); found != places.end()) **found = "";
  SortSlot(slotType);
}

void TeamEditor::SortSlot(SlotType slotType) {
  ServerNetworkManager& gateway = root_.Gateway();
  Places places = TeamPlaces(*gateway.user, slotType);
  const std::array<const std::string*, 4> read = {places[0], places[1], places[2], places[3]};
  // The ordered characters carry their own ids, so the places can be overwritten below while the
  // list is being read.
  const Characters ordered = BattleOrder(read, *gateway.inventory, gateway.Services().Balance());
  // Writes all four places, not just the filled ones: with two characters in the list, the last
  // two places are blanked and no old id stays behind.
  for (std::size_t i = 0; i < places.size(); ++i)
    *places[i] = i < ordered.size() ? ordered[i]->CharacterId : "";
  Redraw(root_.views.deploy, [](DeployView& deploy) { deploy.Refresh(); });
  Redraw(root_.views.deployArena, [](DeployArenaView& deploy) { deploy.Refresh(); });
}

void TeamEditor::ShowCharacterDeploy(const DeployTarget& target, std::function<void()> onClose) {
  // The lambda borrows target and onClose by reference, so it has to run before this method
  // returns; onClose is moved out and can be passed on only once.
  Redraw(root_.views.deploy, [&](DeployView& deploy) { deploy.OpenWithValues(target, std::move(onClose)); });
}

void TeamEditor::ShowCharacterDeployForArena(const DeployTarget& target, Characters defenderCharacterList,
                                             int opponentAdventureGroupBuff,
                                             std::optional<TempleListModel> opponentTempleData,
                                             std::function<void()> onClose) {
  Redraw(root_.views.deployArena, [&](DeployArenaView& deploy) {
    deploy.OpenWithValues(target, std::move(defenderCharacterList), opponentAdventureGroupBuff,
                          std::move(opponentTempleData), std::move(onClose));
  });
}

}  // namespace lumenfort
