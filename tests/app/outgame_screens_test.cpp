#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/ui/scroll_view.h"
#include "game_fixture.h"
#include "net/gateway/server_network_manager.h"
#include "outgame/outgame_controller.h"
#include "outgame/purchase_actions.h"
#include "screens/shop/ui_popup_shop.h"

namespace lumenfort {
namespace {

using OutgameScreens = MidgameTest;

// The roster gives the home screen back drawn afresh: what changed while it was open (an unlock spends
// pieces and gold) shows at once in the bars it brings back.
TEST_F(OutgameScreens, ClosingTheRosterRedrawsTheHomeScreen) {
  ASSERT_EQ(Run(R"(tap "Hero Button"
wait-for "Character List Popup"
wait 0.5
)"),
            std::nullopt)
      << out.str();
  OutgameController* controller = OutgameController::Instance();
  ASSERT_NE(controller, nullptr);
  controller->Gateway().inventory->Gold = 12'345;
  EXPECT_EQ(Run(R"(back
wait 1
expect-gone "Character List Popup"
expect "Wallet Group/Gold/Amount" 12,345
)"),
            std::nullopt)
      << out.str();
}

// The shop opened over a hero's growth screen (as the top bar's purchase buttons do) takes the roster and
// the growth screen away with it; the growth screen must not bring the roster back over the shop.
TEST_F(OutgameScreens, TheShopClosesTheScreensItCoversWithoutTheRosterComingBack) {
  ASSERT_EQ(Run(R"(tap "Hero Button"
wait-for "Character List Popup"
wait 0.5
tap "character_004"
wait-for "Character Info Popup"
wait 0.5
)"),
            std::nullopt)
      << out.str();
  OutgameController* controller = OutgameController::Instance();
  ASSERT_NE(controller, nullptr);
  controller->Purchases().ShowShopPopup(3, false);
  EXPECT_EQ(Run(R"(wait 1
expect "Shop Popup"
expect-gone "Character Info Popup"
expect-gone "Character List Popup"
)"),
            std::nullopt)
      << out.str();
}

// Reading the news puts the home screen's notice mark out as the popup closes.
TEST_F(OutgameScreens, ClosingTheNewsPutsOutTheNoticeMark) {
  EXPECT_EQ(Run(R"(expect "Notice Button/Red Dot"
tap "Notice Button"
wait-for "Notice Popup"
wait 0.5
back
wait 1
expect-gone "Notice Popup"
expect-gone "Notice Button/Red Dot"
)"),
            std::nullopt)
      << out.str();
}

// The free-gem ad timer decides its button's visibility once a second, whatever the fold of the side bar.
TEST_F(OutgameScreens, TheFreeGemTimerShowsItsOfferOverTheFoldedBar) {
  EXPECT_EQ(Run(R"(expect "Free Coin Button"
tap "Fold Button"
wait 1.5
expect "Unfold Button"
expect "Free Coin Button"
)"),
            std::nullopt)
      << out.str();
}

// What a way into the shop must leave a second later: the shop, over a home screen whose profile and side
// bars have gone, as the home screen's own shop button leaves them.
constexpr std::string_view kShopOverHiddenHomeMenu = R"(wait 1
expect "Shop Popup"
expect-gone "Top Bar/Profile"
expect-gone "Left Bar"
)";

// The promotion's button leads to the shop as the home screen's shop button does: the home screen's
// profile and side bars go away under it.
TEST_F(OutgameScreens, ThePromotionOpensTheShopOverAHiddenHomeMenu) {
  OutgameController* controller = OutgameController::Instance();
  ASSERT_NE(controller, nullptr);
  controller->views.promotion->OpenWithValues("bundle_package_first_purchase");
  EXPECT_EQ(Run(R"(wait-for "Promotion Panel"
wait 0.5
tap "Promotion Panel/Purchase Button"
)" + std::string(kShopOverHiddenHomeMenu)),
            std::nullopt)
      << out.str();
}

// The stage screen's way to the skip tickets, shown once none are left, opens the shop as the home screen's
// shop button does: over a hidden home menu, which the world map's close does not bring back.
TEST_F(OutgameScreens, TheSkipTicketShortcutOpensTheShopOverAHiddenHomeMenu) {
  OutgameController* controller = OutgameController::Instance();
  ASSERT_NE(controller, nullptr);
  controller->Gateway().inventory->SkipTicket.Count = 0;
  EXPECT_EQ(Run(R"(tap "Dungeon Button"
wait-for "Dungeon World Map Popup"
wait-for "Dialogue Card"
wait 1
tap "Dialogue Popup"
wait 0.5
tap "Dialogue Popup"
wait 1
tap "Floor 1"
wait-for "Dungeon Info Popup"
wait 1
expect "Ticket Shop Button"
wait 0.5
tap "Ticket Shop Button"
)" + std::string(kShopOverHiddenHomeMenu)),
            std::nullopt)
      << out.str();
}

// The growth support's offer of a package not bought opens the shop on its last packages, and they are
// still in view once the shop has finished opening.
TEST_F(OutgameScreens, AGrowthOfferOpensTheShopOnItsLastPackages) {
  ASSERT_EQ(Run(R"(tap "Growth Support Button"
wait 1.5
tap "Level 5/Package 2/Gain Button"
wait 2
expect "Shop Popup"
)"),
            std::nullopt)
      << out.str();
  OutgameController* controller = OutgameController::Instance();
  ASSERT_NE(controller, nullptr);
  auto* shop = dynamic_cast<UIPopupShop*>(controller->views.shop.Get());
  ASSERT_NE(shop, nullptr);
  const auto* list = shop->PackageList().Parent()->GetComponent<engine::ui::ScrollView>();
  ASSERT_NE(list, nullptr);
  EXPECT_FLOAT_EQ(list->NormalizedPosition().x, 1);
}

}  // namespace
}  // namespace lumenfort
