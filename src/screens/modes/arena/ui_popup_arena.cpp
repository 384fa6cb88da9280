/*
 * Runs three arena popups: the main arena screen, the result of past defences and the new best
 * rating. Each needs Bind once, to fill its label handles and hook up its buttons, and is then
 * shown with OpenWithValues, as plain Open just logs a warning. The arena screen's refresh methods
 * fetch an ArenaCache through links.cache each time and return early when a model they need is
 * absent. Clicks that leave a popup go through links.menu, which may be null. Closing brings up
 * the main menu from the arena and refreshes the home screen from the other two.
 */
#include "screens/modes/arena/ui_popup_arena.h"

#include "base/format.h"
#include "base/log.h"
#include "core/ui/shell_services.h"
#include "engine/device/preferences.h"
#include "engine/scene/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "rules/balance/balance_tables.h"
#include "rules/models/arena_models.h"
#include "rules/models/inventory_model.h"
#include "rules/models/user_model.h"
#include "screens/home/button_labels.h"
#include "screens/modes/arena/arena_rules.h"
#include "screens/modes/arena/list_item_arena_opponent.h"
#include "screens/modes/dungeon/dungeon_texts.h"

namespace lumenfort {

namespace {

constexpr std::string_view kOpponentRowFile = "modes/arena_opponent_row.xml";
constexpr std::string_view kAutoNicknameKey = "is_auto_nickname";
constexpr std::string_view kFirstVisitDialogue = "arena_01";

// The group level counts double, so level 7 gives a buff of 14. The result refers to the cache's
// temple data without owning it, so it must not be kept longer than that data.
TeamBuffs OwnBuffs(const ArenaCache& cache) {
  return {.adventureGroupBuff = cache.adventureGroupLevel * 2,
          .temples = cache.temples,
          .templeBuffValues = cache.templeBuffValues};
}

}  // namespace

void UIPopupArena::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  myRatingText_ = layout.Get<engine::ui::Label>("My Rating");
  myRankText_ = layout.Get<engine::ui::Label>("My Rank");
  rewardPerHourText_ = layout.Get<engine::ui::Label>("Reward Per Hour");
  defencePowerText_ = layout.Get<engine::ui::Label>("Defence Power");
  availabilityInfoText_ = layout.Get<engine::ui::Label>("Availability Info");
  defenceTeamList_ = BindTeamCells(layout, "Defence Slot ");
  for (std::size_t i = 0; i < opponentList_.size(); ++i) {
    engine::Node& node = layout.Find("Opponent " + std::to_string(i + 1));
    auto& row = node.AddComponent<ListItemArenaOpponent>();
    row.Bind(engine::ui::Layout(std::string(kOpponentRowFile), node));
    // The zero-based index comes back through onChallenge and ends up as floorIndex, so the row
    // named "Opponent 1" challenges with 0.
    row.opponentIndex = static_cast<int>(i);
    // The row calls back through a captured this, so the popup has to live as long as its rows can
    // be clicked.
    row.onChallenge = [this](int index) { OnChallenge(index); };
    opponentList_[i] = &row;
  }
  layout.Get<engine::ui::Button>("Receive Reward Button").onClick.AddListener([this] {
    OnReceiveRewardButtonClicked();
  });
  layout.Get<engine::ui::Button>("Set Defence Button").onClick.AddListener([this] {
    OnSetDefenceButtonClicked();
  });
  layout.Get<engine::ui::Button>("Refresh Opponent Button").onClick.AddListener([this] {
    OnRefreshOpponentButtonClicked();
  });
  layout.Get<engine::ui::Button>("Info Button").onClick.AddListener([this] { OnInfoButtonClicked(); });
  layout.Get<engine::ui::Button>("Close Button").onClick.AddListener([this] { Close(); });
}

void UIPopupArena::Open() {
  Log::Warning("UIPopupArena shouldn't be open without parameters");
}

void UIPopupArena::OpenWithValues() {
  UIPopup::Open();
  Refresh();
  const ArenaCache cache = links.cache ? links.cache() : ArenaCache{};
  // The prompt appears while the name stored under this key still equals the user's nickname
  // without its tail; after a rename the two differ and it stays away. The null checks have to
  // stay in front, since the later tests dereference both pointers.
  if (const engine::Preferences* preferences = ShellPreferences();
      preferences && cache.user && preferences->Has(kAutoNicknameKey) &&
      preferences->GetText(kAutoNicknameKey) == cache.user->NickNameWithoutTail() && links.menu)
    links.menu->ShowNicknamePopup();
  // Requested on every opening, after any nickname popup.
  if (links.menu) links.menu->ShowDialogue(kFirstVisitDialogue);
}

