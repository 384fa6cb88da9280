#pragma once

namespace lumenfort::engine::ui {
class UiRect;
}

// One edge of a layout rectangle at a time: left and bottom are offsets from the lower-left anchor, right
// and top are distances inwards from the upper-right anchor. The other edges stay.
namespace lumenfort::RectEdgeExtensions {

void SetLeft(engine::ui::UiRect& rect, float left);
void SetRight(engine::ui::UiRect& rect, float right);
void SetTop(engine::ui::UiRect& rect, float top);
void SetBottom(engine::ui::UiRect& rect, float bottom);

}  // namespace lumenfort::RectEdgeExtensions
