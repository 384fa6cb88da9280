#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "outgame/views/home_view.h"
#include "screens/home/home_menu.h"

namespace lumenfort::engine::ui {
class Button;
class Image;
class Label;
class Layout;
class Slider;
}  // namespace lumenfort::engine::ui

namespace lumenfort {

class ButtonRestrictor;
class RigPreview;

// The home screen: the view that stays under every popup for the whole life of the menu scene. It shows
// the player's profile and currencies in the top bar, the waiting mail, two bars of side buttons with
// their red dots, the refund offer and the supply box, and the main panel with the pickup banner, the
// dungeon team and the pickup hero. It keeps no game state: each refresh draws it anew from the cache.
//
// Full-screen popups hide its bars and panel while they cover it; the top bar with the currencies stays
// unless the popup asks for the whole screen.
class UIViewOutgameMain : public HomeView {
 public:
  static constexpr int kTeamSize = 4;
  static constexpr std::string_view kFreeGemAd = "FreeGem";
  static constexpr std::string_view kFreeGemCooldownKey = "FreeGem_CD";

  HomeLinks links;
  // Whether the free-gem ad still has views left today; the first answer of the ad catalogue sets it.
  bool needShowFreeGem = true;
  // The left bar is folded; kept while the program runs.
  bool isFoldLeftHorizontalButtons = false;

  void Bind(const engine::ui::Layout& layout);

  void Refresh() override;
  void ShowMainMenu() override;
  void HideMainMenu(bool hideTopBar) override;
  void RefreshLeftVerticalbar() override;
  void RefreshLeftbar() override;
  void RefreshRefundOffer() override;
  void RefreshSupplyBox() override;
  // Starts the free-gem ad's once-a-second timer.
  void StartUpdateTime() override;

  void OnFoldButtonClicked();
  void OnUnfoldButtonClicked();
  void OnFeatherInfoButtonClicked();
  void OnFreeCoinButtonClicked();
  void OnRefundOfferButtonClicked();
  void OnShopButtonClicked(int tabId);
  void OnShopButtonClicked(int tabId, bool showLastItems);
  void OnHeroInfoButtonClicked(std::string_view selectedCharacterId);
  void OnDungeonButtonClicked();
  void OnMineButtonClicked();

  // One timer step: what the routine does each second.
  void TickFreeGem();

 private:
  void RefreshTopbar(const HomeCache& cache);
  void RefreshBottombar(const HomeCache& cache);
  void RefreshMain(const HomeCache& cache);
  void ApplyFreeCoin(bool shown);
  void OnClick(const engine::ui::Layout& layout, std::string_view name, std::function<void()> action);
  engine::Routine FreeGemTimer();

  struct Bars {
    engine::Handle<engine::Node> topBar, profile, leftBar, leftBar2, bottomBar, main;
  } bars_;
  engine::Handle<engine::ui::Label> nickNameText_, levelText_, expText_, featherText_, gemText_, goldText_;
  engine::Handle<engine::ui::Slider> expSlider_;
  engine::Handle<engine::Node> vipIcon_, vipButton_;
  engine::Handle<engine::Node> inboxBadge_;
  engine::Handle<engine::ui::Label> inboxCountText_;
  engine::Handle<engine::Node> freeCoinButton_, foldButton_, unfoldButton_;
  std::vector<engine::Handle<engine::Node>> foldedButtons_;
  engine::Handle<engine::Node> dailyRewardDot_, dailyQuestDot_, growthSupportDot_, noticeDot_;
  engine::Handle<engine::Node> adventureGroupDot_, mineDot_;
  engine::Handle<ButtonRestrictor> mineButtonRestrictor_;
  engine::Handle<engine::ui::Label> pickUpTitleText_, pickUpText_;
  engine::Handle<engine::ui::Image> pickUpFace_;
  std::array<engine::Handle<engine::Node>, 3> pickUpStars_;
  std::array<engine::Handle<RigPreview>, kTeamSize> previews_;
  std::vector<float> characterPriviewOriginalScaleList;
  engine::Handle<RigPreview> pickupPreview_;
  engine::Handle<engine::Node> refundOfferButton_;
  engine::Handle<engine::ui::Label> refundOfferText_;
  engine::Handle<engine::Node> supplyBox_, supplyTwinkle_;
  engine::Handle<engine::ui::Button> supplyButton_;
  engine::Handle<engine::ui::Image> supplyImage_;
  engine::Handle<engine::ui::Label> supplyText_;
  engine::RoutineHandle freeGemTimer_;
};

}  // namespace lumenfort
