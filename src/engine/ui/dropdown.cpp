/*
 * Shows the chosen option and builds the list out of ordinary nodes each time it opens. Open
 * creates a clear button over the canvas, a panel on it and a button row for each option; Close
 * destroys that whole tree. The list_ handle is what tells open from closed. A picked row goes
 * through SetValue, and the label follows at the next late update.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_components.h"
#include "engine/ui/ui_rect.h"

namespace lumenfort::engine::ui {

namespace {

// Inside the list's frame, and between its text and the row's edge.
constexpr float kListPadding = 8;
constexpr float kTextInset = 24;

constexpr LayoutRect kStretched{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}};

Node* CanvasOf(Node& node) {
  for (Node* at = &node; at; at = at->Parent())
    if (at->GetComponent<Canvas>()) return at;
  return nullptr;
}

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  // The choice is kept by index, not by text: after a cut from five options to two, choice 1 stays
  // and choice 3 becomes 0.
  if (value_ >= static_cast<int>(options_.size())) SetValue(0);
}

void Dropdown::SetValue(int index) {
  // With no options the upper bound would be -1, below the lower one, which clamp does not allow;
  // the inner max holds it at 0.
  const int legal = std::clamp(index, 0, std::max(static_cast<int>(options_.size()) - 1, 0));
  if (legal == value_) return;
  value_ = legal;
  onChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
  value_ = std::clamp(index, 0, std::max(static_cast<int>(options_.size()) - 1, 0));
}

bool Dropdown::AcceptsPointer() const {
  return interactable && IsLive() && GroupsAllowInput(GetNode());
}

void Dropdown::OnRelease(const PointerEvent&, bool inside) {
  if (inside) IsOpen() ? Close() : Open();
}

void Dropdown::Close() {
  if (Node* list = list_.Get()) list->Destroy();
  list_ = {};
}

void Dropdown::Open() {
  Node* canvas = CanvasOf(GetNode());
  const UiRect* own = GetNode().GetComponent<UiRect>();
  if (!canvas || !own || IsOpen()) return;
  World& world = GetWorld();
  // The click listeners sit on the list's nodes, not on this one, so they hold a handle they can
  // test instead of a bare pointer.
  Handle<Dropdown> self(this);

  // A clear cover over the whole canvas: a tap outside the options closes the list.
  Node& list = world.CreateNode("Dropdown List", canvas);
  list.AddComponent<UiRect>(kStretched);
  // The image is there to be hit: a graphic catches pointers even when fully transparent.
  Image& blocker = list.AddComponent<Image>();
  blocker.tint = kClear;
  list.AddComponent<Button>().onClick.AddListener([self] {
    if (self) self->Close();
  });
  list_ = Handle<Node>(list);

  const Box shown = own->ShownBox();
  const float height = rowHeight * options_.size() + 2 * kListPadding;
  Node& panel = world.CreateNode("Options", &list);
  // Anchored to the canvas's lower-left corner with its pivot at the top left, the panel hangs
  // down from the dropdown's lower edge. Three rows of 88 make it 3 * 88 + 16 = 280 high.
  panel.AddComponent<UiRect>(LayoutRect{{0, 0}, {0, 0}, {0, 1}, {shown.x, shown.y}, {shown.width, height}});
  Image& frame = panel.AddComponent<Image>();
  frame.picture = listFrame.image;
  frame.border = listFrame.border;
  panel.AddComponent<StackGroup>(
      StackLayout{.axis = Axis::kVertical,
                  .padding = {kListPadding, kListPadding, kListPadding, kListPadding},
                  .sizeWidth = true,
                  .sizeHeight = true,
                  .expandWidth = true});
  for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
    Node& row = world.CreateNode(options_[i], &panel);
    row.AddComponent<UiRect>(LayoutRect{.sizeDelta = {shown.width, rowHeight}});
    Image& back = row.AddComponent<Image>();
    back.tint = i == value_ ? Color{255, 214, 107, 60} : kClear;
    row.AddComponent<Button>().onClick.AddListener([self, i] {
      if (!self) return;
      // Closing comes last because it destroys the list holding this row. Picking the current
      // choice notifies nobody but still closes.
      self->SetValue(i);
      self->Close();
    });
    Node& text = world.CreateNode("Label", &row);
    LayoutRect inset = kStretched;
    // A negative delta on stretched anchors shrinks the box: a row 400 wide leaves 352 for text.
    inset.sizeDelta = {-2 * kTextInset, 0};
    text.AddComponent<UiRect>(inset);
    Label& label = text.AddComponent<Label>();
    label.text = options_[i];
    label.font = font;
    label.wrap = false;
    label.bestFit = true;
  }
}

void Dropdown::OnLateUpdate() {
  Node* shown = GetNode().Find(label);
  Label* text = shown ? shown->GetComponent<Label>() : nullptr;
  if (text && value_ < static_cast<int>(options_.size())) text->text = options_[value_];
}

}  // namespace lumenfort::engine::ui
