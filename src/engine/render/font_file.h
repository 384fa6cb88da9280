#pragma once

#include <SDL_rwops.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// SDL_ttf's own name for its font, declared here to keep its header out of ours.
typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier)

// A font file, read for the fonts opened from it through a small cache of its blocks. The glyphs of a font
// are read from the file as they are first drawn, a few small pieces each, which buffered reading would
// fetch with a seek and a read apiece: here the pieces near each other (the table of where each glyph lies,
// above all) come from memory. Fonts opened from it read it as long as they are open, and it outlives them.
namespace lumenfort::engine {

class FontFile {
 public:
  explicit FontFile(std::string path);
  ~FontFile();
  FontFile(const FontFile&) = delete;
  FontFile& operator=(const FontFile&) = delete;

  // A font of the file at that size and face; null when there is none.
  TTF_Font* Open(int pixels, int face);

  // Bytes of the file from `at` into `into`; fewer at its end or where it cannot be read.
  std::size_t Read(Sint64 at, std::uint8_t* into, std::size_t bytes);
  Sint64 Size() const { return size_; }

 private:
  static constexpr std::size_t kBlockBytes = 4096;
  static constexpr std::size_t kBlocks = 128;
  struct Block {
    Sint64 index = -1;
    std::size_t filled = 0;
    std::array<std::uint8_t, kBlockBytes> bytes;
  };

  std::string path_;
  int file_ = -1;
  Sint64 size_ = 0;
  std::vector<Block> blocks_;  // by block number, modulo their count; made at the first small read
};

}  // namespace lumenfort::engine
