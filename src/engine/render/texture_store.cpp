#include "engine/render/texture_store.h"

#include <SDL.h>
#include <SDL_image.h>

#include "base/log.h"
#include "engine/render/renderer.h"

namespace lumenfort::engine {
namespace {

std::string FileName(std::string_view resourcePath) {
  std::string name(resourcePath);
  if (std::filesystem::path(name).extension().empty()) name += ".png";
  return name;
}

}  // namespace

TextureStore::TextureStore(Renderer& renderer, ResolvePath resolve)
    : renderer_(renderer), resolve_(std::move(resolve)) {}

TextureStore::~TextureStore() {
  ReleaseAll();
}

Texture TextureStore::Get(std::string_view resourcePath, std::string_view group) {
  if (auto found = entries_.find(resourcePath); found != entries_.end()) {
    if (!found->second.groups.contains(group)) found->second.groups.emplace(group);
    return found->second.texture;
  }
  const auto missing = [&] {
    if (std::find(missing_.begin(), missing_.end(), resourcePath) == missing_.end()) {
      missing_.emplace_back(resourcePath);
      Log::Info("TextureStore: no picture {}", resourcePath);
    }
    return Texture{};
  };
  const std::optional<std::filesystem::path> file = resolve_(FileName(resourcePath));
  if (!file) return missing();
  SDL_RWops* stream = SDL_RWFromFile(file->string().c_str(), "rb");
  SDL_Surface* surface = stream ? IMG_LoadTyped_RW(stream, 1, "PNG") : nullptr;
  if (!surface) return missing();
  const Texture texture =
      renderer_.Adopt(SDL_CreateTextureFromSurface(static_cast<SDL_Renderer*>(renderer_.Device()), surface));
  SDL_FreeSurface(surface);
  if (!texture) return missing();
  Entry& entry = entries_[std::string(resourcePath)];
  entry.texture = texture;
  entry.groups.emplace(group);
  return texture;
}

void TextureStore::ReleaseGroup(std::string_view group) {
  for (auto entry = entries_.begin(); entry != entries_.end();) {
    if (auto member = entry->second.groups.find(group); member != entry->second.groups.end()) {
      entry->second.groups.erase(member);
    }
    if (entry->second.groups.empty()) {
      renderer_.Release(entry->second.texture);
      entry = entries_.erase(entry);
    } else {
      ++entry;
    }
  }
}

void TextureStore::ReleaseAll() {
  for (auto& [path, entry] : entries_) renderer_.Release(entry.texture);
  entries_.clear();
}

bool TextureStore::IsLoaded(std::string_view resourcePath) const {
  return entries_.contains(resourcePath);
}

int TextureStore::LoadedCount() const {
  return static_cast<int>(entries_.size());
}

}  // namespace lumenfort::engine
