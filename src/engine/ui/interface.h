#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/input.h"
#include "engine/render/geometry.h"
#include "engine/scene/handle.h"
#include "engine/ui/geometry.h"
#include "engine/ui/layout_pass.h"

namespace lumenfort::engine {
class Node;
class Renderer;
class Text;
class TextureStore;
class World;
}  // namespace lumenfort::engine

namespace lumenfort::engine::ui {

class Canvas;
struct DrawContext;
class InputField;
class PointerTarget;

// What the interface uses of the device. Every part may be left out: tests leave out most.
struct InterfaceServices {
  TextureStore* textures = nullptr;
  Text* text = nullptr;
  float density = 2;  // pixels of a picture per layout unit, as the theme says
  // How texts are measured for layout; by default through `text`, or by a rough rule without it.
  MeasureText measure;
  std::function<std::string()> clipboardText;
  // The system's text input: on while a field has the keyboard, with the caret in screen pixels.
  std::function<void(const Rect& caret)> startTextInput;
  std::function<void()> stopTextInput;
};

// The interface of every canvas in the world: it lays the canvases out for the screen, hands each
// frame's pointer and key events to the controls, and draws the canvases in order at the screen's true
// pixel size. Pointers hit the topmost graphic that catches input, in drawing order; a live cover swallows
// what lies below it, keys included.
class Interface {
 public:
  // Distance, in layout units, that a pointer travels before a press becomes a drag.
  static constexpr float kDragDistance = 12;

  Interface(World& world, InterfaceServices services);
  ~Interface();
  Interface(const Interface&) = delete;
  Interface& operator=(const Interface&) = delete;

  // The drawable's size in pixels.
  void SetScreen(Vec2 pixels);
  Vec2 Screen() const { return screen_; }

  void LayOut();
  // The node's sub-tree at once, so that sizes and positions read right after a change are true.
  void LayOutNow(Node& node);

  // One frame of input. Lays the canvases out first, so a cover made in the last frame already covers.
  void HandleInput(const InputEvents& events);
  // The back key came in this frame and no cover took it.
  bool BackPressed() const { return backPressed_; }

  // Lays the canvases out and loads every picture they show for the first time, before anything of the
  // frame is drawn: a picture put on a device texture that the frame already draws from would make the
  // device finish all the drawing so far first. Draw does this itself unless it was done since the last
  // Draw, so that a frame that draws something else first can prepare before it.
  void Prepare(Renderer& renderer);
  void Draw(Renderer& renderer);

  // The node whose graphic would take a pointer at these screen pixels, or nullptr.
  Node* HitAt(Point pixels);
  // The screen pixels at the centre of a node as it shows, for scripted taps.
  std::optional<Point> CentreOf(const Node& node) const;

  void Focus(InputField* field);
  InputField* Focused() const { return focused_.Get(); }

  // Enabled canvases on active nodes, in drawing order.
  std::vector<Canvas*> CanvasesInOrder() const;
  const MeasureText& Measure() const { return measure_; }

 private:
  struct Press;
  struct Hit;
  Hit HitTest(Point pixels) const;
  int TopCoverIndex() const;
  void PointerDown(Point pixels);
  void PointerMove(Point pixels);
  void PointerUp(Point pixels);
  void WheelAt(Point pixels, Vec2 notches);
  void Keys(const InputEvent& event);
  void DrawCaret(Renderer& renderer, const InputField& field, float pixelsPerUnit) const;
  DrawContext ContextFor(Renderer& renderer, const Canvas& canvas) const;

  World& world_;
  InterfaceServices services_;
  MeasureText measure_;
  Vec2 screen_{1920, 1080};
  bool backPressed_ = false;
  bool prepared_ = false;
  Handle<InputField> focused_;
  std::optional<Point> lastPointer_;
  std::unique_ptr<Press> press_;
};

}  // namespace lumenfort::engine::ui
