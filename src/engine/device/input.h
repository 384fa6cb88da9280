#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// What the player did during one frame, in the order it happened. The window turns its system events into
// these, and the scripted driver makes the same ones, so the game cannot tell them apart.
namespace lumenfort::engine {

// Positions are window pixels from the top-left corner; the interface converts them to its own units.
struct PointerDown {
  float x = 0;
  float y = 0;
  int pointer = 0;  // 0 the mouse or the first finger
};
struct PointerMove {
  float x = 0;
  float y = 0;
  int pointer = 0;
};
struct PointerUp {
  float x = 0;
  float y = 0;
  int pointer = 0;
};
// Positive `y` scrolls content up, as a wheel turned away from the player does.
struct Wheel {
  float x = 0;
  float y = 0;
};
// Escape on a desktop, the system back gesture on a phone.
struct BackKey {};
// Committed text, in UTF-8.
struct TextTyped {
  std::string text;
};
// Text that an input method is still composing; empty when the composition ends.
struct TextComposing {
  std::string text;
  int cursor = 0;  // in code points
};
// Keys that edit a text field.
enum class EditKey { kBackspace, kDelete, kLeft, kRight, kHome, kEnd, kEnter, kPaste };
struct EditKeyPressed {
  EditKey key = EditKey::kEnter;
};
// A letter key went down or up (`key` is the lower-case letter). Held keys serve the development aids;
// text still arrives as `TextTyped`.
struct KeyChanged {
  char key = 0;
  bool down = false;
};
// The window's drawable size changed, or it was minimised or restored.
struct WindowResized {
  int width = 0;
  int height = 0;
};
struct WindowHidden {};
struct WindowShown {};
struct QuitRequested {};

using InputEvent =
    std::variant<PointerDown, PointerMove, PointerUp, Wheel, BackKey, TextTyped, TextComposing,
                 EditKeyPressed, KeyChanged, WindowResized, WindowHidden, WindowShown, QuitRequested>;

using InputEvents = std::vector<InputEvent>;

}  // namespace lumenfort::engine