bool UIPopupArena::Close() {
  // A refused close stops here, so the main menu is not brought up while the popup stays open.
  if (!UIPopup::Close()) return false;
  if (links.menu) links.menu->ShowMainMenu();
  return true;
}

// Each part fetches the cache and checks its own needs, so one that returns early does not hold
// back the others.
void UIPopupArena::Refresh() {
  RefreshOpponentList();
  RefreshArenaInformation();
  RefreshArenaCooldownInformation();
}

void UIPopupArena::RefreshOpponentList() {
  // The first handle stands for the whole array, since Bind fills the rows together. A refresh
  // before Bind therefore does nothing.
  if (!links.cache || !opponentList_[0]) return;
  const ArenaCache cache = links.cache();
  if (!cache.arena) return;
  const auto& opponents = cache.arena->ArenaOpponentList;
  // The loop goes over the rows and not the opponents: with two opponents the third row is updated
  // as unavailable, and a fourth opponent would not be shown.
  for (std::size_t k = 0; k < opponentList_.size(); ++k) {
    if (k < opponents.size()) {
      const LeaderboardParticipantModel& opponent = opponents[k];
      // Group level and temples are the opponent's own, while the temple buff values are the ones
      // shared through the cache. The temples pointer leads into the opponent's model and is null
      // when there are none.
      const TeamBuffs buffs{.adventureGroupBuff = opponent.AdventureGroupLevel * 2,
                            .temples = opponent.TempleData ? &*opponent.TempleData : nullptr,
                            .templeBuffValues = cache.templeBuffValues};
      opponentList_[k]->UpdateEntity(true, opponent.ScoreValue, opponent.Position,
                                     opponent.NickNameWithoutTail(), opponent.CharacterInstanceList, buffs,
                                     cache.balance);
    } else {
      opponentList_[k]->UpdateEntity(false, kStartingRating, 0, "", {}, {}, nullptr);
    }
  }
}

void UIPopupArena::RefreshArenaInformation() {
  if (!links.cache || !myRatingText_) return;
  const ArenaCache cache = links.cache();
  if (!cache.arena || !cache.user || !cache.inventory || !cache.balance) return;
  const ArenaModel& arena = *cache.arena;
  myRatingText_->text = std::to_string(arena.EloRating);
  myRankText_->text = "#" + std::to_string(arena.Position);
  rewardPerHourText_->text = Format(UiText("arena_tokens_per_hour"), arena.RewardRate);
  // If the slots cannot be turned into heroes, this list stays empty. The rating, rank and reward
  // above are already set by then, and DrawOwnTeam still clears the four cells and gives a power
  // of 0.
  Characters team;
  try {
    team = cache.user->ArenaDefenceSlotInfo.ToCharacterInstanceModelList(*cache.inventory, *cache.balance);
  } catch (const BalanceError& error) {
    Log::Error("UIPopupArena.RefreshArenaInformation: {}", error.what());
  }
  defencePowerText_->text =
      std::to_string(DrawOwnTeam(defenceTeamList_, team, *cache.inventory, OwnBuffs(cache), *cache.balance));
}

void UIPopupArena::RefreshArenaCooldownInformation() {
  if (!links.cache || !availabilityInfoText_) return;
  const ArenaCache cache = links.cache();
  if (!cache.arena) return;
  // Without a menu the offset falls back to 0, which means UTC.
  availabilityInfoText_->text =
      ArenaAvailabilityText(*cache.arena, links.menu ? links.menu->UtcOffsetSeconds() : 0);
}

void UIPopupArena::OnReceiveRewardButtonClicked() {
  if (links.menu) links.menu->RefreshArena();
}

void UIPopupArena::OnSetDefenceButtonClicked() {
  if (!links.menu) return;
  // The IsDefence flag alone tells this target from a challenge to opponent 0, whose other values
  // are the same.
  DeployTarget target{.dungeonIndex = 1, .floorIndex = 0, .isArena = true};
  target.additionalInfo = {.MinLevel = 0, .IsHard = false, .IsSpecial = false, .IsDefence = true};
  links.menu->ShowCharacterDeploy(target);
}

