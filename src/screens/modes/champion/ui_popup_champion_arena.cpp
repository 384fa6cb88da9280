/*
 * Runs the champion arena screen: it draws the player's standing, defence teams, opponents, plays
 * left and season countdown, and hands button presses on to `links.menu`. Bind comes first,
 * because it finds the labels and creates the cells and rows that the refreshes fill.
 * OpenWithValues shows the popup and calls Refresh, which runs three partial refreshes that can
 * also be called alone. Each of them takes a new snapshot from `links.cache`, so nothing drawn
 * here is stored as state apart from the widgets. A challenge travels back from a row through the
 * callback set in Bind.
 */
#include "screens/modes/champion/ui_popup_champion_arena.h"

#include <cmath>

#include "base/format.h"
#include "base/log.h"
#include "engine/scene/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "rules/balance/balance_tables.h"
#include "rules/models/arena_models.h"
#include "rules/models/inventory_model.h"
#include "rules/models/setting_model.h"
#include "rules/models/user_model.h"
#include "screens/characters/cells/list_item_slot.h"
#include "screens/home/button_labels.h"
#include "screens/modes/arena/arena_rules.h"
#include "screens/modes/champion/list_item_champion_arena_opponent.h"
#include "screens/modes/champion/season_countdown.h"
#include "screens/modes/dungeon/dungeon_texts.h"
#include "screens/modes/hall_of_fame/ui_popup_hall_of_fame.h"

namespace lumenfort {

namespace {

constexpr std::string_view kOpponentRowFile = "modes/champion_opponent_row.xml";
constexpr std::string_view kSlotFile = "characters/slot_cell.xml";
// Has to match the number of gem arguments passed to the message in OnInfoButtonClicked, which
// indexes the vector directly.
constexpr int kInfoGemBands = 7;
// Times the three teams this must give the twelve cells of `defenceTeamList_`, which are indexed
// by team and place.
constexpr std::size_t kPlacesPerTeam = 4;

}  // namespace

std::string ChampionAvailabilityText(const ChampionArenaModel& arena, int utcOffsetSeconds) {
  // Only a count of exactly 0 switches to the reset time. Otherwise the line gets both numbers,
  // such as 3 left out of 5.
  if (arena.DailyLimitLeft == 0) return Format(UiText("time_daily_reset"), DailyResetTime(utcOffsetSeconds));
  return Format(UiText("arena_availability_info_now"), arena.DailyLimitLeft, arena.DailyLimitMaxCount);
}

void UIPopupChampionArena::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  myRatingText_ = layout.Get<engine::ui::Label>("My Rating");
  myRankText_ = layout.Get<engine::ui::Label>("My Rank");
  defencePowerText_ = layout.Get<engine::ui::Label>("Defence Power");
  availabilityInfoText_ = layout.Get<engine::ui::Label>("Availability Info");
  leftTimeText_ = layout.Get<engine::ui::Label>("Left Time");
  for (std::size_t i = 0; i < defenceTeamList_.size(); ++i) {
    // The layout numbers its nodes from 1 and the array from 0, so cell 0 is "Defence Slot 1" and
    // cell 11 is "Defence Slot 12". The opponent rows below follow the same rule.
    engine::Node& node = layout.Find("Defence Slot " + std::to_string(i + 1));
    auto& cell = node.AddComponent<ListItemSlot>();
    cell.Bind(engine::ui::Layout(std::string(kSlotFile), node));
    // Twelve places share the panel at under half their size, where the word of an empty place could not
    // be read: its dim socket alone says the place is empty.
    if (engine::Node* word = node.Find("Empty/Empty Word")) word->SetActive(false);
    defenceTeamList_[i] = &cell;
  }
  for (std::size_t i = 0; i < opponentList_.size(); ++i) {
    engine::Node& node = layout.Find("Opponent " + std::to_string(i + 1));
    auto& row = node.AddComponent<ListItemChampionArenaOpponent>();
    row.Bind(engine::ui::Layout(std::string(kOpponentRowFile), node));
    row.opponentIndex = static_cast<int>(i);
    // The row's index travels on as `floorIndex`, so the third opponent arrives as 2, and the
    // defenders, buff and temples are those the row was drawn with. The callback holds `this`, so
    // a row must not fire once the popup is gone.
    row.onChallenge = [this](const ListItemChampionArenaOpponent::Challenge& challenge) {
      if (!links.menu) return;
      DeployTarget target{.dungeonIndex = 1, .floorIndex = challenge.opponentIndex, .isChampionArena = true};
      target.additionalInfo = {.MinLevel = 0, .IsHard = false, .IsSpecial = false, .IsDefence = false};
      links.menu->ShowCharacterDeployForArena(target,
                                              {.defenderCharacterList = challenge.defenderCharacterList,
                                               .adventureGroupBuff = challenge.adventureGroupBuff,
                                               .templeData = challenge.templeData});
    };
    opponentList_[i] = &row;
  }
  // The helper borrows `layout` and works only within Bind. The listener it registers runs later,
  // so it copies the member pointer and `this` and must not touch `layout`.
  const auto onClick = [&](const char* name, auto action) {
    layout.Get<engine::ui::Button>(name).onClick.AddListener([this, action] { (this->*action)(); });
  };
  onClick("Set Defence Button", &UIPopupChampionArena::OnSetDefenceButtonClicked);
  onClick("Refresh Opponent Button", &UIPopupChampionArena::OnRefreshOpponentButtonClicked);
  onClick("Info Button", &UIPopupChampionArena::OnInfoButtonClicked);
  onClick("Leaderboard Button", &UIPopupChampionArena::OnLeaderboardButtonClicked);
  onClick("Battle Record Button", &UIPopupChampionArena::OnBattleRecordButtonClicked);
  layout.Get<engine::ui::Button>("Close Button").onClick.AddListener([this] { Close(); });
}

