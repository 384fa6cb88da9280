/*
 * Feeds hand-made SDL events to the window and checks which input events come out, then checks
 * resizing and saving a frame. Delivered pushes the events onto SDL's queue, polls the window once
 * and turns what it returns into short strings through Describe, so an expected list shows kind,
 * values and order together. The queue is shared state: SetUp empties it so that events left from
 * making the window don't mix with a test's own.
 */
#include "engine/device/window.h"

#include <SDL.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/headless_test_window.h"
#include "engine/render/image.h"
#include "support/temporary_folder.h"

namespace lumenfort::engine {
namespace {

// std::visit needs a call operator for every alternative of InputEvent, so a new kind of event
// won't compile until it is given a line here. The expected strings below depend on these formats
// word for word.
std::string Describe(const InputEvent& event) {
  struct Visitor {
    std::string operator()(const PointerDown& e) {
      return fmt::format("down {} {} #{}", e.x, e.y, e.pointer);
    }
    std::string operator()(const PointerMove& e) {
      return fmt::format("move {} {} #{}", e.x, e.y, e.pointer);
    }
    std::string operator()(const PointerUp& e) { return fmt::format("up {} {} #{}", e.x, e.y, e.pointer); }
    std::string operator()(const Wheel& e) { return fmt::format("wheel {} {}", e.x, e.y); }
    std::string operator()(const BackKey&) { return "back"; }
    std::string operator()(const TextTyped& e) { return "typed " + e.text; }
    std::string operator()(const TextComposing& e) {
      return fmt::format("composing '{}' {}", e.text, e.cursor);
    }
    std::string operator()(const EditKeyPressed& e) {
      return fmt::format("edit {}", static_cast<int>(e.key));
    }
    std::string operator()(const KeyChanged& e) {
      return fmt::format("key {} {}", e.key, e.down ? "down" : "up");
    }
    std::string operator()(const WindowResized& e) { return fmt::format("resized {}x{}", e.width, e.height); }
    std::string operator()(const WindowHidden&) { return "hidden"; }
    std::string operator()(const WindowShown&) { return "shown"; }
    std::string operator()(const QuitRequested&) { return "quit"; }
  };
  return std::visit(Visitor{}, event);
}

class WindowTest : public HeadlessTest {
 protected:
  void SetUp() override { window.PollEvents(); }

  std::vector<std::string> Delivered(std::initializer_list<SDL_Event> events) {
    for (SDL_Event event : events) SDL_PushEvent(&event);
    std::vector<std::string> described;
    for (const InputEvent& event : window.PollEvents()) described.push_back(Describe(event));
    return described;
  }

  static SDL_Event Key(SDL_Keycode key, Uint16 modifiers = KMOD_NONE, bool repeat = false) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    event.key.repeat = repeat;
    return event;
  }
  // A which of SDL_TOUCH_MOUSEID marks a mouse event that SDL itself made from a touch; the
  // default 0 stands for an ordinary mouse.
  static SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.x = x;
    event.button.y = y;
    event.button.button = button;
    event.button.which = which;
    return event;
  }
  static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
  }
  static SDL_Event WindowChange(Uint8 change) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = change;
    return event;
  }
};

TEST_F(WindowTest, KeysBecomeBackAndEditingKeys) {
  // A held Escape goes back once: its repeat is dropped, and the second back comes from
  // SDLK_AC_BACK.
  EXPECT_EQ(Delivered({Key(SDLK_ESCAPE), Key(SDLK_ESCAPE, KMOD_NONE, true), Key(SDLK_AC_BACK)}),
            (std::vector<std::string>{"back", "back"}));
  // Letters are reported as held, without their repeats; other keys not at all.
  SDL_Event released = Key(SDLK_a);
  released.type = SDL_KEYUP;
  EXPECT_EQ(
      Delivered({Key(SDLK_a), Key(SDLK_a, KMOD_NONE, true), released, Key(SDLK_BACKQUOTE), Key(SDLK_1)}),
      (std::vector<std::string>{"key a down", "key a up"}));
  // The numbers are the values of the edit keys' enum, so reordering it changes them here.
  // Backspace keeps its repeat, unlike Escape and letters, and both Enter keys give 6.
  EXPECT_EQ(
      Delivered({Key(SDLK_BACKSPACE), Key(SDLK_BACKSPACE, KMOD_NONE, true), Key(SDLK_DELETE), Key(SDLK_LEFT),
                 Key(SDLK_RIGHT), Key(SDLK_HOME), Key(SDLK_END), Key(SDLK_RETURN), Key(SDLK_KP_ENTER)}),
      (std::vector<std::string>{"edit 0", "edit 0", "edit 1", "edit 2", "edit 3", "edit 4", "edit 5",
                                "edit 6", "edit 6"}));
  // Ctrl+V, the right GUI key with V, and Shift+Insert all give edit key 7 with no letter reported
  // beside it; V without a modifier is a plain held letter.
  EXPECT_EQ(Delivered({Key(SDLK_v, KMOD_LCTRL), Key(SDLK_v, KMOD_RGUI), Key(SDLK_INSERT, KMOD_LSHIFT),
                       Key(SDLK_v)}),
            (std::vector<std::string>{"edit 7", "edit 7", "edit 7", "key v down"}));
}

