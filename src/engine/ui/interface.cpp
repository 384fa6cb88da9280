#include "engine/ui/interface.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <type_traits>

#include "base/utf8.h"
#include "engine/render/renderer.h"
#include "engine/render/text.h"
#include "engine/render/texture_store.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"

namespace lumenfort::engine::ui {

namespace {

// Without fonts, a character is taken to be this many times the font size wide, and a line 1.3 high.
constexpr float kRoughAdvance = 0.55f;
constexpr float kRoughLineHeight = 1.3f;
// The caret: its width in layout units, and how long it shows and hides.
constexpr float kCaretWidth = 3;
constexpr double kCaretBlinkSeconds = 0.5;

// The pictures that the images and other graphics under `node` are about to draw, the first time they are
// asked for. An image whose picture was loaded for `group` in an earlier frame is left out: the store keeps
// it until the group is let go, with the scene that holds the image; should it be gone all the same, the
// image's draw reads it again.
void CollectPictures(const Node& node, std::string_view group, std::vector<std::string_view>& pictures,
                     std::vector<Image*>& images) {
  if (!node.IsActiveSelf()) return;
  const UiRect* rect = nullptr;
  Image* image = nullptr;
  bool drawsPictures = false;  // a graphic other than an image that may name a picture
  for (int index = 0; index < node.ComponentCount(); ++index) {
    Component& component = node.ComponentAt(index);
    if (!rect) rect = ComponentCast<UiRect>(&component);
    if (Image* found = ComponentCast<Image>(&component)) {
      if (!image) image = found;
    } else if (ComponentCast<Graphic>(&component)) {
      drawsPictures = true;
    }
  }
  const bool imageToLoad =
      image && image->IsLive() && !image->texture && !image->picture.empty() && !image->IsLoadedFor(group);
  if (rect && (imageToLoad || drawsPictures)) {
    const Box shown = rect->ShownBox();
    if (shown.width > 0 && shown.height > 0) {
      if (imageToLoad) {
        pictures.emplace_back(image->picture);
        images.push_back(image);
      }
      for (int index = 0; drawsPictures && index < node.ComponentCount(); ++index)
        if (const auto* graphic = ComponentCast<Graphic>(&node.ComponentAt(index));
            graphic && graphic->IsLive())
          if (const std::string_view picture = graphic->Picture(); !picture.empty())
            pictures.push_back(picture);
    }
  }
  for (int child = 0; child < node.ChildCount(); ++child)
    CollectPictures(node.Child(child), group, pictures, images);
}

// The pictures of a canvas belong to its scene and are let go with it.
std::string_view TextureGroup(const Canvas& canvas) {
  const Scene* scene = canvas.GetNode().GetScene();
  return scene ? std::string_view(scene->Name()) : std::string_view();
}

MeasureText MeasureWith(Text* text) {
  if (text) {
    return [text](const Label& label, float width) {
      TextStyle style = label.StyleFor(1, 1);
      style.bestFit = false;
      const float bound = std::isfinite(width) ? width : 1e7f;
      const TextLayout layout = text->Layout(label.text, style, bound, 1e7f);
      return Vec2{layout.width, layout.height};
    };
  }
  return [](const Label& label, float width) {
    const float advance = label.font.size * kRoughAdvance;
    const float characters = static_cast<float>(DecodeUtf8(label.text).size());
    const float perLine =
        label.wrap && std::isfinite(width) ? std::max(1.0f, std::floor(width / advance)) : characters;
    const float lines = characters == 0 ? 1 : std::ceil(characters / perLine);
    return Vec2{std::min(characters, perLine) * advance, lines * label.font.size * kRoughLineHeight};
  };
}

template <typename T>
T* LiveComponent(const Node& node) {
  T* component = node.GetComponent<T>();
  return component && component->IsLive() ? component : nullptr;
}

// Whether a node's box (screen pixels) lies so far outside the clip of the scroll view around it that
// nothing of it can show: not even within its own width and height of the clip, which leaves room for
// what a graphic draws beyond its box (an outline, a line of text longer than its box). The rows of a long
// list that are scrolled away are not drawn at all.
bool OutOfSight(const Rect& box, const std::optional<Rect>& clip) {
  if (!clip || box.Empty()) return false;
  const Rect reach{box.x - box.width, box.y - box.height, 3 * box.width, 3 * box.height};
  return Intersection(reach, *clip).Empty();
}

// The clip that a scroll view at `node` sets for what is under it, within the one around it.
std::optional<Rect> ClipUnder(const DrawContext& context, const Node& node, const UiRect* rect,
                              const std::optional<Rect>& clip) {
  if (!rect || !LiveComponent<ScrollView>(node)) return clip;
  const Rect own = context.ToScreen(rect->ShownBox());
  return clip ? Intersection(own, *clip) : own;
}

// The best-fit labels with a text under `node`, when it is shown.
void FittedLabels(Node& node, std::vector<std::pair<Label*, const UiRect*>>& labels) {
  if (!node.IsActiveSelf()) return;
  if (Label* label = LiveComponent<Label>(node); label && label->bestFit && !label->text.empty())
    if (const UiRect* rect = node.GetComponent<UiRect>()) labels.emplace_back(label, rect);
  for (Node* child : node.Children()) FittedLabels(*child, labels);
}

// Gives the labels under a SameTextSize node's children the largest size at which each of them fits.
void ShareTextSizeUnder(const DrawContext& context, Node& node) {
  if (!context.text) return;
  std::vector<std::pair<Label*, const UiRect*>> labels;
  for (Node* child : node.Children()) FittedLabels(*child, labels);
  float shared = INFINITY;
  for (auto& [label, rect] : labels) {
    const float scale = rect->ToCanvas().scale.y;
    if (scale <= 0) continue;
    label->sharedSize = 0;
    const Box box = rect->ShownBox();
    const TextLayout fitted = context.text->Layout(label->text, label->StyleFor(scale, context.pixelsPerUnit),
                                                   box.width, box.height);
    shared = std::min(shared, fitted.size / scale);
  }
  if (std::isfinite(shared))
    for (auto& [label, rect] : labels) label->sharedSize = shared;
}

void ShareTextSize(const DrawContext& context, Node& node) {
  if (LiveComponent<SameTextSize>(node)) ShareTextSizeUnder(context, node);
}

// The components of a node that drawing it asks about, each the first of its kind, found in one look.
struct DrawnParts {
  const UiRect* rect = nullptr;
  const GroupOpacity* group = nullptr;
  const ScrollView* scrollView = nullptr;
  const SameTextSize* sameTextSize = nullptr;
};

DrawnParts DrawnPartsOf(const Node& node) {
  DrawnParts parts;
  const auto first = [](auto*& slot, Component& component) {
    if (!slot)
      slot = ComponentCast<std::remove_pointer_t<std::remove_reference_t<decltype(slot)>>>(&component);
  };
  for (int index = 0; index < node.ComponentCount(); ++index) {
    Component& component = node.ComponentAt(index);
    first(parts.rect, component);
    first(parts.group, component);
    first(parts.scrollView, component);
    first(parts.sameTextSize, component);
  }
  return parts;
}

// Renders the texts of the labels under `node` that the next draw shows, as it will draw them.
void ReadyTexts(const DrawContext& context, Node& node, float alpha, const std::optional<Rect>& clip) {
  if (!context.text || !node.IsActiveSelf()) return;
  ShareTextSize(context, node);
  if (const GroupOpacity* group = node.GetComponent<GroupOpacity>(); group && group->IsEnabled())
    alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
  if (alpha <= 0) return;
  const UiRect* rect = node.GetComponent<UiRect>();
  if (const Label* label = node.GetComponent<Label>();
      rect && label && label->IsLive() && !OutOfSight(context.ToScreen(rect->ShownBox()), clip))
    label->Ready(context, rect->ShownBox(), rect->ToCanvas().scale);
  const std::optional<Rect> under = ClipUnder(context, node, rect, clip);
  for (int child = 0; child < node.ChildCount(); ++child)
    ReadyTexts(context, node.Child(child), alpha, under);
}

// Renders the texts of a canvas that the next draw shows, before anything of the frame is drawn: they go on
// the pages of the canvas's pictures, so that a screen's labels go to the device with the frames and panels
// behind them. Those rendered while the frame is drawn stay on textures of their own.
void ReadyTextsOnPages(const DrawContext& context, Node& canvas) {
  if (!context.text) return;
  context.text->RenderOnPagesFor(std::string(context.textureGroup));
  ReadyTexts(context, canvas, 1, std::nullopt);
  context.text->RenderOnPagesFor({});
}

Canvas* CanvasAbove(const Node& node) {
  for (const Node* at = &node; at; at = at->Parent())
    if (Canvas* canvas = at->GetComponent<Canvas>()) return canvas;
  return nullptr;
}

bool CatchesInput(const Node& node) {
  if (LiveComponent<InputCover>(node) || LiveComponent<ClickBarrier>(node)) return true;
  for (Component* component : node.Components())
    if (auto* graphic = ComponentCast<Graphic>(component);
        graphic && graphic->IsLive() && graphic->catchesInput)
      return true;
  return false;
}

Vec2 ToCanvas(const Canvas& canvas, Point pixels, float screenHeight) {
  const float scale = canvas.ScaleFactor();
  return {pixels.x / scale, (screenHeight - pixels.y) / scale};
}

// The nearest pointer target at or above the node, and the nearest one that takes drags.
struct Targets {
  Handle<Component> press;
  Handle<Component> drag;
};

Targets TargetsAt(Node* node) {
  Targets targets;
  bool pressFound = false;
  for (Node* at = node; at; at = at->Parent()) {
    // A cover or a barrier keeps the press from the controls it lies on; a drag still reaches a list.
    if (LiveComponent<InputCover>(*at) || LiveComponent<ClickBarrier>(*at)) pressFound = true;
    for (Component* component : at->Components()) {
      auto* target = ComponentCast<PointerTarget>(component);
      if (!target || !component->IsLive()) continue;
      if (!pressFound) {
        pressFound = true;
        if (target->AcceptsPointer()) targets.press = Handle<Component>(component);
      }
      if (!targets.drag && target->TakesDrags() && target->AcceptsPointer())
        targets.drag = Handle<Component>(component);
    }
    if (at->GetComponent<Canvas>()) break;
  }
  return targets;
}

PointerTarget* AsTarget(const Handle<Component>& handle) {
  return ComponentCast<PointerTarget>(handle.Get());
}

}  // namespace

struct Interface::Hit {
  Node* node = nullptr;
  Canvas* canvas = nullptr;
  Vec2 position;
  int index = -1;
};

struct Interface::Press {
  Targets targets;
  Canvas* canvas = nullptr;
  Handle<Component> canvasHandle;
  Vec2 start;
  Vec2 last;
  bool isDragging = false;
};

Interface::Interface(World& world, InterfaceServices services)
    : world_(world),
      services_(std::move(services)),
      measure_(services_.measure ? services_.measure : MeasureWith(services_.text)) {}

Interface::~Interface() = default;

void Interface::SetScreen(Vec2 pixels) {
  screen_ = pixels;
}

std::vector<Canvas*> Interface::CanvasesInOrder() const {
  std::vector<Canvas*> canvases;
  for (Canvas* canvas : world_.FindComponents<Canvas>())
    if (canvas->IsLive()) canvases.push_back(canvas);
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->order < b->order; });
  return canvases;
}

