/*
 * Turns a rank into the frame picture and the strength of the shine drawn on a cell.
 */
#include "screens/characters/cells/rank_look.h"

#include <array>
#include <cmath>
#include <string_view>

#include "core/ui/ui_manager.h"
#include "engine/ui/image.h"

namespace lumenfort {

namespace {

// The lowest rank of each frame, with the frame.
struct RankFrame {
  int fromRank;
  std::string_view picture;
};
// Must stay in rising order of rank, because the last entry that fits wins: rank 4 passes 0, 1 and
// 3 and ends on blue. A negative rank keeps the first frame.
constexpr std::array kRankFrames{RankFrame{0, "ui/rank_frame_stone"}, RankFrame{1, "ui/rank_frame_green"},
                                 RankFrame{3, "ui/rank_frame_blue"}, RankFrame{6, "ui/rank_frame_violet"},
                                 RankFrame{10, "ui/rank_frame_gold"}};

}  // namespace

std::string RankFramePicture(int rank) {
  std::string_view picture = kRankFrames.front().picture;
  for (const RankFrame& frame : kRankFrames)
    if (rank >= frame.fromRank) picture = frame.picture;
  return std::string(picture);
}

void ShowRankShine(engine::ui::Image& shine, int rank) {
  const UIManager* manager = UIManager::Instance();
  // No manager, or no strength for the rank, counts as 0 and switches the shine off.
  const float alpha = manager ? manager->GetHolographicPower(rank).value_or(0.0f) : 0.0f;
  // Strength 0.5 gives 127.5, rounded to 128. The cast needs a strength from 0 to 1.
  shine.tint = engine::Color{255, 255, 255, static_cast<std::uint8_t>(std::lround(alpha * 255.0f))};
  shine.SetEnabled(alpha != 0.0f);
}

}  // namespace lumenfort
