#include "engine/ui/layout_loader.h"

#include <fmt/core.h>

#include <cmath>
#include <set>
#include <vector>

#include "base/text.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_components.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/xml_source.h"

namespace lumenfort::engine::ui {

namespace {

constexpr std::string_view kCellFolder = "cells";
// Cells within cells are fine; a cell that includes itself is not.
constexpr int kMostNestedCells = 16;

struct AnchorPreset {
  std::string_view name;
  Vec2 min;
  Vec2 max;
};

constexpr AnchorPreset kAnchors[] = {
    {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},
    {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},
    {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}},
    {"stretch-top", {0, 1}, {1, 1}},
    {"stretch-bottom", {0, 0}, {1, 0}},
    {"stretch-middle", {0, 0.5f}, {1, 0.5f}},
    {"stretch-left", {0, 0}, {0, 1}},
    {"stretch-right", {1, 0}, {1, 1}},
    {"stretch-centre", {0.5f, 0}, {0.5f, 1}},
};

const std::map<std::string_view, Alignment> kAlignments = {
    {"top-left", Alignment::kUpperLeft},      {"top", Alignment::kUpperCentre},
    {"top-right", Alignment::kUpperRight},    {"left", Alignment::kMiddleLeft},
    {"centre", Alignment::kMiddleCentre},     {"right", Alignment::kMiddleRight},
    {"bottom-left", Alignment::kLowerLeft},   {"bottom", Alignment::kLowerCentre},
    {"bottom-right", Alignment::kLowerRight},
};

const std::map<std::string_view, Corner> kCorners = {
    {"top-left", Corner::kUpperLeft},
    {"top-right", Corner::kUpperRight},
    {"bottom-left", Corner::kLowerLeft},
    {"bottom-right", Corner::kLowerRight},
};

const std::map<std::string_view, FillMethod> kFills = {
    {"left", FillMethod::kLeftToRight},    {"right", FillMethod::kRightToLeft},
    {"bottom", FillMethod::kBottomToTop},  {"top", FillMethod::kTopToBottom},
    {"clockwise", FillMethod::kClockwise}, {"counter-clockwise", FillMethod::kCounterClockwise},
};

const std::map<std::string_view, HorizontalAlign> kTextAligns = {{"left", HorizontalAlign::kLeft},
                                                                 {"centre", HorizontalAlign::kCentre},
                                                                 {"right", HorizontalAlign::kRight}};

const std::map<std::string_view, ScrollView::Movement> kMovements = {
    {"elastic", ScrollView::Movement::kElastic},
    {"clamped", ScrollView::Movement::kClamped},
    {"unrestricted", ScrollView::Movement::kUnrestricted},
};

struct Axes {
  bool width = false;
  bool height = false;
};

const std::map<std::string_view, Axes> kAxes = {
    {"none", {}}, {"width", {true, false}}, {"height", {false, true}}, {"both", {true, true}}};

// Attributes that every element takes: where it sits and how it behaves in groups.
const std::set<std::string_view> kCommon = {
    "name",     "anchor",        "pivot",        "position",     "size",         "margin",
    "active",   "alpha",         "interactable", "scale",        "min-size",     "preferred",
    "flexible", "ignore-layout", "fit",          "blocks-input", "catches-input"};

constexpr LayoutRect kFill{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}};

}  // namespace

// --- Layout ---

Node& Layout::Find(std::string_view name) const {
  // The first step of a path is found anywhere below the root, the rest below that.
  const std::size_t slash = name.find('/');
  const std::string_view first = name.substr(0, slash);
  Node* found = nullptr;
  const std::function<void(Node&)> visit = [&](Node& node) {
    if (found) return;
    if (node.Name() == first) {
      found = &node;
      return;
    }
    for (Node* child : node.Children()) visit(*child);
  };
  visit(*root_);
  if (found && slash != std::string_view::npos) found = found->Find(name.substr(slash + 1));
  if (!found) throw LayoutError(fmt::format("{}: has no widget named \"{}\"", file_, name));
  return *found;
}

std::string Layout::WrongKind(std::string_view name) const {
  return fmt::format("{}: \"{}\" is not the kind of widget its screen expects", file_, name);
}