void Interface::LayOut() {
  const LayoutPass pass(measure_);
  int drawIndex = 0;
  for (Canvas* canvas : CanvasesInOrder()) pass.LayOutCanvas(canvas->GetNode(), screen_, drawIndex);
}

void Interface::LayOutNow(Node& node) {
  LayoutPass(measure_).LayOutNow(node);
}

Interface::Hit Interface::HitTest(Point pixels) const {
  Hit best;
  for (Canvas* canvas : CanvasesInOrder()) {
    const Vec2 at = ToCanvas(*canvas, pixels, screen_.y);
    const std::function<void(Node&, bool)> visit = [&](Node& node, bool passesThrough) {
      if (!node.IsActiveSelf()) return;
      if (const GroupOpacity* group = node.GetComponent<GroupOpacity>(); group && group->IsEnabled())
        passesThrough = passesThrough || !group->blocksInput;
      const UiRect* rect = node.GetComponent<UiRect>();
      const bool inside = rect && rect->ShownBox().Contains(at);
      if (inside && !passesThrough && rect->DrawIndex() > best.index && CatchesInput(node))
        best = {&node, canvas, at, rect->DrawIndex()};
      // What a scroll view clips away cannot be hit.
      if (rect && !inside && LiveComponent<ScrollView>(node)) return;
      for (Node* child : node.Children()) visit(*child, passesThrough);
    };
    visit(canvas->GetNode(), false);
  }
  return best;
}

