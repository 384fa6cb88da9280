#pragma once

#include <vector>

#include "outgame/views/arena_views.h"
#include "screens/modes/arena/arena_links.h"

namespace lumenfort::engine::ui {
class Label;
class Layout;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

class ListItemChampionBattleData;

// The champion arena's battle log: the fights the player started and those against the player's
// defence, in the order the server keeps them, the newest last.
class UIPopupChampionArenaDefenceResult : public ChampionArenaDefenceResultView {
 public:
  ArenaLinks links;

  void Bind(const engine::ui::Layout& layout);
  // Refuses: the popup needs the log.
  void Open() override;
  void OpenWithValues(std::vector<ChampionArenaLogModel> championArenaBattleRecord) override;
  void Refresh() override;

  const std::vector<engine::Handle<ListItemChampionBattleData>>& Rows() const { return rows_; }
  bool IsEmptyTextShown() const;

 private:
  std::vector<ChampionArenaLogModel> championArenaBattleRecord_;
  engine::Handle<engine::Node> listParent_;
  engine::Handle<engine::Node> rowTemplate_;
  engine::Handle<engine::Node> emptyText_;
  std::vector<engine::Handle<ListItemChampionBattleData>> rows_;
};

}  // namespace lumenfort
