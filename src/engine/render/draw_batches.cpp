/*
 * Groups draws into batches by texture and blending, so that fewer device calls are needed without
 * changing what is painted over what. Add finds or starts a batch through BatchFor, widens its
 * bounds and records the draw's box, which later searches test against. pending_ splits the
 * vector: batches before it wait to be sent, those from it on are spare storage.
 */
#include "engine/render/draw_batches.h"

#include <algorithm>

namespace lumenfort::engine {
Bounds BoundsOf(std::span<const Vertex> vertices) {
  // Starting from the first corner requires at least one vertex; an empty span would be read out
  // of range.
  Bounds bounds{vertices[0].position.x, vertices[0].position.y, vertices[0].position.x,
                vertices[0].position.y};
  for (const Vertex& vertex : vertices) {
    bounds.left = std::min(bounds.left, vertex.position.x);
    bounds.top = std::min(bounds.top, vertex.position.y);
    bounds.right = std::max(bounds.right, vertex.position.x);
    bounds.bottom = std::max(bounds.bottom, vertex.position.y);
  }
  return Bounds{bounds.left - 1, bounds.top - 1, bounds.right + 1, bounds.bottom + 1};
}

Batch& DrawBatches::BatchFor(SDL_Texture* texture, Blend blend, const Bounds& box) {
  // With 70 pending the search covers indices 69 down to 6; with 10 it reaches index 0, the test
  // keeping the unsigned subtraction from wrapping.
  const std::size_t oldest = pending_ > kMostBatchesPassed ? pending_ - kMostBatchesPassed : 0;
  for (std::size_t index = pending_; index-- > oldest;) {
    Batch& batch = batches_[index];
    // Tested before the overlap, since a draw may cover its own batch: its triangles are appended
    // last there. Moving past any other batch it covers would paint it too early.
    if (batch.texture == texture && batch.blend == blend) return batch;
    if (batch.Covers(box)) break;
  }
  if (pending_ == batches_.size()) batches_.emplace_back();
  Batch& batch = batches_[pending_++];
  batch.texture = texture;
  batch.blend = blend;
  batch.bounds = box;
  return batch;
}

Batch& DrawBatches::Add(SDL_Texture* texture, Blend blend, const Bounds& box) {
  Batch& batch = BatchFor(texture, blend, box);
  batch.bounds.Join(box);
  batch.draws.push_back(box);
  return batch;
}

bool DrawBatches::Pending(const SDL_Texture* texture) const {
  return std::any_of(batches_.begin(), batches_.begin() + static_cast<std::ptrdiff_t>(pending_),
                     [&](const Batch& batch) { return batch.texture == texture; });
}

void DrawBatches::Sent() {
  for (std::size_t index = 0; index < pending_; ++index) {
    Batch& batch = batches_[index];
    // Clearing keeps each vector's capacity. The old texture and bounds may stay, as BatchFor
    // overwrites them on reuse.
    batch.vertices.clear();
    batch.indices.clear();
    batch.draws.clear();
  }
  pending_ = 0;
}

}  // namespace lumenfort::engine
