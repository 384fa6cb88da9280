/*
 * Draws one of the player's mine teams and handles its buttons. UpdateEntity picks one of four
 * looks from the cached mine: locked, not deployed, complete or in progress. It switches the node
 * groups accordingly, and the query methods later read the state back from those nodes. Each use
 * takes the cache afresh through the links, while button presses go to the menu, some of them
 * after a check of the refresh cooldown. Bind must run before the rest.
 */
#include "screens/modes/mine/list_item_mine_team.h"

#include <cmath>

#include "base/format.h"
#include "base/log.h"
#include "engine/scene/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "rules/balance/balance_tables.h"
#include "rules/models/inventory_model.h"
#include "rules/models/setting_model.h"
#include "rules/models/user_model.h"
#include "screens/modes/dungeon/dungeon_texts.h"
#include "screens/modes/mine/mine_battle_list.h"
#include "screens/modes/mine/mine_rules.h"

namespace lumenfort {

namespace {

// A team on this floor has nowhere higher to climb, so it gets no challenge button.
constexpr int kTopFloor = 5;
constexpr std::string_view kFloorSuffix = "F";

// The analytics word of each team row, by the row's name in the screen.
struct RowEvent {
  std::string_view rowName;
  std::string_view event;
};
// The names must match the row nodes exactly; a row under another name logs no event.
constexpr RowEvent kDeployEvents[] = {{"List Item Mine", "Click,mineStart1"},
                                      {"List Item Mine (1)", "Click,mineStart2"},
                                      {"List Item Mine (2)", "Click,mineStart3"},
                                      {"List Item Mine (3)", "Click,mineStart4"}};

// Ordered by team number, so that team n is found at index n - 1.
constexpr CharacterSlotModel UserModel::*kMineTeams[] = {&UserModel::MineSlot1Info, &UserModel::MineSlot2Info,
                                                         &UserModel::MineSlot3Info,
                                                         &UserModel::MineSlot4Info};

const CharacterSlotModel& MineTeamOf(const UserModel& user, int teamNumber) {
  // Team 3 reads index 2. Numbers outside 1 to 4 fall back to the first slot, which keeps the
  // index inside the array.
  const bool isKnown = teamNumber >= 2 && teamNumber <= static_cast<int>(std::size(kMineTeams));
  return user.*kMineTeams[isKnown ? teamNumber - 1 : 0];
}

}  // namespace

void ListItemMineTeam::Bind(const engine::ui::Layout& layout, engine::Node& battleTemplate,
                            engine::Node& battleShortTemplate) {
  teamText_ = layout.Get<engine::ui::Label>("Team");
  floorText_ = layout.Get<engine::ui::Label>("Floor");
  timeText_ = layout.Get<engine::ui::Label>("Time");
  inProgressRewardInfoText_ = layout.Get<engine::ui::Label>("In Progress Reward");
  rewardRateText_ = layout.Get<engine::ui::Label>("Reward Rate");
  challengeButton_ = layout.Get<engine::ui::Button>("Challenge Button");
  floorChallengeText_ = layout.Get<engine::ui::Label>("Challenge Button/Label");
  totalPowerText_ = layout.Get<engine::ui::Label>("Total Power");
  completeRewardInfoText_ = layout.Get<engine::ui::Label>("Complete Reward");
  lockedText_ = layout.Get<engine::ui::Label>("Locked Text");
  commonInfo_ = &layout.Find("Common Info");
  inProgressInfo_ = &layout.Find("In Progress Info");
  inProgressBackground_ = &layout.Find("In Progress Background");
  completeInfo_ = &layout.Find("Complete Info");
  completeBackground_ = &layout.Find("Complete Background");
  mineTeamInfo_ = &layout.Find("Mine Team Info");
  lockedCover_ = &layout.Find("Locked Cover");
  nonDeployedCover_ = &layout.Find("Non Deployed Cover");
  defenceTeamList_ = BindTeamCells(layout, "Mine Slot ");
  engine::Node& log = layout.Find("Battle Log");
  // The log list is a component added here, so it exists only after Bind, and RefreshBattelLog
  // relies on it.
  battleList_ = &log.AddComponent<MineBattleList>();
  battleList_->Bind(layout, battleTemplate, battleShortTemplate);
  challengeButton_->onClick.AddListener([this] { OnChallengeButtonClicked(); });
  layout.Get<engine::ui::Button>("Deploy Button").onClick.AddListener([this] { OnDeployButtonClicked(); });
  layout.Get<engine::ui::Button>("Abort Button").onClick.AddListener([this] { OnAbortButtonClicked(); });
  layout.Get<engine::ui::Button>("Receive Reward Button").onClick.AddListener([this] {
    OnReceiveRewardButtonClicked();
  });
}

const MineModel* ListItemMineTeam::Mine(const MineCache& cache) const {
  // Team numbers start at 1 and the list at 0. With four mines, team 4 is the entry at index 3,
  // while 0 and 5 give null.
  if (!cache.mines || teamNumber < 1 || teamNumber > std::ssize(*cache.mines)) return nullptr;
  return &(*cache.mines)[static_cast<std::size_t>(teamNumber - 1)];
}

void ListItemMineTeam::UpdateEntity(int number) {
  // The number is stored before the cache is checked, so the buttons act for the right team even
  // if nothing more can be drawn.
  teamNumber = number;
  teamText_->text = Format(UiText("mine_team_number"), number);
  if (!links.cache) return;
  const MineCache cache = links.cache();
  const MineModel* mine = Mine(cache);
  // This return comes before any node is switched, so the row keeps the look it had.
  if (!mine || !cache.user || !cache.inventory || !cache.balance) return;

  const std::array deployedParts = {commonInfo_,   inProgressInfo_,     inProgressBackground_,
                                    completeInfo_, completeBackground_, mineTeamInfo_};
  const auto showDeployedParts = [&](bool shown) {
    for (const auto& part : deployedParts) part->SetActive(shown);
  };
  // Every update starts with the deployed parts on and both covers off, because the row may have
  // been drawn in another state before. The branches below only switch things off or lay a cover
  // on.
  showDeployedParts(true);
  nonDeployedCover_->SetActive(false);
  lockedCover_->SetActive(false);

  // Locked is tested before deployed, so a locked mine shows its cover and unlock level whatever
  // its deployed flag says.
  if (mine->IsLocked) {
    lockedCover_->SetActive(true);
    lockedText_->text = Format(UiText("mine_restriction"), mine->UnlockLevel);
    showDeployedParts(false);
    RefreshBattelLog();
    return;
  }
  if (!mine->IsDeployed) {
    nonDeployedCover_->SetActive(true);
    showDeployedParts(false);
    RefreshBattelLog();
    return;
  }

  Characters team;
  // If the balance data cannot build the heroes, the error is logged and team stays empty. The
  // rest of the row is still drawn.
  try {
    team = MineTeamOf(*cache.user, number).ToCharacterInstanceModelList(*cache.inventory, *cache.balance);
  } catch (const BalanceError& error) {
    Log::Error("ListItemMineTeam.UpdateEntity: {}", error.what());
  }
  // The buff is twice the adventure group's level, so level 3 gives 6.
  const TeamBuffs buffs{.adventureGroupBuff = cache.adventureGroupLevel * 2,
                        .temples = cache.temples,
                        .templeBuffValues = cache.templeBuffValues};
  totalPowerText_->text =
      std::to_string(DrawOwnTeam(defenceTeamList_, team, *cache.inventory, buffs, *cache.balance));
  floorText_->text = std::to_string(mine->Floor) + std::string(kFloorSuffix);

  if (mine->IsCompleted) {
    inProgressInfo_->SetActive(false);
    inProgressBackground_->SetActive(false);
    // Collected gems are a fraction that is rounded down for display: 12.9 shows as "12".
    completeRewardInfoText_->text =
        std::to_string(static_cast<std::int64_t>(std::floor(mine->CollectedGems)));
  } else {
    completeInfo_->SetActive(false);
    completeBackground_->SetActive(false);
    timeText_->text = Format(UiText("time_mins"), mine->MinutesLeft);
    RefreshCollectedGems(number);
    rewardRateText_->text = Format(UiText("mine_speed"), mine->RewardRate);
    // On floor 4 the button names floor 5. On floor 5 its label is empty and it is disabled and
    // hidden.
    const bool canClimb = mine->Floor < kTopFloor;
    floorChallengeText_->text = canClimb ? Format(UiText("button_challenge_mine"), mine->Floor + 1) : "";
    challengeButton_->interactable = canClimb;
    // On the top floor an empty, greyed button would only look unfinished.
    challengeButton_->GetNode().SetActive(canClimb);
  }
  RefreshBattelLog();
}

// Updates the gem text alone, without rebuilding the row. It repeats the range and state checks
// because it can be called apart from UpdateEntity, and it leaves the text alone unless the mine
// is deployed and still running.
void ListItemMineTeam::RefreshCollectedGems(int number) {
  if (!links.cache) return;
  const MineCache cache = links.cache();
  if (!cache.mines || number < 1 || number > std::ssize(*cache.mines)) return;
  const MineModel& mine = (*cache.mines)[static_cast<std::size_t>(number - 1)];
  if (mine.IsLocked || !mine.IsDeployed || mine.IsCompleted) return;
  // The namespace must be spelled out: the member RunningGemsText takes no arguments and would
  // hide the free function of that name.
  inProgressRewardInfoText_->text = lumenfort::RunningGemsText(mine.CollectedGems);
}

void ListItemMineTeam::RefreshBattelLog() {
  if (!links.cache) return;
  const MineCache cache = links.cache();
  const MineModel* mine = Mine(cache);
  // Without a mine the list is rebuilt from an empty log, which clears entries of an earlier draw.
  battleList_->Rebuild(mine ? mine->BattleLog : std::vector<MineBattleLogModel>{},
                       links.menu ? links.menu->Now() : 0);
}

int ListItemMineTeam::GuardWait(std::string_view toastKey) const {
  if (!links.menu) return 0;
  // A positive result is the number of seconds still to wait, which the toast names. Callers go on
  // only when the result is 0 or less.
  const int wait = MineGuardWait(links.menu->TimeMineRefreshedForOtherReasons(), links.menu->CurrentSecond());
  if (wait > 0) links.menu->ShowToast(Format(UiText(toastKey), wait), true);
  return wait;
}

void ListItemMineTeam::OnDeployButtonClicked() {
  if (!links.menu) return;
  const std::string& rowName = GetNode().Name();
  // The press is logged before the cooldown check, so it counts even when the wait stops it.
  for (const RowEvent& row : kDeployEvents)
    if (row.rowName == rowName) links.menu->LogEvent(row.event);
  if (GuardWait("network_cooldown") > 0) return;
  const MineCache cache = links.cache ? links.cache() : MineCache{};
  // The deploy target counts from 0, so team 2 is sent as dungeonIndex 1.
  DeployTarget target{.dungeonIndex = teamNumber - 1, .floorIndex = 0, .isMineBattle = true};
  target.additionalInfo = {.MinLevel = cache.setting ? cache.setting->MineMinLevel : 0,
                           .IsHard = false,
                           .IsSpecial = false,
                           .IsDefence = false};
  links.menu->ShowCharacterDeploy(target);
}

void ListItemMineTeam::OnAbortButtonClicked() {
  if (!links.menu || GuardWait("network_cooldown") > 0) return;
  MineMenu* menu = links.menu;
  // The menu and number are copied for the callback, so the answer applies to the team that was
  // asked about and does not reach back into this row.
  const int number = teamNumber;
  menu->ShowQuestion(UiText("message_mine_abort"), [menu, number] { menu->RetreatMineTeam(number); });
}

void ListItemMineTeam::OnReceiveRewardButtonClicked() {
  // Collecting uses the same call as aborting, but asks no question first.
  if (links.menu) links.menu->RetreatMineTeam(teamNumber);
}

void ListItemMineTeam::OnChallengeButtonClicked() {
  // The button's state is checked before the cooldown, so a disabled button brings up no toast.
  if (!links.menu || !challengeButton_->interactable || GuardWait("mine_battle_cooldown") > 0) return;
  links.menu->ShowMineDetailedPopup(teamNumber);
}

bool ListItemMineTeam::IsLocked() const {
  return lockedCover_->IsActiveSelf();
}
bool ListItemMineTeam::IsDeployed() const {
  // The team's node stays active in both the running and the complete state, so this is true for
  // either.
  return mineTeamInfo_->IsActiveSelf();
}
bool ListItemMineTeam::IsCompleted() const {
  return completeInfo_->IsActiveSelf();
}
bool ListItemMineTeam::CanChallenge() const {
  // The panel is asked first because UpdateEntity leaves the button untouched in the other states,
  // where it may still look available from an earlier draw.
  return inProgressInfo_->IsActiveSelf() && challengeButton_->GetNode().IsActiveSelf() &&
         challengeButton_->interactable;
}
std::string ListItemMineTeam::RunningGemsText() const {
  return inProgressRewardInfoText_->text;
}

}  // namespace lumenfort
