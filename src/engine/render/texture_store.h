#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/resolve_path.h"
#include "engine/render/geometry.h"
#include "engine/render/texture.h"

// Pictures by resource path, loaded from PNG the first time they are asked for and kept in named groups (one
// for each scene, say) that are released together. A path without an extension means the PNG of that name. A
// picture that cannot be found or read is a quiet empty texture, listed for tests to check.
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
  struct Entry {
    Texture texture;
    std::set<std::string, std::less<>> groups;
  };

  Renderer& renderer_;
  ResolvePath resolve_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::vector<std::string> missing_;
  Size screen_;
};

}  // namespace lumenfort::engine
