#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/device/resolve_path.h"
#include "engine/render/geometry.h"
#include "engine/render/texture.h"

// Pictures by resource path, loaded from PNG the first time they are asked for and kept in named groups (one
// for each scene, say) that are released together. A path without an extension means the PNG of that name. A
// picture that cannot be found or read is a quiet empty texture, listed for tests to check. Pictures far
// larger than the screen are kept at less detail, read from the half-size copy that the resource build
// makes of the largest pictures where there is one.
//
// Pictures that the player is likely to see next can be read ahead, on a thread of the store's own, while
// the game has nothing else to do: a later load takes them read and only puts them on the device.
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
  // As Load, running `meanwhile` on a thread of its own while the files are read and this thread puts them
  // on the device (when there are any to read), so that a first frame can make its other parts ready
  // instead of waiting. It must touch neither the store nor the renderer, and has ended when Load returns.
  void Load(std::span<const std::string_view> resourcePaths, std::string_view group,
            const std::function<void()>& meanwhile);
  // The pixels of the screen that pictures loaded from now on are shown on; a picture twice its size or
  // more in both directions is kept at less detail. Nothing is made smaller until it is set.
  void SetScreenSize(Size pixels) { screen_ = pixels; }
  // Starts reading these pictures ahead, in the order given, those loaded already left out; those that
  // would hold more than `mostBytes` of read pixels together are not read. Replaces what was asked for
  // before: a picture no longer named is dropped, read or not, and an empty list drops them all.
  void ReadAhead(std::span<const std::string_view> resourcePaths, std::size_t mostBytes);
  // The pictures asked to be read ahead and neither dropped nor taken, each in the order asked: all of
  // them, or those still to be read.
  std::vector<std::string> HeldAhead() const;
  std::vector<std::string> UnreadAhead() const;
  void ReleaseGroup(std::string_view group);
  void ReleaseAll();

  bool IsLoaded(std::string_view resourcePath) const;
  int LoadedCount() const;
  // Resource paths that found no picture, each once, in the order they were first asked for.
  const std::vector<std::string>& Missing() const { return missing_; }

 private:
  struct Reading;
  class Ahead;
  // A picture on the device, and the groups that draw it: a few at most, looked through for every picture
  // drawn.
  struct Copy {
    Texture texture;
    bool onLargePage = false;
    std::vector<std::string> groups;

    bool Holds(std::string_view group) const { return std::ranges::find(groups, group) != groups.end(); }
    void Join(std::string_view group) {
      if (!Holds(group)) groups.emplace_back(group);
    }
  };
  // The copies of one picture: one, and a second on a large page for the groups that load it while large
  // pages are on, when the first is on a small one: a scene drawn from large pages then draws it with the
  // rest of its pictures, in the same calls.
  struct Entry {
    std::vector<Copy> copies;
  };

  Renderer& renderer_;
  ResolvePath resolve_;
  std::map<std::string, Entry, std::less<>> entries_;
  // The same entries by path, for the look-ups of every frame; the keys are views of those of entries_.
  std::unordered_map<std::string_view, Entry*> index_;
  Entry* Find(std::string_view resourcePath);
  // The copy of a picture that `group` draws, the group joined to it if it was not: null when the group
  // wants a copy on a large page that the picture does not have yet.
  Copy* Joined(Entry& entry, std::string_view group) const;
  std::vector<std::string> missing_;
  void NoteMissing(std::string_view resourcePath);
  // Where a picture is read from, and its size; the file is empty when there is none.
  Reading Prepare(std::string_view resourcePath) const;
  // Puts a picture that was read on the device and keeps it in the group; false when it has no pixels.
  // The picture's pixels go to `unfilled` where it was made for them, and it is let go otherwise.
  bool Adopt(Reading& reading, std::string_view group, Texture unfilled);
  Size screen_;
  std::unique_ptr<Ahead> ahead_;  // made on the first read ahead
};

}  // namespace lumenfort::engine
