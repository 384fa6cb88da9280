/*
 * Renders lines and digits in white with SDL_ttf and keeps them by key as textures of the
 * renderer. A line not found in the map has its fill and outline drawn onto one surface, which
 * goes to the device at once or, while holding, waits in a list for PutHeldOnDevice. Group names
 * tie entries to shared pages, and releasing a group drops its entries. A use counter orders the
 * lines by age, so that the older half can go when the map is full.
 */
#include "engine/render/text_line_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "engine/render/renderer.h"

namespace lumenfort::engine {
namespace {

// Lines kept at most; past it the older half goes.
constexpr std::size_t kMostCachedLines = 1024;

// Pixels left clear between the outline and the fill on a line's texture, so that neither samples the other.
constexpr int kLineGap = 2;

constexpr std::string_view kDigits = "0123456789";

}  // namespace

// A text rendered while a frame is drawn goes on a device texture of its own: on a page, it would change one
// that the frame already draws from, and the device would first finish what it was given. Texts rendered
// ahead, before the frames that show them, may share the pages of the pictures drawn beside them.
Texture RenderedLines::OnDevice(SDL_Surface* surface, bool onPages) const {
  if (!onPages)
    return renderer_.Adopt(
        SDL_CreateTextureFromSurface(static_cast<SDL_Renderer*>(renderer_.Device()), surface));
  // CreatePicture is given bare bytes and a pitch, so the pixels are first brought to RGBA order.
  // Only this copy is freed here; the surface passed in stays the caller's.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return Texture{};
  const Texture texture = renderer_.CreatePicture(static_cast<const std::uint8_t*>(rgba->pixels),
                                                  Size{rgba->w, rgba->h}, rgba->pitch);
  SDL_FreeSurface(rgba);
  return texture;
}

// The reference points into the map: it survives later insertions, but not the removal of its
// entry by eviction, a move to the pages, ReleaseGroup or Clear.
const CachedLine& RenderedLines::Line(const std::string& key, const std::string& text, int outline,
                                      const FontOf& font) {
  ++uses_;
  if (auto found = lines_.find(key); found != lines_.end()) {
    // A line rendered on its own texture moves onto the pages when it is rendered ahead for them.
    if (!MovesToPages(found->second.group)) {
      ++hits_;
      found->second.lastUse = uses_;
      return found->second;
    }
    Let(found->second.texture);
    lines_.erase(found);
  }
  // Evict releases textures through the renderer, which is left alone while holding, so the map
  // may then grow past the limit until PutHeldOnDevice trims it.
  if (!holding_ && lines_.size() >= kMostCachedLines) Evict();
  CachedLine cached;
  const auto render = [&](TTF_Font* font) {
    return TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  };
  SDL_Surface* fill = render(font(0));
  SDL_Surface* outlined = outline > 0 && fill ? render(font(outline)) : nullptr;
  SDL_Surface* both = fill;
  if (outlined) {
    // An outline 40 pixels wide puts the fill at x = 42.
    const int fillX = outlined->w + kLineGap;
    both = SDL_CreateRGBSurfaceWithFormat(0, fillX + fill->w, std::max(outlined->h, fill->h), 32,
                                          fill->format->format);
    if (both) {
      // The ground is white at zero opacity, so that filtering at the edge of a glyph mixes in no
      // dark colour.
      SDL_FillRect(both, nullptr, SDL_MapRGBA(both->format, 255, 255, 255, 0));
      // With blending off, the blit copies colour and alpha unchanged instead of mixing them with
      // the clear ground.
      SDL_SetSurfaceBlendMode(outlined, SDL_BLENDMODE_NONE);
      SDL_SetSurfaceBlendMode(fill, SDL_BLENDMODE_NONE);
      SDL_BlitSurface(outlined, nullptr, both, nullptr);
      SDL_Rect fillPlace{fillX, 0, fill->w, fill->h};
      SDL_BlitSurface(fill, nullptr, both, &fillPlace);
      cached.outline = Rect{0, 0, static_cast<float>(outlined->w), static_cast<float>(outlined->h)};
      cached.fill =
          Rect{static_cast<float>(fillX), 0, static_cast<float>(fill->w), static_cast<float>(fill->h)};
    }
  } else if (fill) {
    cached.fill = Rect{0, 0, static_cast<float>(fill->w), static_cast<float>(fill->h)};
  }
  const bool held = holding_ && both;
  if (held) {
    held_.emplace_back(key, both);
    // The held list owns this surface now; clearing the pointer keeps it from being freed below.
    if (both == fill) fill = nullptr;
  } else if (both) {
    cached.texture = OnDevice(both);
    if (both != fill) SDL_FreeSurface(both);
  }
  if (fill) SDL_FreeSurface(fill);
  if (outlined) SDL_FreeSurface(outlined);
  // A line that gave no picture is stored all the same, with empty rectangles, so that asking
  // again while no page group is named does not repeat the rendering.
  if (!cached.texture && !held) cached = CachedLine{};
  if (cached.texture || held) cached.group = pageGroup_;
  cached.ascent = TTF_FontAscent(font(0));
  cached.lastUse = uses_;
  return lines_[key] = cached;
}

const DigitStrip& RenderedLines::Digits(const DigitKey& key, int outline, const FontOf& font) {
  if (holding_) return noDigits_;
  if (const auto found = digitStrips_.find(key); found != digitStrips_.end()) {
    if (!MovesToPages(found->second.group)) return found->second;
    renderer_.Release(found->second.texture);
    digitStrips_.erase(found);
  }
  DigitStrip strip;
  std::array<SDL_Surface*, 10> fills{};
  std::array<SDL_Surface*, 10> outlines{};
  int width = 0;
  int height = 0;
  for (std::size_t digit = 0; digit < kDigits.size(); ++digit) {
    const char text[2] = {kDigits[digit], 0};
    fills[digit] = TTF_RenderUTF8_Blended(font(0), text, SDL_Color{255, 255, 255, 255});
    if (outline > 0)
      outlines[digit] = TTF_RenderUTF8_Blended(font(outline), text, SDL_Color{255, 255, 255, 255});
    for (SDL_Surface* surface : {fills[digit], outlines[digit]}) {
      if (!surface) continue;
      // Each glyph takes its width and a gap, the same step that the placing below makes: glyphs
      // 10 and 12 wide start at 0 and 12 and need 26 pixels.
      width += surface->w + kLineGap;
      height = std::max(height, surface->h);
    }
  }
  SDL_Surface* all = width > 0 && height > 0
                         ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)
                         : nullptr;
  if (all) {
    SDL_FillRect(all, nullptr, SDL_MapRGBA(all->format, 255, 255, 255, 0));
    int x = 0;
    const auto place = [&](SDL_Surface* surface, Rect& into) {
      if (!surface) return;
      SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
      SDL_Rect at{x, 0, surface->w, surface->h};
      SDL_BlitSurface(surface, nullptr, all, &at);
      into = Rect{static_cast<float>(x), 0, static_cast<float>(surface->w), static_cast<float>(surface->h)};
      x += surface->w + kLineGap;
    };
    for (std::size_t digit = 0; digit < kDigits.size(); ++digit) {
      place(outlines[digit], strip.outline[digit]);
      place(fills[digit], strip.fill[digit]);
    }
    strip.texture = OnDevice(all);
    SDL_FreeSurface(all);
  }
  for (SDL_Surface* surface : fills) SDL_FreeSurface(surface);
  for (SDL_Surface* surface : outlines) SDL_FreeSurface(surface);
  if (!strip.texture) strip = DigitStrip{};
  if (strip.texture) strip.group = pageGroup_;
  strip.ascent = TTF_FontAscent(font(0));
  return digitStrips_[key] = strip;
}

