/*
 * Runs a banner with a fighter's face, skill icon and skill name through three timed phases: in
 * from hidePosition to x = 0, a rest there, and out again. ShowInformation fills the widgets and
 * restarts the clock, then OnUpdate turns the elapsed time into a position until the node goes
 * inactive. hidePosition has to be set before Bind, which parks the panel there.
 */
#include "battle/hud/list_item_skill_information.h"

#include <cmath>

#include "battle/combat/fighter.h"
#include "battle/hud/list_item_skill.h"
#include "core/ui/shell_services.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/ui_rect.h"

namespace lumenfort {

namespace {

// Starts fast and settles gently over t from 0 to 1: t = 0.5 already gives 1 - 0.25 = 0.75.
float EaseOutQuad(float t) {
  return 1 - (1 - t) * (1 - t);
}

}  // namespace

void ListItemSkillInformation::Bind(const engine::ui::Layout& layout) {
  rect = layout.Root().GetComponent<engine::ui::UiRect>();
  characterImage = &layout.Get<engine::ui::Image>("Face");
  skillImage = &layout.Get<engine::ui::Image>("Skill Icon");
  skillText = &layout.Get<engine::ui::Label>("Skill Name");
  PlaceAt(hidePosition);
  // Off its edge it has nothing to show.
  layout.Root().SetActive(false);
}

void ListItemSkillInformation::ShowInformation(const Fighter& fighter, int slotIndex) {
  if (characterImage) characterImage->picture = FacePicture(fighter.Identity.CharacterId);
  const auto& skills = fighter.Action.skillModelList;
  if (slotIndex >= 0 && slotIndex < static_cast<int>(skills.size())) {
    const SkillInfoModel& skill = skills[static_cast<std::size_t>(slotIndex)];
    if (skillImage) skillImage->picture = SkillIconPicture(skill);
    if (skillText) skillText->text = ShellText(LanguageDataType::ENTITY, skill.SkillId);
  }
  // A call during a running slide starts over from the hidden position with the new content.
  isAnimating_ = true;
  elapsed_ = 0;
  GetNode().SetActive(true);
  PlaceAt(hidePosition);
}

void ListItemSkillInformation::OnUpdate() {
  if (!isAnimating_) return;
  elapsed_ += GetWorld().Time().delta;
  const float outStart = kSlideSeconds + kShownSeconds;
  if (elapsed_ < kSlideSeconds) {
    // With hidePosition at 600, 0.25 s in is t = 0.5, so x = 600 * (1 - 0.75) = 150.
    PlaceAt(hidePosition * (1 - EaseOutQuad(elapsed_ / kSlideSeconds)));
  } else if (elapsed_ < outStart) {
    PlaceAt(0);
  } else if (elapsed_ < outStart + kSlideSeconds) {
    // The way out starts at 3.5 s; at 3.75 s the panel is at 600 * 0.75 = 450.
    PlaceAt(hidePosition * EaseOutQuad((elapsed_ - outStart) / kSlideSeconds));
  } else {
    PlaceAt(hidePosition);
    isAnimating_ = false;
    GetNode().SetActive(false);
  }
}

void ListItemSkillInformation::PlaceAt(float x) {
  if (!rect) return;
  rect->rect.anchoredPosition.x = std::round(x);
}

}  // namespace lumenfort
