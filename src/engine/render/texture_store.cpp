#include "engine/render/texture_store.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <fstream>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

#include "base/log.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_pages.h"

namespace lumenfort::engine {
namespace {

// The folder of the resources where the largest pictures have a copy at half their size, under the same path.
constexpr std::string_view kHalfSizeFolder = "half/";
// Threads that read the pictures of one load; more gain little, as the device upload stays on one thread.
constexpr unsigned kMostReadingThreads = 4;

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

// The size that a PNG file declares in its header, read without decoding it.
std::optional<Size> PngSize(const std::filesystem::path& file) {
  static constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::array<unsigned char, 24> header{};
  std::ifstream stream(file, std::ios::binary);
  if (!stream.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
  if (!std::equal(kSignature.begin(), kSignature.end(), header.begin())) return std::nullopt;
  const auto word = [&](int at) {
    return static_cast<int>(std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 |
                            std::uint32_t{header[at + 2]} << 8 | std::uint32_t{header[at + 3]});
  };
  return Size{word(16), word(20)};
}

// The bytes of a picture of that size read and made smaller so many times, at four to a pixel.
std::size_t ReadBytes(Size size, int halvings) {
  return std::size_t{4} * static_cast<std::size_t>(size.width >> halvings) *
         static_cast<std::size_t>(size.height >> halvings);
}

// The pixels of a PNG file at four bytes each, as the device takes them, decoded straight into place: an
// opaque picture gains its alpha as its rows are read, instead of being converted whole after. Null when
// the file cannot be read so.
SDL_Surface* ReadRgba(const std::filesystem::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return nullptr;
  // Sixteen bits a channel would be taken for linear light and made lighter: left to the general reader.
  if (image.format & PNG_FORMAT_FLAG_LINEAR) {
    png_image_free(&image);
    return nullptr;
  }
  image.format = PNG_FORMAT_RGBA;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
      0, static_cast<int>(image.width), static_cast<int>(image.height), 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    png_image_free(&image);
    return nullptr;
  }
  // Frees what the reading holds, whether it ends well or not.
  if (!png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr)) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return surface;
}

// Four bytes to a pixel, as the device takes them; null when the pixels cannot be converted.
SDL_Surface* AsRgba(SDL_Surface* surface) {
  if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  return converted;
}

// How many times a picture of `size` is halved on a screen of `screen`: while it stays twice the screen or
// more in both directions. None until the screen is known.
int Halvings(Size size, Size screen) {
  int halvings = 0;
  while (screen.width > 0 && screen.height > 0 && size.width >= 2 * screen.width &&
         size.height >= 2 * screen.height) {
    size = {size.width / 2, size.height / 2};
    ++halvings;
  }
  return halvings;
}

}  // namespace

// One picture of a load: where it is read from and how many times it is halved after, then what was read.
struct TextureStore::Reading {
  std::string_view resourcePath;
  std::filesystem::path file;  // empty when there is none
  int halvings = 0;
  Size size;              // the picture's own, which its texture keeps
  Size pixels;            // once read, when known before
  std::size_t bytes = 0;  // of the pixels once read
  SDL_Surface* surface = nullptr;

  bool NeedsReading() const { return !file.empty() && !surface; }

  // Safe on any thread: touches nothing but its own fields. The pixels end four bytes each, as the device
  // takes them.
  void Read() {
    if (!NeedsReading()) return;
    surface = ReadRgba(file);
    if (!surface) {
      SDL_RWops* stream = SDL_RWFromFile(file.string().c_str(), "rb");
      surface = stream ? IMG_LoadTyped_RW(stream, 1, "PNG") : nullptr;
    }
    if (!surface) return;
    if (size.width == 0) size = {surface->w, surface->h};
    for (; halvings > 0; --halvings) {
      SDL_Surface* half = Halved(surface);
      if (!half) break;
      SDL_FreeSurface(surface);
      surface = half;
    }
    surface = AsRgba(surface);
  }
};

