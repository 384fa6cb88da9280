/*
 * Registers a sample opening for each of the shell's screens. Nothing is built at registration:
 * each entry holds a function that runs when the screen is opened on a stage. The alerts go
 * through the stage's UIManager, while the others are built from their layout files and then shown
 * with sample text.
 */
#include "core/ui/popup_layout.h"
#include "core/ui/screen_registry.h"
#include "core/ui/shell_services.h"
#include "core/ui/ui_manager.h"
#include "core/ui/ui_popup_dialogue.h"
#include "core/ui/ui_popup_generic_info.h"
#include "core/ui/ui_popup_toast.h"
#include "core/ui/ui_view_outgame_loading_initial.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace lumenfort {

namespace {

// The loading screen draws over the popups, as it does while the login runs.
constexpr int kLoadingCanvasOrder = 20;

// A text long enough to need the info popup's room: the opening story's pages.
std::string LongSampleText() {
  std::string text;
  for (std::string_view page : {"opening_01", "opening_02", "opening_03"}) {
    // The blank line goes between pages only, so the text does not begin with one.
    if (!text.empty()) text += "\n\n";
    text += ShellText(LanguageDataType::NARRATIVE, page);
  }
  return text;
}

// The callbacks do nothing, since a sample alert has no action to carry out. Without a UIManager
// in the world no alert opens.
void ShowAlert(const ScreenStage& stage, std::string_view key, bool isQuestion) {
  const UIManager* manager = stage.world.FindComponent<UIManager>();
  if (!manager) return;
  if (isQuestion)
    manager->ShowAlertLocalized(
        key, [] {}, [] {}, false, true);
  else
    manager->ShowAlertLocalized(key, [] {});
}

}  // namespace

// Add throws on a name that is already taken, so this can run only once on a given registry.
void AddShellScreens(ScreenRegistry& registry) {
  registry.Add("Alert", [](const ScreenStage& stage) { ShowAlert(stage, "message_not_enough_gold", false); });
  registry.Add("Alert Yes No",
               [](const ScreenStage& stage) { ShowAlert(stage, "message_quit_check", true); });
  registry.Add("Toast", [](const ScreenStage& stage) {
    // BuildScreen binds the widgets before it returns the behaviour, so the show call has to come
    // after it.
    BuildScreen<UIPopupToast>(stage.loader, popup_files::kToast, "Toast Popup", stage.popupCanvas)
        .ShowToast(ShellText(LanguageDataType::UI, "network_cooldown"), false);
  });
  registry.Add("Dialogue", [](const ScreenStage& stage) {
    BuildScreen<UIPopupDialogue>(stage.loader, popup_files::kDialogue, "Dialogue Popup", stage.popupCanvas)
        .ShowDialogue("tutorial_01");
  });
  registry.Add("Generic Info", [](const ScreenStage& stage) {
    BuildScreen<UIPopupGenericInfo>(stage.loader, popup_files::kGenericInfo, "Generic Info Popup",
                                    stage.popupCanvas)
        .OpenWithValues(LongSampleText());
  });
  registry.Add("Loading Initial", [](const ScreenStage& stage) {
    engine::Node& canvas = stage.world.CreateNode(std::string(kLoadingInitialCanvas));
    canvas.AddComponent<engine::ui::Canvas>().order = kLoadingCanvasOrder;
    // The canvas node is itself the holder here, so the screen fills it directly and does not
    // become a child of the popup canvas. That gives it a drawing order of its own.
    BuildScreen<UIViewOutgameLoadingInitial>(stage.loader, popup_files::kLoadingInitial, canvas).Show();
  });
}

}  // namespace lumenfort
