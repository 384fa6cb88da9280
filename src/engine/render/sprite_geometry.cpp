/*
 * Cuts a nine-slice into an indexed grid of triangles, and finds where a ray leaves the unit
 * square. SliceMesh gets two or four stops for each axis from SliceAxis::Of and crosses them into
 * a grid stored row by row. Pieces that cover none of the screen, or a centre not wanted, keep
 * their corners but get no indices.
 */
#include "engine/render/sprite_geometry.h"

#include <cmath>

namespace lumenfort::engine {

Point EdgePoint(float angle) {
  const float dx = std::sin(angle);
  const float dy = -std::cos(angle);
  // Brings the longer component to 0.5, which is the edge: an eighth of a turn gives (1, 0), the
  // top right corner.
  const float scale = 0.5f / std::max(std::abs(dx), std::abs(dy));
  return Point{0.5f + dx * scale, 0.5f + dy * scale};
}

SliceAxis SliceAxis::Of(float start, float length, float before, float after, float picture, float scale,
                        bool keepsCentre) {
  float near = before * scale;
  float far = after * scale;
  // Edges of 30 and 10 in a length of 20 become 15 and 5, leaving no middle.
  if (near + far > length && near + far > 0) {
    const float shrink = length / (near + far);
    near *= shrink;
    far *= shrink;
  }
  const float middle = picture - before - after;
  // A centre left out can't be joined to the edges, unless there is none along this axis.
  if ((keepsCentre || middle <= 0) && length > 0 && picture > 0) {
    constexpr float kSameScale = 1e-4f;
    const float whole = length / picture;
    // Each piece at the whole axis's scale; one with none of the picture shows none of the screen.
    const auto atWholeScale = [&](float shown, float part) {
      return std::abs(shown - part * whole) <= kSameScale * length;
    };
    // With a picture of 100, edges of 10 at scale 2 and a length of 200, the pieces are 20, 160
    // and 20, all at scale 2, so one piece will do.
    if (atWholeScale(near, before) && atWholeScale(length - near - far, middle) && atWholeScale(far, after))
      return SliceAxis{{start, start + length}, {0, 1}, 2};
  }
  // Texture stops come from the unshrunk edges, so a shrunken edge still shows its whole part of
  // the picture.
  return SliceAxis{{start, start + near, start + length - far, start + length},
                   {0, before / picture, 1 - after / picture, 1},
                   4};
}

SliceMesh::SliceMesh(const NineSlice& nineSlice, const Rect& box, Color tint) {
  const Insets& border = nineSlice.border;
  const SliceAxis across =
      SliceAxis::Of(box.x, box.width, border.left, border.right, static_cast<float>(nineSlice.texture.width),
                    nineSlice.borderScale, nineSlice.drawCentre);
  const SliceAxis down = SliceAxis::Of(box.y, box.height, border.top, border.bottom,
                                       static_cast<float>(nineSlice.texture.height), nineSlice.borderScale,
                                       nineSlice.drawCentre);
  for (int row = 0; row < down.stops; ++row) {
    for (int column = 0; column < across.stops; ++column) {
      grid_[row * across.stops + column] =
          Vertex{{across.at[column], down.at[row]}, tint, across.uv[column], down.uv[row]};
    }
  }
  corners_ = static_cast<std::size_t>(across.stops) * static_cast<std::size_t>(down.stops);
  for (int row = 0; row + 1 < down.stops; ++row) {
    for (int column = 0; column + 1 < across.stops; ++column) {
      const bool centre = down.stops == 4 && across.stops == 4 && row == 1 && column == 1;
      if ((centre && !nineSlice.drawCentre) || !across.Shows(column) || !down.Shows(row)) continue;
      const int corner = row * across.stops + column;
      // Two triangles sharing a diagonal: with four stops across, corner 5 gives 5, 6, 10 and 5,
      // 10, 9. Nine pieces of six fill indices_ exactly.
      for (const int index : {corner, corner + 1, corner + across.stops + 1, corner,
                              corner + across.stops + 1, corner + across.stops})
        indices_[count_++] = index;
    }
  }
}

}  // namespace lumenfort::engine
