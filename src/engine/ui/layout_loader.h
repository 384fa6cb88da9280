#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/layout_error.h"
#include "engine/ui/theme.h"

namespace lumenfort::engine {
class World;
}

namespace lumenfort::engine::ui {

class XmlSource;

// The player-visible text of a key, in the current language.
using Localise = std::function<std::string(std::string_view key)>;

// A node tree built from one layout file, and the way its class finds the widgets it drives: by name,
// with an error that names the file and the name when the file has no such widget.
class Layout {
 public:
  Layout(std::string file, Node& root) : file_(std::move(file)), root_(&root) {}

  Node& Root() const { return *root_; }
  const std::string& File() const { return file_; }

  // The first node of that name below the root (or the root itself), active or not; a path with "/"
  // goes step by step. Throws LayoutError when there is none.
  Node& Find(std::string_view name) const;
  // The widget of that name: throws LayoutError when the node is missing or is not that kind of widget.
  template <typename T>
  T& Get(std::string_view name) const {
    Node& node = Find(name);
    if (T* found = node.GetComponent<T>()) return *found;
    throw LayoutError(WrongKind(name));
  }

 private:
  std::string WrongKind(std::string_view name) const;

  std::string file_;
  Node* root_;
};

// Builds screens from layout files: rows, columns and grids of widgets and anchored boxes, in the theme's
// colours, fonts and frames, with the shared cells of the folder "cells" usable as elements of their own
// (<currency icon="..."/> is cells/currency.xml, its {icon} filled in).
class LayoutLoader {
 public:
  LayoutLoader(World& world, const Theme& theme, std::filesystem::path folder, Localise localise);
  ~LayoutLoader();

  // Throws LayoutError naming the file and the place of the first fault.
  Layout Load(std::string_view file, Node& parent) const;
  // The same from text, for tests and tools.
  Layout LoadText(std::string text, std::string fileName, Node& parent) const;
  // The pictures that a layout file names itself, each once, in the order it names them: what a screen
  // built from it shows without the pictures that its class or its data give it. Throws as Load does.
  std::vector<std::string> Pictures(std::string_view file) const;

  const Theme& GetTheme() const { return theme_; }
  // Runs on every node that a load makes, once the whole screen is built: the game gives its labels the
  // font of the player's language and its buttons their click there.
  void SetBuiltHook(std::function<void(Node&)> hook) { builtHook_ = std::move(hook); }

 private:
  class Builder;
  Layout Finished(std::string file, const XmlSource& source, Node& parent) const;

  World& world_;
  const Theme& theme_;
  std::filesystem::path folder_;
  Localise localise_;
  std::function<void(Node&)> builtHook_;
};

}  // namespace lumenfort::engine::ui
