#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/ui/ui_popup.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_rect.h"

namespace lumenfort {

// The layout files of the shell's popups and views, under the layout folder.
namespace popup_files {
inline constexpr std::string_view kAlert = "popups/alert.xml";
inline constexpr std::string_view kAlertYesNo = "popups/alert_yes_no.xml";
inline constexpr std::string_view kToast = "popups/toast.xml";
inline constexpr std::string_view kDialogue = "popups/dialogue.xml";
inline constexpr std::string_view kGenericInfo = "popups/generic_info.xml";
inline constexpr std::string_view kFade = "views/fade.xml";
inline constexpr std::string_view kLoadingInitial = "views/loading_initial.xml";
inline constexpr std::string_view kPopupBack = "popups/popup_back.xml";
inline constexpr std::string_view kWhitecard = "popups/whitecard.xml";
}  // namespace popup_files

// The first node of that name at or below `root`, active or not; nullptr when there is none. For the
// widgets that only some variants of a screen have.
inline engine::Node* FindOptional(engine::Node& root, std::string_view name) {
  if (root.Name() == name) return &root;
  for (engine::Node* child : root.Children())
    if (engine::Node* found = FindOptional(*child, name)) return found;
  return nullptr;
}

// Fills `holder`, a node that covers its canvas, with the screen of a layout file and gives it the
// behaviour T, which binds its widgets by name (T::Bind). The holder is what opens, scales and closes; a
// popup starts closed, so that its first showing opens it with its background and its place on the stack.
template <typename T>
T& BuildScreen(const engine::ui::LayoutLoader& loader, std::string_view file, engine::Node& holder) {
  if (!holder.GetComponent<engine::ui::UiRect>())
    holder.AddComponent<engine::ui::UiRect>(engine::ui::LayoutRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}});
  const engine::ui::Layout layout = loader.Load(file, holder);
  T& screen = holder.AddComponent<T>();
  screen.Bind(engine::ui::Layout(std::string(file), holder));
  if constexpr (std::is_base_of_v<UIPopup, T>) holder.SetActive(false);
  return screen;
}

// The same on a new node of that name under `parent`.
template <typename T>
T& BuildScreen(const engine::ui::LayoutLoader& loader, std::string_view file, std::string name,
               engine::Node& parent) {
  return BuildScreen<T>(loader, file, parent.GetWorld().CreateNode(std::move(name), &parent));
}

// Gives the node of that name in `layout`, which holds the cell's widgets, the cell behaviour T, bound to
// the cell's own layout file.
template <typename T>
T& BindCell(const engine::ui::Layout& layout, std::string_view name, std::string_view cellFile) {
  engine::Node& cell = layout.Find(name);
  T& item = cell.AddComponent<T>();
  item.Bind(engine::ui::Layout(std::string(cellFile), cell));
  return item;
}

// The same for the nodes `prefix` + "1", "2" and on, one for each entry of `cells`, in order.
template <typename T, typename Cells>
void BindCells(const engine::ui::Layout& layout, std::string_view prefix, std::string_view cellFile,
               Cells& cells) {
  for (std::size_t i = 0; i < cells.size(); ++i)
    cells[i] = &BindCell<T>(layout, std::string(prefix) + std::to_string(i + 1), cellFile);
}

}  // namespace lumenfort
