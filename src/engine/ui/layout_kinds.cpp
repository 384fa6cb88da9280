/*
 * Holds the table of layout elements and the functions that give each one its components. Kinds
 * ties an element name to one of these functions, which reads the element's attributes, looks up
 * styles in the theme and adds components to the node it is handed, along with child nodes for
 * parts such as a title, fill or knob. Names that the theme lacks are reported against the element
 * through source_.Fail. Some elements share a function, which then picks its defaults by the
 * element's name.
 */
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_builder.h"
#include "engine/ui/layout_components.h"
#include "engine/ui/scroll_view.h"

namespace lumenfort::engine::ui {

namespace {

// These tables hold the words that layout files may use; Choice looks them up and lists their keys
// when a word is not found.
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

constexpr LayoutRect kFill{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}};

}  // namespace

// Built at the first call and shared by reference afterwards. A new element needs a row here and,
// unless an existing function suits it, a decorating function declared in the builder. Both row
// and column lead to Stack, and both panel and popup to Panel.
const std::map<std::string_view, LayoutLoader::Builder::Kind>& LayoutLoader::Builder::Kinds() {
  static const std::map<std::string_view, Kind> kinds = {
      {"node", {{}, &Builder::Plain, {100, 100}, "centre", false}},
      {"panel", {{"style", "tint"}, &Builder::Panel, {400, 300}, "centre", true}},
      {"popup", {{"style", "title", "tint"}, &Builder::Panel, {1200, 800}, "centre", true}},
      {"column",
       {{"gap", "padding", "align", "size-children", "expand", "reverse", "same-text-size"},
        &Builder::Stack,
        {},
        "stretch",
        false}},
      {"row",
       {{"gap", "padding", "align", "size-children", "expand", "reverse", "same-text-size"},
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
      {"barrier", {{}, &Builder::Barrier, {}, "stretch", true}},
  };
  return kinds;
}

// The new node is a child of the parent and already has its rectangle; the caller adds the visible
// components to the returned node.
Node& LayoutLoader::Builder::Part(Node& parent, std::string_view name, const LayoutRect& rect) const {
  Node& part = loader_.world_.CreateNode(std::string(name), &parent);
  part.AddComponent<UiRect>(rect);
  return part;
}

Image& LayoutLoader::Builder::AddImage(Node& node, const FrameStyle& frame) const {
  Image& image = node.AddComponent<Image>();
  image.picture = frame.image;
  image.border = frame.border;
  // The theme's value is divided by its density before it is stored: 24 at a density of 2 becomes
  // 12. A frame without one leaves the image's opaque part as it was.
  if (frame.opaqueBeyond)
    image.opaque = Image::Opaque{frame.image, *frame.opaqueBeyond / loader_.theme_.Density()};
  // Pictures start out as decoration. Controls switch this back on for their own image after the
  // call, while parts such as knobs and fills leave it off.
  image.catchesInput = false;
  return image;
}

// The font is copied into the label, so later changes to it touch neither the theme nor other
// labels. Without a text attribute the label stays empty.
Label& LayoutLoader::Builder::AddLabel(Node& node, const pugi::xml_node& element,
                                       const FontStyle& font) const {
  Label& label = node.AddComponent<Label>();
  label.font = font;
  if (const std::optional<std::string> key = Attribute(element, "text")) label.text = Localised(*key);
  return label;
}

void LayoutLoader::Builder::Panel(const pugi::xml_node& element, Node& node, Node*&) const {
  const bool isPopup = std::string_view(element.name()) == "popup";
  // The style attribute wins over the default, which is "dialog" for a popup and "panel" for a
  // panel.
  Image& image =
      AddImage(node, Frame(element, Attribute(element, "style").value_or(isPopup ? "dialog" : "panel")));
  // The tint is the name of a theme colour, not a colour value.
  if (const std::optional<std::string> tint = Attribute(element, "tint")) {
    const std::optional<Color> colour = loader_.theme_.FindColour(*tint);
    if (!colour) source_.Fail(element, fmt::format("tint=\"{}\" is no colour of the theme", *tint));
    image.tint = *colour;
  }
  // The title becomes a node of its own, and only when the attribute is present.
  if (const std::optional<std::string> title = Attribute(element, "title")) {
    Node& titleNode = Part(node, "Title", LayoutRect{{0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {-160, 64}});
    Label& label = titleNode.AddComponent<Label>();
    // Font reads the element's font attribute first; "title" is the name used without one.
    label.font = Font(element, "title");
    label.text = Localised(*title);
    label.horizontal = HorizontalAlign::kCentre;
    // With wrapping off and best fit on, a long title stays on one line and shrinks instead of
    // breaking.
    label.wrap = false;
    label.bestFit = true;
  }
}

void LayoutLoader::Builder::Stack(const pugi::xml_node& element, Node& node, Node*&) const {
  const bool isRow = std::string_view(element.name()) == "row";
  const Axes sized = Choice(element, "size-children", kAxes, Axes{});
  const Axes expanded = Choice(element, "expand", kAxes, Axes{});
  // Expanding an axis also switches on sizing for it, because the arrangement ignores expand on an
  // axis whose sizes it does not set. So expand="width" alone has the same effect as adding
  // size-children="width".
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
  // The marker concerns the texts in the children's labels and does not affect how the stack
  // places them.
  if (Flag(element, "same-text-size", false)) node.AddComponent<SameTextSize>();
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
  // Presence alone is tested here, so the raw attribute is enough and no parameters need filling
  // in.
  if (element.attribute("columns") && element.attribute("rows"))
    source_.Fail(element, "takes columns or rows, not both");
  // With neither attribute the constraint stays flexible, and the number of cells to a line
  // follows from the group's box.
  if (element.attribute("columns")) {
    grid.constraint = GridLayout::Constraint::kFixedColumns;
    // The cast drops fractions, so 2.9 becomes 2; ShapeOf later raises counts below 1 to 1.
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
  // The style comes before the picture attribute on purpose of order: a picture given as well
  // replaces the style's image but keeps its border.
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
  // Without a fill attribute the image has no fill set here, and amount is not read. With one, a
  // missing amount means 1.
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
    // Changes the label's own copy of the font, so the theme's entry keeps its colour.
    label.font.colour = *found;
  }
  label.horizontal = Choice(element, "align", kTextAligns, HorizontalAlign::kLeft);
  label.vertical = Choice<VerticalAlign>(
      element, "valign",
      {{"top", VerticalAlign::kTop}, {"middle", VerticalAlign::kMiddle}, {"bottom", VerticalAlign::kBottom}},
      VerticalAlign::kMiddle);
  // Unlike the labels inside buttons, titles and dropdowns, a plain label wraps and keeps its size
  // unless told otherwise.
  label.wrap = Flag(element, "wrap", true);
  label.bestFit = Flag(element, "best-fit", false);
  label.markup = Flag(element, "markup", false);
}

void LayoutLoader::Builder::ButtonWidget(const pugi::xml_node& element, Node& node, Node*&) const {
  const std::string styleName = Attribute(element, "style").value_or("plain");
  const ButtonStyle* style = loader_.theme_.FindButton(styleName);
  if (!style) source_.Fail(element, fmt::format("button style \"{}\" is not in the theme", styleName));
  // Read here for the check below; the fallback repeats the size in the button's row of Kinds, and
  // the two should change together.
  const Vec2 size = Pair(element, "size", {320, 96});
  // Only a size written in the layout is checked, and only its height. With a touch target of 88,
  // "200 80" fails and "80 88" passes; a single "80" sets both axes and fails too.
  if (size.y < loader_.theme_.TouchTarget() && element.attribute("size"))
    source_.Fail(element, fmt::format("is {} high; a touch target needs at least {}", size.y,
                                      loader_.theme_.TouchTarget()));
  Image& image = AddImage(node, FrameStyle{style->image, style->border});
  // AddImage has just turned this off, so it must be set after that call for the button to catch
  // input.
  image.catchesInput = true;
  Button& button = node.AddComponent<Button>();
  // The normal picture is the one the image already starts with.
  button.normalPicture = style->image;
  button.pressedPicture = style->pressed;
  button.disabledPicture = style->disabled;
  Node& labelNode = Part(node, "Label", LayoutRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 4}, {-48, -16}});
  // The label takes its text from the button element itself. A font attribute there overrides the
  // font named by the button style.
  Label& label = AddLabel(labelNode, element, Font(element, style->font));
  label.horizontal = HorizontalAlign::kCentre;
  label.wrap = false;
  // The text stays on one line and shrinks to the button's width, so a longer translation does not
  // need a wider button.
  label.bestFit = true;
}

void LayoutLoader::Builder::ToggleWidget(const pugi::xml_node& element, Node& node, Node*&) const {
  // The node starts with the off frame's picture and border; both pictures are then handed to the
  // toggle, along with the starting state.
  AddImage(node, Frame(element, "toggle_off")).catchesInput = true;
  Toggle& toggle = node.AddComponent<Toggle>();
  toggle.offPicture = Frame(element, "toggle_off").image;
  toggle.onPicture = Frame(element, "toggle_on").image;
  toggle.SetIsOnWithoutNotify(Flag(element, "on", false));
  Node& knob = Part(node, "Knob", LayoutRect{{0, 0}, {0, 1}, {0, 0.5f}, {}, {72, 0}});
  AddImage(knob, Frame(element, "knob"));
}

void LayoutLoader::Builder::SliderWidget(const pugi::xml_node& element, Node& node, Node*& inner) const {
  // Bar must run first: it adds the image and the Slider that the next lines fetch and use without
  // a null check. It also sees the element's name and so defaults to the "slider" style.
  Bar(element, node, inner);
  node.GetComponent<Image>()->catchesInput = true;
  Slider& slider = *node.GetComponent<Slider>();
  // Undoes the setting made by Bar, which leaves its slider as a display that does not react.
  slider.interactable = true;
  slider.wholeNumbers = Flag(element, "whole", false);
  // The range has to be set before the value, whose fallback is read back from it: minimum="10"
  // with no value starts at 10. Bar has already set a value once, before this range was known, so
  // it is set again here.
  slider.SetRange(Number(element, "minimum", 0), Number(element, "maximum", 1));
  slider.SetValueWithoutNotify(Number(element, "value", slider.Minimum()));
  Node& knob = Part(node, "Knob", LayoutRect{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {}, {72, 72}});
  AddImage(knob, Frame(element, "knob"));
}

// Serves the bar element directly and the slider element through SliderWidget; the name decides
// which style is the default.
void LayoutLoader::Builder::Bar(const pugi::xml_node& element, Node& node, Node*&) const {
  const bool isSlider = std::string_view(element.name()) == "slider";
  const std::string styleName = Attribute(element, "style").value_or(isSlider ? "slider" : "progress");
  const BarStyle* style = loader_.theme_.FindBar(styleName);
  if (!style) source_.Fail(element, fmt::format("bar style \"{}\" is not in the theme", styleName));
  AddImage(node, FrameStyle{style->frame, style->border});
  // The fill is a child node with its own image, and shares the frame's border widths.
  Node& fill = Part(node, "Fill", kFill);
  AddImage(fill, FrameStyle{style->fill, style->border});
  // A bar is a slider that only shows its value, from 0 to 1.
  Slider& slider = node.AddComponent<Slider>();
  slider.interactable = false;
  // A bar without a value is shown full. For a slider this is provisional, as SliderWidget sets
  // the value again.
  slider.SetValueWithoutNotify(Number(element, "value", 1));
}

void LayoutLoader::Builder::DropdownWidget(const pugi::xml_node& element, Node& node, Node*&) const {
  // The style names for the box, the list and the arrow are fixed, so a theme has to define all of
  // them before any layout can use a dropdown.
  const ButtonStyle* style = loader_.theme_.FindButton("dropdown");
  if (!style) source_.Fail(element, "button style \"dropdown\" is not in the theme");
  AddImage(node, FrameStyle{style->image, style->border}).catchesInput = true;
  Dropdown& dropdown = node.AddComponent<Dropdown>();
  dropdown.font = Font(element, "body");
  dropdown.listFrame = Frame(element, "list");
  // Rows in the list are as high as the theme's touch target, the same limit that written button
  // sizes are held to.
  dropdown.rowHeight = loader_.theme_.TouchTarget();
  std::vector<std::string> options;
  // The choices come from child elements named option, in document order, and each must have a
  // text; other children are passed over by this loop.
  for (const pugi::xml_node& option : element.children("option"))
    options.push_back(Localised(Required(option, "text")));
  dropdown.SetOptions(std::move(options));
  Node& label = Part(node, "Label", LayoutRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {-24, 0}, {-96, 0}});
  Label& text = label.AddComponent<Label>();
  // Uses the font already resolved for the dropdown, so the box and its list read alike.
  text.font = dropdown.font;
  text.wrap = false;
  text.bestFit = true;
  Node& arrow = Part(node, "Arrow", LayoutRect{{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-24, 0}, {40, 40}});
  AddImage(arrow, Frame(element, "dropdown_arrow"));
}

