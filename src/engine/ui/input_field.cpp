/*
 * Edits one line of text at a caret counted in code points, so the UTF-8 text is decoded before
 * each insertion or erasure. Typed and pasted text both go through Type, which strips control
 * characters and applies the limit; Change then stores the result and notifies. Text still being
 * composed is kept apart and joined in just for display.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "base/utf8.h"
#include "engine/scene/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"

namespace lumenfort::engine::ui {

namespace {

// Single-line fields keep no line breaks or other control characters a paste may bring.
std::u32string Printable(std::u32string text) {
  std::erase_if(text, [](char32_t c) { return c < 0x20 || c == 0x7F; });
  return text;
}

}  // namespace

void InputField::SetText(const std::string& text) {
  const std::u32string points = DecodeUtf8(text);
  Change(text, static_cast<int>(points.size()));
}

void InputField::SetTextWithoutNotify(const std::string& text) {
  text_ = text;
  caret_ = static_cast<int>(DecodeUtf8(text).size());
}

std::string InputField::ShownText() const {
  if (composition_.empty()) return text_;
  const std::u32string points = DecodeUtf8(text_);
  // With the caret at 2, "abcd" and a composition of "x" show as "abxcd".
  return EncodeUtf8(points.substr(0, caret_)) + composition_ + EncodeUtf8(points.substr(caret_));
}

void InputField::Change(std::string text, int caret) {
  // The caret moves even when the text stays the same, and before listeners run, so they see both
  // up to date.
  caret_ = caret;
  if (text == text_) return;
  text_ = std::move(text);
  onChanged.Invoke(text_);
}

void InputField::Type(const std::string& typed) {
  composition_.clear();
  std::u32string points = DecodeUtf8(text_);
  std::u32string added = Printable(DecodeUtf8(typed));
  // A limit of 0 or less means none. Room is measured in UTF-16 units, where an emoji can take
  // two, while the caret counts it as one. Text set by code may already exceed the limit, hence
  // the floor of 0.
  if (characterLimit > 0) {
    const int room = characterLimit - Utf16Length(text_);
    added = DecodeUtf8(Utf16Prefix(EncodeUtf8(added), std::max(room, 0)));
  }
  // The caret must lie within the text, as insert throws for a position past the end.
  points.insert(caret_, added);
  Change(EncodeUtf8(points), caret_ + static_cast<int>(added.size()));
}

void InputField::Compose(const std::string& composing) {
  composition_ = composing;
}

void InputField::Edit(EditKey key, const std::string& clipboard) {
  std::u32string points = DecodeUtf8(text_);
  const int length = static_cast<int>(points.size());
  switch (key) {
    case EditKey::kBackspace:
      if (caret_ > 0) {
        // Removes one code point, so a letter followed by a combining mark loses just the mark.
        points.erase(caret_ - 1, 1);
        Change(EncodeUtf8(points), caret_ - 1);
      }
      break;
    case EditKey::kDelete:
      if (caret_ < length) {
        points.erase(caret_, 1);
        Change(EncodeUtf8(points), caret_);
      }
      break;
    case EditKey::kLeft: caret_ = std::max(caret_ - 1, 0); break;
    case EditKey::kRight: caret_ = std::min(caret_ + 1, length); break;
    case EditKey::kHome: caret_ = 0; break;
    case EditKey::kEnd: caret_ = length; break;
    case EditKey::kPaste: Type(clipboard); break;
    case EditKey::kEnter: onSubmit.Invoke(text_); break;
  }
}

bool InputField::AcceptsPointer() const {
  return interactable && IsLive() && GroupsAllowInput(GetNode());
}

void InputField::OnRelease(const PointerEvent& event, bool inside) {
  if (inside) event.ui.Focus(this);
}

void InputField::OnLateUpdate() {
  const std::string shown = ShownText();
  if (Node* label = GetNode().Find(textLabel)) {
    if (Label* text = label->GetComponent<Label>()) text->text = shown;
  }
  // Tested on the shown text, so the placeholder also hides during a composition.
  if (Node* placeholder = GetNode().Find(placeholderLabel)) placeholder->SetActive(shown.empty());
}

}  // namespace lumenfort::engine::ui
