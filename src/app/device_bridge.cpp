/*
 * Joins the game's interfaces to the engine: resource paths are looked up in an asset index,
 * sign-in codes are posted to an inbox, and screen measures come from the window and the device.
 */
#include "app/device_bridge.h"

#include <array>

#include "base/files.h"
#include "engine/device/services.h"
#include "engine/device/window.h"
#include "engine/resources/asset_index.h"
#include "sdk/native/phone_inbox.h"

namespace lumenfort {

namespace {

// The built text resources are JSON files.
constexpr std::array<std::string_view, 1> kTextExtensions = {".json"};

}  // namespace

// The returned function keeps a reference, so `index` must outlive it. "ui/icon.png" is looked up
// as "ui/icon" with only ".png" allowed, while "ui/icon" goes to the index as it stands.
engine::ResolvePath ResolveInIndex(const engine::AssetIndex& index) {
  return [&index](std::string_view resourcePath) -> std::optional<std::filesystem::path> {
    const std::filesystem::path path(resourcePath);
    const std::string extension = path.extension().string();
    if (extension.empty()) return index.Find(resourcePath);
    const std::string stem = std::filesystem::path(path).replace_extension().generic_string();
    const std::array<std::string_view, 1> wanted = {extension};
    return index.Find(stem, wanted);
  };
}

// Gives nullopt when the index has no JSON file for the path; `index` must outlive the result here
// too.
TextResources TextsInIndex(const engine::AssetIndex& index) {
  return [&index](std::string_view resourcePath) -> std::optional<std::string> {
    const std::optional<std::filesystem::path> file = index.Find(resourcePath, kTextExtensions);
    return file ? ReadFile(*file) : std::nullopt;
  };
}

bool BannerSmsDelivery::Deliver(const std::string& phone, const std::string& code) {
  inbox_.Post({.phone = phone, .code = code});
  return true;
}

int WindowScreen::NativeWidth() const {
  return window_.DrawableSize().width;
}

int WindowScreen::NativeHeight() const {
  return window_.DrawableSize().height;
}

float WindowScreen::Dpi() const {
  return engine::ScreenDpi();
}

// Only records the size: the native width and height still follow the window.
void WindowScreen::SetResolution(int width, int height) {
  renderSize_ = engine::Size{width, height};
}

}  // namespace lumenfort