void LayoutLoader::Builder::Field(const pugi::xml_node& element, Node& node, Node*&) const {
  AddImage(node, Frame(element, "field")).catchesInput = true;
  InputField& field = node.AddComponent<InputField>();
  // A missing limit gives 0, and a fraction is cut off by the cast.
  field.characterLimit = static_cast<int>(Number(element, "limit", 0));
  // The text and the placeholder share this rectangle, so the hint lies exactly where the typed
  // text goes.
  const LayoutRect inset{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-56, -16}};
  Node& text = Part(node, "Text", inset);
  Label& label = text.AddComponent<Label>();
  label.font = Font(element, "body");
  label.wrap = false;
  Node& placeholder = Part(node, "Placeholder", inset);
  Label& hint = placeholder.AddComponent<Label>();
  // Both labels read the same font attribute, so giving one sets the font of text and hint
  // together; only the fallbacks differ.
  hint.font = Font(element, "placeholder");
  hint.wrap = false;
  if (const std::optional<std::string> key = Attribute(element, "placeholder")) hint.text = Localised(*key);
  // The starting text is passed to the field rather than written into the label made above. Like
  // the hint, it is a key that goes through Localised.
  if (const std::optional<std::string> key = Attribute(element, "text"))
    field.SetTextWithoutNotify(Localised(*key));
}