// The pictures read ahead, in the order they were asked for, and the thread that reads them one at a time.
// A picture being read stays in the list, marked dropped when it is no longer wanted, until its reading
// ends.
class TextureStore::Ahead {
 public:
  Ahead() : reader_([this] { ReadAll(); }) {}
  ~Ahead() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    reader_.join();
    for (Picture& picture : pictures_) SDL_FreeSurface(picture.reading.surface);
  }
  Ahead(const Ahead&) = delete;
  Ahead& operator=(const Ahead&) = delete;

  // Keeps the wanted pictures of those held and queues those not held, in the order given, while they fit
  // in `mostBytes` together. `prepare` finds where a picture is read from.
  void Want(const std::vector<std::string_view>& resourcePaths, std::size_t mostBytes, Size screen,
            const std::function<Reading(std::string_view)>& prepare) {
    {
      const std::lock_guard lock(mutex_);
      std::list<Picture> kept;
      std::size_t bytes = 0;
      for (const std::string_view resourcePath : resourcePaths) {
        const auto held = std::ranges::find_if(pictures_, [&](const Picture& picture) {
          return !picture.dropped && picture.resourcePath == resourcePath && picture.screen == screen;
        });
        if (held != pictures_.end()) {
          if (bytes + held->reading.bytes > mostBytes) continue;
          bytes += held->reading.bytes;
          kept.splice(kept.end(), pictures_, held);
          continue;
        }
        Reading reading = prepare(resourcePath);
        if (!reading.NeedsReading() || bytes + reading.bytes > mostBytes) continue;
        bytes += reading.bytes;
        Picture& picture =
            kept.emplace_back(Picture{.resourcePath = std::string(resourcePath), .screen = screen});
        picture.reading = std::move(reading);
        picture.reading.resourcePath = picture.resourcePath;
      }
      // What is no longer wanted goes, once its reading ends.
      for (auto picture = pictures_.begin(); picture != pictures_.end();) {
        if (picture->reading.surface) SDL_FreeSurface(std::exchange(picture->reading.surface, nullptr));
        if (picture->state == State::kReading) {
          picture->dropped = true;
          ++picture;
        } else {
          picture = pictures_.erase(picture);
        }
      }
      kept.splice(kept.end(), pictures_);
      pictures_.swap(kept);
    }
    wake_.notify_all();
  }

  // Gives the pixels of that picture when it was read ahead for this screen, waiting for them when they
  // are being read; false when the picture is not held, and then it is no longer read ahead.
  bool Take(Reading& reading, Size screen) {
    std::unique_lock lock(mutex_);
    const auto held = [&] {
      return std::ranges::find_if(pictures_, [&](const Picture& picture) {
        return !picture.dropped && picture.resourcePath == reading.resourcePath;
      });
    };
    auto picture = held();
    if (picture == pictures_.end()) return false;
    if (picture->state == State::kReading) {
      done_.wait(lock, [&] { return picture->state != State::kReading; });
      picture = held();
      if (picture == pictures_.end()) return false;
    }
    const bool taken =
        picture->state == State::kRead && picture->screen == screen && picture->reading.surface;
    if (taken) {
      reading.size = picture->reading.size;
      reading.surface = std::exchange(picture->reading.surface, nullptr);
    }
    SDL_FreeSurface(picture->reading.surface);
    pictures_.erase(picture);
    return taken;
  }

  std::vector<std::string> Wanted(bool unreadOnly) const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> wanted;
    for (const Picture& picture : pictures_)
      if (!picture.dropped && !(unreadOnly && picture.state == State::kRead))
        wanted.push_back(picture.resourcePath);
    return wanted;
  }

 private:
  enum class State { kQueued, kReading, kRead };
  struct Picture {
    std::string resourcePath;
    Size screen;  // the screen it was made smaller for
    Reading reading;
    State state = State::kQueued;
    bool dropped = false;
  };

  void ReadAll() {
    std::unique_lock lock(mutex_);
    while (true) {
      const auto queued = [&] {
        return std::ranges::find_if(pictures_,
                                    [](const Picture& picture) { return picture.state == State::kQueued; });
      };
      wake_.wait(lock, [&] { return stopping_ || queued() != pictures_.end(); });
      if (stopping_) return;
      Picture& picture = *queued();
      picture.state = State::kReading;
      Reading reading = picture.reading;
      lock.unlock();
      reading.Read();
      lock.lock();
      picture.state = State::kRead;
      if (picture.dropped || stopping_) {
        SDL_FreeSurface(reading.surface);
        const auto at =
            std::ranges::find_if(pictures_, [&](const Picture& held) { return &held == &picture; });
        pictures_.erase(at);
      } else {
        picture.reading.surface = reading.surface;
        picture.reading.size = reading.size;
      }
      done_.notify_all();
    }
  }

  mutable std::mutex mutex_;
  std::condition_variable wake_;  // for the reader: something to read, or the store goes
  std::condition_variable done_;  // for a load: a reading ended
  std::list<Picture> pictures_;
  bool stopping_ = false;
  std::thread reader_;  // last, so that it starts once the rest is made
};

TextureStore::TextureStore(Renderer& renderer, ResolvePath resolve)
    : renderer_(renderer), resolve_(std::move(resolve)) {
  // The PNG reader readies itself on first use; done here, before any reading thread starts.
  IMG_Init(IMG_INIT_PNG);
}

TextureStore::~TextureStore() {
  ahead_.reset();
  ReleaseAll();
}

