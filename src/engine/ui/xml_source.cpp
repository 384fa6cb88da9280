#include "engine/ui/xml_source.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

#include "base/text.h"

namespace lumenfort::engine::ui {

std::string PlaceIn(std::string_view fileName, std::string_view text, std::ptrdiff_t offset) {
  int line = 1;
  int column = 1;
  const auto end = std::min<std::size_t>(offset < 0 ? 0 : offset, text.size());
  for (std::size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      ++column;  // one column per character, not per byte
    }
  }
  return fmt::format("{}:{}:{}", fileName, line, column);
}

XmlSource XmlSource::FromFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw LayoutError(fmt::format("{}: cannot be read", file.string()));
  std::ostringstream content;
  content << in.rdbuf();
  return FromText(content.str(), file.filename().string());
}

XmlSource XmlSource::FromText(std::string text, std::string name) {
  XmlSource source;
  source.name_ = std::move(name);
  source.text_ = std::move(text);
  source.Parse();
  return source;
}

void XmlSource::Parse() {
  const pugi::xml_parse_result result =
      document_.load_buffer(text_.data(), text_.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (!result)
    throw LayoutError(fmt::format("{}: {}", PlaceIn(name_, text_, result.offset), result.description()));
  if (!Root()) throw LayoutError(fmt::format("{}: has no element", name_));
}

void XmlSource::Fail(const pugi::xml_node& node, std::string_view message) const {
  throw LayoutError(
      fmt::format("{}: <{}> {}", PlaceIn(name_, text_, node.offset_debug() - 1), node.name(), message));
}

std::string XmlSource::Text(const pugi::xml_node& node, const char* attribute) const {
  const pugi::xml_attribute found = node.attribute(attribute);
  if (!found) Fail(node, fmt::format("needs {}=\"...\"", attribute));
  return found.value();
}

std::optional<float> XmlSource::OptionalNumber(const pugi::xml_node& node, const char* attribute) const {
  const pugi::xml_attribute found = node.attribute(attribute);
  if (!found) return std::nullopt;
  const std::optional<float> number = ParseNumber<float>(Trim(found.value()));
  if (!number) Fail(node, fmt::format("{}=\"{}\" is not a number", attribute, found.value()));
  return number;
}

float XmlSource::Number(const pugi::xml_node& node, const char* attribute, float fallback) const {
  return OptionalNumber(node, attribute).value_or(fallback);
}

bool XmlSource::Flag(const pugi::xml_node& node, const char* attribute, bool fallback) const {
  const pugi::xml_attribute found = node.attribute(attribute);
  if (!found) return fallback;
  const std::string_view value = found.value();
  if (value == "true") return true;
  if (value == "false") return false;
  Fail(node, fmt::format("{}=\"{}\" is neither true nor false", attribute, value));
}

}  // namespace lumenfort::engine::ui
