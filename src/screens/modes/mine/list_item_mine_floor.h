#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lumenfort::engine::ui {
class Label;
class Layout;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

// One of the player's teams on a floor: its number, on the stone of a digging team or of a finished one.
class ListItemMineTeamsInFloor : public engine::Component {
 public:
  void Bind(const engine::ui::Layout& layout);
  void UpdateEntity(int teamNumber, bool isComplete);

  bool IsComplete() const;

 private:
  engine::Handle<engine::ui::Label> teamText_;
  engine::Handle<engine::Node> inProgressBackground_;
  engine::Handle<engine::Node> completeBackground_;
};

// One floor of the mine: its number, the player's teams on it, and the places taken over the places.
class ListItemMineFloor : public engine::Component {
 public:
  // `badgeTemplate` is the badge it copies for each team; it stays where it is.
  void Bind(const engine::ui::Layout& layout, engine::Node& badgeTemplate);
  void UpdateEntity(int floor, int teamCountCurrent, int teamCountMax, const std::vector<int>& teams,
                    const std::vector<bool>& completes);

  std::string TeamCountText() const;
  const std::vector<engine::Handle<ListItemMineTeamsInFloor>>& Badges() const { return badges_; }

 private:
  engine::Handle<engine::ui::Label> floorText_;
  engine::Handle<engine::ui::Label> teamCountText_;
  engine::Handle<engine::Node> teamsParent_;
  engine::Handle<engine::Node> badgeTemplate_;
  std::vector<engine::Handle<ListItemMineTeamsInFloor>> badges_;
};

}  // namespace lumenfort