// --- Building ---

class LayoutLoader::Builder {
 public:
  using Parameters = std::map<std::string, std::string, std::less<>>;

  Builder(const LayoutLoader& loader, const XmlSource& source, const Parameters& parameters, int depth)
      : loader_(loader), source_(source), parameters_(parameters), depth_(depth) {}

  Node& Build(const pugi::xml_node& element, Node& parent) const;

 private:
  using Decorate = void (Builder::*)(const pugi::xml_node&, Node&, Node*&) const;
  struct Kind {
    std::set<std::string_view> attributes;
    Decorate decorate;
    Vec2 size;
    std::string_view anchor;
    bool catchesInput;
  };
  static const std::map<std::string_view, Kind>& Kinds();

  // Attribute values with the cell's {parameters} filled in.
  std::optional<std::string> Attribute(const pugi::xml_node& node, const char* name) const;
  std::string Required(const pugi::xml_node& node, const char* name) const;
  float Number(const pugi::xml_node& node, const char* name, float fallback) const;
  bool Flag(const pugi::xml_node& node, const char* name, bool fallback) const;
  Vec2 Pair(const pugi::xml_node& node, const char* name, Vec2 fallback) const;
  Padding Sides(const pugi::xml_node& node, const char* name) const;
  // Gaps and paddings go in the theme's spacing steps.
  float Spacing(const pugi::xml_node& node, const char* name) const;
  Padding SpacingSides(const pugi::xml_node& node, const char* name) const;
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

  const LayoutLoader& loader_;
  const XmlSource& source_;
  const Parameters& parameters_;
  int depth_;
};

const std::map<std::string_view, LayoutLoader::Builder::Kind>& LayoutLoader::Builder::Kinds() {
  static const std::map<std::string_view, Kind> kinds = {
      {"node", {{}, &Builder::Plain, {100, 100}, "centre", false}},
      {"panel", {{"style", "tint"}, &Builder::Panel, {400, 300}, "centre", true}},
      {"popup", {{"style", "title", "tint"}, &Builder::Panel, {1200, 800}, "centre", true}},
      {"column",
       {{"gap", "padding", "align", "size-children", "expand", "reverse"},
        &Builder::Stack,
        {},
        "stretch",
        false}},
      {"row",
       {{"gap", "padding", "align", "size-children", "expand", "reverse"},
        &Builder::Stack,
        {},
        "stretch",
        false}},
      {"grid",
       {{"cell", "gap", "padding", "align", "columns", "rows", "start", "fill"},
        &Builder::Grid,
        {},
        "stretch",
        false}},
      {"image",
       {{"picture", "style", "tint", "fill", "amount", "additive"},
        &Builder::Picture,
        {100, 100},
        "centre",
        false}},
      {"label",
       {{"text", "font", "colour", "align", "valign", "wrap", "best-fit", "markup"},
        &Builder::Text,
        {400, 44},
        "centre",
        false}},
      {"button", {{"style", "text", "font"}, &Builder::ButtonWidget, {320, 96}, "centre", true}},
      {"toggle", {{"on"}, &Builder::ToggleWidget, {128, 72}, "centre", true}},
      {"slider",
       {{"style", "minimum", "maximum", "value", "whole"},
        &Builder::SliderWidget,
        {480, 40},
        "centre",
        true}},
      {"bar", {{"style", "value"}, &Builder::Bar, {480, 48}, "centre", false}},
      {"dropdown", {{"font"}, &Builder::DropdownWidget, {400, 88}, "centre", true}},
      {"input", {{"placeholder", "limit", "font", "text"}, &Builder::Field, {560, 88}, "centre", true}},
      {"scroll", {{"direction", "movement", "inertia"}, &Builder::Scroll, {}, "stretch", true}},
      {"cover", {{}, &Builder::Cover, {}, "stretch", true}},
  };
  return kinds;
}