TextureStore::Reading TextureStore::Prepare(std::string_view resourcePath) const {
  Reading reading{.resourcePath = resourcePath};
  const std::optional<std::filesystem::path> file = resolve_(FileName(resourcePath));
  if (!file) return reading;
  reading.file = *file;
  // A picture of twice the screen or more in both directions (a backdrop on a small window) is kept at
  // half its size or less: it never shows its full detail, and the device holds a quarter of the pixels.
  // The texture keeps the picture's own size, so every place on it stays where it was.
  const std::optional<Size> size = PngSize(*file);
  if (!size) return reading;
  reading.size = *size;
  reading.halvings = Halvings(*size, screen_);
  reading.pixels = {size->width >> reading.halvings, size->height >> reading.halvings};
  reading.bytes = ReadBytes(*size, reading.halvings);
  if (reading.halvings == 0) return reading;
  const std::optional<std::filesystem::path> half =
      resolve_(std::string(kHalfSizeFolder) + FileName(resourcePath));
  if (half && PngSize(*half) == Size{size->width / 2, size->height / 2}) {
    reading.file = *half;
    --reading.halvings;
  }
  return reading;
}

void TextureStore::ReadAhead(std::span<const std::string_view> resourcePaths, std::size_t mostBytes) {
  std::vector<std::string_view> wanted;
  for (const std::string_view resourcePath : resourcePaths)
    if (!entries_.contains(resourcePath) && std::ranges::find(wanted, resourcePath) == wanted.end())
      wanted.push_back(resourcePath);
  if (!ahead_) {
    if (wanted.empty()) return;
    ahead_ = std::make_unique<Ahead>();
  }
  ahead_->Want(wanted, mostBytes, screen_,
               [this](std::string_view resourcePath) { return Prepare(resourcePath); });
}

std::vector<std::string> TextureStore::HeldAhead() const {
  return ahead_ ? ahead_->Wanted(false) : std::vector<std::string>{};
}

std::vector<std::string> TextureStore::UnreadAhead() const {
  return ahead_ ? ahead_->Wanted(true) : std::vector<std::string>{};
}

TextureStore::Entry* TextureStore::Find(std::string_view resourcePath) {
  const auto found = index_.find(resourcePath);
  return found == index_.end() ? nullptr : found->second;
}

TextureStore::Copy* TextureStore::Joined(Entry& entry, std::string_view group) const {
  for (Copy& copy : entry.copies)
    if (copy.Holds(group)) return &copy;
  Copy* joined = &entry.copies.front();
  if (renderer_.LargePages()) {
    const auto large = std::ranges::find_if(entry.copies, &Copy::onLargePage);
    if (large != entry.copies.end())
      joined = &*large;
    else if (TexturePages::Shares(joined->texture.width, joined->texture.height, true))
      return nullptr;
  }
  joined->Join(group);
  return joined;
}

Texture TextureStore::Get(std::string_view resourcePath, std::string_view group) {
  // Asked for every picture drawn, each frame: one that is loaded is found once.
  Entry* entry = Find(resourcePath);
  const Copy* copy = entry ? Joined(*entry, group) : nullptr;
  if (!copy) {
    Load(std::span(&resourcePath, 1), group);
    entry = Find(resourcePath);
    copy = entry ? Joined(*entry, group) : nullptr;
  }
  return copy ? copy->texture : Texture{};
}

void TextureStore::Load(std::span<const std::string_view> resourcePaths, std::string_view group) {
  Load(resourcePaths, group, {});
}

