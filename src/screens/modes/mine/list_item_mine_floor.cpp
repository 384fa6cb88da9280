/*
 * Draws a mine floor's row and, inside it, a small badge for each of the player's teams there.
 * Bind comes first on both types; the floor row then rebuilds its badges from the template on
 * every update and keeps handles to them.
 */
#include "screens/modes/mine/list_item_mine_floor.h"

#include "base/format.h"
#include "engine/render/color.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "screens/modes/dungeon/dungeon_texts.h"
#include "screens/modes/mine/mine_rules.h"

namespace lumenfort {

namespace {

constexpr std::string_view kBadgeFile = "modes/mine_floor_badge.xml";
// White on the blue stone of a digging team, dark ink on the gold one of a finished team.
constexpr engine::Color kInProgressTextColor{0xFF, 0xFF, 0xFF, 255};
constexpr engine::Color kCompleteTextColor{0x3A, 0x2C, 0x22, 255};

}  // namespace

void ListItemMineTeamsInFloor::Bind(const engine::ui::Layout& layout) {
  teamText_ = layout.Get<engine::ui::Label>("Team");
  inProgressBackground_ = &layout.Find("In Progress");
  completeBackground_ = &layout.Find("Complete");
}

void ListItemMineTeamsInFloor::UpdateEntity(int teamNumber, bool isComplete) {
  teamText_->text = std::to_string(teamNumber);
  // Exactly one of the two backgrounds is active after an update, and the text colour is chosen by
  // the same flag so that the number suits the stone behind it.
  completeBackground_->SetActive(isComplete);
  inProgressBackground_->SetActive(!isComplete);
  teamText_->font.colour = isComplete ? kCompleteTextColor : kInProgressTextColor;
}

bool ListItemMineTeamsInFloor::IsComplete() const {
  // The state is read back from the background node, so it has meaning only after UpdateEntity.
  return completeBackground_->IsActiveSelf();
}

void ListItemMineFloor::Bind(const engine::ui::Layout& layout, engine::Node& badgeTemplate) {
  floorText_ = layout.Get<engine::ui::Label>("Floor");
  teamCountText_ = layout.Get<engine::ui::Label>("Team Count");
  teamsParent_ = &layout.Find("Teams");
  badgeTemplate_ = &badgeTemplate;
}

void ListItemMineFloor::UpdateEntity(int floor, int teamCountCurrent, int teamCountMax,
                                     const std::vector<int>& teams, const std::vector<bool>& completes) {
  floorText_->text = Format("{0}{1}", floor, VantoricText("floor"));
  teamCountText_->text = FloorCountText(floor, teamCountCurrent, teamCountMax);
  // Badges of the previous update are destroyed and their handles dropped together, so badges_
  // lists only those made below.
  for (engine::Node* child : teamsParent_->Children()) child->Destroy();
  badges_.clear();
  for (std::size_t i = 0; i < teams.size(); ++i) {
    engine::Node& node = GetWorld().Instantiate(*badgeTemplate_, teamsParent_.Get());
    node.SetName("Team " + std::to_string(teams[i]));
    // The copy is switched on explicitly, so the template itself may stay hidden.
    node.SetActive(true);
    auto& badge = node.AddComponent<ListItemMineTeamsInFloor>();
    badge.Bind(engine::ui::Layout(std::string(kBadgeFile), node));
    // The flags are matched to teams by position, and a team beyond their end counts as
    // unfinished. Teams {1, 3} with flags {true} give a finished badge 1 and a digging badge 3.
    badge.UpdateEntity(teams[i], i < completes.size() && completes[i]);
    badges_.push_back(&badge);
  }
}

std::string ListItemMineFloor::TeamCountText() const {
  return teamCountText_->text;
}

}  // namespace lumenfort
