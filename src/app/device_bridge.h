#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "backend/publisher/publisher.h"
#include "core/managers/platform.h"
#include "engine/device/resolve_path.h"
#include "engine/render/geometry.h"

namespace lumenfort::engine {
class AssetIndex;
class Window;
}  // namespace lumenfort::engine

namespace lumenfort {

namespace sdk {
class PhoneInbox;
}

// The embedded backend's way of sending a text message: it lands on the player's own phone, which on a
// desktop is the banner that the sign-in panel shows. Nothing is written down on the way.
class BannerSmsDelivery final : public backend::SmsDelivery {
 public:
  // `inbox` must outlive this.
  explicit BannerSmsDelivery(sdk::PhoneInbox& inbox) : inbox_(inbox) {}
  bool Deliver(const std::string& phone, const std::string& code) override;

 private:
  sdk::PhoneInbox& inbox_;
};

// Resource paths as the engine's loaders ask for them ("ui/backdrop.png"), found in the asset index
// whatever their letter case.
engine::ResolvePath ResolveInIndex(const engine::AssetIndex& index);

// Text resources ("Text Sheets/text_language") read from the files of the asset index.
TextResources TextsInIndex(const engine::AssetIndex& index);

// The game's window as the managers see the screen. On a desktop the battle's resolution is only the size
// of the picture it renders, so it is kept here for whoever draws the battle, and the window stays as the
// player sized it.
class WindowScreen final : public Screen {
 public:
  explicit WindowScreen(engine::Window& window) : window_(window) {}

  int NativeWidth() const override;
  int NativeHeight() const override;
  float Dpi() const override;
  void SetResolution(int width, int height) override;
  // A desktop window keeps the screen awake while the game runs; this is remembered only.
  void SetKeepAwake(bool keepAwake) override { keepAwake_ = keepAwake; }

  std::optional<engine::Size> RenderSize() const { return renderSize_; }
  bool KeepAwake() const { return keepAwake_; }

 private:
  engine::Window& window_;
  std::optional<engine::Size> renderSize_;
  bool keepAwake_ = true;
};

}  // namespace lumenfort
