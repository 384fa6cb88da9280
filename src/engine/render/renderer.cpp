#include "engine/render/renderer.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/draw_batches.h"
#include "engine/render/slice_bakes.h"
#include "engine/render/sprite_geometry.h"
#include "engine/render/texture_pages.h"

namespace lumenfort::engine {
namespace {

struct TextureSlot {
  SDL_Texture* texture = nullptr;  // its page, when it has one
  std::uint32_t generation = 0;
  PagePlace place;
  bool target = false;  // drawn into, so that its pixels may change
};

// One entry of the target stack: where drawing goes, and the clips pushed while it was current.
struct TargetFrame {
  SDL_Texture* target = nullptr;  // null for the window
  std::vector<Rect> clips;
};

SDL_BlendMode DeviceBlend(Blend blend) {
  return blend == Blend::kAdditive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

SDL_Vertex DeviceVertex(const Vertex& vertex) {
  return SDL_Vertex{SDL_FPoint{vertex.position.x, vertex.position.y},
                    SDL_Color{vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a},
                    SDL_FPoint{vertex.u, vertex.v}};
}

// A corner whose texture coordinates, across the picture, are moved onto its box on a shared page.
SDL_Vertex DeviceVertex(const Vertex& vertex, const PagePlace& place) {
  const float pageSize = static_cast<float>(place.pageSize);
  SDL_Vertex moved = DeviceVertex(vertex);
  moved.tex_coord.x = (static_cast<float>(place.x) + vertex.u * static_cast<float>(place.width)) / pageSize;
  moved.tex_coord.y = (static_cast<float>(place.y) + vertex.v * static_cast<float>(place.height)) / pageSize;
  return moved;
}

}  // namespace

struct RendererState {
  SDL_Renderer* device = nullptr;
  // The OpenGL device's own calls, null on other devices. A window without a display draws into a buffer
  // of its own, whose presenting neither hands the frame to the device nor waits for it: the device would
  // hold the drawing of many frames at once, each in memory of its own.
  struct DeviceCalls {
    void(APIENTRY* flush)() = nullptr;
    PFNGLFENCESYNCPROC fence = nullptr;
    PFNGLCLIENTWAITSYNCPROC wait = nullptr;
    PFNGLDELETESYNCPROC remove = nullptr;
  } gl;
  GLsync lastFrame = nullptr;  // marks the end of the last frame presented

  // Whether a frame's drawing may reach the device while the one before it is still being drawn.
  bool framesOverlap = true;

  // Waits until the last frame presented is drawn. A software device holds each frame's triangles, sorted
  // by screen area, in many MiB of its own until the frame is drawn.
  void AwaitLastFrame() {
    if (!lastFrame) return;
    constexpr GLuint64 kMostWaitNanoseconds = 1'000'000'000;
    gl.wait(lastFrame, GL_SYNC_FLUSH_COMMANDS_BIT, kMostWaitNanoseconds);
    gl.remove(lastFrame);
    lastFrame = nullptr;
  }
  // The first drawing of a frame: when frames may not overlap, the last one is drawn first.
  void BeginDrawing() {
    if (!framesOverlap) AwaitLastFrame();
  }

