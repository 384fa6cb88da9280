#include "engine/render/texture_store.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>

#include "base/log.h"
#include "engine/render/renderer.h"

namespace lumenfort::engine {
namespace {

std::string FileName(std::string_view resourcePath) {
  std::string name(resourcePath);
  if (std::filesystem::path(name).extension().empty()) name += ".png";
  return name;
}

// Half the size in both directions, each pixel the mean of four, weighted by their opacity so that clear
// pixels lend no colour to the edge of a shape. Null when the pixels cannot be read.
SDL_Surface* Halved(SDL_Surface* picture) {
  SDL_Surface* source = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
  if (!source) return nullptr;
  SDL_Surface* half =
      SDL_CreateRGBSurfaceWithFormat(0, source->w / 2, source->h / 2, 32, SDL_PIXELFORMAT_RGBA32);
  if (half) {
    for (int y = 0; y < half->h; ++y) {
      const auto* above = static_cast<const std::uint8_t*>(source->pixels) + 2 * y * source->pitch;
      const std::uint8_t* below = above + source->pitch;
      auto* out = static_cast<std::uint8_t*>(half->pixels) + y * half->pitch;
      for (int x = 0; x < half->w; ++x, out += 4) {
        const std::uint8_t* four[] = {above + 8 * x, above + 8 * x + 4, below + 8 * x, below + 8 * x + 4};
        int alpha = 0;
        int colour[3] = {0, 0, 0};
        for (const std::uint8_t* pixel : four) {
          alpha += pixel[3];
          for (int c = 0; c < 3; ++c) colour[c] += pixel[c] * pixel[3];
        }
        for (int c = 0; c < 3; ++c)
          out[c] = static_cast<std::uint8_t>(alpha ? (colour[c] + alpha / 2) / alpha : 0);
        out[3] = static_cast<std::uint8_t>((alpha + 2) / 4);
      }
    }
  }
  SDL_FreeSurface(source);
  return half;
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
  const int width = surface->w;
  const int height = surface->h;
  // A picture of twice the screen or more in both directions (a backdrop on a small window) is kept at
  // half its size or less: it never shows its full detail, and the device holds a quarter of the pixels.
  // The texture keeps the picture's own size, so every place on it stays where it was.
  while (screen_.width > 0 && screen_.height > 0 && surface->w >= 2 * screen_.width &&
         surface->h >= 2 * screen_.height) {
    SDL_Surface* half = Halved(surface);
    if (!half) break;
    SDL_FreeSurface(surface);
    surface = half;
  }
  Texture texture =
      renderer_.Adopt(SDL_CreateTextureFromSurface(static_cast<SDL_Renderer*>(renderer_.Device()), surface));
  SDL_FreeSurface(surface);
  if (!texture) return missing();
  texture.width = width;
  texture.height = height;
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
