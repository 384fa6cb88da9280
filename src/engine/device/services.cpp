/*
 * Wraps single SDL calls for the player's folder, screen density, clipboard, links and quitting,
 * with failures turned into an empty result, a default or false where the caller gets an answer.
 */
#include "engine/device/services.h"

#include <SDL.h>

#include <memory>
#include <system_error>

#include "base/log.h"
#include "base/text.h"

namespace lumenfort::engine {
namespace {

constexpr float kDefaultDpi = 96;
constexpr const char* kApplicationName = "Lumenfort";

}  // namespace

std::optional<std::filesystem::path> UserDataFolder() {
  // SDL allocates the string and leaves freeing it to the caller, hence the SDL_free deleter.
  std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath(nullptr, kApplicationName), SDL_free);
  if (!path) {
    Log::Error("Device: no folder for the player's data: {}", SDL_GetError());
    return std::nullopt;
  }
  return std::filesystem::path(path.get());
}

float ScreenDpi() {
  float dpi = 0;
  // The display can be asked only while the video system runs; before that, or when the answer is
  // not positive, the default stands in.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) != 0 || dpi <= 0) {
    return kDefaultDpi;
  }
  return dpi;
}

std::string ClipboardText() {
  std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? std::string(text.get()) : std::string();
}

void SetClipboardText(std::string_view text) {
  SDL_SetClipboardText(std::string(text).c_str());
}

bool OpenUrl(std::string_view url) {
  // Only web links: a link from a message must never open a local file or run a program.
  const std::string lower = ToLower(url);
  if (!lower.starts_with("https://") && !lower.starts_with("http://")) {
    Log::Warning("Device: not a web link, not opened: {}", url);
    return false;
  }
  if (SDL_OpenURL(std::string(url).c_str()) != 0) {
    Log::Warning("Device: cannot open {}: {}", url, SDL_GetError());
    return false;
  }
  return true;
}

bool OpenLocalPage(const std::filesystem::path& file) {
  const std::string url = "file://" + std::filesystem::absolute(file).string();
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning("Device: cannot open {}: {}", url, SDL_GetError());
    return false;
  }
  return true;
}

void RequestQuit() {
  // Without the event system there is no queue to push to. The event lands in the queue that
  // Window::PollEvents drains.
  if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

void Vibrate() {
  Log::Info("Device: vibrate");
}

}  // namespace lumenfort::engine
