#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/render/renderer.h"

// How the renderer's draws are joined into calls to the device. A draw joins the last batch of its texture
// and blending when it covers no pixel of any batch after that one, so that draws of one picture page
// between draws of others still go in one call, and every pixel sees its draws in the order they were made.
namespace lumenfort::engine {

// The screen box that a draw's triangles can reach, a pixel wider on every side, so that draws whose boxes do
// not meet share no pixel and can go to the device in either order.
struct Bounds {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool Meets(const Bounds& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  void Join(const Bounds& other) {
    left = std::min(left, other.left);
    top = std::min(top, other.top);
    right = std::max(right, other.right);
    bottom = std::max(bottom, other.bottom);
  }
};

Bounds BoundsOf(std::span<const Vertex> vertices);

// Triangles that go to the device in one call, of one texture and blending, with the box of each draw in it.
struct Batch {
  SDL_Texture* texture = nullptr;
  Blend blend = Blend::kNormal;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  Bounds bounds;  // of all its draws together
  std::vector<Bounds> draws;

  // Whether a draw in `box` would cover a pixel of this batch.
  bool Covers(const Bounds& box) const {
    return bounds.Meets(box) &&
           std::ranges::any_of(draws, [&](const Bounds& draw) { return draw.Meets(box); });
  }
};

// The draws not yet sent, in the order they go to the device. Batches past the last one pending keep their
// storage for later frames.
class DrawBatches {
 public:
  // How many batches a draw looks at, back towards an earlier batch of its texture and blending, before it
  // goes into a batch of its own: each batch passed costs a look at its boxes.
  static constexpr std::size_t kMostBatchesPassed = 64;

  // Counts a draw in `box` of that texture and blending, and gives the batch that it goes into; its triangles
  // are the caller's to add.
  Batch& Add(SDL_Texture* texture, Blend blend, const Bounds& box);

  // Whether a draw not yet sent uses `texture`.
  bool Pending(const SDL_Texture* texture) const;

  // The batches not yet sent, in the order they go to the device.
  std::span<const Batch> Unsent() const { return {batches_.data(), pending_}; }
  // Empties the batches once they are sent.
  void Sent();

 private:
  // The batch that a draw in `box` of that texture and blending goes into, new when no earlier one may take
  // it.
  Batch& BatchFor(SDL_Texture* texture, Blend blend, const Bounds& box);

  std::vector<Batch> batches_;
  std::size_t pending_ = 0;
};

}  // namespace lumenfort::engine
