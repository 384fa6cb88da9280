/*
 * Builds a tree of nodes below a given parent from an XML layout and returns a Layout that finds
 * widgets in it by name. Finished starts a Builder at the root element, which works down the tree:
 * create a node, place it, decorate it, build its children, then apply the common attributes. An
 * element that names no built-in kind becomes a cell, read from its own file by a nested Builder
 * with the element's attributes as parameters. If the build throws, the nodes it added to the
 * parent are destroyed; otherwise the built hook, if set, visits the finished tree.
 */
#include "engine/ui/layout_loader.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <set>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_builder.h"
#include "engine/ui/layout_components.h"
#include "engine/ui/scroll_view.h"

namespace lumenfort::engine::ui {

namespace {

constexpr std::string_view kCellFolder = "cells";
// Cells within cells are fine; a cell that includes itself is not.
constexpr int kMostNestedCells = 16;

// Both corners are fractions of the parent's box, with y growing upwards. An axis whose min equals
// its max is pinned to a point; one where they differ stretches with the parent. So "stretch-top"
// spans the whole width (x from 0 to 1) but sticks to the top edge (y is 1 in both).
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

// Attributes that every element takes: where it sits and how it behaves in groups.
const std::set<std::string_view> kCommon = {
    "name",     "anchor",        "pivot",        "position",     "size",         "margin",
    "active",   "alpha",         "interactable", "scale",        "min-size",     "preferred",
    "flexible", "ignore-layout", "fit",          "blocks-input", "catches-input"};

}  // namespace

// --- Layout ---

Node& Layout::Find(std::string_view name) const {
  // The first step of a path is found anywhere below the root, the rest below that.
  const std::size_t slash = name.find('/');
  // Without a slash the length is npos, so the whole name is the first step.
  const std::string_view first = name.substr(0, slash);
  Node* found = nullptr;
  // Searches depth first, a node before its children, and stops at the first match. For a path,
  // the remaining steps are tried below that one node only, not below a later node of the same
  // name.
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
  // On a pinned axis the pivot defaults to the anchor itself, so a "top-right" box gets pivot (1,
  // 1) and lies inside its corner. A stretched axis defaults to the middle: "stretch-top" gives
  // (0.5, 1).
  r.pivot = Pair(element, "pivot",
                 {pointAxis(preset->min.x, preset->max.x) ? preset->min.x : 0.5f,
                  pointAxis(preset->min.y, preset->max.y) ? preset->min.y : 0.5f});
  const Vec2 size = Pair(element, "size", kind.size);
  // A stretched axis drops its stated size, as its edges come from the margins below. A size of
  // 300 by 40 under "stretch-top" leaves a delta of 0 by 40.
  r.sizeDelta = {pointAxis(preset->min.x, preset->max.x) ? size.x : 0,
                 pointAxis(preset->min.y, preset->max.y) ? size.y : 0};
  r.anchoredPosition = Pair(element, "position", {});
  // Margins move stretched edges inwards, and a box at an edge or corner in from it.
  const Padding margin = Sides(element, "margin");
  if (!pointAxis(preset->min.x, preset->max.x)) {
    r.SetLeft(margin.left);
    r.SetRight(margin.right);
  } else {
    // Adds to the position set above. A "bottom-right" box with a right margin of 12 and a bottom
    // margin of 8 ends at (-12, 8). On an axis pinned to the middle, margins change nothing.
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
  // One of the three attributes is enough to add the group; those left out get the neutral values,
  // opaque and accepting input.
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
  // Sides that are not stated keep the component's own defaults. The layout pass takes over only
  // values of zero or more, so a negative one leaves the measured size in force.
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
    // Reaches the graphics on this node only, not those of its children, and needs them to exist
    // already, so Common has to run after the decorating step.
    for (Component* component : node.Components())
      if (auto* graphic = ComponentCast<Graphic>(component)) graphic->catchesInput = catches;
  }
}

Node& LayoutLoader::Builder::Build(const pugi::xml_node& element, Node& parent) const {
  const std::string_view kindName = element.name();
  if (kindName == "include") {
    return BuildCell(element, parent, Required(element, "file"));
  }
  // Built-in kinds are looked up first, so a cell file with the name of a kind is reached only
  // through "include".
  const auto kind = Kinds().find(kindName);
  if (kind == Kinds().end()) {
    const std::filesystem::path cell = std::filesystem::path(kCellFolder) / fmt::format("{}.xml", kindName);
    if (std::filesystem::exists(loader_.folder_ / cell)) return BuildCell(element, parent, cell);
    source_.Fail(element, "is no widget, and there is no cell of that name");
  }
  // Checked before the node is created, so a misspelt attribute is an error instead of being
  // ignored. Cells have returned by now: their attributes are not checked here.
  for (const pugi::xml_attribute& attribute : element.attributes())
    if (!kCommon.contains(attribute.name()) && !kind->second.attributes.contains(attribute.name()))
      source_.Fail(element, fmt::format("takes no {}=\"...\"", attribute.name()));

  Node& node = loader_.world_.CreateNode(Attribute(element, "name").value_or(std::string(kindName)), &parent);
  // In a group the group decides the place, so a child keeps the size it states on every axis.
  Kind placing = kind->second;
  // This anchor is only the default: an "anchor" attribute on the child still wins in Place. The
  // parent's group is found here because a parent is decorated before its children are built.
  if (parent.GetComponent<StackGroup>() || parent.GetComponent<GridGroup>()) placing.anchor = "top-left";
  Place(element, placing, node.AddComponent<UiRect>());
  // Children go under whatever node this points to after decorating, while the common attributes
  // still go to the outer node.
  Node* inner = &node;
  (this->*kind->second.decorate)(element, node, inner);
  for (const pugi::xml_node& child : element.children())
    if (child.type() == pugi::node_element && std::string_view(child.name()) != "option")
      Build(child, *inner);
  // Applies only when the scroll view's node has exactly one child. That child's own placement is
  // replaced: with vertical scrolling alone it spans the full width from the top edge, with both
  // axes it hangs from the top-left corner.
  if (ScrollView* scroll = node.GetComponent<ScrollView>(); scroll && node.ChildCount() == 1) {
    // The list inside starts at the top left and grows along the scrolling axes with what it holds.
    Node& content = node.Child(0);
    // The child is completely built by now, so a name given to an included cell is already the
    // final one.
    scroll->content = content.Name();
    if (UiRect* rect = content.GetComponent<UiRect>())
      rect->rect = {
          {0, scroll->vertical ? 1.0f : 0.0f}, {scroll->horizontal ? 0.0f : 1.0f, 1}, {0, 1}, {}, {}};
    // A "fit" attribute on the child has already added this component; it is reused and both its
    // axes are overwritten.
    ContentFit* fit = content.GetComponent<ContentFit>();
    if (!fit) fit = &content.AddComponent<ContentFit>();
    fit->width = scroll->horizontal ? Fit::kPreferred : Fit::kNone;
    fit->height = scroll->vertical ? Fit::kPreferred : Fit::kNone;
  }
  Common(element, node);
  // An explicit "catches-input" was handled in Common and must not be overruled by the kind's
  // default.
  if (kind->second.catchesInput && !element.attribute("catches-input"))
    if (Image* image = node.GetComponent<Image>()) image->catchesInput = true;
  return node;
}

Node& LayoutLoader::Builder::BuildCell(const pugi::xml_node& element, Node& parent,
                                       const std::filesystem::path& file) const {
  // The file being loaded has depth 0 and each cell adds one, so sixteen cells may sit inside one
  // another and the seventeenth fails. This is what ends a cell that includes itself.
  if (depth_ >= kMostNestedCells)
    source_.Fail(element, "nests cells too deeply; does a cell include itself?");
  const XmlSource cell = XmlSource::FromFile(loader_.folder_ / file);
  // Every attribute is a parameter of the cell; those that place an element also place the cell.
  Parameters parameters;
  // Apart from name, active and the placing attributes handled below, an attribute has an effect
  // only where the cell uses it as a parameter; "alpha" here does not reach the cell's root by
  // itself.
  for (const pugi::xml_attribute& attribute : element.attributes())
    if (std::string_view(attribute.name()) != "file")
      parameters[attribute.name()] = Attribute(element, attribute.name()).value_or("");
  const Builder inner(loader_, cell, parameters, depth_ + 1);
  Node& node = inner.Build(cell.Root(), parent);
  if (const std::optional<std::string> name = Attribute(element, "name")) node.SetName(*name);
  UiRect* rect = node.GetComponent<UiRect>();
  // Placing starts afresh instead of merging with the cell's own. If only a position is given, a
  // root that was anchored at the top becomes centred at that position; just its size carries over
  // as the default.
  if (rect && (element.attribute("anchor") || element.attribute("position") || element.attribute("size") ||
               element.attribute("margin"))) {
    const Kind placing{{}, &Builder::Plain, rect->rect.sizeDelta, "centre", false};
    Place(element, placing, *rect);
  }
  // Set only when stated, so that the cell's own choice otherwise stands.
  if (element.attribute("active")) node.SetActive(Flag(element, "active", true));
  return node;
}

// --- Loader ---

LayoutLoader::LayoutLoader(World& world, const Theme& theme, std::filesystem::path folder, Localise localise)
    : world_(world), theme_(theme), folder_(std::move(folder)), localise_(std::move(localise)) {}

LayoutLoader::~LayoutLoader() = default;

namespace {

// A file that fails half-way leaves nothing of itself behind.
template <typename Build>
Node& Whole(Node& parent, Build build) {
  // Children that were there before the build are kept. The clean-up removes from the end and
  // relies on new nodes being appended and on Destroy lowering the child count at once.
  const int before = parent.ChildCount();
  try {
    return build();
  } catch (...) {
    while (parent.ChildCount() > before) parent.Child(parent.ChildCount() - 1).Destroy();
    throw;
  }
}

// Calls a node before its children, inactive ones included.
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
  // The name is copied here because the next line still needs it. Cells used by the text are read
  // from the loader's folder as usual.
  const XmlSource source = XmlSource::FromText(std::move(text), fileName);
  return Finished(std::move(fileName), source, parent);
}

std::vector<std::string> LayoutLoader::Pictures(std::string_view file) const {
  const XmlSource source = XmlSource::FromFile(folder_ / file);
  std::vector<std::string> pictures;
  // A picture with a parameter in it is filled in by whatever includes the cell.
  const std::function<void(const pugi::xml_node&)> visit = [&](const pugi::xml_node& node) {
    // Reads the raw attribute without building anything or opening cells, so pictures named inside
    // a cell's file are not listed. An element without the attribute yields an empty string and is
    // skipped.
    const std::string picture = node.attribute("picture").value();
    if (!picture.empty() && picture.find('{') == std::string::npos &&
        std::ranges::find(pictures, picture) == pictures.end())
      pictures.push_back(picture);
    for (const pugi::xml_node& child : node.children()) visit(child);
  };
  visit(source.Root());
  return pictures;
}

Layout LayoutLoader::Finished(std::string file, const XmlSource& source, Node& parent) const {
  // The outermost file has nobody to fill in its parameters, so it starts with an empty set.
  const Builder::Parameters none;
  Node& root =
      Whole(parent, [&]() -> Node& { return Builder(*this, source, none, 0).Build(source.Root(), parent); });
  // The tree already contains the nodes of all nested cells, so one walk from the root covers them
  // too.
  if (builtHook_) Visit(root, builtHook_);
  // The Layout keeps only a pointer to the root, so it must not be used once that node is
  // destroyed.
  return Layout(std::move(file), root);
}

}  // namespace lumenfort::engine::ui
