#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/layout_error.h"

namespace lumenfort::engine::ui {

// One parsed XML file that remembers its name and text, so that every fault found while reading it can
// say where it is. Only the engine's own readers of theme and layout files use it.
class XmlSource {
 public:
  // Throws LayoutError naming the file, and the place for a parse error.
  static XmlSource FromFile(const std::filesystem::path& file);
  static XmlSource FromText(std::string text, std::string name);

  const std::string& Name() const { return name_; }
  pugi::xml_node Root() const { return document_.document_element(); }

  // An error at the node's place.
  [[noreturn]] void Fail(const pugi::xml_node& node, std::string_view message) const;

  // Attribute readers that fail with the node's place when the value is missing or malformed.
  std::string Text(const pugi::xml_node& node, const char* attribute) const;
  std::optional<float> OptionalNumber(const pugi::xml_node& node, const char* attribute) const;
  float Number(const pugi::xml_node& node, const char* attribute, float fallback) const;
  bool Flag(const pugi::xml_node& node, const char* attribute, bool fallback) const;

  XmlSource(XmlSource&&) = default;
  XmlSource& operator=(XmlSource&&) = default;

 private:
  XmlSource() = default;
  void Parse();

  std::string name_;
  std::string text_;
  pugi::xml_document document_;
};

}  // namespace lumenfort::engine::ui
