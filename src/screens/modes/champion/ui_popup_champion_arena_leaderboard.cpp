/*
 * Drives two popups: the season's ranking list and the result shown for a finished season. Both
 * refuse a plain Open and take their values through OpenWithValues, which shows the popup and then
 * calls Refresh; Bind has to come before that. The ranking rebuilds its rows from `links.cache` at
 * each Refresh, while the result popup stores the values it was given and redraws from them.
 */
#include "screens/modes/champion/ui_popup_champion_arena_leaderboard.h"

#include "base/format.h"
#include "base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "rules/models/arena_models.h"
#include "rules/models/setting_model.h"
#include "rules/models/user_model.h"
#include "screens/home/button_labels.h"
#include "screens/modes/dungeon/dungeon_texts.h"
#include "screens/modes/hall_of_fame/list_item_hall_of_fame.h"

namespace lumenfort {

namespace {
constexpr std::string_view kRowFile = "modes/champion_ranking_row.xml";
}  // namespace

void UIPopupChampionArenaLeaderboard::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  titleText_ = layout.Get<engine::ui::Label>("Title Text");
  myScoreValueText_ = layout.Get<engine::ui::Label>("My Line/Score");
  myRankText_ = layout.Get<engine::ui::Label>("My Line/Rank");
  myNameText_ = layout.Get<engine::ui::Label>("My Line/Name");
  listParent_ = &layout.Find("Ranking Rows");
  rowTemplate_ = &layout.Find("Ranking Row Template");
  // Hidden because it is only the pattern for the rows, which Refresh clones and switches on.
  rowTemplate_->SetActive(false);
  layout.Get<engine::ui::Button>("Close Button").onClick.AddListener([this] { Close(); });
}

void UIPopupChampionArenaLeaderboard::Open() {
  Log::Warning("UIPopupChampionArenaLeaderboard shouldn't be open without parameters");
}

// The title and the player's own line are written only here. A later Refresh replaces the ranking
// rows and leaves these texts as they were.
void UIPopupChampionArenaLeaderboard::OpenWithValues(int myRank, int myScore) {
  UIPopup::Open();
  const ArenaCache cache = links.cache ? links.cache() : ArenaCache{};
  // The title counts seasons from the starting one: current season 12 with a starting season of 10
  // gives 2. If the arena state or the settings are absent, it shows 0.
  const int season = cache.championArena && cache.setting
                         ? cache.championArena->CurrentSeason - cache.setting->ChampionArenaStartingSeason
                         : 0;
  titleText_->text = Format(UiText("title_champion_arena_leaderboard"), season);
  myRankText_->text = "#" + std::to_string(myRank);
  myScoreValueText_->text = std::to_string(myScore);
  myNameText_->text = cache.user ? cache.user->NickNameWithoutTail() : "";
  Refresh();
}

void UIPopupChampionArenaLeaderboard::Refresh() {
  // Checked before the list is cleared, so without a cache source the old rows stay. A cache that
  // has no leaderboard is noticed only after the clearing and leaves the list empty.
  if (!listParent_ || !links.cache) return;
  const ArenaCache cache = links.cache();
  for (engine::Node* child : listParent_->Children()) {
    child->SetActive(false);
    child->Destroy();
  }
  rows_.clear();
  if (!cache.leaderboard) return;
  for (const LeaderboardParticipantModel& entry : cache.leaderboard->ChampionArenaRankingList) {
    engine::Node& node = GetWorld().Instantiate(*rowTemplate_, listParent_.Get());
    node.SetName("Row " + std::to_string(rows_.size() + 1));
    node.SetActive(true);
    auto& row = node.AddComponent<ListItemHallOfFame>();
    // The row type is shared with the hall of fame, but it is bound here to the champion ranking's
    // own row layout.
    row.Bind(engine::ui::Layout(std::string(kRowFile), node));
    // The name is handed over as stored, while the player's own line gets it with the tail already
    // cut.
    row.UpdateEntity(entry.Position, entry.ScoreValue, entry.NickName);
    rows_.emplace_back(&row);
  }
}

std::string UIPopupChampionArenaLeaderboard::TitleText() const {
  return titleText_->text;
}

void UIPopupChampionArenaReward::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  titleText_ = layout.Get<engine::ui::Label>("Title Text");
  scoreText_ = layout.Get<engine::ui::Label>("Score");
  rankText_ = layout.Get<engine::ui::Label>("Rank");
  gemRewardAmountText_ = layout.Get<engine::ui::Label>("Gem Amount");
  layout.Get<engine::ui::Button>("Confirm Button").onClick.AddListener([this] { Close(); });
}

void UIPopupChampionArenaReward::Open() {
  Log::Warning("UIPopupChampionArenaReward shouldn't be open without parameters");
}

// A parameter called `score`, `rank` or `gem` would hide the field of that name in these
// assignments, hence the different names. The fields are set before Refresh, which draws from
// them.
void UIPopupChampionArenaReward::OpenWithValues(int season, int finalScore, int finalRank, int gems) {
  UIPopup::Open();
  seasonNumber = season;
  score = finalScore;
  rank = finalRank;
  gem = gems;
  Refresh();
}

void UIPopupChampionArenaReward::Refresh() {
  // Bind sets the four labels together, so testing one tells whether all have been looked up.
  if (!titleText_) return;
  // Printed as passed in, with no starting season subtracted, so the caller supplies the number
  // the player is to see.
  titleText_->text = Format(UiText("title_champion_arena_reward"), seasonNumber);
  rankText_->text = "#" + std::to_string(rank);
  scoreText_->text = std::to_string(score);
  gemRewardAmountText_->text = std::to_string(gem);
}

bool UIPopupChampionArenaReward::Close() {
  // The home screen is refreshed only after a close that went through; a refused one returns false
  // and leaves it alone.
  if (!UIPopup::Close()) return false;
  if (links.menu) links.menu->RefreshHome();
  return true;
}

}  // namespace lumenfort