Node* Interface::HitAt(Point pixels) {
  LayOut();
  return HitTest(pixels).node;
}

std::optional<Point> Interface::CentreOf(const Node& node) const {
  const UiRect* rect = node.GetComponent<UiRect>();
  const Canvas* canvas = CanvasAbove(node);
  if (!rect || !canvas) return std::nullopt;
  const Box shown = rect->ShownBox();
  const float scale = canvas->ScaleFactor();
  return Point{(shown.x + shown.width / 2) * scale, screen_.y - (shown.y + shown.height / 2) * scale};
}

int Interface::TopCoverIndex() const {
  int top = -1;
  for (InputCover* cover : world_.FindComponents<InputCover>()) {
    const Canvas* canvas = CanvasAbove(cover->GetNode());
    if (!cover->IsLive() || !canvas || !canvas->IsLive()) continue;
    const UiRect* rect = cover->GetNode().GetComponent<UiRect>();
    // A cover not laid out yet is taken to be on top: it covers from the frame it appears in.
    top = std::max(top, rect && rect->DrawIndex() >= 0 ? rect->DrawIndex() : INT_MAX);
  }
  return top;
}

void Interface::HandleInput(const InputEvents& events) {
  backPressed_ = false;
  if (events.empty()) return;
  LayOut();
  for (const InputEvent& event : events) {
    if (const auto* down = std::get_if<engine::PointerDown>(&event); down && down->pointer == 0) {
      PointerDown({down->x, down->y});
    } else if (const auto* move = std::get_if<engine::PointerMove>(&event); move && move->pointer == 0) {
      PointerMove({move->x, move->y});
    } else if (const auto* up = std::get_if<engine::PointerUp>(&event); up && up->pointer == 0) {
      PointerUp({up->x, up->y});
    } else if (const auto* wheel = std::get_if<engine::Wheel>(&event)) {
      if (lastPointer_) WheelAt(*lastPointer_, {wheel->x, wheel->y});
    } else if (const auto* resized = std::get_if<WindowResized>(&event)) {
      SetScreen({static_cast<float>(resized->width), static_cast<float>(resized->height)});
      LayOut();
    } else {
      Keys(event);
    }
  }
}

