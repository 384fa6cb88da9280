#include "battle/hud/floating_hud_items.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "battle/combat/fighter.h"
#include "battle/combat/prop.h"
#include "battle/hud/battle_hud_host.h"
#include "battle/hud/battle_hud_views.h"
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

// The pieces along the top of the fixed HUD that no number may cover: where the battle is and the player's
// lasting buffs, the wave and the seconds left, the raid boss's bar, speed, automatic skills and back, and
// auto retry. Only what each shows counts: a boss bar outside a raid or an empty list of buffs keeps no
// number away.
constexpr std::string_view kTopPieces[] = {"Place Plate", "Buff List", "Clock Plate", "Wave Info",
                                           "Left Time",   "Boss Bar",  "Controls",    "Auto Retry"};
// The room left between a piece and a number under it.
constexpr float kRoomUnderTop = 16;
// The height of a row of numbers standing under the top of the fixed HUD: a critical hit's number, 80 units
// tall at its plain size, and the room under it.
constexpr float kNumberRow = 80 * FloatingHUDItemDamage::kCriticalScale + kRoomUnderTop;
// How wide a character of a number stands at its plain size, in the amount font drawn 1.7 times larger.
constexpr float kCharacterWidth = 32;

void FindTopPieces(engine::Node& node, std::vector<engine::Node*>& found) {
  if (std::ranges::find(kTopPieces, node.Name()) != std::end(kTopPieces)) {
    found.push_back(&node);
    return;
  }
  for (int index = 0; index < node.ChildCount(); ++index) FindTopPieces(node.Child(index), found);
}

bool ShowsSomething(const engine::ui::Graphic& graphic) {
  if (!graphic.IsLive() || graphic.tint.a == 0) return false;
  if (const auto* label = dynamic_cast<const engine::ui::Label*>(&graphic)) return !label->text.empty();
  if (const auto* image = dynamic_cast<const engine::ui::Image*>(&graphic))
    return !image->picture.empty() || image->texture;
  return true;
}

// Where a number's bottom stands once it has risen `step` from `y`: never so high that any of it reaches into
// the top pieces above it (`clearance` down from the top), so that a blow struck high in the view reads
// whole beside them; one struck higher still comes down under them. Canvas units from the bottom; a canvas
// not yet laid out sets no limit.
float RisenNumberY(float y, float step, float canvasHeight, float clearance, float numberHeight) {
  if (canvasHeight <= 0) return y + step;
  return std::min(y + step, canvasHeight - clearance - numberHeight);
}

}  // namespace

void TopPieces::Find(const engine::World& world) {
  world_ = &world;
  version_ = world.TreeVersion();
  graphics_.clear();
  engine::Node* fixed = world.FindNode(hud_canvases::kFixed);
  canvas_ = fixed ? fixed->GetComponent<engine::ui::Canvas>() : nullptr;
  if (!canvas_) return;
  std::vector<engine::Node*> pieces;
  FindTopPieces(*fixed, pieces);
  for (const engine::Node* piece : pieces)
    for (const engine::ui::Graphic* graphic : piece->GetComponentsInChildren<engine::ui::Graphic>())
      if (graphic->GetNode().GetComponent<engine::ui::UiRect>()) graphics_.emplace_back(graphic);
}

float TopPieces::Clearance(const engine::World& world, float x, float width) {
  if (world_ != &world || version_ != world.TreeVersion()) Find(world);
  const engine::ui::Canvas* canvas = canvas_.Get();
  if (!canvas) return 0;
  float clearance = 0;
  for (const engine::Handle<const engine::ui::Graphic>& handle : graphics_) {
    const engine::ui::Graphic* graphic = handle.Get();
    if (!graphic || !ShowsSomething(*graphic)) continue;
    const engine::ui::Box box = graphic->GetNode().GetComponent<engine::ui::UiRect>()->ShownBox();
    if (box.width > 0 && x + width / 2 > box.x && x - width / 2 < box.x + box.width)
      clearance = std::max(clearance, canvas->Size().y - box.y + kRoomUnderTop);
  }
  return clearance;
}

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
  engine::ui::UiRect* rect = RectOf(GetNode());
  if (!rect) return;
  placed_ = point;
  const float unitsPerPixel = UnitsPerPixelOf(GetNode());
  rect->rect.anchoredPosition = {std::round(point.x / unitsPerPixel) * unitsPerPixel,
                                 std::round(point.y / unitsPerPixel) * unitsPerPixel};
}

engine::ui::Vec2 FloatingHUDItem::Position() const {
  const engine::ui::UiRect* rect = GetNode().GetComponent<engine::ui::UiRect>();
  if (!rect) return {};
  return placed_ ? *placed_ : rect->rect.anchoredPosition;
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
  if (text) {
    text->tint = isHeal         ? healColor
                 : isAdditional ? additionalHpDamageColor
                 : critical     ? criticalColor
                                : hpDamageColor;
    text->text = damage == kMiss ? std::string(kMissText) : std::to_string(damage);
  }
  if (rect) {
    rect->rect.anchoredPosition = startPosition;
    rect->rect.anchoredPosition.y = RisenNumberY(startPosition.y, 0, CanvasHeightOf(GetNode()),
                                                 ClearanceAbove(), rect->rect.sizeDelta.y * size_);
  }
  GetNode().SetActive(true);
  GetNode().SetLocalScale({kPopScale * size_, kPopScale * size_, 1});
  if (text) text->magnify = kPopScale;
  isVisible_ = true;
  isFlowing_ = isFlowing;
  shown_ = 0;
  risen_ = 0;
}

float FloatingHUDItemDamage::ClearanceAbove() {
  if (!rect || !text) return 0;
  const float width = static_cast<float>(text->text.size()) * kCharacterWidth * size_;
  return topPieces_->Clearance(GetWorld(), rect->rect.anchoredPosition.x, width);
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
  // Asked each frame, since the pieces above may be laid out, shown or hidden only after the hit.
  y = RisenNumberY(y, step, CanvasHeightOf(GetNode()), ClearanceAbove(), rect->rect.sizeDelta.y * size_);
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
  // Over a boss that stands high in the view it comes down under the top of the fixed HUD, which would
  // otherwise cover it, leaving room there for the numbers that rise out of the boss to stand above it.
  const float height = rect->rect.sizeDelta.y;
  float& y = rect->rect.anchoredPosition.y;
  y = RisenNumberY(
      y, 0, CanvasHeightOf(GetNode()),
      topPieces_->Clearance(GetWorld(), x + width * (0.5f - rect->rect.pivot.x), width) + kNumberRow,
      height * (1 - rect->rect.pivot.y));
}

}  // namespace lumenfort
