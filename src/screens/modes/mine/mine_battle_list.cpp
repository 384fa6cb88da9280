/*
 * Turns a team's battle log into row nodes, one for each record in the log's order, copied from
 * one of two templates. Bind has to come first, as Rebuild returns at once while there is no row
 * parent. Rebuild destroys the old rows, makes the new ones and only marks the scroll as pending;
 * the next OnUpdate carries it out once.
 */
#include "screens/modes/mine/mine_battle_list.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/scroll_view.h"
#include "screens/modes/mine/list_item_mine_battle_data.h"

namespace lumenfort {

namespace {

constexpr std::string_view kFullRowFile = "modes/mine_battle_row.xml";
constexpr std::string_view kShortRowFile = "modes/mine_battle_row_short.xml";

}  // namespace

void MineBattleList::Bind(const engine::ui::Layout& layout, engine::Node& fullTemplate,
                          engine::Node& shortTemplate) {
  listParent_ = &layout.Find("Battle Rows");
  scrollView_ = layout.Get<engine::ui::ScrollView>("Battle List");
  emptyText_ = &layout.Find("No Battles");
  fullTemplate_ = &fullTemplate;
  shortTemplate_ = &shortTemplate;
}

void MineBattleList::Rebuild(const std::vector<MineBattleLogModel>& battleLog, double now) {
  if (!listParent_) return;
  for (engine::Node* child : listParent_->Children()) child->Destroy();
  rows_.clear();
  for (const MineBattleLogModel& record : battleLog) {
    const bool isFull = !record.Name.empty();
    engine::Node& node = GetWorld().Instantiate(isFull ? *fullTemplate_ : *shortTemplate_, listParent_.Get());
    // The row handles were cleared above, so numbering starts again at 1 and the third record
    // becomes "Battle 3".
    node.SetName("Battle " + std::to_string(rows_.size() + 1));
    node.SetActive(true);
    auto& row = node.AddComponent<ListItemMineBattleData>();
    // Template and layout file hang on the same flag, so a short copy is never bound with the full
    // row's file.
    row.Bind(engine::ui::Layout(std::string(isFull ? kFullRowFile : kShortRowFile), node));
    row.UpdateEntity(record.TimeStamp, record.Name, record.Floor, record.Win, record.IsDefense, now);
    rows_.push_back(&row);
  }
  emptyText_->SetActive(battleLog.empty());
  scrollPending_ = true;
}

void MineBattleList::OnUpdate() {
  // The rows have their sizes once the layout has run; the latest battle is the last row, at the foot.
  if (!scrollPending_) return;
  scrollPending_ = false;
  scrollView_->StopMovement();
  scrollView_->SetNormalizedPosition({scrollView_->NormalizedPosition().x, 0});
}

}  // namespace lumenfort