TEST_F(WindowTest, TypedAndComposedTextArrive) {
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  std::snprintf(typed.text.text, sizeof typed.text.text, "%s", "汉字");
  SDL_Event composing{};
  composing.type = SDL_TEXTEDITING;
  std::snprintf(composing.edit.text, sizeof composing.edit.text, "%s", "zhong");
  composing.edit.start = 3;
  // An empty composition must arrive too, since it tells the receiver that the composed text is
  // gone.
  SDL_Event ended{};
  ended.type = SDL_TEXTEDITING;
  EXPECT_EQ(Delivered({composing, ended, typed}),
            (std::vector<std::string>{"composing 'zhong' 3", "composing '' 0", "typed 汉字"}));
}

TEST_F(WindowTest, MouseAndFingersBecomePointers) {
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.preciseY = 1;
  // The amount comes from preciseY, the whole-number y being left at 0. A flipped wheel reports
  // the opposite sign, so 1 becomes -1.
  SDL_Event flipped = wheel;
  flipped.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 5;
  motion.motion.y = 6;
  // The right button gives no pointer, and neither does the mouse event SDL makes from a touch,
  // which would double the finger's own.
  EXPECT_EQ(
      Delivered({Button(SDL_MOUSEBUTTONDOWN, 10, 20), motion, Button(SDL_MOUSEBUTTONUP, 11, 21),
                 Button(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT),
                 Button(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), wheel, flipped}),
      (std::vector<std::string>{"down 10 20 #0", "move 5 6 #0", "up 11 21 #0", "wheel 0 1", "wheel 0 -1"}));
  // Finger positions are fractions of the window; each finger keeps the lowest free number while it touches.
  EXPECT_EQ(Delivered({Finger(SDL_FINGERDOWN, 70, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 71, 0.25f, 0.5f),
                       Finger(SDL_FINGERUP, 70, 0.5f, 0.25f), Finger(SDL_FINGERMOTION, 71, 0.5f, 0.5f),
                       Finger(SDL_FINGERDOWN, 72, 1, 1), Finger(SDL_FINGERMOTION, 99, 0, 0)}),
            (std::vector<std::string>{"down 32 16 #0", "down 16 32 #1", "up 32 16 #0", "move 32 32 #1",
                                      "down 64 64 #0"}));
}

TEST_F(WindowTest, MinimisingAndRestoringAreReportedOnce) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // Reading the flag clears it, so the second call answers false until the window is exposed
  // again.
  EXPECT_TRUE(window.TakeExposed());
  EXPECT_FALSE(window.TakeExposed());
  EXPECT_EQ(Delivered({WindowChange(SDL_WINDOWEVENT_MINIMIZED), WindowChange(SDL_WINDOWEVENT_HIDDEN)}),
            (std::vector<std::string>{"hidden"}));
  EXPECT_TRUE(window.Minimised());
  EXPECT_EQ(Delivered({WindowChange(SDL_WINDOWEVENT_RESTORED), WindowChange(SDL_WINDOWEVENT_SHOWN), quit}),
            (std::vector<std::string>{"shown", "quit"}));
  EXPECT_FALSE(window.Minimised());
  EXPECT_TRUE(window.TakeExposed());
}

TEST_F(WindowTest, AHeadlessWindowResizesAndWritesItsFrameAsPng) {
  window.Resize(Size{96, 48});
  EXPECT_EQ(window.DrawableSize(), (Size{96, 48}));
  EXPECT_EQ(window.PixelScale(), 1);
  // Nothing is pushed here; the poll picks up what Resize caused. The search allows for other
  // events beside it.
  const std::vector<std::string> events = Delivered({});
  EXPECT_NE(std::find(events.begin(), events.end(), "resized 96x48"), events.end());

  renderer.Clear(kBlack);
  renderer.FillRect(Rect{0, 0, 48, 48}, Color{255, 214, 107, 255});
  const Image frame = renderer.ReadPixels();
  ASSERT_EQ(frame.width, 96);
  TemporaryFolder folder;
  ASSERT_TRUE(window.SaveFrame(folder.Path() / "frame.png"));
  const std::optional<Image> loaded = LoadPng(folder.Path() / "frame.png");
  ASSERT_TRUE(loaded);
  ASSERT_EQ(loaded->rgba.size(), frame.rgba.size());
  for (std::size_t i = 0; i < frame.rgba.size(); ++i)
    ASSERT_EQ(int(loaded->rgba[i]), int(frame.rgba[i])) << i;
  // Checks the colour itself, since two equally wrong pictures would agree: 255, 214, 107 is FF,
  // D6, 6B.
  EXPECT_EQ(Hex(loaded->At(10, 10)), "#FFD66BFF");
  EXPECT_FALSE(LoadPng(folder.Path() / "none.png"));
}

}  // namespace
}  // namespace lumenfort::engine
