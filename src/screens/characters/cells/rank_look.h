#pragma once

#include <string>

namespace lumenfort::engine::ui {
class Image;
}

namespace lumenfort {

// How a character's rank shows on every cell that draws one: the frame round the face, from stone at rank
// 0 to gold at the top ranks, and the shine laid over it, whose strength the interface manager holds per
// band of ranks. The shine image is switched off where its strength is 0.
std::string RankFramePicture(int rank);
void ShowRankShine(engine::ui::Image& shine, int rank);

}  // namespace lumenfort