std::optional<std::string> LayoutLoader::Builder::Attribute(const pugi::xml_node& node,
                                                            const char* name) const {
  const pugi::xml_attribute found = node.attribute(name);
  if (!found) return std::nullopt;
  std::string value = found.value();
  for (std::size_t open = value.find('{'); open != std::string::npos; open = value.find('{', open)) {
    const std::size_t close = value.find('}', open);
    if (close == std::string::npos) break;
    const std::string key = value.substr(open + 1, close - open - 1);
    const auto given = parameters_.find(key);
    if (given == parameters_.end())
      source_.Fail(node, fmt::format("{}=\"{}\": the cell is given no {}", name, value, key));
    value.replace(open, close - open + 1, given->second);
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
  return numbers.size() == 1 ? Vec2{numbers[0], numbers[0]} : Vec2{numbers[0], numbers[1]};
}

Padding LayoutLoader::Builder::Sides(const pugi::xml_node& node, const char* name) const {
  const std::optional<std::string> value = Attribute(node, name);
  if (!value) return {};
  bool isValid = false;
  const std::vector<float> n = Numbers(*value, isValid);
  if (isValid && n.size() == 1) return {n[0], n[0], n[0], n[0]};
  if (isValid && n.size() == 2) return {n[0], n[0], n[1], n[1]};
  if (isValid && n.size() == 4) return {n[0], n[2], n[1], n[3]};  // left top right bottom
  source_.Fail(node, fmt::format("{}=\"{}\" needs 1, 2 or 4 numbers", name, *value));
}

namespace {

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
  for (const float side : {sides.left, sides.right, sides.top, sides.bottom})
    if (!InSteps(side, step))
      source_.Fail(node, fmt::format("{}=\"{}\" is not in steps of {}", name, Required(node, name), step));
  return sides;
}

template <typename T>
T LayoutLoader::Builder::Choice(const pugi::xml_node& node, const char* name,
                                const std::map<std::string_view, T>& choices, T fallback) const {
  const std::optional<std::string> value = Attribute(node, name);
  if (!value) return fallback;
  const auto found = choices.find(*value);
  if (found != choices.end()) return found->second;
  std::string names;
  for (const auto& [choice, unused] : choices)
    names += fmt::format("{}{}", names.empty() ? "" : ", ", choice);
  source_.Fail(node, fmt::format("{}=\"{}\" is none of {}", name, *value, names));
}

std::string LayoutLoader::Builder::Localised(const std::string& key) const {
  return loader_.localise_ ? loader_.localise_(key) : key;
}

const FontStyle& LayoutLoader::Builder::Font(const pugi::xml_node& node, std::string_view fallback) const {
  const std::string name = Attribute(node, "font").value_or(std::string(fallback));
  const FontStyle* font = loader_.theme_.FindFont(name);
  if (!font) source_.Fail(node, fmt::format("font \"{}\" is not in the theme", name));
  return *font;
}

const FrameStyle& LayoutLoader::Builder::Frame(const pugi::xml_node& node, std::string_view name) const {
  const FrameStyle* frame = loader_.theme_.FindFrame(name);
  if (!frame) source_.Fail(node, fmt::format("frame \"{}\" is not in the theme", name));
  return *frame;
}

Node& LayoutLoader::Builder::Part(Node& parent, std::string_view name, const LayoutRect& rect) const {
  Node& part = loader_.world_.CreateNode(std::string(name), &parent);
  part.AddComponent<UiRect>(rect);
  return part;
}

Image& LayoutLoader::Builder::AddImage(Node& node, const FrameStyle& frame) const {
  Image& image = node.AddComponent<Image>();
  image.picture = frame.image;
  image.border = frame.border;
  image.catchesInput = false;
  return image;
}

Label& LayoutLoader::Builder::AddLabel(Node& node, const pugi::xml_node& element,
                                       const FontStyle& font) const {
  Label& label = node.AddComponent<Label>();
  label.font = font;
  if (const std::optional<std::string> key = Attribute(element, "text")) label.text = Localised(*key);
  return label;
}

void LayoutLoader::Builder::Place(const pugi::xml_node& element, const Kind& kind, UiRect& rect) const {
  const std::string anchor = Attribute(element, "anchor").value_or(std::string(kind.anchor));
  const AnchorPreset* preset = nullptr;
  for (const AnchorPreset& candidate : kAnchors)
    if (candidate.name == anchor) preset = &candidate;
  if (!preset) source_.Fail(element, fmt::format("anchor=\"{}\" is not an anchor", anchor));
  LayoutRect& r = rect.rect;
  r.anchorMin = preset->min;
  r.anchorMax = preset->max;
  const auto pointAxis = [&](float min, float max) { return min == max; };
  r.pivot = Pair(element, "pivot",
                 {pointAxis(preset->min.x, preset->max.x) ? preset->min.x : 0.5f,
                  pointAxis(preset->min.y, preset->max.y) ? preset->min.y : 0.5f});
  const Vec2 size = Pair(element, "size", kind.size);
  r.sizeDelta = {pointAxis(preset->min.x, preset->max.x) ? size.x : 0,
                 pointAxis(preset->min.y, preset->max.y) ? size.y : 0};
  r.anchoredPosition = Pair(element, "position", {});
  // Margins move stretched edges inwards, and a box at an edge or corner in from it.
  const Padding margin = Sides(element, "margin");
  if (!pointAxis(preset->min.x, preset->max.x)) {
    r.SetLeft(margin.left);
    r.SetRight(margin.right);
  } else {
    r.anchoredPosition.x += preset->min.x == 0 ? margin.left : preset->min.x == 1 ? -margin.right : 0;
  }
  if (!pointAxis(preset->min.y, preset->max.y)) {
    r.SetTop(margin.top);
    r.SetBottom(margin.bottom);
  } else {
    r.anchoredPosition.y += preset->min.y == 0 ? margin.bottom : preset->min.y == 1 ? -margin.top : 0;
  }
}

void LayoutLoader::Builder::Common(const pugi::xml_node& element, Node& node) const {
  node.SetActive(Flag(element, "active", true));
  const float scale = Number(element, "scale", 1);
  node.SetLocalScale({scale, scale, 1});
  if (element.attribute("alpha") || element.attribute("interactable") || element.attribute("blocks-input")) {
    GroupOpacity& group = node.AddComponent<GroupOpacity>();
    group.alpha = Number(element, "alpha", 1);
    group.interactable = Flag(element, "interactable", true);
    group.blocksInput = Flag(element, "blocks-input", true);
  }
  if (const std::optional<std::string> fit = Attribute(element, "fit")) {
    const Axes axes = Choice(element, "fit", kAxes, Axes{});
    ContentFit& content = node.AddComponent<ContentFit>();
    content.width = axes.width ? Fit::kPreferred : Fit::kNone;
    content.height = axes.height ? Fit::kPreferred : Fit::kNone;
  }
  if (element.attribute("min-size") || element.attribute("preferred") || element.attribute("flexible") ||
      element.attribute("ignore-layout")) {
    LayoutItem& item = node.AddComponent<LayoutItem>();
    item.minimum = Pair(element, "min-size", item.minimum);
    item.preferred = Pair(element, "preferred", item.preferred);
    item.flexible = Pair(element, "flexible", item.flexible);
    item.ignored = Flag(element, "ignore-layout", false);
  }
  if (element.attribute("catches-input")) {
    const bool catches = Flag(element, "catches-input", true);
    for (Component* component : node.Components())
      if (auto* graphic = dynamic_cast<Graphic*>(component)) graphic->catchesInput = catches;
  }
}

Node& LayoutLoader::Builder::Build(const pugi::xml_node& element, Node& parent) const {
  const std::string_view kindName = element.name();
  if (kindName == "include") {
    return BuildCell(element, parent, Required(element, "file"));
  }
  const auto kind = Kinds().find(kindName);
  if (kind == Kinds().end()) {
    const std::filesystem::path cell = std::filesystem::path(kCellFolder) / fmt::format("{}.xml", kindName);
    if (std::filesystem::exists(loader_.folder_ / cell)) return BuildCell(element, parent, cell);
    source_.Fail(element, "is no widget, and there is no cell of that name");
  }
  for (const pugi::xml_attribute& attribute : element.attributes())
    if (!kCommon.contains(attribute.name()) && !kind->second.attributes.contains(attribute.name()))
      source_.Fail(element, fmt::format("takes no {}=\"...\"", attribute.name()));

  Node& node = loader_.world_.CreateNode(Attribute(element, "name").value_or(std::string(kindName)), &parent);
  // In a group the group decides the place, so a child keeps the size it states on every axis.
  Kind placing = kind->second;
  if (parent.GetComponent<StackGroup>() || parent.GetComponent<GridGroup>()) placing.anchor = "top-left";
  Place(element, placing, node.AddComponent<UiRect>());
  Node* inner = &node;
  (this->*kind->second.decorate)(element, node, inner);
  for (const pugi::xml_node& child : element.children())
    if (child.type() == pugi::node_element && std::string_view(child.name()) != "option")
      Build(child, *inner);
  if (ScrollView* scroll = node.GetComponent<ScrollView>(); scroll && node.ChildCount() == 1) {
    // The list inside starts at the top left and grows along the scrolling axes with what it holds.
    Node& content = node.Child(0);
    scroll->content = content.Name();
    if (UiRect* rect = content.GetComponent<UiRect>())
      rect->rect = {
          {0, scroll->vertical ? 1.0f : 0.0f}, {scroll->horizontal ? 0.0f : 1.0f, 1}, {0, 1}, {}, {}};
    ContentFit* fit = content.GetComponent<ContentFit>();
    if (!fit) fit = &content.AddComponent<ContentFit>();
    fit->width = scroll->horizontal ? Fit::kPreferred : Fit::kNone;
    fit->height = scroll->vertical ? Fit::kPreferred : Fit::kNone;
  }
  Common(element, node);
  if (kind->second.catchesInput && !element.attribute("catches-input"))
    if (Image* image = node.GetComponent<Image>()) image->catchesInput = true;
  return node;
}

Node& LayoutLoader::Builder::BuildCell(const pugi::xml_node& element, Node& parent,
                                       const std::filesystem::path& file) const {
  if (depth_ >= kMostNestedCells)
    source_.Fail(element, "nests cells too deeply; does a cell include itself?");
  const XmlSource cell = XmlSource::FromFile(loader_.folder_ / file);
  // Every attribute is a parameter of the cell; those that place an element also place the cell.
  Parameters parameters;
  for (const pugi::xml_attribute& attribute : element.attributes())
    if (std::string_view(attribute.name()) != "file")
      parameters[attribute.name()] = Attribute(element, attribute.name()).value_or("");
  const Builder inner(loader_, cell, parameters, depth_ + 1);
  Node& node = inner.Build(cell.Root(), parent);
  if (const std::optional<std::string> name = Attribute(element, "name")) node.SetName(*name);
  UiRect* rect = node.GetComponent<UiRect>();
  if (rect && (element.attribute("anchor") || element.attribute("position") || element.attribute("size") ||
               element.attribute("margin"))) {
    const Kind placing{{}, &Builder::Plain, rect->rect.sizeDelta, "centre", false};
    Place(element, placing, *rect);
  }
  if (element.attribute("active")) node.SetActive(Flag(element, "active", true));
  return node;
}

// --- Kinds ---

void LayoutLoader::Builder::Panel(const pugi::xml_node& element, Node& node, Node*&) const {
  const bool isPopup = std::string_view(element.name()) == "popup";
  Image& image =
      AddImage(node, Frame(element, Attribute(element, "style").value_or(isPopup ? "dialog" : "panel")));
  if (const std::optional<std::string> tint = Attribute(element, "tint")) {
    const std::optional<Color> colour = loader_.theme_.FindColour(*tint);
    if (!colour) source_.Fail(element, fmt::format("tint=\"{}\" is no colour of the theme", *tint));
    image.tint = *colour;
  }
  if (const std::optional<std::string> title = Attribute(element, "title")) {
    Node& titleNode = Part(node, "Title", LayoutRect{{0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {-160, 64}});
    Label& label = titleNode.AddComponent<Label>();
    label.font = Font(element, "title");
    label.text = Localised(*title);
    label.horizontal = HorizontalAlign::kCentre;
    label.wrap = false;
    label.bestFit = true;
  }
}

void LayoutLoader::Builder::Stack(const pugi::xml_node& element, Node& node, Node*&) const {
  const bool isRow = std::string_view(element.name()) == "row";
  const Axes sized = Choice(element, "size-children", kAxes, Axes{});
  const Axes expanded = Choice(element, "expand", kAxes, Axes{});
  node.AddComponent<StackGroup>(StackLayout{
      .axis = isRow ? Axis::kHorizontal : Axis::kVertical,
      .padding = SpacingSides(element, "padding"),
      .spacing = Spacing(element, "gap"),
      .childAlignment =
          Choice(element, "align", kAlignments, isRow ? Alignment::kMiddleLeft : Alignment::kUpperCentre),
      .sizeWidth = sized.width || expanded.width,
      .sizeHeight = sized.height || expanded.height,
      .expandWidth = expanded.width,
      .expandHeight = expanded.height,
      .reverse = Flag(element, "reverse", false),
  });
}

void LayoutLoader::Builder::Grid(const pugi::xml_node& element, Node& node, Node*&) const {
  GridLayout grid{
      .padding = SpacingSides(element, "padding"),
      .cellSize = Pair(element, "cell", {100, 100}),
      .spacing = Pair(element, "gap", {}),
      .startCorner = Choice(element, "start", kCorners, Corner::kUpperLeft),
      .startAxis = Choice<Axis>(element, "fill", {{"rows", Axis::kHorizontal}, {"columns", Axis::kVertical}},
                                Axis::kHorizontal),
      .childAlignment = Choice(element, "align", kAlignments, Alignment::kUpperCentre)};
  if (element.attribute("columns") && element.attribute("rows"))
    source_.Fail(element, "takes columns or rows, not both");
  if (element.attribute("columns")) {
    grid.constraint = GridLayout::Constraint::kFixedColumns;
    grid.constraintCount = static_cast<int>(Number(element, "columns", 1));
  } else if (element.attribute("rows")) {
    grid.constraint = GridLayout::Constraint::kFixedRows;
    grid.constraintCount = static_cast<int>(Number(element, "rows", 1));
  }
  node.AddComponent<GridGroup>(grid);
}

void LayoutLoader::Builder::Picture(const pugi::xml_node& element, Node& node, Node*&) const {
  Image& image = node.AddComponent<Image>();
  image.catchesInput = false;
  if (const std::optional<std::string> style = Attribute(element, "style")) {
    const FrameStyle& frame = Frame(element, *style);
    image.picture = frame.image;
    image.border = frame.border;
  }
  if (const std::optional<std::string> picture = Attribute(element, "picture")) image.picture = *picture;
  if (const std::optional<std::string> tint = Attribute(element, "tint")) {
    const std::optional<Color> colour = loader_.theme_.FindColour(*tint);
    if (!colour) source_.Fail(element, fmt::format("tint=\"{}\" is no colour of the theme", *tint));
    image.tint = *colour;
  }
  if (element.attribute("fill"))
    image.fill =
        Fill{Choice(element, "fill", kFills, FillMethod::kLeftToRight), Number(element, "amount", 1)};
  image.additive = Flag(element, "additive", false);
}

void LayoutLoader::Builder::Text(const pugi::xml_node& element, Node& node, Node*&) const {
  Label& label = AddLabel(node, element, Font(element, "body"));
  if (const std::optional<std::string> colour = Attribute(element, "colour")) {
    const std::optional<Color> found = loader_.theme_.FindColour(*colour);
    if (!found) source_.Fail(element, fmt::format("colour=\"{}\" is no colour of the theme", *colour));
    label.font.colour = *found;
  }
  label.horizontal = Choice(element, "align", kTextAligns, HorizontalAlign::kLeft);
  label.vertical = Choice<VerticalAlign>(
      element, "valign",
      {{"top", VerticalAlign::kTop}, {"middle", VerticalAlign::kMiddle}, {"bottom", VerticalAlign::kBottom}},
      VerticalAlign::kMiddle);
  label.wrap = Flag(element, "wrap", true);
  label.bestFit = Flag(element, "best-fit", false);
  label.markup = Flag(element, "markup", false);
}

void LayoutLoader::Builder::ButtonWidget(const pugi::xml_node& element, Node& node, Node*&) const {
  const std::string styleName = Attribute(element, "style").value_or("plain");
  const ButtonStyle* style = loader_.theme_.FindButton(styleName);
  if (!style) source_.Fail(element, fmt::format("button style \"{}\" is not in the theme", styleName));
  const Vec2 size = Pair(element, "size", {320, 96});
  if (size.y < loader_.theme_.TouchTarget() && element.attribute("size"))
    source_.Fail(element, fmt::format("is {} high; a touch target needs at least {}", size.y,
                                      loader_.theme_.TouchTarget()));
  Image& image = AddImage(node, FrameStyle{style->image, style->border});
  image.catchesInput = true;
  Button& button = node.AddComponent<Button>();
  button.normalPicture = style->image;
  button.pressedPicture = style->pressed;
  button.disabledPicture = style->disabled;
  Node& labelNode = Part(node, "Label", LayoutRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 4}, {-48, -16}});
  Label& label = AddLabel(labelNode, element, Font(element, style->font));
  label.horizontal = HorizontalAlign::kCentre;
  label.wrap = false;
  label.bestFit = true;
}