void RenderedLines::PutHeldOnDevice() {
  holding_ = false;
  for (auto& [key, surface] : held_) {
    // A line dropped by ReleaseGroup while held is no longer in the map, and only its pixels are
    // left to free.
    if (const auto line = lines_.find(key); line != lines_.end()) {
      // The group noted when the line was rendered decides, as another may have been named since.
      line->second.texture = OnDevice(surface, !line->second.group.empty());
      // A line that got no texture is forgotten, so the next ask renders it again.
      if (!line->second.texture) lines_.erase(line);
    }
    SDL_FreeSurface(surface);
  }
  held_.clear();
  for (const Texture texture : heldReleases_) renderer_.Release(texture);
  heldReleases_.clear();
  if (lines_.size() >= kMostCachedLines) Evict();
}

void RenderedLines::Let(Texture texture) {
  if (holding_)
    heldReleases_.push_back(texture);
  else
    renderer_.Release(texture);
}

void RenderedLines::Evict() {
  std::vector<std::uint64_t> ages;
  for (const auto& [key, line] : lines_) ages.push_back(line.lastUse);
  std::nth_element(ages.begin(), ages.begin() + ages.size() / 2, ages.end());
  const std::uint64_t cut = ages[ages.size() / 2];
  for (auto line = lines_.begin(); line != lines_.end();) {
    if (line->second.lastUse <= cut) {
      renderer_.Release(line->second.texture);
      line = lines_.erase(line);
    } else {
      ++line;
    }
  }
}

void RenderedLines::ReleaseGroup(std::string_view group) {
  // An empty name marks entries on textures of their own, and would match all of them.
  if (group.empty()) return;
  std::erase_if(lines_, [&](const auto& entry) {
    if (entry.second.group != group) return false;
    renderer_.Release(entry.second.texture);
    return true;
  });
  std::erase_if(digitStrips_, [&](const auto& entry) {
    if (entry.second.group != group) return false;
    renderer_.Release(entry.second.texture);
    return true;
  });
}

int RenderedLines::Count() const {
  return static_cast<int>(lines_.size());
}

void RenderedLines::Clear() {
  // Pixels still held belong to this class and have no texture yet, so they are freed directly.
  for (auto& [key, surface] : held_) SDL_FreeSurface(surface);
  held_.clear();
  for (const Texture texture : heldReleases_) renderer_.Release(texture);
  heldReleases_.clear();
  for (auto& [key, line] : lines_) renderer_.Release(line.texture);
  for (auto& [key, strip] : digitStrips_) renderer_.Release(strip.texture);
  lines_.clear();
  digitStrips_.clear();
}

}  // namespace lumenfort::engine