  // Hands the presented frame to the device, once the one before it is drawn: with overlap, one frame is
  // drawn while the next is made, and no more wait.
  void PaceDevice() {
    if (!gl.flush) return;
    AwaitLastFrame();
    if (gl.fence) lastFrame = gl.fence(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    gl.flush();
  }
  std::vector<TextureSlot> slots{1};  // slot 0 stands for no texture
  std::vector<std::uint32_t> freeSlots;
  std::vector<TargetFrame> targets{1};
  DrawBatches batches;                 // the draws not yet sent
  SDL_Texture* lastTexture = nullptr;  // of the batch sent last, for counting switches
  DrawStats stats;

  TexturePages pages;
  std::vector<SDL_Texture*> pageTextures;  // by page; null for a page not in use
  bool largePages = false;                 // whether pictures made now go on large pages

  SliceBakes bakes;
  TextureSlot bakePage;      // where the nine-slices kept are drawn, made when the first is kept
  bool bakesFailed = false;  // the device made no page for them: none is kept

  const TextureSlot* FindSlot(Texture texture) const {
    if (texture.slot == 0 || texture.slot >= slots.size()) return nullptr;
    const TextureSlot& slot = slots[texture.slot];
    return slot.generation == texture.generation && slot.texture ? &slot : nullptr;
  }

  SDL_Texture* Find(Texture texture) const {
    const TextureSlot* slot = FindSlot(texture);
    return slot ? slot->texture : nullptr;
  }

  // Pushed for a target that is gone: nothing reaches any surface until it is popped.
  bool DeadTarget() const { return targets.size() > 1 && !targets.back().target; }

  bool ClippedAway() const {
    const std::vector<Rect>& clips = targets.back().clips;
    return !clips.empty() && clips.back().Empty();
  }

  // The pixels that drawing can reach: those of the current target within its clip, worked out once for
  // each run of draws between changes of clip, of target and of frame (the window may change size between
  // frames).
  std::optional<Rect> reachable;
  const Rect& Reachable() {
    if (!reachable) {
      Size size;
      SDL_GetRendererOutputSize(device, &size.width, &size.height);
      reachable = Rect{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
      if (const std::vector<Rect>& clips = targets.back().clips; !clips.empty()) {
        const SDL_Rect clip = DeviceClip(clips.back());
        reachable = Intersection(*reachable, Rect{static_cast<float>(clip.x), static_cast<float>(clip.y),
                                                  static_cast<float>(clip.w), static_cast<float>(clip.h)});
      }
    }
    return *reachable;
  }

  // Whether triangles of these corners, within `box`, leave every pixel as it was: all of them clear, which
  // neither blending draws anything of, or all of them away from the pixels that drawing can reach. The
  // device is not asked to draw them, and they hold back no later draw from joining an earlier call.
  bool ChangesNothing(std::span<const Vertex> added, const Bounds& box) {
    if (std::ranges::all_of(added, [](const Vertex& vertex) { return vertex.color.a == 0; })) return true;
    // The box is a pixel wider than its triangles: one that stops short of the centres of the outermost
    // pixels reached keeps its triangles half a pixel or more away from every centre.
    const Rect& shown = Reachable();
    constexpr float kCentre = 0.5f;
    return box.right <= shown.x + kCentre || box.left >= shown.Right() - kCentre ||
           box.bottom <= shown.y + kCentre || box.top >= shown.Bottom() - kCentre;
  }

  void Flush() {
    for (const Batch& batch : batches.Unsent()) {
      if (batch.texture) {
        SDL_SetTextureBlendMode(batch.texture, DeviceBlend(batch.blend));
      } else {
        SDL_SetRenderDrawBlendMode(device, DeviceBlend(batch.blend));
      }
      BeginDrawing();
      SDL_RenderGeometry(device, batch.texture, batch.vertices.data(),
                         static_cast<int>(batch.vertices.size()), batch.indices.data(),
                         static_cast<int>(batch.indices.size()));
      ++stats.drawCalls;
      stats.vertices += static_cast<int>(batch.vertices.size());
      if (batch.texture != lastTexture) ++stats.textureSwitches;
      lastTexture = batch.texture;
    }
    batches.Sent();
  }

  // Triangles of `slot`'s picture, or of plain colour without one.
  void Add(const TextureSlot* slot, Blend blend, std::span<const Vertex> added,
           std::span<const int> addedIndices) {
    if (ClippedAway() || addedIndices.empty()) return;
    SDL_Texture* texture = slot ? slot->texture : nullptr;
    const Bounds box = BoundsOf(added);
    if (ChangesNothing(added, box)) return;
    Batch& batch = batches.Add(texture, blend, box);
    // Grown once for the whole draw, then written in place.
    const std::size_t base = batch.vertices.size();
    batch.vertices.resize(base + added.size());
    SDL_Vertex* vertices = batch.vertices.data() + base;
    if (slot && slot->place.page >= 0) {
      for (const Vertex& vertex : added) *vertices++ = DeviceVertex(vertex, slot->place);
    } else {
      for (const Vertex& vertex : added) *vertices++ = DeviceVertex(vertex);
    }
    const std::size_t indexBase = batch.indices.size();
    batch.indices.resize(indexBase + addedIndices.size());
    int* indices = batch.indices.data() + indexBase;
    for (const int index : addedIndices) *indices++ = static_cast<int>(base) + index;
  }

  void AddQuad(const TextureSlot* texture, Blend blend, const std::array<Vertex, 4>& corners) {
    static constexpr std::array<int, 6> kQuad = {0, 1, 2, 0, 2, 3};
    Add(texture, blend, corners, kQuad);
  }

  // Sets the clip of the current target on the device, after a change of clip, of target or of frame.
  void ApplyClip() {
    reachable.reset();
    const std::vector<Rect>& clips = targets.back().clips;
    if (clips.empty()) {
      SDL_RenderSetClipRect(device, nullptr);
      return;
    }
    const SDL_Rect rect = DeviceClip(clips.back());
    SDL_RenderSetClipRect(device, &rect);
  }

  // The whole pixels that the device keeps drawing within for a clip.
  static SDL_Rect DeviceClip(const Rect& clip) {
    const int left = static_cast<int>(std::lround(clip.x));
    const int top = static_cast<int>(std::lround(clip.y));
    return SDL_Rect{left, top, std::max(0, static_cast<int>(std::lround(clip.Right())) - left),
                    std::max(0, static_cast<int>(std::lround(clip.Bottom())) - top)};
  }

  std::uint32_t NewSlot() {
    std::uint32_t index = 0;
    if (freeSlots.empty()) {
      index = static_cast<std::uint32_t>(slots.size());
      slots.emplace_back();
    } else {
      index = freeSlots.back();
      freeSlots.pop_back();
    }
    ++slots[index].generation;
    return index;
  }

  // `width` by `height` pixels, four bytes each, on a shared page; nothing when the picture is too large
  // to share one or no page can be had.
  Texture Share(const std::uint8_t* rgba, int width, int height, int pitch) {
    const std::optional<PagePlace> place = pages.Place(width, height, largePages);
    if (!place) return Texture{};
    if (place->page >= static_cast<int>(pageTextures.size())) pageTextures.resize(place->page + 1);
    SDL_Texture*& page = pageTextures[place->page];
    if (!page) {
      page = SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, place->pageSize,
                               place->pageSize);
      if (!page) {
        pages.Free(*place);
        return Texture{};
      }
      SDL_SetTextureScaleMode(page, SDL_ScaleModeLinear);
      SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
    }

    if (batches.Pending(page)) Flush();
    WriteBoxed(page, *place, rgba, pitch);

    const std::uint32_t index = NewSlot();
    slots[index] = TextureSlot{.texture = page, .generation = slots[index].generation, .place = *place};
    return Texture{index, slots[index].generation, width, height};
  }

  // Writes a picture into its box on a page with its edge pixels repeated once around it, so that it samples
  // at its edges as it would alone. The picture goes up from its own rows as they are, and only the edges
  // are copied: a copy of the whole box would take fresh memory the size of the picture, page by page.
  static void WriteBoxed(SDL_Texture* page, const PagePlace& place, const std::uint8_t* rgba, int pitch) {
    static_assert(TexturePages::kBorder == 1, "the edges are written one pixel wide");
    const int width = place.width;
    const int height = place.height;
    const SDL_Rect inside{place.x, place.y, width, height};
    SDL_UpdateTexture(page, &inside, rgba, pitch);
    const auto pixel = [&](int x, int y) {
      return rgba + static_cast<std::ptrdiff_t>(y) * pitch + static_cast<std::ptrdiff_t>(x) * 4;
    };
    // The rows above and below, corners included; then the columns left and right.
    std::vector<std::uint8_t> edge(static_cast<std::size_t>(std::max(width + 2, height)) * 4);
    for (const auto& [row, y] : {std::pair{0, place.y - 1}, std::pair{height - 1, place.y + height}}) {
      std::memcpy(edge.data(), pixel(0, row), 4);
      std::memcpy(edge.data() + 4, pixel(0, row), static_cast<std::size_t>(width) * 4);
      std::memcpy(edge.data() + static_cast<std::ptrdiff_t>(width + 1) * 4, pixel(width - 1, row), 4);
      const SDL_Rect area{place.x - 1, y, width + 2, 1};
      SDL_UpdateTexture(page, &area, edge.data(), (width + 2) * 4);
    }
    for (const auto& [column, x] : {std::pair{0, place.x - 1}, std::pair{width - 1, place.x + width}}) {
      for (int y = 0; y < height; ++y)
        std::memcpy(edge.data() + static_cast<std::ptrdiff_t>(y) * 4, pixel(column, y), 4);
      const SDL_Rect area{x, place.y, 1, height};
      SDL_UpdateTexture(page, &area, edge.data(), 4);
    }
  }

  // Gives a shared picture's box back to its page, and the page back to the device once it holds none.
  void Unshare(const PagePlace& place) {
    if (!pages.Free(place)) return;
    SDL_Texture*& page = pageTextures[place.page];
    if (lastTexture == page) lastTexture = nullptr;
    SDL_DestroyTexture(page);
    page = nullptr;
  }

  // A nine-slice to keep once the frame is shown.
  struct Keeping {
    NineSlice nineSlice;
    SliceKey key;
    SliceBakes::Box box;
  };
  std::vector<Keeping> keeping;

  // Draws a nine-slice as one quad from the page of those kept, once it is kept: its pieces are drawn there
  // as they would be here, at the same place within a pixel, and the quad lies on whole pixels, so each
  // pixel shows what it would. One drawn alike for long enough is kept once this frame is shown, as
  // drawing onto the page in the midst of a frame would cost the device more than the pieces. False when it
  // is to be drawn piece by piece.
  bool DrawKept(const NineSlice& nineSlice, const TextureSlot& source) {
    if (bakesFailed || source.target || DeadTarget()) return false;
    const std::optional<SliceBakes::Box> box = SliceBakes::Box::Of(nineSlice.destination);
    if (!box) return false;
    const SliceKey key = KeyOf(nineSlice, box->offset);
    const SliceBakes::Place* place = bakes.Find(key);
    if (!place) {
      if (bakes.Seen(key)) keeping.push_back(Keeping{nineSlice, key, *box});
      return false;
    }
    AddQuad(&bakePage, nineSlice.blend, box->Quad(*place, nineSlice.tint));
    return true;
  }

  // Draws the pieces of the nine-slices to keep onto their page, untinted and replacing what was there, all
  // in one turn of the device to the page and back.
  void KeepWaiting() {
    if (keeping.empty()) return;
    if (!bakePage.texture) {
      bakePage.texture = SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                           SliceBakes::kPageSize, SliceBakes::kPageSize);
      if (!bakePage.texture) {
        bakesFailed = true;
        keeping.clear();
        return;
      }
      SDL_SetTextureScaleMode(bakePage.texture, SDL_ScaleModeLinear);
      SDL_SetTextureBlendMode(bakePage.texture, SDL_BLENDMODE_BLEND);
      bakes.Clear();
    }
    Flush();
    BeginDrawing();
    SDL_SetRenderTarget(device, bakePage.texture);
    SDL_RenderSetClipRect(device, nullptr);
    SDL_SetRenderDrawBlendMode(device, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(device, 0, 0, 0, 0);
    for (const Keeping& waiting : keeping) {
      const TextureSlot* source = FindSlot(waiting.nineSlice.texture);
      if (!source || bakes.Find(waiting.key)) continue;
      bool emptied = false;
      const std::optional<SliceBakes::Place> place =
          bakes.Keep(waiting.key, waiting.box.width, waiting.box.height, emptied);
      if (!place) continue;
      constexpr int kGap = SliceBakes::kGap;
      const SDL_Rect area{place->x - kGap, place->y - kGap, waiting.box.width + 2 * kGap,
                          waiting.box.height + 2 * kGap};
      SDL_RenderFillRect(device, emptied ? nullptr : &area);
      const Rect at{static_cast<float>(place->x) + waiting.box.offset.x,
                    static_cast<float>(place->y) + waiting.box.offset.y, waiting.nineSlice.destination.width,
                    waiting.nineSlice.destination.height};
      const SliceMesh mesh(waiting.nineSlice, at, kWhite);
      std::vector<SDL_Vertex> corners;
      for (const Vertex& corner : mesh.Corners())
        corners.push_back(source->place.page >= 0 ? DeviceVertex(corner, source->place)
                                                  : DeviceVertex(corner));
      SDL_SetTextureBlendMode(source->texture, SDL_BLENDMODE_NONE);
      SDL_RenderGeometry(device, source->texture, corners.data(), static_cast<int>(corners.size()),
                         mesh.Indices().data(), static_cast<int>(mesh.Indices().size()));
      SDL_SetTextureBlendMode(source->texture, SDL_BLENDMODE_BLEND);
      ++stats.slicesKept;
    }
    keeping.clear();
    SDL_SetRenderTarget(device, targets.back().target);
    ApplyClip();
  }

  Texture Adopt(SDL_Texture* texture) {
    if (!texture) return Texture{};
    const std::uint32_t index = NewSlot();
    TextureSlot& slot = slots[index];
    slot = TextureSlot{.texture = texture, .generation = slot.generation};
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    return Texture{index, slot.generation, width, height};
  }
};

Renderer::Renderer(void* device) : state_(std::make_unique<RendererState>()) {
  if (!device) throw std::invalid_argument("a renderer needs a device");
  state_->device = static_cast<SDL_Renderer*>(device);
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(state_->device, &info) == 0 && std::string_view(info.name).starts_with("opengl")) {
    RendererState::DeviceCalls& gl = state_->gl;
    gl.flush = reinterpret_cast<void(APIENTRY*)()>(SDL_GL_GetProcAddress("glFlush"));
    gl.fence = reinterpret_cast<PFNGLFENCESYNCPROC>(SDL_GL_GetProcAddress("glFenceSync"));
    gl.wait = reinterpret_cast<PFNGLCLIENTWAITSYNCPROC>(SDL_GL_GetProcAddress("glClientWaitSync"));
    gl.remove = reinterpret_cast<PFNGLDELETESYNCPROC>(SDL_GL_GetProcAddress("glDeleteSync"));
    if (!gl.fence || !gl.wait || !gl.remove) gl.fence = nullptr;
  }
}

Renderer::~Renderer() {
  if (state_->lastFrame) state_->gl.remove(state_->lastFrame);
  for (TextureSlot& slot : state_->slots) {
    if (slot.texture && slot.place.page < 0) SDL_DestroyTexture(slot.texture);
  }
  for (SDL_Texture* page : state_->pageTextures) {
    if (page) SDL_DestroyTexture(page);
  }
  if (state_->bakePage.texture) SDL_DestroyTexture(state_->bakePage.texture);
  SDL_DestroyRenderer(state_->device);
}

Size Renderer::OutputSize() const {
  Size size;
  SDL_GetRendererOutputSize(state_->device, &size.width, &size.height);
  return size;
}

void Renderer::Clear(Color color) {
  state_->Flush();
  if (state_->DeadTarget()) return;
  SDL_SetRenderDrawColor(state_->device, color.r, color.g, color.b, color.a);
  state_->BeginDrawing();
  SDL_RenderClear(state_->device);
}

void Renderer::FillRect(const Rect& rect, Color color, Blend blend) {
  state_->AddQuad(nullptr, blend,
                  {Vertex{{rect.x, rect.y}, color}, Vertex{{rect.Right(), rect.y}, color},
                   Vertex{{rect.Right(), rect.Bottom()}, color}, Vertex{{rect.x, rect.Bottom()}, color}});
}

void Renderer::Draw(const Sprite& sprite) {
  DrawFilled(sprite, Fill{FillMethod::kLeftToRight, 1});
}

void Renderer::Draw(const NineSlice& nineSlice) {
  const TextureSlot* texture = state_->FindSlot(nineSlice.texture);
  if (!texture || state_->ClippedAway() || state_->DrawKept(nineSlice, *texture)) return;
  const SliceMesh mesh(nineSlice, nineSlice.destination, nineSlice.tint);
  state_->Add(texture, nineSlice.blend, mesh.Corners(), mesh.Indices());
}

void Renderer::DrawFilled(const Sprite& sprite, Fill fill) {
  const TextureSlot* texture = state_->FindSlot(sprite.texture);
  if (!texture) return;
  const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
  if (amount <= 0) return;
  const SpriteMapping map(sprite);
  const auto quad = [&](float s0, float t0, float s1, float t1) {
    state_->AddQuad(texture, sprite.blend, {map.At(s0, t0), map.At(s1, t0), map.At(s1, t1), map.At(s0, t1)});
  };
  switch (fill.method) {
    case FillMethod::kLeftToRight: return quad(0, 0, amount, 1);
    case FillMethod::kRightToLeft: return quad(1 - amount, 0, 1, 1);
    case FillMethod::kTopToBottom: return quad(0, 0, 1, amount);
    case FillMethod::kBottomToTop: return quad(0, 1 - amount, 1, 1);
    case FillMethod::kClockwise:
    case FillMethod::kCounterClockwise: break;
  }
  // A fan from the centre along the edge, through every corner that the sweep passes.
  const float sweep = amount * kTurn;
  const float direction = fill.method == FillMethod::kClockwise ? 1.0f : -1.0f;
  std::vector<Point> edge{EdgePoint(0)};
  for (float corner : kCornerAngles) {
    if (corner < sweep) edge.push_back(EdgePoint(direction * corner));
  }
  edge.push_back(EdgePoint(direction * sweep));
  std::vector<Vertex> fan{map.At(0.5f, 0.5f)};
  for (const Point& point : edge) fan.push_back(map.At(point.x, point.y));
  std::vector<int> indices;
  for (int index = 1; index + 1 < static_cast<int>(fan.size()); ++index)
    indices.insert(indices.end(), {0, index, index + 1});
  state_->Add(texture, sprite.blend, fan, indices);
}

void Renderer::DrawMesh(Texture texture, std::span<const Vertex> vertices, std::span<const int> indices,
                        Blend blend) {
  const TextureSlot* device = nullptr;
  if (texture) {
    device = state_->FindSlot(texture);
    if (!device) return;
  }
  // A mesh with a broken index draws nothing rather than reading past its vertices.
  if (indices.size() % 3 != 0) return;
  for (int index : indices) {
    if (index < 0 || index >= static_cast<int>(vertices.size())) return;
  }
  state_->Add(device, blend, vertices, indices);
}

void Renderer::PushClip(const Rect& rect) {
  state_->Flush();
  std::vector<Rect>& clips = state_->targets.back().clips;
  clips.push_back(clips.empty() ? Intersection(rect, Rect{-1e9f, -1e9f, 2e9f, 2e9f})
                                : Intersection(rect, clips.back()));
  state_->ApplyClip();
}

void Renderer::PopClip() {
  std::vector<Rect>& clips = state_->targets.back().clips;
  if (clips.empty()) return;
  state_->Flush();
  clips.pop_back();
  state_->ApplyClip();
}

Texture Renderer::CreateTexture(const Image& image) {
  if (image.width <= 0 || image.height <= 0) return Texture{};
  SDL_Texture* texture = SDL_CreateTexture(state_->device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           image.width, image.height);
  if (!texture) return Texture{};
  SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4);
  return state_->Adopt(texture);
}

Texture Renderer::CreatePicture(const std::uint8_t* rgba, Size size, int pitch) {
  if (size.width <= 0 || size.height <= 0) return Texture{};
  if (const Texture shared = state_->Share(rgba, size.width, size.height, pitch)) return shared;
  SDL_Texture* texture = SDL_CreateTexture(state_->device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           size.width, size.height);
  if (!texture) return Texture{};
  SDL_UpdateTexture(texture, nullptr, rgba, pitch);
  return state_->Adopt(texture);
}

Texture Renderer::CreateUnfilledPicture(Size size) {
  if (size.width <= 0 || size.height <= 0 ||
      TexturePages::Shares(size.width, size.height, state_->largePages))
    return Texture{};
  return state_->Adopt(SDL_CreateTexture(state_->device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         size.width, size.height));
}

bool Renderer::FillPicture(Texture texture, const std::uint8_t* rgba, int pitch) {
  SDL_Texture* device = state_->Find(texture);
  if (!device || state_->slots[texture.slot].place.page >= 0) return false;
  if (state_->batches.Pending(device)) state_->Flush();
  return SDL_UpdateTexture(device, nullptr, rgba, pitch) == 0;
}

Texture Renderer::CreateTarget(Size size) {
  if (size.width <= 0 || size.height <= 0) return Texture{};
  const Texture target = state_->Adopt(SDL_CreateTexture(state_->device, SDL_PIXELFORMAT_ARGB8888,
                                                         SDL_TEXTUREACCESS_TARGET, size.width, size.height));
  if (target) state_->slots[target.slot].target = true;
  return target;
}

void Renderer::Release(Texture texture) {
  SDL_Texture* device = state_->Find(texture);
  if (!device) return;
  if (state_->batches.Pending(device)) state_->Flush();
  TextureSlot& slot = state_->slots[texture.slot];
  if (slot.place.page >= 0) {
    state_->Unshare(slot.place);
    slot = TextureSlot{.generation = slot.generation};
    state_->freeSlots.push_back(texture.slot);
    return;
  }
  for (const TargetFrame& frame : state_->targets) {
    if (frame.target == device) return;  // still being drawn into
  }
  if (device == state_->lastTexture) state_->lastTexture = nullptr;
  SDL_DestroyTexture(device);
  slot = TextureSlot{.generation = slot.generation};
  state_->freeSlots.push_back(texture.slot);
}

bool Renderer::IsLive(Texture texture) const {
  return state_->Find(texture) != nullptr;
}

int Renderer::LiveTextureCount() const {
  return static_cast<int>(std::count_if(state_->slots.begin(), state_->slots.end(),
                                        [](const TextureSlot& slot) { return slot.texture != nullptr; }));
}

void Renderer::SetBaseTarget(Texture target) {
  state_->Flush();
  state_->targets.front().target = state_->Find(target);
  if (state_->targets.size() == 1) {
    SDL_SetRenderTarget(state_->device, state_->targets.front().target);
    state_->ApplyClip();
  }
}

void Renderer::PushTarget(Texture target) {
  SDL_Texture* device = state_->Find(target);
  state_->Flush();
  // A target that is gone still takes a frame, so that pushes and pops stay paired; it draws nowhere.
  state_->targets.push_back(TargetFrame{device, {}});
  if (device) {
    SDL_SetRenderTarget(state_->device, device);
  } else {
    state_->targets.back().clips.push_back(Rect{});
  }
  state_->ApplyClip();
}

void Renderer::PopTarget() {
  if (state_->targets.size() <= 1) return;
  state_->Flush();
  state_->targets.pop_back();
  SDL_SetRenderTarget(state_->device, state_->targets.back().target);
  state_->ApplyClip();
}

Image Renderer::ReadPixels() {
  state_->Flush();
  if (state_->DeadTarget()) return Image{};
  const Size size = OutputSize();
  Image image(size.width, size.height);
  if (size.width > 0 && size.height > 0) {
    SDL_RenderReadPixels(state_->device, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), size.width * 4);
  }
  return image;
}

void Renderer::Present() {
  state_->Flush();
  SDL_RenderPresent(state_->device);
  state_->reachable.reset();
  state_->PaceDevice();
  state_->KeepWaiting();
  state_->bakes.EndFrame();
}

void Renderer::Flush() {
  state_->Flush();
}

void Renderer::SetLargePages(bool large) {
  state_->largePages = large;
}

bool Renderer::LargePages() const {
  return state_->largePages;
}

void Renderer::SetFramesOverlap(bool overlap) {
  state_->framesOverlap = overlap;
}

const DrawStats& Renderer::Stats() const {
  return state_->stats;
}

void Renderer::ResetStats() {
  state_->stats = DrawStats{};
}

void* Renderer::Device() const {
  return state_->device;
}

Texture Renderer::Adopt(void* deviceTexture) {
  return state_->Adopt(static_cast<SDL_Texture*>(deviceTexture));
}

void* Renderer::DeviceTexture(Texture texture) const {
  return state_->Find(texture);
}

}  // namespace lumenfort::engine
