/*
 * Turns SDL's event queue into InputEvent values and owns the SDL window and the renderer that
 * draws into it. Window forwards most calls to WindowState, whose Translate picks the handling for
 * each SDL event and drops those that have no counterpart. Mouse and finger positions both end up
 * in drawable pixels, by different conversions. Polling also updates the minimised and exposed
 * flags, so these are only as fresh as the last poll. Hints are set before the video system
 * starts, and it is stopped after the renderer and window are gone.
 */
#include "engine/device/window.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

#include "base/log.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"

namespace lumenfort::engine {
namespace {

constexpr std::array<std::pair<SDL_Keycode, EditKey>, 8> kEditKeys = {{
    {SDLK_BACKSPACE, EditKey::kBackspace},
    {SDLK_DELETE, EditKey::kDelete},
    {SDLK_LEFT, EditKey::kLeft},
    {SDLK_RIGHT, EditKey::kRight},
    {SDLK_HOME, EditKey::kHome},
    {SDLK_END, EditKey::kEnd},
    {SDLK_RETURN, EditKey::kEnter},
    {SDLK_KP_ENTER, EditKey::kEnter},
}};

// Accepts a dedicated paste key, Ctrl+V or Command+V (KMOD_GUI), and Shift+Insert.
bool IsPaste(const SDL_Keysym& key) {
  const bool command = (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
  return key.sym == SDLK_PASTE || (command && key.sym == SDLK_v) ||
         ((key.mod & KMOD_SHIFT) && key.sym == SDLK_INSERT);
}

// Letters, as they go down and up; repeats of a held key are not news.
std::optional<InputEvent> HeldKey(const SDL_KeyboardEvent& key, bool down) {
  const SDL_Keycode code = key.keysym.sym;
  // SDL's key codes for letters are their lower-case characters whatever Shift does, so the range
  // test is enough and the cast below loses nothing.
  if (key.repeat || code < SDLK_a || code > SDLK_z) return std::nullopt;
  return KeyChanged{static_cast<char>(code), down};
}

// The order matters: paste is tested before plain letters, or Ctrl+V would arrive as the letter v.
// Repeats are dropped for the back key, so that holding it goes back once, but kept for edit keys,
// so that a held Backspace goes on deleting.
std::optional<InputEvent> KeyEvent(const SDL_KeyboardEvent& key) {
  if (key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK) {
    if (key.repeat) return std::nullopt;
    return BackKey{};
  }
  if (IsPaste(key.keysym)) return EditKeyPressed{EditKey::kPaste};
  for (const auto& [code, edit] : kEditKeys) {
    if (key.keysym.sym == code) return EditKeyPressed{edit};
  }
  return HeldKey(key, true);
}

// The hints that the video system starts with: a headless window draws with the offscreen driver.
void SetVideoHints(bool headless) {
  // The override priority beats a driver chosen through the environment. The driver hint is read
  // when the video system starts, so both VideoSystem and Window set the hints before starting it.
  if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
}

// Falls back from OpenGL to whichever driver SDL picks that can draw into textures, then to the
// software one; null when all of them fail. Drawing into textures is asked for because a headless
// window's frame is one.
SDL_Renderer* MakeDevice(SDL_Window* window) {
  // OpenGL first: it is both the fastest here and the one that works without a display.
  for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(index, &info) == 0 && std::string_view(info.name) == "opengl") {
      if (SDL_Renderer* device =
              SDL_CreateRenderer(window, index, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)) {
        return device;
      }
    }
  }
  if (SDL_Renderer* device = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE)) return device;
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

struct WindowState {
  SDL_Window* window = nullptr;
  std::unique_ptr<Renderer> renderer;
  bool headless = false;
  // A headless window draws into this texture of its size: the offscreen driver's own surface never resizes.
  Texture frame;
  bool minimised = false;
  // Starts true, so the first TakeExposed asks for a drawing without waiting for an event.
  bool exposed = true;
  // Fingers get the lowest pointer number that is free while they touch.
  std::map<SDL_FingerID, int> fingers;

  // SDL gives mouse positions in window units: at a scale of 2, a click at 100, 50 becomes 200,
  // 100.
  Point ToPixels(float x, float y) const {
    const float scale = PixelScale();
    return Point{x * scale, y * scale};
  }

  float PixelScale() const {
    int windowWidth = 0;
    SDL_GetWindowSize(window, &windowWidth, nullptr);
    // A drawable 2560 wide in a window 1280 wide gives 2. A window without width gives 1, which
    // avoids dividing by zero.
    return windowWidth > 0 ? static_cast<float>(Drawable().width) / windowWidth : 1.0f;
  }

  Size Drawable() const {
    if (headless) return Size{frame.width, frame.height};
    Size size;
    SDL_GetWindowSizeInPixels(window, &size.width, &size.height);
    return size;
  }

