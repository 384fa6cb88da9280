#include "engine/ui/layout_pass.h"

#include <limits>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_components.h"
#include "engine/ui/ui_rect.h"

namespace lumenfort::engine::ui {

// Sizes that depend on widths (wrapped text in a group that sets widths) settle in a second round. A
// round that changes no layout rectangle has settled already: another would start from the same
// rectangles and give every node the same box.
constexpr int kRounds = 2;

struct LayoutPass::Place {
  Box box;
  Transform toCanvas;
};

namespace {

bool TakesPart(const Node& child) {
  if (!child.IsActiveSelf()) return false;
  const LayoutItem* item = child.GetComponent<LayoutItem>();
  return !(item && item->IsEnabled() && item->ignored);
}

Box ResolvedIn(const UiRect* rect, const Box& parent) {
  return rect ? Resolve(rect->rect, parent) : parent;
}

Box ResolvedIn(const Node& node, const Box& parent) {
  return ResolvedIn(node.GetComponent<UiRect>(), parent);
}

void Override(float& value, float with) {
  if (with >= 0) value = with;
}

// The scale about the node's pivot, on top of its parents' transform.
Transform Scaled(const Node& node, const UiRect* rect, const Box& box, const Transform& parent) {
  const Vec2 pivot = rect ? rect->rect.pivot : Vec2{0.5f, 0.5f};
  const Vec2 scale{node.LocalScale().x, node.LocalScale().y};
  const Vec2 at = box.Min() + box.Size() * pivot;
  return parent.Then(Transform{scale, at - at * scale});
}

template <typename T>
const T* Live(const Node& node) {
  const T* component = node.GetComponent<T>();
  return component && component->IsEnabled() ? component : nullptr;
}

}  // namespace

// What the children of a stack ask of it: on an axis whose sizes the stack leaves alone, the size they have.
std::vector<ItemSize> LayoutPass::ChildrenAsked(Node& node, const StackLayout& layout, Vec2 size) const {
  const Box own{0, 0, size.x, size.y};
  std::vector<ItemSize> sizes;
  for (int index = 0; index < node.ChildCount(); ++index) {
    Node* child = &node.Child(index);
    if (!TakesPart(*child)) continue;
    const Vec2 current = ResolvedIn(*child, own).Size();
    ItemSize asked = AskedOf(*child, current);
    if (!layout.sizeWidth) asked.preferred.x = asked.minimum.x = current.x;
    if (!layout.sizeHeight) asked.preferred.y = asked.minimum.y = current.y;
    sizes.push_back(asked);
  }
  return sizes;
}

ItemSize LayoutPass::AskedOf(Node& node, Vec2 size) const {
  ItemSize asked{{}, size, {}};
  if (const StackGroup* stack = Live<StackGroup>(node)) {
    asked = ContentSize(stack->layout, ChildrenAsked(node, stack->layout, size));
  } else if (const GridGroup* grid = Live<GridGroup>(node)) {
    int count = 0;
    for (int index = 0; index < node.ChildCount(); ++index) count += TakesPart(node.Child(index)) ? 1 : 0;
    asked = ContentSize(grid->layout, size, count);
  } else if (const Label* label = Live<Label>(node); label && measure_) {
    const float unbounded = std::numeric_limits<float>::infinity();
    const Vec2 line = measure_(*label, unbounded);
    asked.preferred = {line.x, label->wrap ? measure_(*label, size.x).y : line.y};
    asked.minimum = {0, 0};
  }
  if (const LayoutItem* item = Live<LayoutItem>(node)) {
    Override(asked.minimum.x, item->minimum.x);
    Override(asked.minimum.y, item->minimum.y);
    Override(asked.preferred.x, item->preferred.x);
    Override(asked.preferred.y, item->preferred.y);
    Override(asked.flexible.x, item->flexible.x);
    Override(asked.flexible.y, item->flexible.y);
  }
  return asked;
}

void LayoutPass::LayOut(Node& node, const Place& parent, int& drawIndex) const {
  if (!node.IsActiveSelf()) return;
  // The components that lay the node out, each the first of its kind, found in one look.
  UiRect* rect = nullptr;
  const ContentFit* fit = nullptr;
  const StackGroup* stack = nullptr;
  const GridGroup* grid = nullptr;
  for (int index = 0; index < node.ComponentCount(); ++index) {
    Component* component = &node.ComponentAt(index);
    if (!rect) rect = ComponentCast<UiRect>(component);
    if (!fit) fit = ComponentCast<ContentFit>(component);
    if (!stack) stack = ComponentCast<StackGroup>(component);
    if (!grid) grid = ComponentCast<GridGroup>(component);
  }
  if (fit && !fit->IsEnabled()) fit = nullptr;
  if (stack && !stack->IsEnabled()) stack = nullptr;
  if (grid && (stack || !grid->IsEnabled())) grid = nullptr;
  Box box = ResolvedIn(rect, parent.box);
  if (fit && rect) {
    // Width first, so that a height that follows the text's wrapping sees the final width.
    const auto fitted = [&](Fit how, float minimum, float preferred) {
      return how == Fit::kMinimum ? minimum : preferred;
    };
    const Vec2 span = parent.box.Size() * (rect->rect.anchorMax - rect->rect.anchorMin);
    if (fit->width != Fit::kNone) {
      const ItemSize asked = AskedOf(node, box.Size());
      Set(rect->rect.sizeDelta.x, fitted(fit->width, asked.minimum.x, asked.preferred.x) - span.x);
      box = ResolvedIn(rect, parent.box);
    }
    if (fit->height != Fit::kNone) {
      const ItemSize asked = AskedOf(node, box.Size());
      Set(rect->rect.sizeDelta.y, fitted(fit->height, asked.minimum.y, asked.preferred.y) - span.y);
      box = ResolvedIn(rect, parent.box);
    }
  }
  const Place place{box, Scaled(node, rect, box, parent.toCanvas)};
  if (rect) {
    // What the pass gives a node is read by no later step of it: only a layout rectangle that it moved or
    // resized calls for another round.
    rect->box_ = box;
    rect->toCanvas_ = place.toCanvas;
    rect->drawIndex_ = drawIndex++;
  }

  if (stack || grid) {
    std::vector<Node*> placed;
    for (int index = 0; index < node.ChildCount(); ++index)
      if (TakesPart(node.Child(index))) placed.push_back(&node.Child(index));
    const std::vector<Box> boxes =
        stack ? Arrange(stack->layout, box.Size(), ChildrenAsked(node, stack->layout, box.Size()))
              : Arrange(grid->layout, box.Size(), static_cast<int>(placed.size()));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      if (UiRect* childRect = placed[i]->GetComponent<UiRect>()) {
        LayoutRect settled = childRect->rect;
        ui::Place(settled, boxes[i], box.Size());
        Set(childRect->rect, settled);
      }
    }
  }