void UIPopupChampionArena::Open() {
  Log::Warning("UIPopupChampionArena shouldn't be open without parameters");
}

// Names the base class's Open explicitly, because this class's own Open only logs a warning and
// would show nothing.
void UIPopupChampionArena::OpenWithValues() {
  UIPopup::Open();
  Refresh();
}

bool UIPopupChampionArena::Close() {
  // A refused close returns early, so the main menu is not brought up while the popup stays open.
  if (!UIPopup::Close()) return false;
  if (links.menu) links.menu->ShowMainMenu();
  return true;
}

// Each part checks its own needs and returns early without them, so one that lacks data keeps its
// old content while the others still update.
void UIPopupChampionArena::Refresh() {
  RefreshOpponentList();
  RefreshChampionArenaInformation();
  RefreshChampionArenaCooldownInformation();
}

void UIPopupChampionArena::RefreshOpponentList() {
  if (!links.cache || !opponentList_[0]) return;
  const ArenaCache cache = links.cache();
  if (!cache.championArena) return;
  const auto& opponents = cache.championArena->ArenaOpponentList;
  // Passed on as a function, so the menu is asked for this text only if ServerDisplayName calls
  // it. Without a menu the text is empty.
  const auto openTest = [this] {
    return links.menu ? links.menu->PublisherText("open_test") : std::string();
  };
  const bool isShowBeta = links.menu && links.menu->IsShowBeta();
  // Runs over the rows, not the opponents: with two opponents the third row is covered, and with
  // five the last two are left out.
  for (std::size_t k = 0; k < opponentList_.size(); ++k) {
    if (k < opponents.size()) {
      const LeaderboardParticipantModel& opponent = opponents[k];
      // The buff is twice the group level, so level 5 gives 10. RefreshChampionArenaInformation
      // doubles the player's own level in the same way, and the two have to stay alike for the
      // powers to be comparable.
      opponentList_[k]->UpdateEntity(
          true, opponent.ScoreValue, opponent.Position, opponent.NickNameWithoutTail(),
          opponent.CharacterInstanceList, opponent.AdventureGroupLevel * 2, opponent.TempleData,
          ServerDisplayName(opponent.ServerId, isShowBeta, openTest), cache.templeBuffValues, cache.balance);
    } else {
      // A spare row is overwritten rather than skipped, or it would go on showing, and offering
      // for challenge, the opponent of an earlier refresh.
      opponentList_[k]->UpdateEntity(false, kStartingRating, 0, "", {}, 0, std::nullopt, "", {}, nullptr);
    }
  }
}

