#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "rules/models/mine_models.h"

namespace lumenfort::engine::ui {
class Layout;
class ScrollView;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

class ListItemMineBattleData;

// The recent battles of one mine team, as the team row and the opponent popup show them: a full row for
// a battle against a named keeper, a short one otherwise, scrolled so that the latest show. An empty list
// says that the team has not fought yet.
class MineBattleList : public engine::Component {
 public:
  // `fullTemplate` and `shortTemplate` are the rows it copies; they stay where they are.
  void Bind(const engine::ui::Layout& layout, engine::Node& fullTemplate, engine::Node& shortTemplate);
  // `now` is seconds since 1970 by the device clock.
  void Rebuild(const std::vector<MineBattleLogModel>& battleLog, double now);

  const std::vector<engine::Handle<ListItemMineBattleData>>& Rows() const { return rows_; }

 protected:
  void OnUpdate() override;

 private:
  engine::Handle<engine::Node> listParent_;
  engine::Handle<engine::Node> fullTemplate_;
  engine::Handle<engine::Node> shortTemplate_;
  engine::Handle<engine::Node> emptyText_;
  engine::Handle<engine::ui::ScrollView> scrollView_;
  std::vector<engine::Handle<ListItemMineBattleData>> rows_;
  bool scrollPending_ = false;
};

}  // namespace lumenfort
