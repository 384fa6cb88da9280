#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/listeners.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/theme.h"

namespace lumenfort::engine {
class Node;
}

namespace lumenfort::engine::ui {

// A choice of one text among several. A tap opens the list over everything else on its canvas, a tap on
// an option picks it, a tap anywhere else closes the list. A change of choice, by tap or by code, runs
// `onChanged` once.
class Dropdown : public Copyable<Dropdown>, public PointerTarget {
 public:
  Dropdown() = default;
  // A copy starts closed: the open list belongs to the original.
  Dropdown(const Dropdown& other)
      : Copyable(other),
        PointerTarget(other),
        interactable(other.interactable),
        label(other.label),
        listFrame(other.listFrame),
        font(other.font),
        rowHeight(other.rowHeight),
        onChanged(other.onChanged),
        options_(other.options_),
        value_(other.value_) {}

  bool interactable = true;
  std::string label = "Label";  // child by path that shows the chosen text
  FrameStyle listFrame;
  FontStyle font;
  float rowHeight = 88;
  Listeners<int> onChanged;

  const std::vector<std::string>& Options() const { return options_; }
  // Keeps the choice when it is still an option, else picks the first.
  void SetOptions(std::vector<std::string> options);
  int Value() const { return value_; }
  void SetValue(int index);
  void SetValueWithoutNotify(int index);

  bool IsOpen() const { return static_cast<bool>(list_); }
  void Open();
  void Close();

  bool AcceptsPointer() const override;
  void OnRelease(const PointerEvent& event, bool inside) override;

 protected:
  void OnLateUpdate() override;
  void OnDisabled() override { Close(); }
  void OnDestroyed() override { Close(); }

 private:
  std::vector<std::string> options_;
  int value_ = 0;
  Handle<Node> list_;
};

}  // namespace lumenfort::engine::ui