void Interface::PointerDown(Point pixels) {
  lastPointer_ = pixels;
  const Hit hit = HitTest(pixels);
  Targets targets = hit.node ? TargetsAt(hit.node) : Targets{};
  if (InputField* field = Focused(); field && targets.press.Get() != field) Focus(nullptr);
  press_ = std::make_unique<Press>(
      Press{targets, hit.canvas, Handle<Component>(hit.canvas), hit.position, hit.position, false});
  if (PointerTarget* target = AsTarget(targets.press)) target->OnPress({*this, hit.position, {}});
}

void Interface::PointerMove(Point pixels) {
  lastPointer_ = pixels;
  if (!press_ || !press_->canvasHandle) return;
  const Vec2 at = ToCanvas(*press_->canvas, pixels, screen_.y);
  const PointerEvent event{*this, at, at - press_->last};
  press_->last = at;
  const Vec2 travelled = at - press_->start;
  PointerTarget* dragger = AsTarget(press_->targets.drag);
  if (!press_->isDragging && dragger && std::hypot(travelled.x, travelled.y) > kDragDistance) {
    if (press_->targets.press.Get() != press_->targets.drag.Get()) {
      if (PointerTarget* pressed = AsTarget(press_->targets.press)) pressed->OnCancel();
      press_->targets.press = {};
    }
    press_->isDragging = true;
    dragger->OnDragStart({*this, press_->start, {}});
  }
  if (press_->isDragging && dragger) dragger->OnDrag(event);
}

