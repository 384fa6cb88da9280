#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "screens/shop/ad_row_links.h"

namespace lumenfort::engine {
class Node;
namespace ui {
class Button;
class Image;
class Label;
class Layout;
}  // namespace ui
}  // namespace lumenfort::engine

namespace lumenfort {

// The ad that pays the shop's gold: more gold the further the player is in the normal dungeons.
inline constexpr std::string_view kShopGoldAd = "ShopGold";

// Gold of the gold ad for the player's last normal clear ("03_05"): it grows with dungeon and floor, 500
// before any clear, and never above 10000.
int GoldRewardAmount(const UserModel* user);

// The countdown of a resting ad: tens of minutes, minutes and seconds, "12 : 34".
std::string SecToTimeData(int seconds);

// A row paid for by one rewarded ad: the views left today, a countdown while the ad rests, a red dot when
// it can be watched, and the button that shows it. It redraws itself each time it is shown.
class ListItemAd : public engine::Component {
 public:
  AdRowLinks links;
  std::string adId;

  void Bind(const engine::ui::Layout& layout);
  // Draws the row once its links are set; it draws itself again each time it is shown.
  void Start();
  void OnShowAdClick();
  void ResetAdInfo(int cooldown, int times);
  void ResetAdInfoAfterAd(int cooldown, int times);

  std::string ButtonText() const;
  std::string TimesText() const;
  bool CanWatch() const;
  bool HasRedPoint() const;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void SetStartAdInfo();
  void Redraw(int cooldown, int times, bool countDown);
  void SetCoolDownText(int seconds);
  void SetButtonImage(bool usable);
  engine::Routine StartCoolDown(int cooldown);

  engine::Handle<engine::ui::Button> adButton_;
  engine::Handle<engine::ui::Label> buttonText_;
  engine::Handle<engine::ui::Label> timesText_;
  engine::Handle<engine::ui::Label> goldAmountText_;
  engine::Handle<engine::Node> redPoint_;
  engine::RoutineHandle coolDown_;
  bool isBound_ = false;
};

}  // namespace lumenfort