  // Reads the size back from the window, so the window must be resized first. The new target
  // becomes the base before the old one is released, so the renderer is not left with a released
  // texture as its base.
  void MakeFrame() {
    Size size;
    SDL_GetWindowSize(window, &size.width, &size.height);
    const Texture old = frame;
    frame = renderer->CreateTarget(size);
    renderer->SetBaseTarget(frame);
    renderer->Release(old);
  }

  // Gives a known finger its number and a new one the lowest free number: with 0 and 2 in use, the
  // next touch gets 1. A move or release of a finger that was not seen going down gives -1, and
  // FingerEvent drops it.
  int FingerPointer(SDL_FingerID finger, bool down) {
    if (auto found = fingers.find(finger); found != fingers.end()) return found->second;
    if (!down) return -1;
    int pointer = 0;
    while (std::any_of(fingers.begin(), fingers.end(),
                       [&](const auto& entry) { return entry.second == pointer; })) {
      ++pointer;
    }
    fingers[finger] = pointer;
    return pointer;
  }

  std::optional<InputEvent> FingerEvent(const SDL_TouchFingerEvent& touch) {
    const Size drawable = Drawable();
    // Finger positions come as fractions of the window, so they are multiplied by the drawable
    // size and not by the pixel scale: 0.5 on a drawable 2560 wide is 1280.
    const float x = touch.x * drawable.width;
    const float y = touch.y * drawable.height;
    const int pointer = FingerPointer(touch.fingerId, touch.type == SDL_FINGERDOWN);
    if (pointer < 0) return std::nullopt;
    if (touch.type == SDL_FINGERDOWN) return PointerDown{x, y, pointer};
    if (touch.type == SDL_FINGERMOTION) return PointerMove{x, y, pointer};
    // Frees the number for the next touch; without this it would stay taken after the finger is
    // lifted.
    fingers.erase(touch.fingerId);
    return PointerUp{x, y, pointer};
  }

  std::optional<InputEvent> WindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED: {
        exposed = true;
        // The size is taken in pixels from Drawable, since the event itself carries window units.
        const Size drawable = Drawable();
        return WindowResized{drawable.width, drawable.height};
      }
      case SDL_WINDOWEVENT_EXPOSED: exposed = true; return std::nullopt;
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN:
        // The system may report both minimised and hidden for one action; only the first makes an
        // event. The way back is guarded likewise, so being shown for the first time makes no
        // WindowShown.
        if (minimised) return std::nullopt;
        minimised = true;
        return WindowHidden{};
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN:
        if (!minimised) return std::nullopt;
        minimised = false;
        exposed = true;
        return WindowShown{};
      default: return std::nullopt;
    }
  }

  std::optional<InputEvent> Translate(SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: return QuitRequested{};
      case SDL_WINDOWEVENT: return WindowEvent(event.window);
      case SDL_KEYDOWN: return KeyEvent(event.key);
      case SDL_KEYUP: return HeldKey(event.key, false);
      case SDL_TEXTINPUT: return TextTyped{event.text.text};
      case SDL_TEXTEDITING: return TextComposing{event.edit.text, event.edit.start};
      case SDL_TEXTEDITING_EXT: {
        TextComposing composing{event.editExt.text ? event.editExt.text : "", event.editExt.start};
        // SDL hands over ownership of the extended text with the event, so it is freed here, after
        // the copy into `composing`.
        SDL_free(event.editExt.text);
        return composing;
      }
      case SDL_MOUSEMOTION: {
        // SDL also makes mouse events out of touches. The finger events already report those, so
        // without this test each touch would count twice.
        if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
        const Point at = ToPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        return PointerMove{at.x, at.y, 0};
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
          return std::nullopt;
        const Point at = ToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        if (event.type == SDL_MOUSEBUTTONDOWN) return PointerDown{at.x, at.y, 0};
        return PointerUp{at.x, at.y, 0};
      }
      case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
        // Subtracting from zero, so that an axis that did not turn stays +0.
        const bool flipped = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED;
        const auto turned = [&](float amount) { return flipped ? 0.0f - amount : amount; };
        // On a flipped wheel SDL reports the amounts with their signs reversed; turning them back,
        // 1.5 to -1.5, keeps positive `y` meaning the same on each device.
        return Wheel{turned(event.wheel.preciseX), turned(event.wheel.preciseY)};
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: return FingerEvent(event.tfinger);
      default: return std::nullopt;
    }
  }
};

