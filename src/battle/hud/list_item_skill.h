#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "battle/combat/combat_types.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lumenfort::engine::ui {
class Button;
class Image;
class Label;
class Layout;
class Slider;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

class UIViewFixedHUD;
class ListItemSkillSelection;
struct SkillInfoModel;

// The picture on a skill's button and plate: the skill's own icon, the same one the growth screen shows.
std::string SkillIconPicture(const SkillInfoModel& skill);
// A fighter's face on its skill plate and on the banner of the skill it uses.
std::string FacePicture(std::string_view characterId);

// One of an ally's two skill buttons: its icon, what it costs in gauge bars, and a cover while it cools
// down or while the gauge is short.
class ListItemSkill : public engine::Component {
 public:
  static constexpr int kMaxCost = 5;

  ListItemSkillSelection* parent = nullptr;
  int index = 1;
  engine::Handle<engine::ui::Image> skillIcon;
  engine::Handle<engine::ui::Label> cooldownText;
  engine::Handle<engine::ui::Image> cooldownCover;
  engine::Handle<engine::Node> spCover;
  std::vector<engine::Handle<engine::ui::Image>> spIconList;
  engine::Handle<engine::ui::Button> button;

  // Binds the widgets of the skill's tile, the root of `layout`.
  void Bind(const engine::ui::Layout& layout);
  void Init(ListItemSkillSelection* row, const SkillInfoModel& skill, int skillIndex, int sp, bool isAvail);
  void SetSkillAvail(bool spAvail, float coolDownLeft, float coolDownLength);
  void DisableItem();
  void OnSkillButtonClick();
  void SetGrey();

  // Only the player's own picks in the modes where skills are chosen by hand.
  bool allowsPicks = true;
};

// The row of one ally at the bottom of the screen: face, skill-point gauge, the two skill buttons, the
// HP bar, the buffs on it, and a glow while it is busy with a skill. It follows its fighter every frame.
class ListItemSkillSelection : public engine::Component {
 public:
  static constexpr int kGaugeBars = 5;

  UIViewFixedHUD* view = nullptr;
  engine::Handle<engine::ui::Image> characterImage;
  engine::Handle<engine::Node> spMax;
  std::array<engine::Handle<engine::ui::Image>, kGaugeBars> spList;
  std::array<ListItemSkill*, 2> skillList{};
  engine::Handle<engine::Node> inActionCover;
  engine::Handle<engine::ui::Slider> hpSlider;
  int characterIndex = 0;
  engine::Handle<engine::ui::Label> appliedBuff;
  FighterHandle target;
  bool isInited = false;
  int previousSkillPoint = -1;
  std::array<float, 2> previousCoolDownList{};
  int previousChangeCount = -1;

  // Binds the widgets of the row, the root of `layout`.
  void Bind(const engine::ui::Layout& layout);
  void Init(int index, const FighterHandle& fighter);
  void Hide();
  void OnSkillSelected(int index);

  void CheckSPAndCooldown();
  void UpdateSkillPoint(float bars);
  void CheckBuffs();
  void UpdateInAction();
  void UpdateHP();

 protected:
  void OnUpdate() override;
};

}  // namespace lumenfort
