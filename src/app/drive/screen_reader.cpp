/*
 * Finds and describes widgets by walking the node trees of the interface's canvases.
 * ForEachShowing holds the rule of what counts as showing, and the search, the list of controls
 * and the printed tree are all built on it, so they agree on what is visible. The other functions
 * start from a single node and look up towards its canvas or down for its text. Boxes are read as
 * the last layout left them, so a caller that has changed something lays out first.
 */
#include "app/drive/screen_reader.h"

#include <fmt/core.h>

#include <cmath>
#include <functional>
#include <vector>

#include "base/text.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/ui_rect.h"

namespace lumenfort::drive {

namespace {

const engine::ui::Canvas* CanvasOf(const engine::Node& node) {
  for (const engine::Node* at = &node; at; at = at->Parent())
    if (const auto* canvas = at->GetComponent<engine::ui::Canvas>()) return canvas;
  return nullptr;
}

// A node without a UiRect has no area. Visitors of ForEachShowing can therefore count on the rect
// being there.
bool HasArea(const engine::Node& node) {
  const auto* rect = node.GetComponent<engine::ui::UiRect>();
  if (!rect) return false;
  const engine::ui::Box box = rect->ShownBox();
  return box.width > 0 && box.height > 0;
}

// Visits every showing node of the live canvases, in drawing order, with its depth below its canvas.
void ForEachShowing(const engine::ui::Interface& ui, const std::function<void(engine::Node&, int)>& visit) {
  // The opacity is passed by value, so a group dims its own subtree and not its siblings. Two
  // nested groups at 0.5 give 0.25 and still show, while one at 0 hides everything below it.
  const std::function<void(engine::Node&, int, float)> walk = [&](engine::Node& node, int depth,
                                                                  float alpha) {
    if (!node.IsActiveSelf()) return;
    if (const auto* group = node.GetComponent<engine::ui::GroupOpacity>(); group && group->IsEnabled())
      alpha *= group->alpha;
    if (alpha <= 0) return;
    // A node without an area is passed over, but its children are still walked, since an empty
    // parent can hold widgets of a real size.
    if (HasArea(node)) visit(node, depth);
    for (engine::Node* child : node.Children()) walk(*child, depth + 1, alpha);
  };
  for (engine::ui::Canvas* canvas : ui.CanvasesInOrder()) walk(canvas->GetNode(), 0, 1);
}

// Whether the node's name and the names above it read as the path, each name somewhere above the next.
bool MatchesPath(const engine::Node& node, const std::vector<std::string>& path) {
  if (path.empty() || node.Name() != path.back()) return false;
  // Counts the names still to be found, from the last to the first. Other nodes may lie between:
  // "Popup/OK" fits Canvas/Popup/Panel/OK, because Panel is stepped over.
  std::size_t next = path.size() - 1;
  for (const engine::Node* at = node.Parent(); at && next > 0; at = at->Parent())
    if (at->Name() == path[next - 1]) --next;
  return next == 0;
}

// A control of the node itself that takes no taps now.
bool IsOwnControlDisabled(const engine::Node& node) {
  for (const engine::Component* component : node.Components()) {
    const auto* target = dynamic_cast<const engine::ui::PointerTarget*>(component);
    if (target && component->IsLive() && !target->AcceptsPointer()) return true;
  }
  return false;
}

}  // namespace

engine::Node* FindShowing(const engine::ui::Interface& ui, std::string_view target) {
  const std::vector<std::string> path = Split(target, '/');
  engine::Node* found = nullptr;
  int top = -1;
  ForEachShowing(ui, [&](engine::Node& node, int) {
    if (!MatchesPath(node, path)) return;
    const int index = node.GetComponent<engine::ui::UiRect>()->DrawIndex();
    // On equal draw indexes the later visit wins, as it comes later in drawing order.
    if (!found || index >= top) {
      found = &node;
      top = index;
    }
  });
  return found;
}

// A text field answers first, even when empty, and then a live label. Only without either are the
// active children searched, depth first, for a text that is not empty.
std::string ShownText(const engine::Node& node) {
  if (const auto* field = node.GetComponent<engine::ui::InputField>()) return field->ShownText();
  if (const auto* label = node.GetComponent<engine::ui::Label>(); label && label->IsLive())
    return label->text;
  for (const engine::Node* child : node.Children()) {
    if (!child->IsActiveSelf()) continue;
    if (std::string text = ShownText(*child); !text.empty()) return text;
  }
  return {};
}

// Turns canvas units measured up from the bottom into pixels measured down from the top. On a
// screen 720 high at scale 2, a box with y 10 and height 50 has its top at 720 - 60 * 2 = 600 and
// is 100 high.
std::optional<engine::Rect> ScreenRect(const engine::ui::Interface& ui, const engine::Node& node) {
  const auto* rect = node.GetComponent<engine::ui::UiRect>();
  const engine::ui::Canvas* canvas = CanvasOf(node);
  if (!rect || !canvas) return std::nullopt;
  const engine::ui::Box box = rect->ShownBox();
  const float scale = canvas->ScaleFactor();
  return engine::Rect{box.x * scale, ui.Screen().y - (box.y + box.height) * scale, box.width * scale,
                      box.height * scale};
}

std::string PathOf(const engine::Node& node) {
  std::string path = node.Name();
  for (const engine::Node* at = node.Parent(); at; at = at->Parent()) {
    path.insert(0, at->Name() + "/");
    if (at->GetComponent<engine::ui::Canvas>()) break;
  }
  return path;
}

// A control that is live but disabled is returned too; DoTap needs it to tell a disabled widget
// from one that takes no taps. The canvas node itself is still looked at before the walk ends.
engine::ui::PointerTarget* TapTarget(const engine::Node& node) {
  for (const engine::Node* at = &node; at; at = at->Parent()) {
    for (engine::Component* component : at->Components()) {
      auto* target = dynamic_cast<engine::ui::PointerTarget*>(component);
      if (target && component->IsLive()) return target;
    }
    if (at->GetComponent<engine::ui::Canvas>()) break;
  }
  return nullptr;
}

std::vector<engine::Node*> ShowingControls(const engine::ui::Interface& ui) {
  std::vector<engine::Node*> controls;
  ForEachShowing(ui, [&](engine::Node& node, int) {
    for (engine::Component* component : node.Components()) {
      const auto* control = dynamic_cast<const engine::ui::PointerTarget*>(component);
      if (control && control->AcceptsPointer()) {
        controls.push_back(&node);
        // Ends the visit to this node, so one with two controls is listed once.
        return;
      }
    }
  });
  return controls;
}

std::string DescribeScreen(const engine::ui::Interface& ui) {
  std::string tree;
  ForEachShowing(ui, [&](engine::Node& node, int depth) {
    const engine::Rect rect = ScreenRect(ui, node).value_or(engine::Rect{});
    // The empty text is padded to twice the depth, so a node at depth 3 is indented by six spaces.
    tree += fmt::format("{:{}}{} [{} {} {}x{}]", "", depth * 2, node.Name(), std::lround(rect.x),
                        std::lround(rect.y), std::lround(rect.width), std::lround(rect.height));
    const auto* label = node.GetComponent<engine::ui::Label>();
    const auto* field = node.GetComponent<engine::ui::InputField>();
    // An empty text field prints as "" so that it can be told apart, while an empty label prints
    // no text.
    if ((label && label->IsLive() && !label->text.empty()) || field)
      tree += fmt::format(" \"{}\"", ShownText(node));
    if (IsOwnControlDisabled(node)) tree += " (disabled)";
    tree += "\n";
  });
  return tree;
}

}  // namespace lumenfort::drive
