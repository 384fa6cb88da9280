#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/geometry.h"

namespace lumenfort::engine {
class Node;
namespace ui {
class Interface;
class PointerTarget;
}  // namespace ui
}  // namespace lumenfort::engine

// Reads the screen as a player sees it, for the scripted driver: which widgets show, what they say and
// where they are. A widget shows when its node and every node above it are active, its canvas is live,
// and its box has an area.
namespace lumenfort::drive {

// The showing widget that `target` names: a name, or a path of names "Popup/OK Button" in which each name
// lies somewhere below the one before. Of several, the one drawn on top. nullptr when none shows.
engine::Node* FindShowing(const engine::ui::Interface& ui, std::string_view target);

// What a widget says: its own text, a text field's text, or else the first text that shows below it.
std::string ShownText(const engine::Node& node);

// The widget's box on the screen, in pixels from the top-left corner.
std::optional<engine::Rect> ScreenRect(const engine::ui::Interface& ui, const engine::Node& node);

// The names of a node and those above it up to its canvas, "Canvas/Popup/OK Button".
std::string PathOf(const engine::Node& node);

// The control that takes a tap on the node: the nearest pointer target at or above it, below its canvas.
engine::ui::PointerTarget* TapTarget(const engine::Node& node);

// Every showing widget with a control of its own that takes taps now, in drawing order.
std::vector<engine::Node*> ShowingControls(const engine::ui::Interface& ui);

// Every showing widget, indented by depth, with its box in pixels, its text and whether it is disabled.
std::string DescribeScreen(const engine::ui::Interface& ui);

}  // namespace lumenfort::drive
