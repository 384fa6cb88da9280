/*
 * Shows one hero's card on the result screen and animates its entrance. UpdateEntity puts the
 * final state on the card at once: figure, level, experience text and bar. Reveal then replays the
 * bar from empty up to the fill that UpdateEntity stored, so it has to be called after it. Bind
 * comes before both, as it creates the figure and finds the widgets.
 */
#include "screens/modes/dungeon/list_item_result_character.h"

#include "base/format.h"
#include "engine/scene/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "rules/balance/balance_tables.h"
#include "screens/home/summon/rig_preview.h"
#include "screens/modes/dungeon/dungeon_texts.h"
#include "screens/modes/dungeon/ui_popup_dungeon_result_rules.h"

namespace lumenfort {

namespace {

constexpr std::string_view kSkinPrefix = "Skins/";

}  // namespace

void ListItemResultCharacter::Bind(const engine::ui::Layout& layout) {
  characterPreview_ = &layout.Find("Preview");
  figure_ = &characterPreview_->AddComponent<RigPreview>();
  levelText_ = layout.Get<engine::ui::Label>("Level");
  expText_ = layout.Get<engine::ui::Label>("Exp Bar/Exp");
  expSlider_ = layout.Get<engine::ui::Slider>("Exp Bar");
}

void ListItemResultCharacter::UpdateEntity(const std::string& characterId, int level, int currentExp,
                                           int requiredExp) {
  characterId_ = characterId;
  engine::Node& preview = *characterPreview_;
  // Read only once, because the scale is overwritten below. With a layout scale of 2 and a visual
  // scale of 1.5 every update gives 3; reading the node again would make the second update 4.5.
  if (characterPreviewOriginalScale_ < 0) characterPreviewOriginalScale_ = preview.LocalScale().x;
  const DungeonCache cache = links.cache ? links.cache() : DungeonCache{};
  const CharacterVisualInfoModel* visual =
      cache.balance ? cache.balance->GetCharacterVisual(characterId) : nullptr;
  // A hero without a visual entry, or with a scale of zero or less, keeps the layout's own size.
  const float scale = characterPreviewOriginalScale_ * (visual && visual->Scale > 0 ? visual->Scale : 1);
  preview.SetLocalScale({scale, scale, scale});
  // Without a visual entry the figure is still shown, with body type 0 and an empty animation
  // name.
  figure_->Show(RigOfBody(visual ? visual->BodyType : 0), std::string(kSkinPrefix) + characterId,
                visual ? std::string_view(visual->DisplayAnimation) : std::string_view());
  levelText_->text = Format("{0} {1}", VantoricText("lv"), level);
  fill_ = ExpFill(currentExp, requiredExp);
  // A fill still running from an earlier Reveal would go on writing its old values over the one
  // set next.
  fillTween_.Kill();
  expSlider_->SetValueWithoutNotify(fill_);
  expText_->text = Format("{0}/{1}", currentExp, requiredExp);
}

void ListItemResultCharacter::Reveal() {
  engine::Node& card = GetNode();
  // Only width and height start from nothing; depth stays 1 throughout. The kOutBack ease carries
  // the card slightly past full size before it settles.
  card.SetLocalScale({0, 0, 1});
  engine::ScaleTo(card, {1, 1, 1}, {.seconds = kPopSeconds, .ease = engine::Ease::kOutBack});
  // The tween holds its own handle to the slider and tests it on each step, so a step that finds
  // the slider gone does nothing.
  engine::Handle<engine::ui::Slider> bar = expSlider_;
  fillTween_ = engine::StartTween<ListItemResultCharacter, float>(
      *this, 0, fill_, {.seconds = kFillSeconds, .ease = engine::Ease::kOutCubic}, [bar](const float& value) {
        if (bar) bar->SetValueWithoutNotify(value);
      });
}

std::string ListItemResultCharacter::LevelText() const {
  return levelText_->text;
}
std::string ListItemResultCharacter::ExpText() const {
  return expText_->text;
}
// Reads the bar itself, so during the reveal this is the moving value and not yet the final one.
float ListItemResultCharacter::Fill() const {
  return expSlider_->Value();
}
bool ListItemResultCharacter::IsFigureShown() const {
  return figure_->IsShowing();
}

}  // namespace lumenfort
