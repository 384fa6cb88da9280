#include "battle/hud/floating_hud_items.h"

#include <algorithm>

#include "battle/combat/fighter.h"
#include "battle/combat/prop.h"
#include "battle/hud/battle_hud_host.h"
#include "core/ui/shell_services.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/text_primer.h"
#include "engine/ui/ui_rect.h"

namespace lumenfort {

namespace {

constexpr std::string_view kMissText = "MISS";
constexpr int kMiss = -1;
// Digits of the largest shield a fighter may carry.
constexpr std::size_t kLongestShield = 7;

engine::ui::UiRect* RectOf(engine::Node& node) {
  return node.GetComponent<engine::ui::UiRect>();
}

// Where a number's bottom stands once it has risen `step` from `y`: never so high that any of it reaches into
// the band of the top controls, so that a blow struck high in the view reads whole beside them; one struck
// higher still comes down under them. Canvas units from the bottom; a canvas not yet laid out sets no limit.
float RisenNumberY(float y, float step, float canvasHeight, float numberHeight) {
  if (canvasHeight <= 0) return y + step;
  const float ceiling = canvasHeight - FloatingHUDItemDamage::kTopControlsBand - numberHeight;
  return std::min(y + step, ceiling);
}

}  // namespace

float UnitsPerPixelOf(const engine::Node& node) {
  for (const engine::Node* at = &node; at; at = at->Parent())
    if (const auto* canvas = at->GetComponent<engine::ui::Canvas>(); canvas && canvas->ScaleFactor() > 0)
      return 1 / canvas->ScaleFactor();
  return 1;
}

float CanvasHeightOf(const engine::Node& node) {
  for (const engine::Node* at = &node; at; at = at->Parent())
    if (const auto* canvas = at->GetComponent<engine::ui::Canvas>()) return canvas->Size().y;
  return 0;
}

float CanvasWidthOf(const engine::Node& node) {
  for (const engine::Node* at = &node; at; at = at->Parent())
    if (const auto* canvas = at->GetComponent<engine::ui::Canvas>()) return canvas->Size().x;
  return 0;
}

std::optional<engine::ui::Vec2> FloatingHUDItem::Goal() const {
  if (!host_) return std::nullopt;
  std::optional<engine::ui::Vec2> pixels;
  if (const FighterPtr fighter = followFighter.lock())
    pixels = host_->ScreenPointOf(*fighter);
  else if (const PropPtr prop = followProp.lock())
    pixels = host_->ScreenPointOf(*prop);
  if (!pixels) return std::nullopt;
  const float unitsPerPixel = UnitsPerPixelOf(GetNode());
  return engine::ui::Vec2{pixels->x * unitsPerPixel, pixels->y * unitsPerPixel + YOffset};
}

void FloatingHUDItem::PlaceAt(engine::ui::Vec2 point) {
  if (engine::ui::UiRect* rect = RectOf(GetNode())) rect->rect.anchoredPosition = point;
}

engine::ui::Vec2 FloatingHUDItem::Position() const {
  const engine::ui::UiRect* rect = GetNode().GetComponent<engine::ui::UiRect>();
  return rect ? rect->rect.anchoredPosition : engine::ui::Vec2{};
}

void FloatingHUDItem::OnLateUpdate() {
  const std::optional<engine::ui::Vec2> goal = Goal();
  if (!goal) return;
  const float factor = std::min(1.0f, GetWorld().Time().delta * kFollowRate);
  const engine::ui::Vec2 at = Position();
  PlaceAt({at.x + (goal->x - at.x) * factor, at.y + (goal->y - at.y) * factor});
}

void FloatingHUDItemDamage::Bind(const engine::ui::Layout& layout) {
  text = &layout.Get<engine::ui::Label>("Number");
  text->changesOften = true;
  rect = RectOf(layout.Root());
}

void FloatingHUDItemDamage::ReadyTexts(engine::ui::TextPrimer& primer) const {
  if (!text) return;
  primer.Add(*text, {std::string(engine::ui::kAllDigits), std::string(kMissText)});
  primer.Add(*text, {std::string(engine::ui::kAllDigits)}, kCriticalScale);
}

void FloatingHUDItemDamage::SetText(engine::ui::Vec2 startPosition, int damage, bool isHeal,
                                    bool isAdditional, bool isFlowing, bool isCritical) {
  const bool critical = isCritical && !isHeal && !isAdditional && damage != kMiss;
  size_ = critical ? kCriticalScale : 1;
  if (rect)
    rect->rect.anchoredPosition = {
        startPosition.x,
        RisenNumberY(startPosition.y, 0, CanvasHeightOf(GetNode()), rect->rect.sizeDelta.y * size_)};
  if (text) {
    text->tint = isHeal         ? healColor
                 : isAdditional ? additionalHpDamageColor
                 : critical     ? criticalColor
                                : hpDamageColor;
    text->text = damage == kMiss ? std::string(kMissText) : std::to_string(damage);
  }
  GetNode().SetActive(true);
  GetNode().SetLocalScale({kPopScale * size_, kPopScale * size_, 1});
  if (text) text->magnify = kPopScale;
  isVisible_ = true;
  isFlowing_ = isFlowing;
  shown_ = 0;
  risen_ = 0;
}

void FloatingHUDItemDamage::HideItem() {
  GetNode().SetActive(false);
  isVisible_ = false;
}

void FloatingHUDItemDamage::OnUpdate() {
  if (!isVisible_) return;
  const float delta = GetWorld().Time().delta;
  shown_ += delta;
  if (shown_ >= duration) return HideItem();
  // It pops: a little larger as it appears, settling to its size. Its text is rendered once, at the settled
  // size, and drawn enlarged while it pops.
  const float pop = 1 + (kPopScale - 1) * std::max(0.0f, 1 - shown_ / kPopSeconds);
  GetNode().SetLocalScale({size_ * pop, size_ * pop, 1});
  if (text) text->magnify = pop;
  if (!isFlowing_ || risen_ >= kRiseHeight || !rect) return;
  const float step = kRiseSpeed * delta;
  float& y = rect->rect.anchoredPosition.y;
  y = RisenNumberY(y, step, CanvasHeightOf(GetNode()), rect->rect.sizeDelta.y * size_);
  risen_ += step;
}

void FloatingHUDItemHP::Bind(const engine::ui::Layout& layout) {
  slider = &layout.Get<engine::ui::Slider>("HP");
  fill = &layout.Get<engine::ui::Image>("HP/Fill");
  shieldTransform = &layout.Find("Shield");
  shieldText = &layout.Get<engine::ui::Label>("Shield/Shield Text");
  shieldText->changesOften = true;
  shieldTransform->SetActive(false);
}

void FloatingHUDItemHP::ReadyTexts(engine::ui::TextPrimer& primer) const {
  if (!shieldText) return;
  // The text fits its box at the largest size it can, so a longer number is smaller.
  std::vector<std::string> lengths;
  for (std::size_t digits = 1; digits <= kLongestShield; ++digits) lengths.emplace_back(digits, '0');
  primer.Add(*shieldText, std::move(lengths));
}

void FloatingHUDItemHP::Init(const FighterHandle& identity, bool isAlly) {
  FloatingHUDItem::Init(identity);
  const FighterPtr fighter = identity.lock();
  if (slider && fighter) {
    slider->SetRange(0, static_cast<float>(std::max(fighter->Identity.MaxHP, 1)));
    slider->SetValueWithoutNotify(static_cast<float>(fighter->Identity.MaxHP));
  }
  if (fill) fill->picture = isAlly ? allyColor : enemyColor;
}

void FloatingHUDItemHP::Refresh() {
  const FighterPtr fighter = followFighter.lock();
  if (!fighter) return;
  const CharacterIdentity& identity = fighter->Identity;
  if (identity.HP <= 0) {
    GetNode().SetActive(false);
  } else if (slider) {
    slider->SetValueWithoutNotify(static_cast<float>(identity.HP));
  }
  if (!shieldTransform) return;
  shieldTransform->SetActive(identity.AdditionalHP > 0);
  if (identity.AdditionalHP <= 0 || identity.AdditionalHP == previousAdditionalHP) return;
  if (shieldText) shieldText->text = std::to_string(identity.AdditionalHP);
  previousAdditionalHP = identity.AdditionalHP;
}

void FloatingHUDItemSP::Bind(const engine::ui::Layout& layout) {
  slider = &layout.Get<engine::ui::Slider>("SP");
}

void FloatingHUDItemSP::Init(const FighterHandle& identity, bool) {
  FloatingHUDItem::Init(identity);
  if (!slider) return;
  slider->SetRange(0, kMaximum);
  if (const FighterPtr fighter = identity.lock()) slider->SetValueWithoutNotify(fighter->Action.skillPoint);
}

void FloatingHUDItemSP::Refresh() {
  const FighterPtr fighter = followFighter.lock();
  if (!fighter) return;
  if (fighter->Identity.HP <= 0) return GetNode().SetActive(false);
  if (slider) slider->SetValueWithoutNotify(fighter->Action.skillPoint);
}

void FloatingHUDItemPropDamage::Bind(const engine::ui::Layout& layout) {
  titleText = &layout.Get<engine::ui::Label>("Title");
  damageText = &layout.Get<engine::ui::Label>("Damage");
  damageText->changesOften = true;
}

void FloatingHUDItemPropDamage::ReadyTexts(engine::ui::TextPrimer& primer) const {
  if (damageText) primer.Add(*damageText, {std::string(engine::ui::kAllDigits)});
}

void FloatingHUDItemPropDamage::SetText(int damage) {
  if (damageText) damageText->text = std::to_string(damage);
}

void FloatingHUDItemPropDamage::OnLateUpdate() {
  FloatingHUDItem::OnLateUpdate();
  engine::ui::UiRect* rect = RectOf(GetNode());
  const float canvasWidth = CanvasWidthOf(GetNode());
  if (!rect || canvasWidth <= 0) return;
  const float width = rect->rect.sizeDelta.x;
  float& x = rect->rect.anchoredPosition.x;
  x = std::clamp(x, width * rect->rect.pivot.x,
                 std::max(width * rect->rect.pivot.x, canvasWidth - width * (1 - rect->rect.pivot.x)));
}

}  // namespace lumenfort
