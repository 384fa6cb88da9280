/*
 * Reads a theme from XML into tables of named colours, fonts, frames, buttons and bars, and looks
 * styles up in them. Load and Parse differ only in their source, and both fill the tables through
 * ReadFrom. Elements are read in document order and references are checked at once, so a colour or
 * font must stand above the elements that use it by name. The code after a call to Fail counts on
 * that call not returning.
 */
#include "engine/ui/theme.h"

#include <fmt/core.h>

#include <charconv>
#include <functional>
#include <vector>

#include "base/text.h"
#include "engine/ui/xml_source.h"

namespace lumenfort::engine::ui {

namespace {

// The transparent std::less<> lets a string_view be looked up without building a string. The
// pointer leads into the table itself, so it lasts no longer than the entry.
template <typename T>
const T* FindIn(const std::map<std::string, T, std::less<>>& table, std::string_view name) {
  const auto found = table.find(name);
  return found == table.end() ? nullptr : &found->second;
}

// "all", "horizontal vertical" or "left top right bottom", as the sides of a box are often written.
Insets ReadBorder(const XmlSource& source, const pugi::xml_node& node) {
  // No attribute means the default insets, but one that is present and blank has no values and
  // fails below.
  const pugi::xml_attribute attribute = node.attribute("border");
  if (!attribute) return {};
  std::vector<float> values;
  for (const std::string& part : Split(Trim(attribute.value()), ' ')) {
    // Several spaces in a row leave empty parts between them.
    if (part.empty()) continue;
    const std::optional<float> value = ParseNumber<float>(part);
    if (!value || *value < 0)
      source.Fail(node, fmt::format("border=\"{}\" needs 1, 2 or 4 sizes", attribute.value()));
    values.push_back(*value);
  }
  switch (values.size()) {
    case 1: return {values[0], values[0], values[0], values[0]};
    // "10 4" gives 10 for left and right, 4 for top and bottom.
    case 2: return {values[0], values[1], values[0], values[1]};
    case 4: return {values[0], values[1], values[2], values[3]};
    default: source.Fail(node, fmt::format("border=\"{}\" needs 1, 2 or 4 sizes", attribute.value()));
  }
}

}  // namespace

// Strict on purpose of length: only six or eight digits after the # pass, and anything else gives
// nullopt.
std::optional<Color> ParseHexColour(std::string_view text) {
  if (text.size() != 7 && text.size() != 9) return std::nullopt;
  if (text[0] != '#') return std::nullopt;
  // Alpha starts opaque and is overwritten only by the nine-character form: "#FF8000" becomes 255,
  // 128, 0, 255.
  std::uint8_t channels[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    const char* begin = text.data() + 1 + i * 2;
    const auto [end, error] = std::from_chars(begin, begin + 2, channels[i], 16);
    // Reading "1G" succeeds after one digit, so the end must be checked as well as the error.
    if (error != std::errc() || end != begin + 2) return std::nullopt;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

Theme Theme::Load(const std::filesystem::path& file) {
  Theme theme;
  theme.ReadFrom(XmlSource::FromFile(file));
  return theme;
}

Theme Theme::Parse(std::string text, std::string fileName) {
  Theme theme;
  theme.ReadFrom(XmlSource::FromText(std::move(text), std::move(fileName)));
  return theme;
}

void Theme::ReadFrom(const XmlSource& source) {
  const pugi::xml_node root = source.Root();
  if (std::string_view(root.name()) != "theme") source.Fail(root, "is not <theme>");
  density_ = source.Number(root, "density", 1);
  spacing_ = source.Number(root, "spacing", 8);
  touch_ = source.Number(root, "touch", 88);
  if (density_ <= 0) source.Fail(root, "needs a density above 0");

  // The fallback is for a missing attribute only; one that is present but unknown fails, so a
  // misspelt name cannot quietly turn into the default.
  const auto colour = [&](const pugi::xml_node& node, const char* attribute, Color fallback) {
    if (!node.attribute(attribute)) return fallback;
    const std::string value = source.Text(node, attribute);
    const std::optional<Color> found = FindColour(value);
    if (!found) source.Fail(node, fmt::format("{}=\"{}\" is no colour of the theme", attribute, value));
    return *found;
  };
  const auto add = [&](auto& table, const pugi::xml_node& node, auto value) {
    const std::string name = source.Text(node, "name");
    // emplace leaves an existing entry alone and reports it. Names are unique within one table, so
    // a font and a colour may share one.
    if (!table.emplace(name, std::move(value)).second)
      source.Fail(node, fmt::format("\"{}\" is named twice", name));
  };
  // Checks that the font has been read already, but hands back its name, which the button style
  // keeps instead of a pointer.
  const auto font = [&](const pugi::xml_node& node) {
    std::string name = source.Text(node, "font");
    if (!FindFont(name)) source.Fail(node, fmt::format("font=\"{}\" is no font of the theme", name));
    return name;
  };

  using Reader = std::function<void(const pugi::xml_node&)>;
  // The readers capture this call's locals by reference, so they must not outlive it. A new kind
  // of element needs an entry here and a table to add to.
  const std::map<std::string_view, Reader> readers = {
      {"colour",
       [&](const pugi::xml_node& node) {
         const std::string value = source.Text(node, "value");
         const std::optional<Color> parsed = ParseHexColour(value);
         if (!parsed) source.Fail(node, fmt::format("value=\"{}\" is not #RRGGBB or #RRGGBBAA", value));
         add(colours_, node, *parsed);
       }},
      {"font",
       [&](const pugi::xml_node& node) {
         const float size = source.Number(node, "size", 0);
         // A font without a size falls back to 0 and is refused here too.
         if (size <= 0) source.Fail(node, "needs a size above 0");
         add(fonts_, node,
             FontStyle{size, source.Flag(node, "bold", false), colour(node, "colour", kWhite),
                       source.Number(node, "outline", 0), colour(node, "outline-colour", kBlack)});
       }},
      {"frame",
       [&](const pugi::xml_node& node) {
         FrameStyle frame{source.Text(node, "image"), ReadBorder(source, node)};
         frame.opaqueBeyond = source.OptionalNumber(node, "opaque-beyond");
         add(frames_, node, std::move(frame));
       }},
      {"button",
       [&](const pugi::xml_node& node) {
         add(buttons_, node,
             ButtonStyle{source.Text(node, "image"), source.Text(node, "pressed"),
                         source.Text(node, "disabled"), ReadBorder(source, node), font(node)});
       }},
      {"bar",
       [&](const pugi::xml_node& node) {
         add(bars_, node,
             BarStyle{source.Text(node, "frame"), source.Text(node, "fill"), ReadBorder(source, node)});
       }},
  };
  for (const pugi::xml_node& node : root.children()) {
    // Skips what is not an element, such as comments.
    if (node.type() != pugi::node_element) continue;
    const auto reader = readers.find(node.name());
    // Unknown elements fail instead of being passed over, which brings typing errors to light.
    if (reader == readers.end()) source.Fail(node, "is not part of a theme");
    reader->second(node);
  }
}

std::optional<Color> Theme::FindColour(std::string_view nameOrHex) const {
  // Names come before hex notation. While the theme is being read, this finds only the colours
  // added so far.
  if (const Color* named = FindIn(colours_, nameOrHex)) return *named;
  return ParseHexColour(nameOrHex);
}

// Like the other lookups below, gives nullptr for an unknown name and otherwise a pointer into
// this theme, which must not be used after the theme is gone.
const FontStyle* Theme::FindFont(std::string_view name) const {
  return FindIn(fonts_, name);
}
const FrameStyle* Theme::FindFrame(std::string_view name) const {
  return FindIn(frames_, name);
}
const ButtonStyle* Theme::FindButton(std::string_view name) const {
  return FindIn(buttons_, name);
}
const BarStyle* Theme::FindBar(std::string_view name) const {
  return FindIn(bars_, name);
}

}  // namespace lumenfort::engine::ui
