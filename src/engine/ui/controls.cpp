/*
 * Turns taps and drags into state, and state into looks. Pointer handlers and setters change
 * fields and run listeners; OnLateUpdate then copies the state onto the node's own image or onto
 * children found by path, so a tint set on a button's image from outside lasts until the next late
 * update. All three controls take input through one test, Usable.
 */
#include "engine/ui/controls.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace lumenfort::engine::ui {

namespace {

// The tint is written every time but an empty picture is skipped, so a button with a pressed
// picture and no normal one stays on the pressed picture after release.
void ShowLook(Node& node, const std::string& picture, Color tint) {
  Image* image = node.GetComponent<Image>();
  if (!image) return;
  if (!picture.empty()) image->picture = picture;
  image->tint = tint;
}

template <typename T>
T* Part(const Node& node, const std::string& path) {
  if (path.empty()) return nullptr;
  Node* part = node.Find(path);
  return part ? part->GetComponent<T>() : nullptr;
}

// Moving the pivot with the anchors keeps a knob inside its track: at 0 its left edge meets the
// left end, at 1 its right edge the right end.
void SetHorizontalAnchor(UiRect* rect, float fraction) {
  if (!rect) return;
  rect->rect.anchorMin.x = rect->rect.anchorMax.x = rect->rect.pivot.x = fraction;
  rect->rect.anchoredPosition.x = 0;
}

bool Usable(const Component& control, bool interactable) {
  return interactable && control.IsLive() && GroupsAllowInput(control.GetNode());
}

}  // namespace

bool GroupsAllowInput(const Node& node) {
  for (const Node* at = &node; at; at = at->Parent())
    if (const GroupOpacity* group = at->GetComponent<GroupOpacity>();
        group && group->IsEnabled() && !group->interactable)
      return false;
  return true;
}

// --- Button ---

bool Button::IsInteractable() const {
  return Usable(*this, interactable);
}

bool Button::Click() {
  if (!IsInteractable()) return false;
  onClick.Invoke();
  return true;
}

void Button::OnRelease(const PointerEvent&, bool inside) {
  // Cleared before the click, so listeners already see the button released.
  isPressed_ = false;
  if (inside) Click();
}

void Button::OnLateUpdate() {
  if (!IsInteractable()) {
    isPressed_ = false;
    ShowLook(GetNode(), disabledPicture, disabledTint);
  } else if (isPressed_) {
    ShowLook(GetNode(), pressedPicture, pressedTint);
  } else {
    ShowLook(GetNode(), normalPicture, normalTint);
  }
}

// --- Toggle ---

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  onChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
}

bool Toggle::AcceptsPointer() const {
  return Usable(*this, interactable);
}

void Toggle::OnRelease(const PointerEvent&, bool inside) {
  if (inside) SetIsOn(!isOn_);
}

void Toggle::OnLateUpdate() {
  ShowLook(GetNode(), isOn_ ? onPicture : offPicture, kWhite);
  if (Node* shown = mark.empty() ? nullptr : GetNode().Find(mark)) shown->SetActive(isOn_);
  SetHorizontalAnchor(Part<UiRect>(GetNode(), knob), isOn_ ? 1.0f : 0.0f);
}

// --- Slider ---

float Slider::Normalized() const {
  if (maximum_ <= minimum_) return 0;
  return std::clamp((value_ - minimum_) / (maximum_ - minimum_), 0.0f, 1.0f);
}

float Slider::Legal(float value) const {
  // NaN must be caught here, since clamp would let it through into the value.
  if (maximum_ <= minimum_ || !std::isfinite(value)) return minimum_;
  const float inside = std::clamp(value, minimum_, maximum_);
  return wholeNumbers ? std::round(inside) : inside;
}

void Slider::SetValue(float value) {
  const float legal = Legal(value);
  if (legal == value_) return;
  value_ = legal;
  onChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = Legal(value);
}

void Slider::SetNormalized(float fraction) {
  SetValue(minimum_ + (maximum_ - minimum_) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::SetRange(float minimum, float maximum) {
  minimum_ = minimum;
  // A maximum below the minimum collapses to an empty range. Setting the old value again clamps
  // it: 8 in a new range of 0 to 5 becomes 5.
  maximum_ = std::max(minimum, maximum);
  SetValue(value_);
}

bool Slider::AcceptsPointer() const {
  return Usable(*this, interactable);
}

void Slider::Follow(const PointerEvent& event) {
  const UiRect* rect = GetNode().GetComponent<UiRect>();
  if (!rect) return;
  const Box shown = rect->ShownBox();
  if (shown.width <= 0) return;
  // On a track starting at 100 and 400 wide, a pointer at 300 gives 0.5; past either end,
  // SetNormalized clamps it.
  SetNormalized((event.position.x - shown.x) / shown.width);
}

void Slider::OnLateUpdate() {
  // A fill drawn as a nine-slice keeps its rounded ends by growing its box; any other fills its picture.
  if (Image* image = Part<Image>(GetNode(), fill)) {
    if (image->fill) {
      image->fill->amount = Normalized();
    } else if (UiRect* rect = image->GetNode().GetComponent<UiRect>()) {
      // The left edge stays put and the right one takes its share of the rest: anchorMin 0.1 at
      // half value gives 0.1 + 0.9 * 0.5 = 0.55.
      rect->rect.anchorMax.x = rect->rect.anchorMin.x + (1 - rect->rect.anchorMin.x) * Normalized();
    }
  }
  SetHorizontalAnchor(Part<UiRect>(GetNode(), knob), Normalized());
}

}  // namespace lumenfort::engine::ui
