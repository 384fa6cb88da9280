#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lumenfort::engine {
class Node;
namespace ui {
class Canvas;
class Image;
class Label;
class Layout;
}  // namespace ui
}  // namespace lumenfort::engine

namespace lumenfort {

// The menu scene's screen while the login runs: the game's logo in the player's language, a loading
// line, and the step the login is in, followed as it changes.
class UIViewOutgameLoadingInitial : public engine::Component {
 public:
  engine::Handle<engine::ui::Canvas> canvas;
  engine::Handle<engine::Node> loadingMenu;
  engine::Handle<engine::ui::Label> loadingText;
  // Japanese; Simplified and Traditional Chinese; every other language.
  std::array<std::string, 3> logoList;
  engine::Handle<engine::ui::Image> logo;
  engine::Handle<engine::ui::Label> stateText;
  std::string stateString;
  engine::Handle<engine::ui::Image> fadeCover;

  void Bind(const engine::ui::Layout& layout);

  void Show();
  void Hide();

  // The entry of the logo list for a language.
  static int LogoIndex(std::string_view language);

 protected:
  void OnStarted() override;
  void OnUpdate() override;
};

}  // namespace lumenfort