// SDL counts the starts of the video system and the loads of the OpenGL library: while this holds one of
// each, a window's own stop and unload at its end leave both in place.
VideoSystem::VideoSystem(bool headless) {
  SetVideoHints(headless);
  // Each step's success is remembered so that the destructor undoes only what was done. A failure
  // here is not fatal: a Window starts the video system for itself and throws if it cannot.
  started_ = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  loaded_ = started_ && SDL_GL_LoadLibrary(nullptr) == 0;
  if (!loaded_) Log::Warning("VideoSystem: the OpenGL library stays unloaded: {}", SDL_GetError());
}

VideoSystem::~VideoSystem() {
  // The library goes first, while the video system that loaded it is still running.
  if (loaded_) SDL_GL_UnloadLibrary();
  if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Window::Window(const WindowOptions& options) : state_(std::make_unique<WindowState>()) {
  state_->headless = options.headless;
  SetVideoHints(options.headless);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    throw std::runtime_error(std::string("cannot start the video system: ") + SDL_GetError());
  }
  const Uint32 flags =
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.headless ? SDL_WINDOW_HIDDEN : 0);
  // Sizes are raised to at least 1 by 1, so an empty size in the options still asks for a real
  // window.
  state_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    std::max(options.size.width, 1), std::max(options.size.height, 1), flags);
  SDL_Renderer* device = state_->window ? MakeDevice(state_->window) : nullptr;
  if (!device) {
    // The reason is copied before the cleanup, whose SDL calls may replace it. The cleanup is done
    // by hand because a destructor does not run for an object whose constructor throws.
    const std::string reason = SDL_GetError();
    if (state_->window) SDL_DestroyWindow(state_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error("cannot open a window to draw in: " + reason);
  }
  SDL_RendererInfo info;
  SDL_GetRendererInfo(device, &info);
  Log::Info("Window: {}x{} drawn by {}{}", options.size.width, options.size.height, info.name,
            options.headless ? ", headless" : "");
  state_->renderer = std::make_unique<Renderer>(device);
  // Needs the renderer, which creates the texture and takes it as its base target.
  if (options.headless) state_->MakeFrame();
  // Text input starts only when a field asks for it, so that keys are not eaten by an input method.
  SDL_StopTextInput();
}

Window::~Window() {
  // The renderer draws into the window, so it is destroyed while the window still exists; the
  // video system stops last.
  state_->renderer.reset();
  SDL_DestroyWindow(state_->window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

InputEvents Window::PollEvents() {
  InputEvents events;
  SDL_Event event;
  // Empties the queue; events that Translate answers with nothing may still have changed the
  // minimised or exposed flag.
  while (SDL_PollEvent(&event)) {
    if (std::optional<InputEvent> input = state_->Translate(event)) events.push_back(std::move(*input));
  }
  return events;
}

Renderer& Window::GetRenderer() {
  return *state_->renderer;
}

Size Window::DrawableSize() const {
  return state_->Drawable();
}

float Window::PixelScale() const {
  return state_->PixelScale();
}

void Window::WaitForEvent(std::chrono::steady_clock::duration wait) {
  if (wait <= std::chrono::steady_clock::duration::zero()) return;
  if (state_->headless) {
    std::this_thread::sleep_for(wait);
    return;
  }
  // Rounded up, so that the loop does not wake a little early and spin until the frame is due.
  const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(wait).count();
  // Passing no event leaves the one that ended the wait in the queue for PollEvents. A wait of 2.3
  // ms becomes 3, and one of 5 seconds is cut to 1000 ms, which also keeps the value within an
  // int.
  SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<std::int64_t>(milliseconds, 1000)));
}

bool Window::Headless() const {
  return state_->headless;
}

bool Window::Minimised() const {
  return state_->minimised;
}

bool Window::TakeExposed() {
  // Reads and clears in one step, so one request leads to one redraw.
  return std::exchange(state_->exposed, false);
}

bool Window::SaveFrame(const std::filesystem::path& path) {
  return SavePng(state_->renderer->ReadPixels(), path);
}

void Window::Resize(Size size) {
  SDL_SetWindowSize(state_->window, std::max(size.width, 1), std::max(size.height, 1));
  if (state_->headless) state_->MakeFrame();
}

void Window::StartTextInput(const Rect& caret) {
  const float scale = state_->PixelScale();
  // Goes from drawable pixels back to window units, the reverse of ToPixels. Sizes are rounded up
  // so that a thin caret keeps some width: 1 pixel at a scale of 2 is 0.5 and becomes 1, not 0.
  SDL_Rect rect{static_cast<int>(caret.x / scale), static_cast<int>(caret.y / scale),
                static_cast<int>(std::ceil(caret.width / scale)),
                static_cast<int>(std::ceil(caret.height / scale))};
  SDL_SetTextInputRect(&rect);
  SDL_StartTextInput();
}

void Window::StopTextInput() {
  SDL_StopTextInput();
}

}  // namespace lumenfort::engine