void Interface::PointerUp(Point pixels) {
  lastPointer_ = pixels;
  if (!press_) return;
  const std::unique_ptr<Press> press = std::move(press_);
  if (!press->canvasHandle) return;
  const Vec2 at = ToCanvas(*press->canvas, pixels, screen_.y);
  const PointerEvent event{*this, at, at - press->last};
  if (press->isDragging) {
    if (PointerTarget* dragger = AsTarget(press->targets.drag)) dragger->OnDragEnd(event);
    if (press->targets.press.Get() != press->targets.drag.Get()) return;
  }
  Component* component = press->targets.press.Get();
  PointerTarget* target = AsTarget(press->targets.press);
  if (!component || !target) return;
  const UiRect* rect = component->GetNode().GetComponent<UiRect>();
  target->OnRelease(event, rect && rect->ShownBox().Contains(at) && !press->isDragging);
}

void Interface::WheelAt(Point pixels, Vec2 notches) {
  const Hit hit = HitTest(pixels);
  for (Node* at = hit.node; at; at = at->Parent()) {
    for (Component* component : at->Components()) {
      auto* target = ComponentCast<PointerTarget>(component);
      if (target && component->IsLive() && target->AcceptsPointer() && target->OnWheel(notches)) return;
    }
  }
}

void Interface::Keys(const InputEvent& event) {
  const int cover = TopCoverIndex();
  if (std::holds_alternative<BackKey>(event)) {
    if (cover < 0) backPressed_ = true;
    return;
  }
  InputField* field = Focused();
  if (!field || !field->IsLive()) return;
  const UiRect* rect = field->GetNode().GetComponent<UiRect>();
  if (!rect || rect->DrawIndex() <= cover) return;
  if (const auto* typed = std::get_if<TextTyped>(&event)) {
    field->Type(typed->text);
  } else if (const auto* composing = std::get_if<TextComposing>(&event)) {
    field->Compose(composing->text);
  } else if (const auto* key = std::get_if<EditKeyPressed>(&event)) {
    const std::string pasted =
        key->key == EditKey::kPaste && services_.clipboardText ? services_.clipboardText() : "";
    field->Edit(key->key, pasted);
    if (key->key == EditKey::kEnter) Focus(nullptr);
  }
}

void Interface::Focus(InputField* field) {
  if (field == Focused()) return;
  if (Focused() && services_.stopTextInput) services_.stopTextInput();
  focused_ = Handle<InputField>(field);
  if (!field || !services_.startTextInput) return;
  const UiRect* rect = field->GetNode().GetComponent<UiRect>();
  const Canvas* canvas = CanvasAbove(field->GetNode());
  if (!rect || !canvas) return;
  const Box shown = rect->ShownBox();
  const float scale = canvas->ScaleFactor();
  services_.startTextInput(Rect{shown.x * scale, screen_.y - (shown.y + shown.height) * scale,
                                shown.width * scale, shown.height * scale});
}

void Interface::Prepare(Renderer& renderer) {
  prepared_ = true;
  const Size output = renderer.OutputSize();
  SetScreen({static_cast<float>(output.width), static_cast<float>(output.height)});
  LayOut();
  if (!services_.textures) return;
  // A screen's new pictures are read together, and its texts are rendered while they are read.
  std::vector<std::string_view> pictures;
  std::vector<Image*> images;
  for (Canvas* canvas : CanvasesInOrder()) {
    pictures.clear();
    images.clear();
    const std::string_view group = TextureGroup(*canvas);
    CollectPictures(canvas->GetNode(), group, pictures, images);
    const DrawContext context = ContextFor(renderer, *canvas);
    // The texts are readied beside this thread, while it puts the pictures on the device, and follow them.
    if (services_.text) services_.text->HoldReadied();
    services_.textures->Load(pictures, group, [&] { ReadyTextsOnPages(context, canvas->GetNode()); });
    if (services_.text) services_.text->PutHeldOnDevice();
    // A picture that is missing stays unmarked, and is looked for again as before.
    for (Image* image : images)
      if (services_.textures->IsLoaded(image->picture)) image->MarkLoadedFor(group);
  }
}