void TextureStore::Load(std::span<const std::string_view> resourcePaths, std::string_view group,
                        const std::function<void()>& meanwhile) {
  std::vector<Reading> readings;
  for (const std::string_view resourcePath : resourcePaths) {
    if (Entry* found = Find(resourcePath); found && Joined(*found, group)) continue;
    if (std::ranges::any_of(readings,
                            [&](const Reading& reading) { return reading.resourcePath == resourcePath; }))
      continue;
    Reading& reading = readings.emplace_back(Reading{.resourcePath = resourcePath});
    if (!ahead_ || !ahead_->Take(reading, screen_)) reading = Prepare(resourcePath);
  }
  if (readings.empty()) return;

  // Pictures read ahead go on the device first, while the others are read.
  std::vector<std::size_t> unread;
  std::vector<std::size_t> read;  // indices, in the order their reading ended
  for (std::size_t index = 0; index < readings.size(); ++index)
    (readings[index].NeedsReading() ? unread : read).push_back(index);
  const unsigned threads = std::min<unsigned>({static_cast<unsigned>(unread.size()), kMostReadingThreads,
                                               std::max(1u, std::thread::hardware_concurrency())});
  // The device textures of the large pictures still to read, made while they are read: each takes time
  // in proportion to its size, as the device clears it, and only its pixels are left to give it after.
  std::vector<Texture> unfilled(readings.size());
  const bool unfilledAny = std::ranges::any_of(unread, [&](std::size_t index) {
    const Size pixels = readings[index].pixels;
    return pixels.width > 0 && !TexturePages::Shares(pixels.width, pixels.height, false);
  });
  // With something to do meanwhile, even a single file is read on a thread of its own; a load that only
  // looks again for pictures that are not there, or takes all of them read ahead, has nothing to wait for.
  const bool reads = !unread.empty();
  std::vector<bool> found(readings.size(), false);
  if (threads <= 1 && !(meanwhile && reads) && !unfilledAny) {
    for (const std::size_t index : read) found[index] = Adopt(readings[index], group, {});
    for (const std::size_t index : unread) {
      readings[index].Read();
      found[index] = Adopt(readings[index], group, {});
    }
  } else {
    // Each picture goes on the device as soon as it is read, while the larger ones are still being read.
    std::mutex mutex;
    std::condition_variable wake;
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> readers;
    for (unsigned thread = 0; thread < threads; ++thread)
      readers.emplace_back([&] {
        for (std::size_t at = next++; at < unread.size(); at = next++) {
          readings[unread[at]].Read();
          const std::lock_guard lock(mutex);
          read.push_back(unread[at]);
          wake.notify_one();
        }
      });
    // What there is to do meanwhile runs beside this thread's work on the device, and ends before the load.
    std::exception_ptr failed;
    std::jthread aside;
    if (meanwhile)
      aside = std::jthread([&] {
        try {
          meanwhile();
        } catch (...) {
          failed = std::current_exception();
        }
      });
    for (const std::size_t index : unread)
      unfilled[index] = renderer_.CreateUnfilledPicture(readings[index].pixels);
    for (std::size_t adopted = 0; adopted < readings.size(); ++adopted) {
      std::size_t index = 0;
      {
        std::unique_lock lock(mutex);
        wake.wait(lock, [&] { return adopted < read.size(); });
        index = read[adopted];
      }
      found[index] = Adopt(readings[index], group, unfilled[index]);
    }
    if (aside.joinable()) aside.join();
    if (failed) std::rethrow_exception(failed);
  }
  for (std::size_t index = 0; index < readings.size(); ++index)
    if (!found[index]) NoteMissing(readings[index].resourcePath);
}

bool TextureStore::Adopt(Reading& reading, std::string_view group, Texture unfilled) {
  Texture texture;
  if (reading.surface) {
    const auto* pixels = static_cast<const std::uint8_t*>(reading.surface->pixels);
    const Size size{reading.surface->w, reading.surface->h};
    if (unfilled && Size{unfilled.width, unfilled.height} == size &&
        renderer_.FillPicture(unfilled, pixels, reading.surface->pitch))
      texture = std::exchange(unfilled, Texture{});
    else
      texture = renderer_.CreatePicture(pixels, size, reading.surface->pitch);
    SDL_FreeSurface(reading.surface);
    reading.surface = nullptr;
  }
  if (unfilled) renderer_.Release(unfilled);
  if (!texture) return false;
  const bool onLargePage =
      renderer_.LargePages() && TexturePages::Shares(texture.width, texture.height, true);
  texture.width = reading.size.width;
  texture.height = reading.size.height;
  const auto [at, added] = entries_.try_emplace(std::string(reading.resourcePath));
  if (added) index_.emplace(at->first, &at->second);
  Copy& copy = at->second.copies.emplace_back(Copy{.texture = texture, .onLargePage = onLargePage});
  copy.Join(group);
  return true;
}

void TextureStore::NoteMissing(std::string_view resourcePath) {
  if (std::find(missing_.begin(), missing_.end(), resourcePath) != missing_.end()) return;
  missing_.emplace_back(resourcePath);
  Log::Info("TextureStore: no picture {}", resourcePath);
}

void TextureStore::ReleaseGroup(std::string_view group) {
  for (auto entry = entries_.begin(); entry != entries_.end();) {
    std::erase_if(entry->second.copies, [&](Copy& copy) {
      std::erase(copy.groups, group);
      if (!copy.groups.empty()) return false;
      renderer_.Release(copy.texture);
      return true;
    });
    if (entry->second.copies.empty()) {
      index_.erase(entry->first);
      entry = entries_.erase(entry);
    } else {
      ++entry;
    }
  }
}

void TextureStore::ReleaseAll() {
  for (auto& [path, entry] : entries_)
    for (const Copy& copy : entry.copies) renderer_.Release(copy.texture);
  index_.clear();
  entries_.clear();
}

bool TextureStore::IsLoaded(std::string_view resourcePath) const {
  return entries_.contains(resourcePath);
}

int TextureStore::LoadedCount() const {
  return static_cast<int>(entries_.size());
}

}  // namespace lumenfort::engine
