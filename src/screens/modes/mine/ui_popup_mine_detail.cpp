/*
 * Fills the popup of one mine team from the cached server state: its battle log, its opponents and
 * the cooldown line. OpenWithValues sets the team number and then redraws these three parts, each
 * of which can also be redrawn alone. Bind has to run first and the links have to be set,
 * otherwise the parts stay as they are.
 */
#include "screens/modes/mine/ui_popup_mine_detail.h"

#include "base/format.h"
#include "base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "rules/list_shuffle.h"
#include "screens/home/button_labels.h"
#include "screens/modes/dungeon/dungeon_texts.h"
#include "screens/modes/mine/list_item_mine_opponents.h"
#include "screens/modes/mine/mine_battle_list.h"

namespace lumenfort {

namespace {

constexpr std::string_view kOpponentRowFile = "modes/mine_opponent_row.xml";

}  // namespace

void UIPopupMineDetail::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  availabilityInfoText_ = layout.Get<engine::ui::Label>("Availability Info");
  engine::Node& battleTemplate = layout.Find("Battle Template");
  engine::Node& battleShortTemplate = layout.Find("Battle Short Template");
  // The templates are switched off so that they do not show up as battles themselves.
  battleTemplate.SetActive(false);
  battleShortTemplate.SetActive(false);
  battleList_ = &layout.Find("Battle Log").AddComponent<MineBattleList>();
  battleList_->Bind(layout, battleTemplate, battleShortTemplate);
  for (std::size_t i = 0; i < opponentList_.size(); ++i) {
    // The layout's nodes count from 1, so opponentList_[0] is bound to "Opponent 1".
    engine::Node& node = layout.Find("Opponent " + std::to_string(i + 1));
    auto& row = node.AddComponent<ListItemMineOpponents>();
    row.Bind(engine::ui::Layout(std::string(kOpponentRowFile), node));
    opponentList_[i] = &row;
  }
  layout.Get<engine::ui::Button>("Close Button").onClick.AddListener([this] { Close(); });
  layout.Get<engine::ui::Button>("Refresh Opponent Button").onClick.AddListener([this] {
    OnRefreshOpponentButtonClicked();
  });
}

void UIPopupMineDetail::Open() {
  Log::Warning("UIPopupMineDetail shouldn't be open without parameters");
}

void UIPopupMineDetail::OpenWithValues(int number) {
  UIPopup::Open();
  // The number has to be set before Refresh, which picks the mine by it.
  teamNumber = number;
  Refresh();
}

void UIPopupMineDetail::Refresh() {
  RefreshBattelLog();
  RefreshOpponentList();
  RefreshMineCooldownInformation();
}

void UIPopupMineDetail::RefreshBattelLog() {
  if (!battleList_ || !links.cache) return;
  const MineCache cache = links.cache();
  // Team numbers start at 1, so team 3 reads element 2. With no mines cached, or a number outside
  // the list, the log is rebuilt empty instead of keeping another team's battles.
  const bool isKnown = cache.mines && teamNumber >= 1 && teamNumber <= std::ssize(*cache.mines);
  battleList_->Rebuild(isKnown ? (*cache.mines)[static_cast<std::size_t>(teamNumber - 1)].BattleLog
                               : std::vector<MineBattleLogModel>{},
                       links.menu ? links.menu->Now() : 0);
}

void UIPopupMineDetail::RefreshOpponentList() {
  // Bind fills the three handles together, so testing the first is enough.
  if (!opponentList_[0] || !links.cache) return;
  const MineCache cache = links.cache();
  std::vector<MineBattleOpponentModel> candidates;
  if (cache.mines && teamNumber >= 1 && teamNumber <= std::ssize(*cache.mines))
    candidates = Shuffle((*cache.mines)[static_cast<std::size_t>(teamNumber - 1)].MineBattleOpponentList,
                         GetWorld().Generator());
  // The front of the shuffled list is what gets shown. With two candidates the third row is
  // updated with false and null pointers, so no earlier opponent is passed on to it.
  for (std::size_t k = 0; k < opponentList_.size(); ++k) {
    ListItemMineOpponents& row = *opponentList_[k];
    row.links = links;
    if (k < candidates.size()) {
      const MineBattleOpponentModel& candidate = candidates[k];
      row.UpdateEntity(true, teamNumber, &candidate, candidate.AdventureGroupLevel * 2,
                       candidate.TempleData ? &*candidate.TempleData : nullptr);
    } else {
      row.UpdateEntity(false, 0, nullptr, 0, nullptr);
    }
  }
}

void UIPopupMineDetail::RefreshMineCooldownInformation() {
  if (!availabilityInfoText_ || !links.cache) return;
  const int left = links.cache().mineCooldownLeft;
  // A wait of 0 or less shows the plain list text; a wait of 5 puts the 5 into the cooldown text.
  availabilityInfoText_->text =
      left <= 0 ? UiText("mine_battle_opponent_list") : Format(UiText("mine_battle_cooldown"), left);
}

// Only sends the request; the rows change when RefreshOpponentList next runs.
void UIPopupMineDetail::OnRefreshOpponentButtonClicked() {
  if (links.menu) links.menu->RefreshMineOpponentList(teamNumber);
}

std::string UIPopupMineDetail::AvailabilityText() const {
  return availabilityInfoText_->text;
}

}  // namespace lumenfort
