/*
 * Registers named builders that open the sign-in scene in its various states with fixed sample
 * content. Panel states go through AddPanel, which builds a VantoricPanelView for the stage and
 * passes it to a function that sets the texts and the visible panel. The splash builds its own
 * view class, and the settings entries share one builder driven by a table of dialog names.
 */
#include "sdk/ui/sdk_screens.h"

#include "base/format.h"
#include "core/ui/popup_layout.h"
#include "core/ui/screen_registry.h"
#include "core/ui/shell_services.h"
#include "engine/scene/node.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "sdk/anti_addict_manager.h"
#include "sdk/sdk_texts.h"
#include "sdk/ui/vantoric_panel_view.h"
#include "sdk/vantoric_setting.h"
#include "sdk/vantoric_splash_controller.h"

namespace lumenfort::sdk {
namespace {

constexpr const char* kSamplePhone = "13800138000";

// The view is parented to the stage's popup canvas, and the returned reference is for filling it
// in while the builder runs.
VantoricPanelView& OpenScene(const ScreenStage& stage) {
  return BuildScreen<VantoricPanelView>(stage.loader, VantoricPanelView::kLayoutFile, "Vantoric Panel",
                                        stage.popupCanvas);
}

// A plain function pointer is taken, so the lambdas passed as show cannot capture anything; the
// builder keeps its own copy of the pointer.
void AddPanel(ScreenRegistry& registry, const char* name, void (*show)(VantoricPanelView& view)) {
  registry.Add(name, [show](const ScreenStage& stage) { show(OpenScene(stage)); });
}

}  // namespace

void AddSdkScreens(ScreenRegistry& registry) {
  // The splash needs no filling in after it is built and is not a VantoricPanelView, so it is
  // registered without AddPanel.
  registry.Add("Splash", [](const ScreenStage& stage) {
    BuildScreen<VantoricSplashController>(stage.loader, VantoricSplashController::kLayoutFile, "Splash",
                                          stage.popupCanvas);
  });
  AddPanel(registry, "Sign In Methods",
           [](VantoricPanelView& view) { view.ChangePanel(PanelType::LoginMode); });
  AddPanel(registry, "Sign In Phone", [](VantoricPanelView& view) {
    // The text equals SignInTxt::Resend filled with 59 and SecondsUnit, written out as a fixed
    // string, so a change to those texts must be repeated here.
    view.Label("Get Code Button/Label").text = "重新获取(59秒)";
    view.Input("Phone Input").SetText(kSamplePhone);
    view.Input("Code Input").SetText("2468");
    view.ChangePanel(PanelType::PhoneNumberLogin);
    view.WaringError(SignInTxt::BadCode);
  });
  AddPanel(registry, "Sign In Account", [](VantoricPanelView& view) {
    view.ShowAccountBar(kSamplePhone, VantoricText("account") + ": " + kSamplePhone);
    view.SetVerifyState(UsualTxt::VerifyRightNow, true, SignInTxt::StatusUnverified);
    view.ChangePanel(PanelType::PhoneNumberSwitch);
  });
  AddPanel(registry, "Sign In Verification", [](VantoricPanelView& view) {
    view.Input("Name Input").SetText("张小明");
    view.Input("Id Card Input").SetText("11010519491231002X");
    view.ChangePanel(PanelType::IdCardVerify);
  });
  AddPanel(registry, "Sign In Play Time", [](VantoricPanelView& view) {
    // The answer callback does nothing, so choosing either button has no further effect from here.
    view.OpenNotificationPanel(UsualTxt::IdCardVerify, AntiAddictTxt::IdNotVerifyLogNotify,
                               UsualTxt::VerifyRightNow, UsualTxt::Cancel, [](bool) {});
  });
  AddPanel(registry, "Sign In Code Banner", [](VantoricPanelView& view) {
    view.Input("Phone Input").SetText(kSamplePhone);
    // The field holds 48, the first two digits of the code 482913 that the banner below shows.
    view.Input("Code Input").SetText("48");
    view.SetVerifyCodeButton("重新获取(58秒)", false);
    view.SetLoginButtonText(VantoricText("level_up"));
    view.ChangePanel(PanelType::PhoneNumberLogin);
    view.ShowSmsBanner(FormatList(VantoricText("sms_text"), {"482913"}), {});
  });
  // The settings tab as the menu's options show it, and each of its dialogs over it.
  static constexpr std::pair<const char*, std::string_view> kSettingDialogs[] = {
      {"Sign In Settings", ""},
      {"Sign In Settings Redeem", "Coupon Panel"},
      {"Sign In Settings Rating", "Give Star Panel"},
      {"Sign In Settings Games", "Other Game Panel"}};
  // The builder copies the dialog's string_view, which points at a string literal, so it stays
  // valid after this function returns. A reference to the loop's binding would not be needed or
  // kept.
  for (const auto& [name, dialog] : kSettingDialogs)
    registry.Add(name, [dialog = dialog](const ScreenStage& stage) {
      VantoricPanelView& view = OpenScene(stage);
      // The settings tab is shown without the sign-in scene, so that scene is switched off before
      // the tab is filled.
      view.ShowSignInScene(false);
      engine::Node& setting = view.SettingNode();
      VantoricSetting::ShowFixedWords(setting);
      view.Label("Account Id").text = VantoricText("account") + ": " + VantoricText("guest");
      view.Label("Nickname").text = VantoricText("nickname") + ": Golden Lark";
      // Two lines are composed here: the selected server's name above, the version below.
      view.Label("Setting Version Text").text = VantoricText("server_selected") + " " +
                                                ShellText(LanguageDataType::ENTITY, "server_01") + "\n" +
                                                VantoricText("version") + ": 1.0.0";
      view.Label("Waring Text").text = VantoricText("coupon_fail") + "。";
      view.Input("Coupon Input").SetText("LANTERNLIGHT");
      setting.SetActive(true);
      // An empty name leaves the bare tab. Any other must name a node under the settings node,
      // because the result of Find is used directly.
      if (!dialog.empty()) setting.Find(dialog)->SetActive(true);
    });
  AddPanel(registry, "Sign In News", [](VantoricPanelView& view) {
    view.ShowSignInScene(false);
    view.ShowNotice(VantoricText("news"), VantoricText("test_notice"));
  });
  AddPanel(registry, "Sign In Start", [](VantoricPanelView& view) {
    // A guest has no phone number to show, so the guest word stands both as the name and after the
    // account label.
    view.ShowAccountBar(VantoricText("guest"), VantoricText("account") + ": " + VantoricText("guest"));
    view.SetStartEnabled(true);
    view.ChangePanel(PanelType::None);
  });
}

}  // namespace lumenfort::sdk