void LayoutLoader::Builder::ToggleWidget(const pugi::xml_node& element, Node& node, Node*&) const {
  AddImage(node, Frame(element, "toggle_off")).catchesInput = true;
  Toggle& toggle = node.AddComponent<Toggle>();
  toggle.offPicture = Frame(element, "toggle_off").image;
  toggle.onPicture = Frame(element, "toggle_on").image;
  toggle.SetIsOnWithoutNotify(Flag(element, "on", false));
  Node& knob = Part(node, "Knob", LayoutRect{{0, 0}, {0, 1}, {0, 0.5f}, {}, {72, 0}});
  AddImage(knob, Frame(element, "knob"));
}

void LayoutLoader::Builder::SliderWidget(const pugi::xml_node& element, Node& node, Node*& inner) const {
  Bar(element, node, inner);
  node.GetComponent<Image>()->catchesInput = true;
  Slider& slider = *node.GetComponent<Slider>();
  slider.interactable = true;
  slider.wholeNumbers = Flag(element, "whole", false);
  slider.SetRange(Number(element, "minimum", 0), Number(element, "maximum", 1));
  slider.SetValueWithoutNotify(Number(element, "value", slider.Minimum()));
  Node& knob = Part(node, "Knob", LayoutRect{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {}, {72, 72}});
  AddImage(knob, Frame(element, "knob"));
}

