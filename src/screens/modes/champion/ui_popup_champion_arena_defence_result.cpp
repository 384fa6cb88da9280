/*
 * Shows the battle log as rows cloned from a hidden template. Bind finds the list and the template
 * and comes first; OpenWithValues then stores the records and calls Refresh, which discards the
 * old rows and builds one for each record. As the records are kept, Refresh can run again on its
 * own and picks up the season and clock of that moment from `links`.
 */
#include "screens/modes/champion/ui_popup_champion_arena_defence_result.h"

#include <cmath>

#include "base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout_loader.h"
#include "rules/models/arena_models.h"
#include "screens/home/button_labels.h"
#include "screens/modes/champion/list_item_champion_battle_data.h"

namespace lumenfort {

namespace {

constexpr std::string_view kRowFile = "modes/champion_battle_row.xml";

}  // namespace

void UIPopupChampionArenaDefenceResult::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  listParent_ = &layout.Find("Battle Rows");
  rowTemplate_ = &layout.Find("Battle Row Template");
  // The template serves only as the source for the clones, so it is hidden here and each clone is
  // switched on in Refresh.
  rowTemplate_->SetActive(false);
  emptyText_ = &layout.Find("Empty Text");
  layout.Get<engine::ui::Button>("Close Button").onClick.AddListener([this] { Close(); });
}

void UIPopupChampionArenaDefenceResult::Open() {
  Log::Warning("UIPopupChampionArenaDefenceResult shouldn't be open without parameters");
}

void UIPopupChampionArenaDefenceResult::OpenWithValues(std::vector<ChampionArenaLogModel> record) {
  UIPopup::Open();
  // Stored before Refresh, which reads the records from this field.
  championArenaBattleRecord_ = std::move(record);
  Refresh();
}

void UIPopupChampionArenaDefenceResult::Refresh() {
  if (!listParent_) return;
  for (engine::Node* child : listParent_->Children()) {
    // Hidden before it is destroyed, so an old row cannot show among the new ones should its node
    // outlive this call.
    child->SetActive(false);
    child->Destroy();
  }
  rows_.clear();
  const ArenaCache cache = links.cache ? links.cache() : ArenaCache{};
  // Without arena state the season counts as 0, and a record of any other season is drawn as a
  // past one.
  const int currentSeason = cache.championArena ? cache.championArena->CurrentSeason : 0;
  // Rounded down to whole hours, as each record's time is below, so the two can be compared: 7,199
  // seconds gives hour 1.
  const int nowHours = static_cast<int>(std::floor((links.menu ? links.menu->Now() : 0) / kSecondsPerHour));
  for (const ChampionArenaLogModel& record : championArenaBattleRecord_) {
    engine::Node& node = GetWorld().Instantiate(*rowTemplate_, listParent_.Get());
    node.SetName("Battle " + std::to_string(rows_.size() + 1));
    node.SetActive(true);
    auto& row = node.AddComponent<ListItemChampionBattleData>();
    // The row's handles are set here, and UpdateEntity needs them.
    row.Bind(engine::ui::Layout(std::string(kRowFile), node));
    row.UpdateEntity(record.Name, record.TimeStamp / kSecondsPerHour, record.EloChange, record.Win,
                     record.IsDefense, record.Season == currentSeason, nowHours);
    rows_.emplace_back(&row);
  }
  emptyText_->SetActive(rows_.empty());
}

bool UIPopupChampionArenaDefenceResult::IsEmptyTextShown() const {
  return emptyText_->IsActiveSelf();
}

}  // namespace lumenfort