void UIPopupChampionArena::RefreshChampionArenaInformation() {
  if (!links.cache || !myRatingText_) return;
  const ArenaCache cache = links.cache();
  // All four are needed before anything is written. Rating and rank use only the arena state, yet
  // they too keep their old texts when the user, inventory or tables are absent.
  if (!cache.championArena || !cache.user || !cache.inventory || !cache.balance) return;
  myRatingText_->text = std::to_string(cache.championArena->EloRating);
  myRankText_->text = "#" + std::to_string(cache.championArena->Position);
  const TeamBuffs buffs{.adventureGroupBuff = cache.adventureGroupLevel * 2,
                        .temples = cache.temples,
                        .templeBuffValues = cache.templeBuffValues};
  const ThreeTeamCharacterSlotModel& teams = cache.user->ArenaChampionDefenceSlotInfo;
  std::int64_t power = 0;
  // All three lists are built before any team is drawn, so an error in building them leaves the
  // power at 0. An error while drawing the second team leaves the first team's power as the total.
  try {
    const Characters lists[] = {teams.FirstTeamCharacterInstanceModelList(*cache.inventory, *cache.balance),
                                teams.SecondTeamCharacterInstanceModelList(*cache.inventory, *cache.balance),
                                teams.ThirdTeamCharacterInstanceModelList(*cache.inventory, *cache.balance)};
    for (std::size_t team = 0; team < std::size(lists); ++team) {
      TeamCells cells;
      // Picks the team's own four cells out of the flat array: team 1 takes cells 4 to 7.
      for (std::size_t i = 0; i < kPlacesPerTeam; ++i) cells[i] = defenceTeamList_[team * kPlacesPerTeam + i];
      power += DrawOwnTeam(cells, lists[team], *cache.inventory, buffs, *cache.balance);
    }
  } catch (const BalanceError& error) {
    Log::Error("UIPopupChampionArena.RefreshChampionArenaInformation: {}", error.what());
  }
  defencePowerText_->text = std::to_string(power);
}

void UIPopupChampionArena::RefreshChampionArenaCooldownInformation() {
  if (!links.cache || !availabilityInfoText_) return;
  const ArenaCache cache = links.cache();
  if (!cache.championArena) return;
  // Without a menu the offset is 0, so the reset time is given in UTC.
  availabilityInfoText_->text =
      ChampionAvailabilityText(*cache.championArena, links.menu ? links.menu->UtcOffsetSeconds() : 0);
  // Falls back to Monday while the settings are absent, by SecondsToSeasonEnd's count from Sunday
  // as 0.
  const int resetDay = cache.setting ? cache.setting->ChamptionArenaResetDay : 1;
  // The clock may carry a fraction of a second; the countdown works in whole seconds, so it is
  // rounded down first.
  const auto now = static_cast<std::int64_t>(std::floor(links.menu ? links.menu->Now() : 0));
  leftTimeText_->text = SeasonLeftText(now, resetDay);
}

void UIPopupChampionArena::OnSetDefenceButtonClicked() {
  if (!links.menu) return;
  DeployTarget target{.dungeonIndex = 1, .floorIndex = 0, .isChampionArena = true};
  // `IsDefence` is what tells this set-up from a challenge to the first opponent, as both carry
  // `dungeonIndex` 1 and `floorIndex` 0. No opponent data goes along.
  target.additionalInfo = {.MinLevel = 0, .IsHard = false, .IsSpecial = false, .IsDefence = true};
  links.menu->ShowCharacterDeployForArena(target, {});
}

void UIPopupChampionArena::OnRefreshOpponentButtonClicked() {
  if (!links.menu || !links.cache) return;
  const ArenaCache cache = links.cache();
  // A new set is asked for only when there are opponents to replace; with an empty list the press
  // does nothing.
  if (cache.championArena && !cache.championArena->ArenaOpponentList.empty())
    links.menu->RefreshChampionOpponent();
}

void UIPopupChampionArena::OnInfoButtonClicked() {
  if (!links.menu || !links.cache) return;
  const ArenaCache cache = links.cache();
  // Starts as seven zeros, so the message gets all its numbers however long the settings' list is:
  // a list of three leaves the last four at 0, and entries past the seventh are ignored.
  std::vector<int> gems(kInfoGemBands, 0);
  if (cache.setting)
    for (std::size_t i = 0; i < gems.size() && i < cache.setting->ChampionArenaRewardGemList.size(); ++i)
      gems[i] = cache.setting->ChampionArenaRewardGemList[i];
  links.menu->ShowGenericInfo(Format(UiText("message_champion_arena_info"), gems[0], gems[1], gems[2],
                                     gems[3], gems[4], gems[5], gems[6]));
}

void UIPopupChampionArena::OnLeaderboardButtonClicked() {
  if (links.menu) links.menu->ShowChampionArenaLeaderBoardPopup();
}

void UIPopupChampionArena::OnBattleRecordButtonClicked() {
  if (links.menu) links.menu->ShowChampionArenaBattleRecordPopup();
}

std::string UIPopupChampionArena::DefencePowerText() const {
  return defencePowerText_->text;
}
std::string UIPopupChampionArena::AvailabilityText() const {
  return availabilityInfoText_->text;
}
std::string UIPopupChampionArena::LeftTimeText() const {
  return leftTimeText_->text;
}

}  // namespace lumenfort
