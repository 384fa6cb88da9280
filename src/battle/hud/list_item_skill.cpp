/*
 * Drives the row of one ally: portrait, skill gauge, HP bar, buff text and two skill tiles. Bind
 * must come first to find the pieces, then Init ties the row to a fighter, and from then on
 * OnUpdate reads that fighter every frame and pushes changes into the tiles. A tap travels the
 * other way, from the tile's button to its row and on to the view, with the character's index
 * added. The row holds the fighter weakly and locks it anew in each step.
 */
#include "battle/hud/list_item_skill.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "battle/combat/fighter.h"
#include "battle/hud/hud_rules.h"
#include "battle/hud/ui_view_fixed_hud.h"
#include "engine/scene/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"

namespace lumenfort {

namespace {

constexpr std::string_view kSkillIconPrefix = "Skills/";
constexpr std::string_view kFacePrefix = "Faces/face_";
const engine::Color kFallenGrey{128, 128, 128, 255};

}  // namespace

std::string SkillIconPicture(const SkillInfoModel& skill) {
  return std::string(kSkillIconPrefix) + skill.SkillId;
}

std::string FacePicture(std::string_view characterId) {
  return std::string(kFacePrefix) + std::string(characterId);
}

void ListItemSkill::Bind(const engine::ui::Layout& layout) {
  engine::Node& root = layout.Root();
  button = root.GetComponent<engine::ui::Button>();
  layout.Get<engine::ui::Label>("Label").SetEnabled(false);
  skillIcon = &layout.Get<engine::ui::Image>("Skill Icon");
  cooldownText = &layout.Get<engine::ui::Label>("Cooldown Text");
  cooldownText->changesOften = true;
  cooldownCover = &layout.Get<engine::ui::Image>("Cooldown Cover");
  spCover = &layout.Find("SP Cover");
  spIconList.clear();
  for (engine::Node* icon : layout.Find("Cost").Children())
    if (auto* image = icon->GetComponent<engine::ui::Image>()) spIconList.emplace_back(image);
  // The listener keeps a handle instead of a bare pointer and checks it at each click, so a click
  // after the tile is gone does nothing.
  const engine::Handle<ListItemSkill> self(this);
  if (button)
    button->onClick.AddListener([self] {
      if (ListItemSkill* item = self.Get()) item->OnSkillButtonClick();
    });
}

void ListItemSkill::Init(ListItemSkillSelection* row, const SkillInfoModel& skill, int skillIndex, int sp,
                         bool isAvail) {
  parent = row;
  index = skillIndex;
  if (button) button->interactable = isAvail;
  // The cost lights icons from the end of the list: with 3 icons and a cost of 2, icons 1 and 2
  // show and icon 0 hides. The sizes are cast to int because an unsigned subtraction would wrap
  // when the cost exceeds the number of icons.
  const int shown = std::clamp(sp, 0, kMaxCost);
  for (std::size_t i = 0; i < spIconList.size(); ++i)
    if (engine::ui::Image* icon = spIconList[i].Get())
      icon->GetNode().SetActive(static_cast<int>(i) >= static_cast<int>(spIconList.size()) - shown);
  if (skillIcon) skillIcon->picture = SkillIconPicture(skill);
}

void ListItemSkill::SetSkillAvail(bool spAvail, float coolDownLeft, float coolDownLength) {
  // A pick needs all three at once: the row allows picks, the cooldown is over and the points
  // suffice.
  if (button) button->interactable = allowsPicks && coolDownLeft <= 0 && spAvail;
  if (spCover) spCover->SetActive(!spAvail);
  const bool cooling = coolDownLeft > 0;
  if (cooldownCover) {
    cooldownCover->GetNode().SetActive(cooling);
    // The cover shows the share still to wait: 3 seconds left of 12 fill a quarter. The length is
    // tested first to avoid dividing by zero.
    if (cooling && coolDownLength > 0)
      cooldownCover->fill =
          engine::Fill{engine::FillMethod::kClockwise, std::clamp(coolDownLeft / coolDownLength, 0.0f, 1.0f)};
  }
  if (cooldownText) {
    cooldownText->GetNode().SetActive(cooling);
    // Rounded up, so 2.1 seconds read as 3 and the text never shows 0 while the skill is still
    // cooling.
    if (cooling) cooldownText->text = std::to_string(static_cast<int>(std::ceil(coolDownLeft)));
  }
}

void ListItemSkill::DisableItem() {
  if (spCover) spCover->SetActive(true);
  if (cooldownCover) cooldownCover->GetNode().SetActive(false);
  if (cooldownText) cooldownText->GetNode().SetActive(false);
}

void ListItemSkill::OnSkillButtonClick() {
  // The index is the fighter's slot, 1 or 2, as given in Init, not the tile's position in the
  // row's array.
  if (parent) parent->OnSkillSelected(index);
}

void ListItemSkill::SetGrey() {
  for (const auto& icon : spIconList)
    if (engine::ui::Image* image = icon.Get()) image->tint = kFallenGrey;
}

void ListItemSkillSelection::Bind(const engine::ui::Layout& layout) {
  characterImage = &layout.Get<engine::ui::Image>("Face");
  spMax = &layout.Find("SP Max");
  for (int bar = 0; bar < kGaugeBars; ++bar)
    spList[static_cast<std::size_t>(bar)] =
        &layout.Get<engine::ui::Image>("Pip " + std::to_string(bar + 1) + " Fill");
  for (int i = 0; i < 2; ++i) {
    engine::Node& tile = layout.Find(i == 0 ? "Skill 1" : "Skill 2");
    ListItemSkill& item = tile.AddComponent<ListItemSkill>();
    // Each tile gets a layout rooted at its own node, so both can use the same names for their
    // pieces without finding each other's.
    item.Bind(engine::ui::Layout(layout.File(), tile));
    skillList[static_cast<std::size_t>(i)] = &item;
  }
  inActionCover = &layout.Find("In Action");
  hpSlider = &layout.Get<engine::ui::Slider>("HP Bar");
  appliedBuff = &layout.Get<engine::ui::Label>("Applied Buff");
  appliedBuff->changesOften = true;
}

void ListItemSkillSelection::Init(int index, const FighterHandle& fighter) {
  const FighterPtr ally = fighter.lock();
  // A fighter that is already gone hides the row, which also stops its updates.
  if (!ally) return Hide();
  isInited = true;
  characterIndex = index;
  target = fighter;
  GetNode().SetActive(true);
  if (characterImage) {
    characterImage->picture = FacePicture(ally->Identity.CharacterId);
    characterImage->tint = engine::kWhite;
  }
  const CharacterAction& action = ally->Action;
  for (int slot = 1; slot <= 2; ++slot) {
    ListItemSkill* item = skillList[static_cast<std::size_t>(slot - 1)];
    // Slots start at 1, so entry 0 of the fighter's list gets no tile here. A list of 2 entries
    // shows the first tile and hides the second.
    const bool known = slot < static_cast<int>(action.skillModelList.size());
    if (!item) continue;
    item->GetNode().SetActive(known);
    if (!known) continue;
    // Tiles start out unpickable; CheckSPAndCooldown opens them later.
    item->Init(this, action.GetSkillInfoModel(slot), slot, action.GetSkillPoint(slot), false);
    previousCoolDownList[static_cast<std::size_t>(slot - 1)] = action.GetCooldownLeft(slot);
  }
  if (appliedBuff) {
    appliedBuff->text.clear();
    appliedBuff->GetNode().SetActive(false);
  }
}

void ListItemSkillSelection::Hide() {
  isInited = false;
  GetNode().SetActive(false);
}

void ListItemSkillSelection::OnSkillSelected(int index) {
  if (view) view->OnSkillSelected(characterIndex, index);
}

void ListItemSkillSelection::OnUpdate() {
  // The row keeps its last look once the fighter is gone.
  if (!isInited || target.expired()) return;
  CheckSPAndCooldown();
  CheckBuffs();
  UpdateInAction();
  UpdateHP();
}

void ListItemSkillSelection::CheckSPAndCooldown() {
  const FighterPtr ally = target.lock();
  if (!ally) return;
  const CharacterAction& action = ally->Action;
  // A fallen fighter's gauge is emptied and its tiles covered, and the usual checks are skipped.
  if (ally->Identity.HP <= 0) {
    UpdateSkillPoint(0);
    for (ListItemSkill* item : skillList)
      if (item) item->DisableItem();
    return;
  }
  const float bars = action.skillPoint / CharacterAction::kPointsPerBar;
  UpdateSkillPoint(bars);
  // Only whole bars pay for a skill: 2.7 bars afford a cost of 2 but not of 3, while the gauge
  // still draws the fraction.
  const int whole = static_cast<int>(std::floor(bars));
  for (int slot = 1; slot <= 2; ++slot) {
    ListItemSkill* item = skillList[static_cast<std::size_t>(slot - 1)];
    if (!item || slot >= static_cast<int>(action.skillModelList.size())) continue;
    float& previousCooldown = previousCoolDownList[static_cast<std::size_t>(slot - 1)];
    const float left = action.GetCooldownLeft(slot);
    // A tile is touched only when its cooldown or the count of whole bars has moved, which spares
    // rebuilding its text every frame.
    if (whole == previousSkillPoint && left == previousCooldown) continue;
    item->SetSkillAvail(whole >= action.GetSkillPoint(slot), left, action.GetCooldownLength(slot));
    previousCooldown = left;
  }
  // Stored after the loop, so both slots compare against the same old count; storing it inside
  // would hide the change from the second tile.
  previousSkillPoint = whole;
}

void ListItemSkillSelection::UpdateSkillPoint(float bars) {
  for (int i = 0; i < kGaugeBars; ++i) {
    engine::ui::Image* pip = spList[static_cast<std::size_t>(i)].Get();
    if (!pip) continue;
    // At 1.4 bars the first pip is full, the second is filled to 0.4 and the later ones are
    // hidden. At exactly 1 the second is hidden, not shown empty.
    const bool shown = bars > static_cast<float>(i);
    pip->GetNode().SetActive(shown);
    if (shown)
      pip->fill =
          engine::Fill{engine::FillMethod::kLeftToRight, std::min(bars - static_cast<float>(i), 1.0f)};
  }
  if (spMax) spMax->SetActive(bars == static_cast<float>(kGaugeBars));
}

void ListItemSkillSelection::CheckBuffs() {
  const FighterPtr ally = target.lock();
  // The fighter's change counter tells when its buffs have moved, so the text is summed again only
  // then. An empty text hides the label.
  if (!ally || ally->Identity.SkillInfluenceChangeCount == previousChangeCount) return;
  if (appliedBuff) {
    appliedBuff->text = hud::AppliedBuffText(ally->Identity.SkillInfluenceList);
    appliedBuff->GetNode().SetActive(!appliedBuff->text.empty());
  }
  previousChangeCount = ally->Identity.SkillInfluenceChangeCount;
}

void ListItemSkillSelection::UpdateInAction() {
  const FighterPtr ally = target.lock();
  if (!ally || !inActionCover) return;
  const CharacterAction& action = ally->Action;
  // A negative index means no skill is waiting. Basic attacks are left out of both tests, so the
  // cover marks only a skill that is picked or playing, and only on a living fighter.
  const bool picked = action.CurrentTargetSkillIndex >= 0 && !action.IsTryingToBasicAttack;
  const bool playing = action.IsUsingSkill && !action.IsUsingBasicAttack;
  inActionCover->SetActive(ally->Identity.HP > 0 && (picked || playing));
}

void ListItemSkillSelection::UpdateHP() {
  const FighterPtr ally = target.lock();
  if (!ally) return;
  const CharacterIdentity& identity = ally->Identity;
  // Both numbers become floats before the division, since whole numbers would give 0 for 30 of 120
  // instead of 0.25. The bar is set without notifying listeners, because this is not the player's
  // input.
  if (hpSlider && identity.MaxHP > 0)
    hpSlider->SetValueWithoutNotify(static_cast<float>(identity.HP) / static_cast<float>(identity.MaxHP));
  if (identity.HP != 0) return;
  if (characterImage) characterImage->tint = kFallenGrey;
  for (ListItemSkill* item : skillList)
    if (item) item->SetGrey();
}

}  // namespace lumenfort
