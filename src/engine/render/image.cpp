/*
 * Gives bounds-checked access to RGBA pixels in memory and moves them to and from PNG files
 * through SDL surfaces. Fill and the filling constructor write through Set, so its bounds check
 * clips them too. Both PNG functions use SDL's RGBA32 format, whose byte order matches the
 * vector's, and report failure by their return value.
 */
#include "engine/render/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace lumenfort::engine {

Image::Image(int width, int height, Color fill) : width(std::max(width, 0)), height(std::max(height, 0)) {
  // The parameters hide the members of the same name; this-> picks the clamped values, so a
  // negative size gives an empty image.
  rgba.resize(static_cast<std::size_t>(this->width) * this->height * 4);
  Fill(0, 0, this->width, this->height, fill);
}

Color Image::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return kClear;
  // Widened before multiplying, so large images don't overflow int. At width 10, pixel (3, 2)
  // starts at byte (2 * 10 + 3) * 4 = 92.
  const std::uint8_t* pixel = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  return Color{pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Image::Set(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  std::uint8_t* pixel = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  pixel[0] = color.r;
  pixel[1] = color.g;
  pixel[2] = color.b;
  pixel[3] = color.a;
}

void Image::Fill(int x, int y, int fillWidth, int fillHeight, Color color) {
  // A rectangle hanging over an edge is cut to the image, and a zero or negative size writes
  // nothing.
  for (int row = y; row < y + fillHeight; ++row) {
    for (int column = x; column < x + fillWidth; ++column) Set(column, row, color);
  }
}

bool SavePng(const Image& image, const std::filesystem::path& path) {
  if (image.width <= 0 || image.height <= 0) return false;
  // The surface borrows the image's pixels rather than copying them, so rgba must hold width *
  // height * 4 bytes and stay unchanged until the save ends.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                         image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  return surface && IMG_SavePNG(surface.get(), path.string().c_str()) == 0;
}

std::optional<Image> LoadPng(const std::filesystem::path& path) {
  SDL_RWops* file = SDL_RWFromFile(path.string().c_str(), "rb");
  if (!file) return std::nullopt;
  // The argument 1 makes SDL_image close the file, even when decoding fails.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_LoadTyped_RW(file, 1, "PNG"),
                                                                  SDL_FreeSurface);
  if (!loaded) return std::nullopt;
  // A PNG may decode to a palette or to three channels; converting gives four bytes per pixel for
  // the copy below.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!surface) return std::nullopt;
  Image image(surface->w, surface->h);
  // Copied by row because the surface's pitch may include padding, while rgba has none.
  for (int row = 0; row < surface->h; ++row) {
    std::memcpy(
        &image.rgba[static_cast<std::size_t>(row) * surface->w * 4],
        static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(row) * surface->pitch,
        static_cast<std::size_t>(surface->w) * 4);
  }
  return image;
}

}  // namespace lumenfort::engine
