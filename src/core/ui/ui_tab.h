#pragma once

#include <string>
#include <vector>

#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lumenfort::engine {
class Node;
namespace ui {
class Image;
class Label;
}  // namespace ui
}  // namespace lumenfort::engine

namespace lumenfort {

// The popup whose first tab is the publisher's own settings panel.
inline constexpr std::string_view kOptionPopup = "Option Popup";

// The tab switcher of a popup with tabs: one content shows at a time, and its button looks selected.
// Any switch closes the publisher's settings panel, except to the first tab of the options popup, which
// is that panel.
class UITab : public engine::Component {
 public:
  struct TabButton {
    engine::Handle<engine::ui::Image> background;
    engine::Handle<engine::ui::Label> text;
  };

  std::string selectedSprite;
  std::string unSelectedSprite;
  engine::Color selectedColor;
  engine::Color unSelectedColor;
  std::vector<TabButton> tabButtons;
  std::vector<engine::Handle<engine::Node>> tabContents;

  // `buttonId` must index both lists.
  void OnTabButton(int buttonId);
};

}  // namespace lumenfort
