/*
 * Registers the option popups as named screens that build from their layout files with no running
 * menu or signed-in player. Every builder follows the same order: build, set the links, then open.
 */
#include "screens/options/options_screens.h"

#include "core/ui/popup_layout.h"
#include "core/ui/screen_registry.h"
#include "core/ui/ui_tab.h"
#include "engine/ui/input_field.h"
#include "screens/options/ui_popup_coupon.h"
#include "screens/options/ui_popup_nickname.h"
#include "screens/options/ui_popup_option.h"

namespace lumenfort {

namespace {

OptionsLinks SampleLinks() {
  // Both objects are static because the links keep only a pointer to the menu and a function
  // returning the user's address, which must stay valid after this returns.
  static QuietOptionsMenu menu;
  static const UserModel user = [] {
    UserModel sample;
    sample.NickName = "Lanternkeeper#a1b";
    sample.BackendId = "7F3A21C94B";
    sample.ServerId = "02";
    return sample;
  }();
  return {.menu = &menu, .user = [] { return &user; }};
}

}  // namespace

void AddOptionsScreens(ScreenRegistry& registry) {
  registry.Add("Nickname", [](const ScreenStage& stage) {
    auto& popup = BuildScreen<UIPopupNickname>(stage.loader, "options/nickname.xml", "Nickname Popup",
                                               stage.popupCanvas);
    popup.links = SampleLinks();
    popup.Open();
  });
  registry.Add("Coupon", [](const ScreenStage& stage) {
    auto& popup =
        BuildScreen<UIPopupCoupon>(stage.loader, "options/coupon.xml", "Coupon Popup", stage.popupCanvas);
    popup.links = SampleLinks();
    popup.Open();
    // The text is put in after Open, and without notifying listeners, so no change handler runs.
    popup.Input().SetTextWithoutNotify("LANTERNLIGHT");
  });
  // The general tab and the sound tab; the general tab is where the publisher's own panel opens too.
  for (const auto& [name, tab] : {std::pair("Options", 0), std::pair("Options Sound", 1)}) {
    // Copies the tab index, so each builder keeps its own after the loop.
    registry.Add(name, [tab = tab](const ScreenStage& stage) {
      auto& popup = BuildScreen<UIPopupOption>(stage.loader, "options/option.xml", std::string(kOptionPopup),
                                               stage.popupCanvas);
      popup.links = SampleLinks();
      popup.OpenWithValues(tab);
    });
  }
}

}  // namespace lumenfort
