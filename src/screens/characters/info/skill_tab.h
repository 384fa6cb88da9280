#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/scene/handle.h"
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

// One skill as the growth screens draw it: picture, name, level, its skill-point cost as one of three
// marks, its cooldown, and on the growth screen the gold of its next level with the button that buys it.
struct UISkillInfo {
  engine::Handle<engine::ui::Image> SKillIcon;
  std::array<engine::Handle<engine::Node>, 3> SkillSPInfo;
  engine::Handle<engine::ui::Label> SkillName;
  engine::Handle<engine::ui::Label> SkillLevel;
  engine::Handle<engine::ui::Label> SkillCoolTime;
  engine::Handle<engine::ui::Label> RequiresGold;
  engine::Handle<engine::ui::Button> SkillUpgradeButton;

  // Picture, name, level, marks and cooldown; a skill the tables lack keeps its marks and cooldown.
  void ShowSkill(const BalanceTables& tables, const std::string& skillId, int skillLevel);
};

// The growth screen's skill tab: the hero's three skills, each raised one level at a time while it
// stays below the hero's level and the settings' top and the gold covers it, and an automatic upgrade
// that asks before it spends.
class SkillTab {
 public:
  std::function<void(int skillNumber)> onUpgradeClicked;
  std::function<void(int skillNumber)> onInfoClicked;
  std::function<void()> onAutoClicked;

  void Bind(const engine::ui::Layout& layout);
  void Refresh(const BalanceTables& tables, const CharacterInstanceModel& hero, int gold, int maxLevel);
  engine::ui::Image* Blink(int index) const;
  const UISkillInfo& Row(int index) const { return skillInfoList_[static_cast<std::size_t>(index)]; }
  bool CanAutoUpgrade() const;

 private:
  std::array<UISkillInfo, 3> skillInfoList_;
  std::array<engine::Handle<engine::ui::Image>, 3> skillBlinkList_;
  engine::Handle<engine::ui::Button> autoSkillUpgradeButton_;
};

// The skill ids of a hero's three skills and their levels; empty ids for a hero without a stat row.
struct HeroSkill {
  std::string id;
  int level = 0;
};
std::array<HeroSkill, 3> HeroSkills(const BalanceTables& tables, const CharacterInstanceModel& hero);

// The toast of a hero's skill (1 to 3; any other number is the first), in the player's language.
std::string SkillInfoText(const BalanceTables& tables, const CharacterInstanceModel& hero, int skillNumber);

}  // namespace lumenfort
