#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/render/color.h"

// Pixels held in memory, row after row from the top, four bytes (red, green, blue, alpha) each. Frames read
// back from the screen or a render target arrive as images, and tests make small textures from them.
namespace lumenfort::engine {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  Image() = default;
  Image(int width, int height, Color fill = kClear);

  Color At(int x, int y) const;
  void Set(int x, int y, Color color);
  void Fill(int x, int y, int width, int height, Color color);
};

// False when the file cannot be written.
bool SavePng(const Image& image, const std::filesystem::path& path);

// Nothing when the file is missing or not a PNG.
std::optional<Image> LoadPng(const std::filesystem::path& path);

}  // namespace lumenfort::engine
