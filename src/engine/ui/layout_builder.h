/*
 * Declares the builder that turns layout elements into nodes, with the readers for attribute
 * values and one decorating function for each sort of element. Kinds maps an element's name to its
 * row, whose member function pointer leads to the function that adds the components. Those
 * functions read attributes through the shared helpers and add child nodes through Part, AddImage
 * and AddLabel. All methods are const: the builder's own members stay as constructed, and the
 * changes go into the nodes.
 */
#pragma once

// The loader's own builder, shared by the files that build the screen tree, read attributes and give
// each element kind its parts. Nothing outside the loader includes it.

#include <fmt/core.h>
#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/xml_source.h"

namespace lumenfort::engine::ui {

// The axes along which a box follows what it holds.
struct Axes {
  bool width = false;
  bool height = false;
};

// The words that size-children and expand accept, with the axes each one switches on.
inline const std::map<std::string_view, Axes> kAxes = {
    {"none", {}}, {"width", {true, false}}, {"height", {false, true}}, {"both", {true, true}}};

class LayoutLoader::Builder {
 public:
  using Parameters = std::map<std::string, std::string, std::less<>>;

  // Loader, source and parameters are kept as references, so all three must outlive the builder; a
  // temporary parameter map would dangle after this call.
  Builder(const LayoutLoader& loader, const XmlSource& source, const Parameters& parameters, int depth)
      : loader_(loader), source_(source), parameters_(parameters), depth_(depth) {}

  Node& Build(const pugi::xml_node& element, Node& parent) const;

 private:
  using Decorate = void (Builder::*)(const pugi::xml_node&, Node&, Node*&) const;
  // One row of the table in Kinds: the attribute names particular to an element, the function that
  // equips its node, and the element's defaults.
  struct Kind {
    std::set<std::string_view> attributes;
    // Called on a builder with the element, its node and a pointer taken by reference, which lets
    // the function point the caller at another node.
    Decorate decorate;
    Vec2 size;
    std::string_view anchor;
    bool catchesInput;
  };
  static const std::map<std::string_view, Kind>& Kinds();

  // Attribute values with the cell's {parameters} filled in.
  std::optional<std::string> Attribute(const pugi::xml_node& node, const char* name) const;
  std::string Required(const pugi::xml_node& node, const char* name) const;
  // The fallback covers a missing attribute only; a value that does not parse fails instead of
  // falling back.
  float Number(const pugi::xml_node& node, const char* name, float fallback) const;
  bool Flag(const pugi::xml_node& node, const char* name, bool fallback) const;
  Vec2 Pair(const pugi::xml_node& node, const char* name, Vec2 fallback) const;
  Padding Sides(const pugi::xml_node& node, const char* name) const;
  // Gaps and paddings go in the theme's spacing steps.
  float Spacing(const pugi::xml_node& node, const char* name) const;
  Padding SpacingSides(const pugi::xml_node& node, const char* name) const;
  // T is deduced from both the map and the fallback. A braced list has no type to deduce from, so
  // a caller that writes its choices in place names T itself, as in Choice<Axis>.
  template <typename T>
  T Choice(const pugi::xml_node& node, const char* name, const std::map<std::string_view, T>& choices,
           T fallback) const;
  std::string Localised(const std::string& key) const;
  const FontStyle& Font(const pugi::xml_node& node, std::string_view fallback) const;
  const FrameStyle& Frame(const pugi::xml_node& node, std::string_view name) const;

  Node& BuildCell(const pugi::xml_node& element, Node& parent, const std::filesystem::path& file) const;
  void Place(const pugi::xml_node& element, const Kind& kind, UiRect& rect) const;
  void Common(const pugi::xml_node& element, Node& node) const;

  Node& Part(Node& parent, std::string_view name, const LayoutRect& rect) const;
  Image& AddImage(Node& node, const FrameStyle& frame) const;
  Label& AddLabel(Node& node, const pugi::xml_node& element, const FontStyle& font) const;

  // For an element that is a bare box and needs no components of its own.
  void Plain(const pugi::xml_node&, Node&, Node*&) const {}
  void Panel(const pugi::xml_node& element, Node& node, Node*& inner) const;
  void Stack(const pugi::xml_node& element, Node& node, Node*& inner) const;
  void Grid(const pugi::xml_node& element, Node& node, Node*& inner) const;
  void Picture(const pugi::xml_node& element, Node& node, Node*& inner) const;
  void Text(const pugi::xml_node& element, Node& node, Node*& inner) const;
  void ButtonWidget(const pugi::xml_node& element, Node& node, Node*& inner) const;
  void ToggleWidget(const pugi::xml_node& element, Node& node, Node*& inner) const;
  void SliderWidget(const pugi::xml_node& element, Node& node, Node*& inner) const;
  void Bar(const pugi::xml_node& element, Node& node, Node*& inner) const;
  void DropdownWidget(const pugi::xml_node& element, Node& node, Node*& inner) const;
  void Field(const pugi::xml_node& element, Node& node, Node*& inner) const;
  void Scroll(const pugi::xml_node& element, Node& node, Node*& inner) const;
  void Cover(const pugi::xml_node& element, Node& node, Node*& inner) const;
  void Barrier(const pugi::xml_node& element, Node& node, Node*& inner) const;

  const LayoutLoader& loader_;
  const XmlSource& source_;
  const Parameters& parameters_;
  int depth_;
};

// Defined in the header because several source files may instantiate it with their own types.
template <typename T>
T LayoutLoader::Builder::Choice(const pugi::xml_node& node, const char* name,
                                const std::map<std::string_view, T>& choices, T fallback) const {
  const std::optional<std::string> value = Attribute(node, name);
  if (!value) return fallback;
  const auto found = choices.find(*value);
  if (found != choices.end()) return found->second;
  // The message lists the accepted words in the map's sorted order; for kAxes that reads "both,
  // height, none, width".
  std::string names;
  for (const auto& [choice, unused] : choices)
    names += fmt::format("{}{}", names.empty() ? "" : ", ", choice);
  source_.Fail(node, fmt::format("{}=\"{}\" is none of {}", name, *value, names));
}

}  // namespace lumenfort::engine::ui
