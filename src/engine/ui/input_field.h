#pragma once

#include <string>

#include "engine/device/input.h"
#include "engine/scene/component.h"
#include "engine/ui/listeners.h"
#include "engine/ui/pointer_target.h"

namespace lumenfort::engine::ui {

// A one-line text that the player types into. The caret moves by whole code points, never into the
// middle of a character; the length limit counts UTF-16 units, as names and messages are counted; text
// that an input method is still composing shows at the caret without being part of the text. A tap gives
// it the keyboard; Enter hands the text to `onSubmit` and lets the keyboard go.
class InputField : public Copyable<InputField>, public PointerTarget {
 public:
  bool interactable = true;
  int characterLimit = 0;  // 0 for none
  // Children by path: the label that shows the text, and the one shown while the text is empty.
  std::string textLabel = "Text";
  std::string placeholderLabel = "Placeholder";
  Listeners<const std::string&> onChanged;
  Listeners<const std::string&> onSubmit;

  const std::string& Text() const { return text_; }
  // Runs `onChanged` only when the text is different; the caret goes to the end.
  void SetText(const std::string& text);
  void SetTextWithoutNotify(const std::string& text);
  // In code points from the start.
  int Caret() const { return caret_; }
  const std::string& Composition() const { return composition_; }
  // The text as shown: the composition at the caret.
  std::string ShownText() const;

  // Keyboard input while the field has focus; `clipboard` is what a paste inserts.
  void Type(const std::string& typed);
  void Compose(const std::string& composing);
  void Edit(EditKey key, const std::string& clipboard = {});

  bool AcceptsPointer() const override;
  void OnRelease(const PointerEvent& event, bool inside) override;

 protected:
  void OnLateUpdate() override;

 private:
  void Change(std::string text, int caret);

  std::string text_;
  int caret_ = 0;
  std::string composition_;
};

}  // namespace lumenfort::engine::ui
