#pragma once

#include <string>

#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "engine/ui/listeners.h"
#include "engine/ui/pointer_target.h"

namespace lumenfort::engine {
class Node;
}

namespace lumenfort::engine::ui {

// False when a group above the node has been made not interactable.
bool GroupsAllowInput(const Node& node);

// A tappable control with a normal, a pressed and a disabled look. Interactable is its own switch,
// separate from the node being active and from its image being enabled: a button that is not
// interactable still shows, in its disabled look, and swallows taps without acting.
class Button : public Copyable<Button>, public PointerTarget {
 public:
  bool interactable = true;
  // Pictures of the node's own image for each look; an empty one keeps the picture as it is.
  std::string normalPicture;
  std::string pressedPicture;
  std::string disabledPicture;
  Color normalTint = kWhite;
  Color pressedTint = kWhite;
  Color disabledTint = kWhite;
  Listeners<> onClick;

  // Interactable here and in every group above, enabled and on an active node.
  bool IsInteractable() const;
  bool IsPressed() const { return isPressed_; }
  // Runs the actions as a tap would, when the button is interactable; true when it was.
  bool Click();

  bool AcceptsPointer() const override { return IsInteractable(); }
  void OnPress(const PointerEvent&) override { isPressed_ = true; }
  void OnRelease(const PointerEvent&, bool inside) override;
  void OnCancel() override { isPressed_ = false; }

 protected:
  void OnLateUpdate() override;
  void OnDisabled() override { isPressed_ = false; }

 private:
  bool isPressed_ = false;
};

// An on-off switch. A change of state, by tap or by code, runs `onChanged` once; setting the state it
// already has runs nothing.
class Toggle : public Copyable<Toggle>, public PointerTarget {
 public:
  bool interactable = true;
  std::string onPicture;
  std::string offPicture;
  // Children by path, so that a copied toggle drives its own: the mark shows only while on, the knob
  // slides to the right end while on. Either may be missing.
  std::string mark = "Mark";
  std::string knob = "Knob";
  Listeners<bool> onChanged;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  bool AcceptsPointer() const override;
  void OnRelease(const PointerEvent&, bool inside) override;

 protected:
  void OnLateUpdate() override;

 private:
  bool isOn_ = false;
};

// A value between a minimum and a maximum, dragged along a track. With whole numbers it moves in steps
// of one. The range may change while it runs; an empty range (0 to 0) holds its minimum and shows an
// empty fill.
class Slider : public Copyable<Slider>, public PointerTarget {
 public:
  bool interactable = true;
  bool wholeNumbers = false;
  // Children by path: the fill (its amount, or else its width) and the knob's horizontal anchor follow the
  // value.
  std::string fill = "Fill";
  std::string knob = "Knob";
  Listeners<float> onChanged;

  float Value() const { return value_; }
  float Minimum() const { return minimum_; }
  float Maximum() const { return maximum_; }
  // 0 to 1; 0 for an empty range.
  float Normalized() const;
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  void SetNormalized(float fraction);
  // Keeps the value inside the new range, and says so through `onChanged` when that moved it.
  void SetRange(float minimum, float maximum);

  bool AcceptsPointer() const override;
  void OnPress(const PointerEvent& event) override { Follow(event); }
  bool TakesDrags() const override { return true; }
  void OnDrag(const PointerEvent& event) override { Follow(event); }

 protected:
  void OnLateUpdate() override;

 private:
  float Legal(float value) const;
  void Follow(const PointerEvent& event);

  float minimum_ = 0;
  float maximum_ = 1;
  float value_ = 0;
};

}  // namespace lumenfort::engine::ui