void LayoutLoader::Builder::Bar(const pugi::xml_node& element, Node& node, Node*&) const {
  const bool isSlider = std::string_view(element.name()) == "slider";
  const std::string styleName = Attribute(element, "style").value_or(isSlider ? "slider" : "progress");
  const BarStyle* style = loader_.theme_.FindBar(styleName);
  if (!style) source_.Fail(element, fmt::format("bar style \"{}\" is not in the theme", styleName));
  AddImage(node, FrameStyle{style->frame, style->border});
  Node& fill = Part(node, "Fill", kFill);
  AddImage(fill, FrameStyle{style->fill, style->border});
  // A bar is a slider that only shows its value, from 0 to 1.
  Slider& slider = node.AddComponent<Slider>();
  slider.interactable = false;
  slider.SetValueWithoutNotify(Number(element, "value", 1));
}

void LayoutLoader::Builder::DropdownWidget(const pugi::xml_node& element, Node& node, Node*&) const {
  const ButtonStyle* style = loader_.theme_.FindButton("dropdown");
  if (!style) source_.Fail(element, "button style \"dropdown\" is not in the theme");
  AddImage(node, FrameStyle{style->image, style->border}).catchesInput = true;
  Dropdown& dropdown = node.AddComponent<Dropdown>();
  dropdown.font = Font(element, "body");
  dropdown.listFrame = Frame(element, "list");
  dropdown.rowHeight = loader_.theme_.TouchTarget();
  std::vector<std::string> options;
  for (const pugi::xml_node& option : element.children("option"))
    options.push_back(Localised(Required(option, "text")));
  dropdown.SetOptions(std::move(options));
  Node& label = Part(node, "Label", LayoutRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {-24, 0}, {-96, 0}});
  Label& text = label.AddComponent<Label>();
  text.font = dropdown.font;
  text.wrap = false;
  text.bestFit = true;
  Node& arrow = Part(node, "Arrow", LayoutRect{{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-24, 0}, {40, 40}});
  AddImage(arrow, Frame(element, "dropdown_arrow"));
}

