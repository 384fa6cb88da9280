/*
 * Serves font data to SDL_ttf through an SDL stream whose callbacks end in FontFile::Read. Each
 * opened font has its own Stream with its own position, while the descriptor, size and block cache
 * belong to the FontFile and are shared by all of them. Reads name their offset through pread, so
 * fonts never disturb one another's place.
 */
#include "engine/render/font_file.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace lumenfort::engine {
namespace {

// Where one open font is in its file.
struct Stream {
  FontFile* file;
  Sint64 position;
};

Stream& Of(SDL_RWops* stream) {
  return *static_cast<Stream*>(stream->hidden.unknown.data1);
}

}  // namespace

FontFile::FontFile(std::string path) : path_(std::move(path)) {
  if (path_.empty()) return;
  file_ = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat status {};
  // If the size can't be had it stays 0, and Read then returns nothing at any offset.
  if (file_ >= 0 && fstat(file_, &status) == 0) size_ = status.st_size;
}

FontFile::~FontFile() {
  if (file_ >= 0) close(file_);
}

TTF_Font* FontFile::Open(int pixels, int face) {
  if (file_ < 0) return TTF_OpenFontIndex(path_.c_str(), pixels, face);
  SDL_RWops* stream = SDL_AllocRW();
  if (!stream) return nullptr;
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->hidden.unknown.data1 = new Stream{this, 0};
  stream->size = [](SDL_RWops* self) -> Sint64 { return Of(self).file->Size(); };
  stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
    Stream& at = Of(self);
    const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? at.position : at.file->Size();
    // The position is left alone on this error. Seeking past the end is allowed; reads there give
    // 0 bytes.
    if (base + offset < 0) return SDL_SetError("a seek before the start of a font file");
    return at.position = base + offset;
  };
  stream->read = [](SDL_RWops* self, void* into, std::size_t size, std::size_t count) -> std::size_t {
    Stream& at = Of(self);
    if (size == 0) return 0;
    const std::size_t bytes = at.file->Read(at.position, static_cast<std::uint8_t*>(into), size * count);
    at.position += static_cast<Sint64>(bytes);
    // Only whole items are counted, though the position moves by every byte read: 10 bytes of
    // 4-byte items return 2.
    return bytes / size;
  };
  stream->write = [](SDL_RWops*, const void*, std::size_t, std::size_t) -> std::size_t { return 0; };
  stream->close = [](SDL_RWops* self) -> int {
    // Frees the per-font record only; the FontFile behind it stays open for other fonts.
    delete &Of(self);
    SDL_FreeRW(self);
    return 0;
  };
  // The font closes the stream when it closes, or at once when it cannot be opened.
  return TTF_OpenFontIndexRW(stream, 1, pixels, face);
}

std::size_t FontFile::Read(Sint64 at, std::uint8_t* into, std::size_t bytes) {
  if (file_ < 0 || at < 0 || at >= size_) return 0;
  // The check above makes the difference positive, so the cast can't wrap.
  bytes = std::min(bytes, static_cast<std::size_t>(size_ - at));
  // A table read whole as a font opens goes straight to where it is wanted.
  if (bytes >= 2 * kBlockBytes) {
    const ssize_t read = pread(file_, into, bytes, at);
    return read > 0 ? static_cast<std::size_t>(read) : 0;
  }
  if (blocks_.empty()) blocks_.resize(kBlocks);
  constexpr auto kBlock = static_cast<Sint64>(kBlockBytes);
  std::size_t done = 0;
  while (done < bytes) {
    const Sint64 from = at + static_cast<Sint64>(done);
    const Sint64 index = from / kBlock;
    // Each block has one possible slot: blocks 3 and 131 both use slot 3, and the later one
    // replaces the earlier.
    Block& block = blocks_[static_cast<std::size_t>(index) % kBlocks];
    if (block.index != index) {
      const ssize_t read = pread(file_, block.bytes.data(), kBlockBytes, index * kBlock);
      // A failed read leaves the slot marked unused, so the next request for it tries the file
      // again.
      block.index = read > 0 ? index : -1;
      block.filled = read > 0 ? static_cast<std::size_t>(read) : 0;
    }
    const auto offset = static_cast<std::size_t>(from - index * kBlock);
    // Stops at a short or failed block; without this the loop could take 0 bytes for ever.
    if (offset >= block.filled) break;
    // A read may span blocks: 200 bytes at 4000 take 96 from block 0, then 104 from block 1.
    const std::size_t taken = std::min(bytes - done, block.filled - offset);
    std::memcpy(into + done, block.bytes.data() + offset, taken);
    done += taken;
  }
  return done;
}

}  // namespace lumenfort::engine