  for (int index = 0; index < node.ChildCount(); ++index) LayOut(node.Child(index), place, drawIndex);
}

void LayoutPass::LayOutCanvas(Node& canvasNode, Vec2 pixels, int& drawIndex) const {
  Canvas* canvas = canvasNode.GetComponent<Canvas>();
  if (!canvas) return;
  canvas->scale_ = ScaleFactor(canvas->scaler, pixels);
  canvas->size_ = CanvasSize(canvas->scaler, pixels);
  const Place screen{{0, 0, canvas->size_.x, canvas->size_.y}, {}};
  const int first = drawIndex;
  for (int round = 0; round < kRounds; ++round) {
    drawIndex = first;
    changed_ = false;
    for (int index = 0; index < canvasNode.ChildCount(); ++index)
      LayOut(canvasNode.Child(index), screen, drawIndex);
    if (!changed_) break;
  }
}

void LayoutPass::LayOutNow(Node& node) const {
  if (const Canvas* canvas = node.GetComponent<Canvas>()) {
    int drawIndex = 0;
    LayOutCanvas(node, canvas->Size() * canvas->ScaleFactor(), drawIndex);
    return;
  }
  // The box of the nearest interface ancestor, and the transform above it, as the last pass left them.
  Place parent;
  for (Node* up = node.Parent(); up; up = up->Parent()) {
    if (const Canvas* canvas = up->GetComponent<Canvas>()) {
      parent = {{0, 0, canvas->Size().x, canvas->Size().y}, {}};
      break;
    }
    if (const UiRect* rect = up->GetComponent<UiRect>()) {
      parent = {rect->LaidOut(), rect->ToCanvas()};
      break;
    }
  }
  const UiRect* own = node.GetComponent<UiRect>();
  const int first = own ? own->DrawIndex() : 0;
  for (int round = 0; round < kRounds; ++round) {
    int drawIndex = first;
    changed_ = false;
    LayOut(node, parent, drawIndex);
    if (!changed_) break;
  }
}

}  // namespace lumenfort::engine::ui
