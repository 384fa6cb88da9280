/*
 * Forwards each call to the setter of the same edge on the layout rectangle held by the UiRect, so
 * callers need not reach into it.
 */
#include "core/ui/rect_edge_extensions.h"

#include "engine/ui/ui_rect.h"

namespace lumenfort::RectEdgeExtensions {

void SetLeft(engine::ui::UiRect& rect, float left) {
  rect.rect.SetLeft(left);
}

void SetRight(engine::ui::UiRect& rect, float right) {
  rect.rect.SetRight(right);
}

void SetTop(engine::ui::UiRect& rect, float top) {
  rect.rect.SetTop(top);
}

void SetBottom(engine::ui::UiRect& rect, float bottom) {
  rect.rect.SetBottom(bottom);
}

}  // namespace lumenfort::RectEdgeExtensions