DrawContext Interface::ContextFor(Renderer& renderer, const Canvas& canvas) const {
  return DrawContext{renderer,
                     *services_.textures,
                     services_.text,
                     canvas.ScaleFactor(),
                     static_cast<float>(renderer.OutputSize().height),
                     services_.density,
                     world_.Time().realTime,
                     TextureGroup(canvas)};
}

void Interface::Draw(Renderer& renderer) {
  if (!prepared_) Prepare(renderer);
  prepared_ = false;
  if (!services_.textures) return;
  for (Canvas* canvas : CanvasesInOrder()) {
    const DrawContext context = ContextFor(renderer, *canvas);
    const InputField* field = Focused();
    const Node* caretNode = field ? &field->GetNode() : nullptr;
    // Drawing changes no node, so the tree is walked where it stands.
    const auto visit = [&](const auto& self, Node& node, float alpha,
                           const std::optional<Rect>& clip) -> void {
      if (!node.IsActiveSelf()) return;
      const DrawnParts parts = DrawnPartsOf(node);
      if (parts.group && parts.group->IsEnabled()) alpha *= std::clamp(parts.group->alpha, 0.0f, 1.0f);
      if (parts.sameTextSize && parts.sameTextSize->IsLive()) ShareTextSizeUnder(context, node);
      const UiRect* rect = parts.rect;
      if (rect && !OutOfSight(context.ToScreen(rect->ShownBox()), clip)) {
        for (int index = 0; index < node.ComponentCount(); ++index)
          if (auto* graphic = ComponentCast<Graphic>(&node.ComponentAt(index)); graphic && graphic->IsLive())
            graphic->Draw(context, rect->ShownBox(), rect->ToCanvas().scale, alpha);
      }
      const bool clips = rect && parts.scrollView && parts.scrollView->IsLive();
      std::optional<Rect> under = clip;
      if (clips) {
        const Rect own = context.ToScreen(rect->ShownBox());
        under = clip ? Intersection(own, *clip) : own;
        renderer.PushClip(own);
      }
      for (int child = 0; child < node.ChildCount(); ++child) self(self, node.Child(child), alpha, under);
      if (clips) renderer.PopClip();
      if (&node == caretNode) DrawCaret(renderer, *field, canvas->ScaleFactor());
    };
    visit(visit, canvas->GetNode(), 1, std::nullopt);
  }
}

void Interface::DrawCaret(Renderer& renderer, const InputField& field, float pixelsPerUnit) const {
  if (std::fmod(world_.Time().realTime, 2 * kCaretBlinkSeconds) >= kCaretBlinkSeconds) return;
  Node* shown = field.GetNode().Find(field.textLabel);
  const Label* label = shown ? shown->GetComponent<Label>() : nullptr;
  const UiRect* rect = shown ? shown->GetComponent<UiRect>() : nullptr;
  if (!label || !rect) return;
  Label before = *label;
  const std::u32string points = DecodeUtf8(field.ShownText());
  before.text = EncodeUtf8(points.substr(0, field.Caret() + DecodeUtf8(field.Composition()).size()));
  const float advance = before.text.empty() ? 0 : measure_(before, INFINITY).x;
  const Box box = rect->ShownBox();
  const float height = label->font.size * kRoughLineHeight;
  const Box caret{box.x + advance, box.y + (box.height - height) / 2, kCaretWidth, height};
  renderer.FillRect(Rect{caret.x * pixelsPerUnit, screen_.y - (caret.y + caret.height) * pixelsPerUnit,
                         caret.width * pixelsPerUnit, caret.height * pixelsPerUnit},
                    label->font.colour);
}

}  // namespace lumenfort::engine::ui
