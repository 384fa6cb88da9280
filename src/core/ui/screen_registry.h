#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lumenfort::engine {
class Node;
class World;
namespace ui {
class LayoutLoader;
}
}  // namespace lumenfort::engine

namespace lumenfort {

// What a screen is opened on: the menu scene, already loaded with its managers and the cache of a
// prepared save, its popup canvas, and the loader of layout files.
struct ScreenStage {
  engine::World& world;
  const engine::ui::LayoutLoader& loader;
  engine::Node& popupCanvas;
  // Whether a screen's opening show runs on to the moment that its entry shows, or only begins.
  bool runsShows = true;

  // Runs `seconds` of a show at 30 frames a second, when shows run.
  void RunShow(float seconds) const;
  // Runs frames of a show for as long as `isShowing` says, when shows run.
  void RunShowWhile(const std::function<bool()>& isShowing) const;
};

// One screen of the game: its name, and how to open it with sample data on a stage.
struct ScreenEntry {
  std::string name;
  std::function<void(const ScreenStage& stage)> open;
};

// Every screen, so that one check can open each in every language and shape, and the gallery can draw
// them all. Each room adds its own screens.
class ScreenRegistry {
 public:
  void Add(std::string name, std::function<void(const ScreenStage& stage)> open);
  const std::vector<ScreenEntry>& Entries() const { return entries_; }
  // Nullptr when no screen has that name.
  const ScreenEntry* Find(std::string_view name) const;

 private:
  std::vector<ScreenEntry> entries_;
};

// The interface shell's popups and views: the alerts, the toast, the dialogue, the info popup and the
// login's loading screen.
void AddShellScreens(ScreenRegistry& registry);

}  // namespace lumenfort