void LayoutLoader::Builder::Field(const pugi::xml_node& element, Node& node, Node*&) const {
  AddImage(node, Frame(element, "field")).catchesInput = true;
  InputField& field = node.AddComponent<InputField>();
  field.characterLimit = static_cast<int>(Number(element, "limit", 0));
  const LayoutRect inset{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-56, -16}};
  Node& text = Part(node, "Text", inset);
  Label& label = text.AddComponent<Label>();
  label.font = Font(element, "body");
  label.wrap = false;
  Node& placeholder = Part(node, "Placeholder", inset);
  Label& hint = placeholder.AddComponent<Label>();
  hint.font = Font(element, "placeholder");
  hint.wrap = false;
  if (const std::optional<std::string> key = Attribute(element, "placeholder")) hint.text = Localised(*key);
  if (const std::optional<std::string> key = Attribute(element, "text"))
    field.SetTextWithoutNotify(Localised(*key));
}

void LayoutLoader::Builder::Scroll(const pugi::xml_node& element, Node& node, Node*& inner) const {
  Image& back = node.AddComponent<Image>();
  back.tint = kClear;
  ScrollView& scroll = node.AddComponent<ScrollView>();
  const Axes axes =
      Choice(element, "direction",
             std::map<std::string_view, Axes>{
                 {"vertical", {false, true}}, {"horizontal", {true, false}}, {"both", {true, true}}},
             Axes{false, true});
  scroll.horizontal = axes.width;
  scroll.vertical = axes.height;
  scroll.movement = Choice(element, "movement", kMovements, ScrollView::Movement::kElastic);
  scroll.inertia = Flag(element, "inertia", true);
  const std::size_t children = std::distance(element.children().begin(), element.children().end());
  if (children > 1) source_.Fail(element, "holds one element, the list inside it");
  (void)inner;
}

