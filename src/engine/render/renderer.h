#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/render/color.h"
#include "engine/render/geometry.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"

// Immediate-mode drawing. Every call adds triangles to a batch of its texture and blending: draws with the
// same texture and blending go to the device in one call while the draws between them cover none of their
// pixels, and a change of clip or target sends the batches. The renderer knows pixels only: whoever draws
// decides where things go. It also owns every texture that it makes, by value handles, so that a stale handle
// draws nothing instead of something freed.
namespace lumenfort::engine {

enum class Blend { kNormal, kAdditive };

// One corner of a triangle. `u` and `v` run from 0 to 1 across the texture.
struct Vertex {
  Point position;
  Color color;
  float u = 0;
  float v = 0;
};

// How much of an image shows, for bars and cool-down clocks. Radial fills start at twelve o'clock.
enum class FillMethod {
  kLeftToRight,
  kRightToLeft,
  kBottomToTop,
  kTopToBottom,
  kClockwise,
  kCounterClockwise,
};

struct Fill {
  FillMethod method = FillMethod::kLeftToRight;
  float amount = 1;  // 0 to 1
};

// A picture drawn into a box.
struct Sprite {
  Texture texture;
  Rect destination;
  Rect source;  // texture pixels; empty for the whole texture
  Color tint = kWhite;
  Blend blend = Blend::kNormal;
  bool mirrorX = false;
  bool mirrorY = false;
};

// The distances from each edge, in texture pixels, that a nine-slice keeps unstretched.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

struct NineSlice {
  Texture texture;
  Rect destination;
  Insets border;
  float borderScale = 1;  // screen pixels per texture pixel at the edges
  Color tint = kWhite;
  Blend blend = Blend::kNormal;
  bool drawCentre = true;
};

// Counted since the last ResetStats, for benchmarks and for tests of batching.
struct DrawStats {
  int drawCalls = 0;
  int vertices = 0;
  int textureSwitches = 0;
  int slicesKept = 0;  // nine-slices drawn onto the page of those kept
};

struct RendererState;

class Renderer {
 public:
  // `device` is the SDL_Renderer to draw with; the renderer takes ownership.
  explicit Renderer(void* device);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Pixels of the current target: the window's drawable or a render target.
  Size OutputSize() const;

  void Clear(Color color);
  void FillRect(const Rect& rect, Color color, Blend blend = Blend::kNormal);
  void Draw(const Sprite& sprite);
  void Draw(const NineSlice& nineSlice);
  void DrawFilled(const Sprite& sprite, Fill fill);
  // Triangles by index into `vertices`; without a texture they are plain colour.
  void DrawMesh(Texture texture, std::span<const Vertex> vertices, std::span<const int> indices,
                Blend blend = Blend::kNormal);

  // Drawing stays inside the intersection of every rectangle pushed on the current target.
  void PushClip(const Rect& rect);
  void PopClip();

  // Textures. A render target is a texture that can also be drawn into.
  Texture CreateTexture(const Image& image);
  // A picture of `size` from rows `pitch` bytes apart, four bytes (red, green, blue, alpha) a pixel. Small
  // ones share a device texture with others, so that drawing several in turn still takes one call; each is
  // drawn exactly as it would be alone.
  Texture CreatePicture(const std::uint8_t* rgba, Size size, int pitch);
  // A picture of `size` made now and given its pixels later, for one too large to share a device texture
  // (empty for one that would share): making it takes time in proportion to its size, which a caller can
  // spend while the pixels are still being read. False when the pixels cannot be given to that texture.
  Texture CreateUnfilledPicture(Size size);
  bool FillPicture(Texture texture, const std::uint8_t* rgba, int pitch);
  // While on, pictures made go on large pages of their own, and larger pictures share them too: for a scene
  // that draws many pictures at once, made when it loads and let go with it, so that they go in few calls.
  void SetLargePages(bool large);
  bool LargePages() const;
  Texture CreateTarget(Size size);
  void Release(Texture texture);
  bool IsLive(Texture texture) const;
  int LiveTextureCount() const;

  // Where drawing goes when no target is pushed: the window when empty, or a render target that stands for it
  // in a headless window.
  void SetBaseTarget(Texture target);

  // Until the matching PopTarget, drawing goes into `target`, with clips of its own.
  void PushTarget(Texture target);
  void PopTarget();

  // Sends the batch and reads the current target back.
  Image ReadPixels();
  // Sends the batch and shows the frame in the window.
  void Present();
  void Flush();
  // Whether a frame may be sent to the device while the one before it is still being drawn there (the
  // default): the device keeps pace with frames made as fast as it draws them, at the price of holding
  // two frames at once. Without overlap, a frame's first drawing waits until the last frame is drawn.
  void SetFramesOverlap(bool overlap);

  const DrawStats& Stats() const;
  void ResetStats();

  // For the engine's own loaders: the SDL_Renderer, taking charge of an SDL_Texture made with it, and the
  // SDL_Texture behind a live texture (null otherwise).
  void* Device() const;
  Texture Adopt(void* deviceTexture);
  void* DeviceTexture(Texture texture) const;

 private:
  std::unique_ptr<RendererState> state_;
};

}  // namespace lumenfort::engine
