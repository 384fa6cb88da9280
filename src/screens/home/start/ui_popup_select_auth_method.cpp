/*
 * Decides which sign-in buttons can be pressed and carries out the choice. OpenWithValues is the
 * way in, since plain Open only logs a warning. Both handlers store the login mode before they
 * call LogoutAndReload, so the choice is already in the options when the reload begins.
 */
#include "screens/home/start/ui_popup_select_auth_method.h"

#include "base/log.h"
#include "core/managers/option_manager.h"
#include "engine/scene/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout_loader.h"
#include "screens/home/button_labels.h"

namespace lumenfort {

void UIPopupSelectAuthMethod::Bind(const engine::ui::Layout& layout) {
  HideEmptyButtonLabels(layout.Root());
  guestButton = layout.Get<engine::ui::Button>("Guest Button");
  androidButton = layout.Get<engine::ui::Button>("Android Sign In Button");
  iosButton = layout.Get<engine::ui::Button>("iOS Sign In Button");
  guestButton->onClick.AddListener([this] { OnGuestButton(); });
  androidButton->onClick.AddListener([this] { OnPlatformDefaultSocialButton(); });
  iosButton->onClick.AddListener([this] { OnPlatformDefaultSocialButton(); });
  layout.Get<engine::ui::Button>("Close Button").onClick.AddListener([this] { Close(); });
}

void UIPopupSelectAuthMethod::Open() {
  Log::Warning("UIPopupSelectAuthMethod shouldn't be open without parameters");
}

void UIPopupSelectAuthMethod::OpenWithValues(bool isInitial) {
  UIPopup::Open();
  // Only the Android button is shown, but both platform buttons share a handler and are switched
  // on and off together below.
  iosButton->GetNode().SetActive(false);
  androidButton->GetNode().SetActive(true);
  // On the first choice no method is in use yet, so the stored mode is not consulted and guest
  // play is open.
  if (isInitial) {
    guestButton->interactable = true;
    return;
  }
  OptionManager* options = OptionManager::Instance();
  // Without an OptionManager this is false, the same as for a guest: the platform buttons work and
  // the guest button doesn't.
  const bool isPlatform = options && options->LoginMode() == LoginModeType::PLATFORM_DEFAULT;
  androidButton->interactable = !isPlatform;
  iosButton->interactable = !isPlatform;
  guestButton->interactable = isPlatform;
}

void UIPopupSelectAuthMethod::OnPlatformDefaultSocialButton() {
  if (OptionManager* options = OptionManager::Instance())
    options->SetLoginMode(LoginModeType::PLATFORM_DEFAULT);
  if (links.menu) links.menu->LogoutAndReload(isForRelogin);
}

void UIPopupSelectAuthMethod::OnGuestButton() {
  // The platform account is left before the mode changes to guest, and only if it is signed in.
  if (links.menu && links.menu->IsSocialSignedIn()) links.menu->LogoutSocialService();
  if (OptionManager* options = OptionManager::Instance()) options->SetLoginMode(LoginModeType::GUEST);
  if (links.menu) links.menu->LogoutAndReload(isForRelogin);
}

}  // namespace lumenfort
