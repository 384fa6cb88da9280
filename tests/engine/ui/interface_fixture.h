#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/clock.h"
#include "base/random.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/ui_rect.h"
#include "printing.h"

namespace lumenfort::engine::ui {

// A world with one 1920x1080 canvas whose units are screen pixels, and helpers to press at canvas points
// (y up) as a player would.
class InterfaceTest : public ::testing::Test {
 protected:
  ManualClock clock;
  Random random;
  World world{clock, random};
  Interface ui{world, {}};
  Node& canvas = MakeCanvas("Canvas", 0);

  Node& MakeCanvas(const std::string& name, int order) {
    Node& node = world.CreateNode(name);
    node.AddComponent<Canvas>().order = order;
    return node;
  }

  // A node with a rectangle of `box` in its parent, which is taken to start at the canvas origin.
  Node& Add(const std::string& name, Node& parent, Box box) {
    Node& node = world.CreateNode(name, &parent);
    node.AddComponent<UiRect>(LayoutRect{{0, 0},
                                         {0, 0},
                                         {0.5f, 0.5f},
                                         {box.x + box.width / 2, box.y + box.height / 2},
                                         {box.width, box.height}});
    return node;
  }

  // A button with an image that counts its clicks.
  Button& AddButton(const std::string& name, Node& parent, Box box, int& clicks) {
    Node& node = Add(name, parent, box);
    node.AddComponent<Image>();
    Button& button = node.AddComponent<Button>();
    button.onClick.AddListener([&clicks] { ++clicks; });
    return button;
  }

  static Point Pixels(Vec2 canvasPoint) { return {canvasPoint.x, 1080 - canvasPoint.y}; }

  // One frame as the game runs it; the layout at the end stands for the draw.
  void Frame(const InputEvents& events = {}) {
    ui.HandleInput(events);
    world.RunFrame(1.0f / 60);
    ui.LayOut();
  }
  void Tap(Vec2 at) {
    Frame({PointerDown{Pixels(at).x, Pixels(at).y}, PointerUp{Pixels(at).x, Pixels(at).y}});
  }
  void Drag(Vec2 from, Vec2 to, int steps = 4) {
    InputEvents events{PointerDown{Pixels(from).x, Pixels(from).y}};
    for (int i = 1; i <= steps; ++i) {
      const Vec2 at = from + (to - from) * (static_cast<float>(i) / steps);
      events.push_back(PointerMove{Pixels(at).x, Pixels(at).y});
    }
    events.push_back(PointerUp{Pixels(to).x, Pixels(to).y});
    Frame(events);
  }
};

}  // namespace lumenfort::engine::ui
