#pragma once

#include <array>
#include <vector>

#include "outgame/views/mine_view.h"
#include "screens/modes/mine/mine_links.h"

namespace lumenfort::engine::ui {
class Label;
class Layout;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

class ListItemMineFloor;
class ListItemMineTeam;

// The mine over its own cavern: the player's four team places, the gems they dig counting up second by
// second between two reloads, the total rate, and the five floors with the player's teams on them. A team
// whose time runs out while the screen is up reloads the mine. The screen never reports its count: the
// next reload replaces it.
class UIPopupMine : public MineView {
 public:
  MineLinks links;
  bool needUpdateCollectedGems = false;
  float passed = 0;
  float totalPassed = 0;

  void Bind(const engine::ui::Layout& layout);

  void Open() override;
  bool Close() override;
  void Refresh() override;
  void RefreshFloors() override;
  void UpdateCollectedGems(float frameSeconds);
  void ForceFullRefresh();
  void OnInfoButtonClicked();

  const std::array<engine::Handle<ListItemMineTeam>, 4>& Teams() const { return mineTeamList_; }
  const std::vector<engine::Handle<ListItemMineFloor>>& Floors() const { return floors_; }
  std::string TotalGemText() const;

 protected:
  void OnUpdate() override;

 private:
  std::array<engine::Handle<ListItemMineTeam>, 4> mineTeamList_;
  engine::Handle<engine::Node> mineFloorParent_;
  engine::Handle<engine::Node> listItemMineFloor_;
  engine::Handle<engine::Node> badgeTemplate_;
  engine::Handle<engine::ui::Label> mineTotalGemText_;
  std::vector<engine::Handle<ListItemMineFloor>> floors_;
};

}  // namespace lumenfort
