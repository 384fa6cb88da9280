#pragma once

#include "outgame/views/login_views.h"
#include "screens/home/home_menu.h"

namespace lumenfort::engine::ui {
class Button;
class Layout;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

// The choice between playing as a guest and with the platform's game-services account. The method in use
// cannot be chosen again; choosing the other logs out and loads the menu scene anew, whose start-up signs
// in with it.
class UIPopupSelectAuthMethod : public SignInMethodView {
 public:
  HomeLinks links;
  bool isForRelogin = true;
  engine::Handle<engine::ui::Button> guestButton;
  engine::Handle<engine::ui::Button> androidButton;
  engine::Handle<engine::ui::Button> iosButton;

  void Bind(const engine::ui::Layout& layout);
  // Refuses: the popup needs to know whether this is the first choice.
  void Open() override;
  void OpenWithValues(bool isInitial) override;
  void OnPlatformDefaultSocialButton();
  void OnGuestButton();
};

}  // namespace lumenfort
