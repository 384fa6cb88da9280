#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/device/input.h"
#include "engine/render/geometry.h"

// The game's one window, landscape and resizable, drawn at its true pixel size on high-density screens. It
// turns the system's events into InputEvent values, in true pixels. Headless, it opens an invisible window
// with SDL's offscreen driver (still drawn by OpenGL), or, where that is unavailable, draws into memory with
// no window at all, so that tests and the scripted driver draw exactly what a player sees.
namespace lumenfort::engine {

class Renderer;

struct WindowOptions {
  std::string title = "Lumenfort";
  Size size{1280, 720};  // in the system's window units; the drawable may have more pixels
  bool headless = false;
};

// Keeps the video system and its OpenGL library loaded while it lives. A process that opens and closes
// windows one after another (the scripted driver restarting the game) then goes on with the driver it has
// loaded, instead of unloading it with each window and loading it again for the next: the software
// driver's libraries do not survive being loaded and unloaded hundreds of times in one process.
class VideoSystem {
 public:
  explicit VideoSystem(bool headless);
  ~VideoSystem();
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;

 private:
  bool started_ = false;
  bool loaded_ = false;
};

struct WindowState;

class Window {
 public:
  // Throws std::runtime_error with SDL's reason when neither a window nor a drawing surface can be made.
  explicit Window(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Every event that arrived since the last call, in order.
  InputEvents PollEvents();
  // Sleeps for `wait` or until the system has an event for the window, whichever comes first; a headless
  // window, which has no one to send it events, sleeps for all of it.
  void WaitForEvent(std::chrono::steady_clock::duration wait);

  Renderer& GetRenderer();
  // Pixels that one frame has.
  Size DrawableSize() const;
  // Drawable pixels per window unit: 2 on a typical high-density screen.
  float PixelScale() const;
  bool Headless() const;
  bool Minimised() const;
  // True once after the system asked for the window to be drawn again (uncovered, resized, restored).
  bool TakeExposed();

  // Writes what has been drawn of the current frame, before it is presented; false when that failed.
  bool SaveFrame(const std::filesystem::path& path);

  // Headless windows take this size at once; a real window asks the system for it.
  void Resize(Size size);

  // Text input shows the system's input method near `caret` (drawable pixels); stop it when the field loses
  // focus.
  void StartTextInput(const Rect& caret);
  void StopTextInput();

 private:
  std::unique_ptr<WindowState> state_;
};

}  // namespace lumenfort::engine
