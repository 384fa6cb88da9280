#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/scene/handle.h"
#include "net/gateway/growth_requests.h"
#include "rules/models/character_instance_model.h"

namespace lumenfort::engine {
class Node;
namespace ui {
class Button;
class Image;
class Label;
class Layout;
}  // namespace ui
}  // namespace lumenfort::engine

namespace lumenfort {

class BalanceTables;

// A gear piece drawn at one level: the frame of the level, the picture of its tier, the shine and the
// badge of the level within its tier.
struct UIEquipmentInfo {
  engine::Handle<engine::ui::Image> Background;
  engine::Handle<engine::ui::Image> Icon;
  engine::Handle<engine::ui::Image> HolographicCover;
  engine::Handle<engine::ui::Label> UpgradeInfo;

  // `path` leads to the parts; the cell's own layout names them alike.
  void Bind(const engine::ui::Layout& layout, const std::string& path);
  void Show(const std::string& gearId, int level);
};

struct UIEquipmentStatInfo {
  engine::Handle<engine::ui::Label> StatName;
  engine::Handle<engine::ui::Label> StatValue;
};

// The growth screen's gear tab: the six pieces of the hero in their display order, each with its dot
// and its pulse, and the selected piece beside what its next level brings. The button leads to the gear
// upgrade popup; it is off only at the top level, since the popup itself weighs rank, ingredients and
// gold.
class GearTab {
 public:
  std::function<void(ItemSlotType)> onItemClicked;
  std::function<void()> onUpgradeClicked;

  void Bind(const engine::ui::Layout& layout);
  // Draws the hero's pieces and the selected one; gives the selected piece's gear id and level.
  struct Selection {
    std::string itemId;
    int level = 0;
  };
  Selection Refresh(const BalanceTables& tables, const CharacterInstanceModel& hero, ItemSlotType selected,
                    int maxRank);
  // The dots by display index.
  void ShowDots(const std::array<bool, 6>& dots);
  engine::ui::Image* Blink(int displayIndex) const;
  bool CanUpgrade() const;

 private:
  struct StatLines {
    std::array<UIEquipmentStatInfo, 2> lines;
    void Bind(const engine::ui::Layout& layout, const std::string& path);
    void Show(const BalanceTables& tables, const std::string& gearId, int level);
  };

  std::array<UIEquipmentInfo, 6> equipmentInfoList_;
  std::array<engine::Handle<engine::Node>, 6> equipmentReddotList_;
  std::array<engine::Handle<engine::ui::Image>, 6> equipmentBlinkList_;
  std::array<engine::Handle<engine::Node>, 6> selectedMarks_;
  engine::Handle<engine::ui::Label> itemNameText_;
  UIEquipmentInfo currentEquipmentInfo_;
  UIEquipmentInfo nextEquipmentInfo_;
  StatLines currentEquipmentStatInfoList_;
  StatLines nextEquipmentStatInfoList_;
  engine::Handle<engine::ui::Button> upgradeButton_;
};

}  // namespace lumenfort
