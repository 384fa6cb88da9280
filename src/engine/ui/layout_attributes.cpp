/*
 * Turns the attributes of a layout element into typed values: text, numbers, flags, pairs,
 * paddings, fonts and frames. The readers of numbers, flags, pairs and sides go through Attribute,
 * which fills in the cell's parameters first, so a parameter can stand wherever a literal can. A
 * missing optional attribute gives the caller's fallback or zeros, while a present but malformed
 * one ends in source_.Fail. The code after those calls relies on Fail not returning.
 */
#include <cmath>
#include <string>
#include <vector>

#include "base/text.h"
#include "engine/ui/layout_builder.h"

namespace lumenfort::engine::ui {

// Nothing is returned only when the attribute is absent; one written as an empty string comes back
// as an empty string.
std::optional<std::string> LayoutLoader::Builder::Attribute(const pugi::xml_node& node,
                                                            const char* name) const {
  const pugi::xml_attribute found = node.attribute(name);
  if (!found) return std::nullopt;
  std::string value = found.value();
  for (std::size_t open = value.find('{'); open != std::string::npos; open = value.find('{', open)) {
    const std::size_t close = value.find('}', open);
    // A brace that is never closed is kept as plain text.
    if (close == std::string::npos) break;
    const std::string key = value.substr(open + 1, close - open - 1);
    const auto given = parameters_.find(key);
    if (given == parameters_.end())
      source_.Fail(node, fmt::format("{}=\"{}\": the cell is given no {}", name, value, key));
    value.replace(open, close - open + 1, given->second);
    // The search goes on after the inserted text, so braces inside a parameter's value are not
    // expanded again and cannot loop. With id given as 7, "icon_{id}" becomes "icon_7" and the
    // search resumes at index 6.
    open += given->second.size();
  }
  return value;
}

std::string LayoutLoader::Builder::Required(const pugi::xml_node& node, const char* name) const {
  std::optional<std::string> value = Attribute(node, name);
  if (!value) source_.Fail(node, fmt::format("needs {}=\"...\"", name));
  return *value;
}

float LayoutLoader::Builder::Number(const pugi::xml_node& node, const char* name, float fallback) const {
  const std::optional<std::string> value = Attribute(node, name);
  if (!value) return fallback;
  const std::optional<float> number = ParseNumber<float>(Trim(*value));
  if (!number) source_.Fail(node, fmt::format("{}=\"{}\" is not a number", name, *value));
  return *number;
}

bool LayoutLoader::Builder::Flag(const pugi::xml_node& node, const char* name, bool fallback) const {
  const std::optional<std::string> value = Attribute(node, name);
  if (!value) return fallback;
  if (*value == "true") return true;
  if (*value == "false") return false;
  source_.Fail(node, fmt::format("{}=\"{}\" is neither true nor false", name, *value));
}

namespace {

// Runs of spaces count as one separator. A bad part adds a 0 and clears isValid, and an empty text
// gives no numbers yet stays valid, so callers have to check both the flag and the count.
std::vector<float> Numbers(std::string_view text, bool& isValid) {
  std::vector<float> numbers;
  isValid = true;
  for (const std::string& part : Split(Trim(text), ' ')) {
    if (part.empty()) continue;
    const std::optional<float> number = ParseNumber<float>(part);
    if (!number) isValid = false;
    numbers.push_back(number.value_or(0));
  }
  return numbers;
}

}  // namespace

Vec2 LayoutLoader::Builder::Pair(const pugi::xml_node& node, const char* name, Vec2 fallback) const {
  const std::optional<std::string> value = Attribute(node, name);
  if (!value) return fallback;
  bool isValid = false;
  const std::vector<float> numbers = Numbers(*value, isValid);
  if (!isValid || numbers.empty() || numbers.size() > 2)
    source_.Fail(node, fmt::format("{}=\"{}\" needs one or two numbers", name, *value));
  // One number serves both axes: "8" gives 8 by 8.
  return numbers.size() == 1 ? Vec2{numbers[0], numbers[0]} : Vec2{numbers[0], numbers[1]};
}

Padding LayoutLoader::Builder::Sides(const pugi::xml_node& node, const char* name) const {
  const std::optional<std::string> value = Attribute(node, name);
  if (!value) return {};
  bool isValid = false;
  const std::vector<float> n = Numbers(*value, isValid);
  // Padding takes left, right, top, bottom, which is not the order of the text. Two numbers are
  // horizontal then vertical; "1 2 3 4" gives left 1, top 2, right 3 and bottom 4.
  if (isValid && n.size() == 1) return {n[0], n[0], n[0], n[0]};
  if (isValid && n.size() == 2) return {n[0], n[0], n[1], n[1]};
  if (isValid && n.size() == 4) return {n[0], n[2], n[1], n[3]};  // left top right bottom
  source_.Fail(node, fmt::format("{}=\"{}\" needs 1, 2 or 4 numbers", name, *value));
}

namespace {

// A step of 0 or less switches the check off. With a step of 4, 12 passes and 10 leaves a
// remainder of 2.
bool InSteps(float value, float step) {
  return step <= 0 || std::fmod(value, step) == 0;
}

}  // namespace

float LayoutLoader::Builder::Spacing(const pugi::xml_node& node, const char* name) const {
  const float value = Number(node, name, 0);
  const float step = loader_.theme_.SpacingStep();
  if (!InSteps(value, step))
    source_.Fail(node, fmt::format("{}=\"{}\" is not in steps of {}", name, value, step));
  return value;
}

Padding LayoutLoader::Builder::SpacingSides(const pugi::xml_node& node, const char* name) const {
  const Padding sides = Sides(node, name);
  const float step = loader_.theme_.SpacingStep();
  // A missing attribute gives four zeros, which pass at any step, so Required finds the attribute
  // whenever this failure is reached.
  for (const float side : {sides.left, sides.right, sides.top, sides.bottom})
    if (!InSteps(side, step))
      source_.Fail(node, fmt::format("{}=\"{}\" is not in steps of {}", name, Required(node, name), step));
  return sides;
}

// Without a localising function the key itself is shown.
std::string LayoutLoader::Builder::Localised(const std::string& key) const {
  return loader_.localise_ ? loader_.localise_(key) : key;
}

const FontStyle& LayoutLoader::Builder::Font(const pugi::xml_node& node, std::string_view fallback) const {
  const std::string name = Attribute(node, "font").value_or(std::string(fallback));
  const FontStyle* font = loader_.theme_.FindFont(name);
  if (!font) source_.Fail(node, fmt::format("font \"{}\" is not in the theme", name));
  return *font;
}

// The caller passes the frame's name, as parts such as a knob have no attribute for it; the node
// tells Fail where the error lies.
const FrameStyle& LayoutLoader::Builder::Frame(const pugi::xml_node& node, std::string_view name) const {
  const FrameStyle* frame = loader_.theme_.FindFrame(name);
  if (!frame) source_.Fail(node, fmt::format("frame \"{}\" is not in the theme", name));
  return *frame;
}

}  // namespace lumenfort::engine::ui