void LayoutLoader::Builder::Scroll(const pugi::xml_node& element, Node& node, Node*& inner) const {
  // The image is clear, so it shows nothing. It is added directly and not through AddImage, which
  // would turn off catching input.
  Image& back = node.AddComponent<Image>();
  back.tint = kClear;
  ScrollView& scroll = node.AddComponent<ScrollView>();
  // This has its own list of words instead of kAxes, so that "none" is refused: a scroll view
  // moves along at least one axis. Vertical is the default.
  const Axes axes =
      Choice(element, "direction",
             std::map<std::string_view, Axes>{
                 {"vertical", {false, true}}, {"horizontal", {true, false}}, {"both", {true, true}}},
             Axes{false, true});
  scroll.horizontal = axes.width;
  scroll.vertical = axes.height;
  scroll.movement = Choice(element, "movement", kMovements, ScrollView::Movement::kElastic);
  scroll.inertia = Flag(element, "inertia", true);
  // None or one child is accepted; a longer list has to be wrapped in one element, such as a
  // column, that the view can move as a whole.
  const std::size_t children = std::distance(element.children().begin(), element.children().end());
  if (children > 1) source_.Fail(element, "holds one element, the list inside it");
  (void)inner;
}

// The component is all this element adds; its stretched box and its catching of input are stated
// in its row of Kinds, as for the barrier below.
void LayoutLoader::Builder::Cover(const pugi::xml_node&, Node& node, Node*&) const {
  node.AddComponent<InputCover>();
}

void LayoutLoader::Builder::Barrier(const pugi::xml_node&, Node& node, Node*&) const {
  node.AddComponent<ClickBarrier>();
}

}  // namespace lumenfort::engine::ui
