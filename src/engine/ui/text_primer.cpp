#include "engine/ui/text_primer.h"

#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/text.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"

namespace lumenfort::engine::ui {

namespace {

struct Shown {
  Box box;
  Vec2 scale;
};

// The node's own scale about its pivot, after `outer`, as the layout pass maps a box onto the canvas.
Transform ScaledAbout(const Node& node, const Box& box, const UiRect* rect, const Transform& outer) {
  const Vec2 pivot = rect ? rect->rect.pivot : Vec2{0.5f, 0.5f};
  const Vec2 scale{node.LocalScale().x, node.LocalScale().y};
  const Vec2 at = box.Min() + box.Size() * pivot;
  return outer.Then(Transform{scale, at - at * scale});
}

// Where the label shows on its canvas: where the last layout put it, or, while it or a parent is hidden and
// so not laid out, its anchors resolved down from the nearest ancestor that is.
Shown WhereShown(const Node& node) {
  if (const UiRect* rect = node.GetComponent<UiRect>(); rect && node.ActiveInHierarchy())
    return {rect->ShownBox(), rect->ToCanvas().scale};
  std::vector<const Node*> hidden{&node};
  const Node* shown = node.Parent();
  while (shown && !(shown->ActiveInHierarchy() && shown->GetComponent<UiRect>())) {
    hidden.push_back(shown);
    shown = shown->Parent();
  }
  if (!shown) return {};
  const UiRect* shownRect = shown->GetComponent<UiRect>();
  Box box = shownRect->LaidOut();
  Transform toCanvas = shownRect->ToCanvas();
  for (auto at = hidden.rbegin(); at != hidden.rend(); ++at) {
    const UiRect* rect = (*at)->GetComponent<UiRect>();
    if (rect) box = Resolve(rect->rect, box);
    toCanvas = ScaledAbout(**at, box, rect, toCanvas);
  }
  return {toCanvas.Apply(box), toCanvas.scale};
}

const Canvas* CanvasOf(const Node& node) {
  for (const Node* at = &node; at; at = at->Parent())
    if (const Canvas* canvas = at->GetComponent<Canvas>()) return canvas;
  return nullptr;
}

}  // namespace

void TextPrimer::Add(Label& label, std::vector<std::string> texts, float scale) {
  orders_.push_back(Order{Handle<Label>(label), std::move(texts), scale});
}

void TextPrimer::Draw(const DrawContext& context, const Box&, Vec2, float) {
  if (orders_.empty() || !context.text) return;
  // Rendered ahead, the texts may share the scene's large pages with its pictures, and go with them.
  context.renderer.SetLargePages(true);
  context.text->RenderOnPagesFor(std::string(context.textureGroup));
  for (const Order& order : orders_) {
    const Label* label = order.label.Get();
    if (!label) continue;
    Shown shown = WhereShown(label->GetNode());
    if (shown.scale.y <= 0) continue;
    // Larger about its centre, as a pop or a critical hit shows it.
    const Vec2 centre = shown.box.Min() + shown.box.Size() * 0.5f;
    shown.box = {centre.x - shown.box.width * order.scale / 2, centre.y - shown.box.height * order.scale / 2,
                 shown.box.width * order.scale, shown.box.height * order.scale};
    shown.scale = shown.scale * order.scale;
    DrawContext own = context;
    if (const Canvas* canvas = CanvasOf(label->GetNode())) own.pixelsPerUnit = canvas->ScaleFactor();
    for (const std::string& text : order.texts) label->Ready(own, shown.box, shown.scale, text);
  }
  context.text->RenderOnPagesFor({});
  context.renderer.SetLargePages(false);
  orders_.clear();
}

std::optional<std::uint64_t> TextPrimer::StillKey() const {
  if (Pending()) return std::nullopt;
  return 0;
}

}  // namespace lumenfort::engine::ui