void LayoutLoader::Builder::Cover(const pugi::xml_node&, Node& node, Node*&) const {
  node.AddComponent<InputCover>();
}

// --- Loader ---

LayoutLoader::LayoutLoader(World& world, const Theme& theme, std::filesystem::path folder, Localise localise)
    : world_(world), theme_(theme), folder_(std::move(folder)), localise_(std::move(localise)) {}

LayoutLoader::~LayoutLoader() = default;

namespace {

// A file that fails half-way leaves nothing of itself behind.
template <typename Build>
Node& Whole(Node& parent, Build build) {
  const int before = parent.ChildCount();
  try {
    return build();
  } catch (...) {
    while (parent.ChildCount() > before) parent.Child(parent.ChildCount() - 1).Destroy();
    throw;
  }
}

void Visit(Node& node, const std::function<void(Node&)>& visit) {
  visit(node);
  for (Node* child : node.Children()) Visit(*child, visit);
}

}  // namespace

Layout LayoutLoader::Load(std::string_view file, Node& parent) const {
  const XmlSource source = XmlSource::FromFile(folder_ / file);
  return Finished(std::string(file), source, parent);
}

Layout LayoutLoader::LoadText(std::string text, std::string fileName, Node& parent) const {
  const XmlSource source = XmlSource::FromText(std::move(text), fileName);
  return Finished(std::move(fileName), source, parent);
}

Layout LayoutLoader::Finished(std::string file, const XmlSource& source, Node& parent) const {
  const Builder::Parameters none;
  Node& root =
      Whole(parent, [&]() -> Node& { return Builder(*this, source, none, 0).Build(source.Root(), parent); });
  if (builtHook_) Visit(root, builtHook_);
  return Layout(std::move(file), root);
}

}  // namespace lumenfort::engine::ui
