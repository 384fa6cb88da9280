#pragma once

#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/resolve_path.h"
#include "engine/render/geometry.h"
#include "engine/render/texture.h"

// Pictures by resource path, loaded from PNG the first time they are asked for and kept in named groups (one
// for each scene, say) that are released together. A path without an extension means the PNG of that name. A
// picture that cannot be found or read is a quiet empty texture, listed for tests to check. Pictures far
// larger than the screen are kept at less detail, read from the half-size copy that the resource build
// makes of the largest pictures where there is one.
namespace lumenfort::engine {

class Renderer;

class TextureStore {
 public:
  TextureStore(Renderer& renderer, ResolvePath resolve);
  ~TextureStore();
  TextureStore(const TextureStore&) = delete;
  TextureStore& operator=(const TextureStore&) = delete;

  // The texture stays loaded until every group that asked for it is released.
  Texture Get(std::string_view resourcePath, std::string_view group);
  // Loads those of the pictures that are not loaded yet, reading their files side by side, as Get would
  // one by one: a screen that shows many new pictures waits for the slowest of them, not for all in turn.
  void Load(std::span<const std::string_view> resourcePaths, std::string_view group);
  // As Load, running `meanwhile` on this thread while the files are read (when there are any to read), so
  // that a first frame can make its other parts ready instead of waiting.
  void Load(std::span<const std::string_view> resourcePaths, std::string_view group,
            const std::function<void()>& meanwhile);
  // The pixels of the screen that pictures loaded from now on are shown on; a picture twice its size or
  // more in both directions is kept at less detail. Nothing is made smaller until it is set.
  void SetScreenSize(Size pixels) { screen_ = pixels; }
  void ReleaseGroup(std::string_view group);
  void ReleaseAll();

  bool IsLoaded(std::string_view resourcePath) const;
  int LoadedCount() const;
  // Resource paths that found no picture, each once, in the order they were first asked for.
  const std::vector<std::string>& Missing() const { return missing_; }

 private:
  struct Reading;
  struct Entry {
    Texture texture;
    std::set<std::string, std::less<>> groups;
  };

  Renderer& renderer_;
  ResolvePath resolve_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::vector<std::string> missing_;
  void NoteMissing(std::string_view resourcePath);
  // Puts a picture that was read on the device and keeps it in the group; false when it has no pixels.
  bool Adopt(Reading& reading, std::string_view group);
  Size screen_;
};

}  // namespace lumenfort::engine