void UIPopupArena::OnRefreshOpponentButtonClicked() {
  if (!links.menu || !links.cache) return;
  const ArenaCache cache = links.cache();
  // With no opponents listed there is nothing to replace, and no request is made.
  if (cache.arena && !cache.arena->ArenaOpponentList.empty()) links.menu->RefreshOpponent();
}

void UIPopupArena::OnInfoButtonClicked() {
  if (links.menu) links.menu->ShowGenericInfo(UiText("message_arena_info"));
}

void UIPopupArena::OnChallenge(int opponentIndex) {
  if (!links.menu) return;
  // floorIndex carries the row index of the chosen opponent.
  DeployTarget target{.dungeonIndex = 1, .floorIndex = opponentIndex, .isArena = true};
  target.additionalInfo = {.MinLevel = 0, .IsHard = false, .IsSpecial = false, .IsDefence = false};
  links.menu->ShowCharacterDeploy(target);
}

// This and the two getters below read the labels directly, so they are for use after Bind.
std::string UIPopupArena::DefencePowerText() const {
  return defencePowerText_->text;
}
std::string UIPopupArena::AvailabilityText() const {
  return availabilityInfoText_->text;
}
std::string UIPopupArena::RatingText() const {
  return myRatingText_->text;
}

void UIPopupArenaDefenseResult::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  winsText_ = layout.Get<engine::ui::Label>("Wins");
  losesText_ = layout.Get<engine::ui::Label>("Loses");
  recordText_ = layout.Get<engine::ui::Label>("Record");
  gemText_ = layout.Get<engine::ui::Label>("Gem Amount");
  layout.Get<engine::ui::Button>("Info Button").onClick.AddListener([this] { OnInfoButtonClicked(); });
  layout.Get<engine::ui::Button>("Confirm Button").onClick.AddListener([this] { Close(); });
}

void UIPopupArenaDefenseResult::Open() {
  Log::Warning("UIPopupArenaDefenseResult shouldn't be open without parameters");
}

// Totals and gains alternate in the parameters and are easy to swap: wins and loses fill the
// record line, while addedWins and addedLoses fill the Wins and Loses labels.
void UIPopupArenaDefenseResult::OpenWithValues(int gems, int wins, int addedWins, int loses, int addedLoses) {
  UIPopup::Open();
  winsText_->text = Format(UiText("arena_defense_win"), addedWins);
  losesText_->text = Format(UiText("arena_defense_lose"), addedLoses);
  recordText_->text = Format(UiText("arena_defense_record"), wins, loses);
  gemText_->text = std::to_string(gems);
}

bool UIPopupArenaDefenseResult::Close() {
  // The home screen is refreshed just when the popup has really closed.
  if (!UIPopup::Close()) return false;
  if (links.menu) links.menu->RefreshHome();
  return true;
}

void UIPopupArenaDefenseResult::OnInfoButtonClicked() {
  if (links.menu) links.menu->ShowAlert(UiText("message_arena_defense_info"));
}

void UIPopupArenaReward::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  ratingText_ = layout.Get<engine::ui::Label>("Rating");
  previousBestText_ = layout.Get<engine::ui::Label>("Previous Best");
  rewardAmountText_ = layout.Get<engine::ui::Label>("Gem Amount");
  layout.Get<engine::ui::Button>("Confirm Button").onClick.AddListener([this] { Close(); });
}

void UIPopupArenaReward::Open() {
  Log::Warning("UIPopupArenaReward shouldn't be open without parameters");
}

void UIPopupArenaReward::OpenWithValues(int rating, int previousBest, int gems) {
  UIPopup::Open();
  // The values are stored before Refresh because it draws from these fields, which also lets it
  // run again later without arguments.
  eloRating = rating;
  previousBestEloRating = previousBest;
  gem = gems;
  Refresh();
}

void UIPopupArenaReward::Refresh() {
  // ratingText_ stands for all three labels, which Bind fills together, so a Refresh before Bind
  // is harmless.
  if (!ratingText_) return;
  previousBestText_->text = Format(UiText("arena_previous_record_info"), previousBestEloRating);
  ratingText_->text = std::to_string(eloRating);
  rewardAmountText_->text = std::to_string(gem);
}

bool UIPopupArenaReward::Close() {
  if (!UIPopup::Close()) return false;
  if (links.menu) links.menu->RefreshHome();
  return true;
}

}  // namespace lumenfort
