#include "screens/options/options_screens.h"

#include "core/ui/popup_layout.h"
#include "core/ui/screen_registry.h"
#include "screens/options/ui_popup_nickname.h"

namespace lumenfort {

namespace {

OptionsLinks SampleLinks() {
  static QuietOptionsMenu menu;
  static const UserModel user = [] {
    UserModel sample;
    sample.NickName = "Lanternkeeper#a1b2";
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
}

}  // namespace lumenfort
