/*
 * Compares the player's level with the button's required level twice over: on each update to
 * colour the button, and again at the tap to choose between the listeners and a toast. The
 * button's own click event leads into OnClick, hooked up at start. The level last coloured for is
 * remembered, so updates between level changes stop early.
 */
#include "core/ui/button_restrictor.h"

#include <functional>

#include "base/format.h"
#include "base/text.h"
#include "core/managers/scene_controllers.h"
#include "core/ui/shell_services.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"

namespace lumenfort {

namespace {

// Tutorial hints hang on the buttons they point at and go away once the button is used.
constexpr std::string_view kTutorialHint = "Tutorial";

// Calling an empty std::function throws, so the slot is tested before the call.
std::optional<int> UserLevel() {
  return Shell().userLevel ? Shell().userLevel() : std::nullopt;
}

void HideTutorialHints(engine::Node& node) {
  // An inactive node ends the descent, and its children are not looked at.
  if (!node.IsActiveSelf()) return;
  if (!node.Components().empty() && Contains(node.Name(), kTutorialHint)) {
    node.SetActive(false);
    return;
  }
  for (engine::Node* child : node.Children()) HideTutorialHints(*child);
}

}  // namespace

void ButtonRestrictor::OnStarted() {
  if (auto* button = GetNode().GetComponent<engine::ui::Button>()) {
    // Both tints must be read before Refresh, which overwrites normalTint with one of them.
    originalNormaColor = button->normalTint;
    originalPressedColor = button->pressedTint;
    button->onClick.AddListener([this] { OnClick(); });
  }
  Refresh();
}

void ButtonRestrictor::Refresh() {
  const std::optional<int> level = UserLevel();
  if (!level || *level == previousLevel) return;
  // With a required level of 5, level 4 takes the pressed tint and level 5 the normal one.
  const engine::Color colour = *level >= requiredUserLevel ? originalNormaColor : originalPressedColor;
  if (auto* button = GetNode().GetComponent<engine::ui::Button>()) button->normalTint = colour;
  for (const auto& graphic : additionalItemsToChange)
    if (graphic) graphic->tint = colour;
  previousLevel = *level;
}

void ButtonRestrictor::OnClick() {
  const std::optional<int> level = UserLevel();
  if (!level) return;
  if (*level >= requiredUserLevel) {
    HideTutorialHints(GetNode());
    onClick.Invoke();
    return;
  }
  if (MenuController* menu = MenuController::Instance())
    menu->ShowToast(Format(ShellText(LanguageDataType::UI, "message_avail_after_level"), requiredUserLevel),
                    true);
}

}  // namespace lumenfort
