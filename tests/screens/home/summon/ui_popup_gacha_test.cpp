/*
 * Opens the summon popup from its real layout on a test stage, then checks what it shows and what
 * it asks of the menu. The fixture owns the models, the opening helper hands them to the popup
 * through its cache link, and a recording menu takes the summons and events. A test that needs
 * other values than the fixture's sets them before it opens the popup.
 */
#include "screens/home/summon/ui_popup_gacha.h"

#include <gmock/gmock.h>

#include "core/ui/screen_stage.h"
#include "engine/device/preferences.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"

namespace lumenfort {
namespace {

using ::testing::ElementsAre;

// Takes each summon without answering it, so that the test decides when the reveal is over.
class SummonsMenu final : public SummonMenu {
 public:
  // Keeps only the latest callback, while the ids of earlier summons stay in the list. Nothing
  // runs the callback here, so the popup stays closed until the test calls it.
  void Gacha(const std::string& gachaId, std::function<void()> onComplete) override {
    asked.push_back(gachaId);
    revealClosed = std::move(onComplete);
  }
  void ClaimPickupCharacter(std::function<void()>) override {}
  void ShowSummonLevelInfoPopup() override {}
  void OpenDropTableWeb() override {}
  // The event arrives as a view, so it is copied into a string that outlives the caller's text.
  void LogEvent(std::string_view event) override { events.emplace_back(event); }
  void ShowHomeMenu() override {}
  bool IsVoiceSkipped() const override { return true; }
  void PlayClip(std::string_view, bool) override {}
  void StopClip(bool) override {}

  std::vector<std::string> asked;
  std::vector<std::string> events;
  // Empty until the first summon. Calling it empty would throw, hence the ASSERT before its use.
  std::function<void()> revealClosed;
};

class GachaPopupTest : public ::testing::Test {
 protected:
  GachaPopupTest() {
    catalog_.NormalGachaPrice = 150;
    catalog_.NormalGacha10Price = 1350;
    catalog_.SpecialGachaPrice = 300;
    catalog_.SpecialGacha10Price = 2700;
    user_.SummonLevel = 10;
    // Eleven entries have indexes 0 to 10, so level 10 stands at the last one and shows "Max",
    // while level 9 with 50 points shows "50/100".
    benefits_.RequiredExp = std::vector<int>(11, 100);
  }

  // The stage callback must run before rig_.Open returns, because it sets the local pointer that
  // is dereferenced at the end.
  UIPopupGacha& Open(const GachaKind& kind) {
    UIPopupGacha* opened = nullptr;
    rig_.Open({"gacha", [&](const ScreenStage& stage) {
                 engine::Node& holder = stage.world.CreateNode("Gacha Popup", &stage.popupCanvas);
                 holder.AddComponent<engine::ui::UiRect>(
                     engine::ui::LayoutRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}});
                 const engine::ui::Layout layout = stage.loader.Load("summon/gacha.xml", holder);
                 opened = &holder.AddComponent<UIPopupGacha>(kind);
                 opened->Bind(layout);
                 holder.SetActive(false);
                 // The links come before Open(), since prices and level reach the popup only
                 // through the cache. The cache hands out pointers to the fixture's members, not
                 // copies.
                 opened->links = {.menu = &menu_, .cache = [this] {
                                    return SummonCache{.user = &user_,
                                                       .inventory = &inventory_,
                                                       .catalog = &catalog_,
                                                       .setting = &setting_,
                                                       .benefits = &benefits_,
                                                       .pickupCharacterExchagePrice = 300};
                                  }};
                 // Without animation the tests can check IsOpen() straight after a click, with no
                 // frames run in between.
                 opened->skipAnimation = true;
                 opened->Open();
               }});
    return *opened;
  }
  // The cast only serves to reach the node from a const popup; the text is read, not changed.
  // Slashes in the path step down through child nodes.
  std::string Text(const UIPopupGacha& popup, std::string_view path) const {
    return engine::ui::Layout("summon/gacha.xml", const_cast<UIPopupGacha&>(popup).GetNode())
        .Get<engine::ui::Label>(path)
        .text;
  }

  PopupRig rig_{{640, 360}};
  SummonsMenu menu_;
  UserModel user_;
  InventoryModel inventory_;
  CatalogModel catalog_;
  SettingModel setting_;
  SummonLevelBenefitModel benefits_;
};

TEST_F(GachaPopupTest, ASummonClosesThePopupAndTheEndOfItsRevealBringsItBack) {
  UIPopupGacha& popup = Open(kNormalGacha);
  EXPECT_EQ(Text(popup, "Summon Level/Exp Text"), "Max");
  popup.OnContinuityGachaButtonClicked();
  EXPECT_THAT(menu_.asked, ElementsAre("bundle_gacha_normal_10"));
  EXPECT_FALSE(popup.IsOpen());
  ASSERT_TRUE(menu_.revealClosed);
  menu_.revealClosed();
  EXPECT_TRUE(popup.IsOpen());
  // The summoning level is reported once for each level reached, not on every opening.
  EXPECT_THAT(menu_.events, ElementsAre("summonLevel,10"));
}

// The original price is ten single summons, 10 x 300 = 3000, beside the 2700 really asked.
TEST_F(GachaPopupTest, ThePickupSummonShowsTheUndiscountedTenPriceAndSendsNoLevelEvent) {
  user_.SummonLevel = 9;
  user_.SummonExp = 50;
  const UIPopupGacha& popup = Open(kSpecialGacha);
  EXPECT_EQ(Text(popup, "Ten Button/Gem Price/Amount"), "2700");
  EXPECT_EQ(Text(popup, "Ten Button/Original Price"), "3000");
  EXPECT_EQ(Text(popup, "Summon Level/Exp Text"), "50/100");
  EXPECT_TRUE(menu_.events.empty());
}

// With the pickup hero already held, its points, the word that it is held and the claimed button each keep
// a place of their own in the panel.
TEST_F(GachaPopupTest, AHeldPickupHeroIsSaidSoBetweenItsPointsAndTheClaimedButton) {
  setting_.PickUpGachaCharacterId = "character_010";
  // 610 points cover the exchange price of 300 twice over, so it is the held hero, not a lack of
  // points, that brings up the claimed button.
  inventory_.GachaPoint = 610;
  inventory_.PurchasedCharacterList.push_back(std::make_shared<CharacterInstanceModel>("character_010"));
  Open(kNormalGacha);
  // A missing node fails the expectation but still yields an empty box, so the test goes on
  // without following a null pointer.
  const auto box = [&](std::string_view name) {
    const engine::Node* node = rig_.World().FindNode(name);
    EXPECT_TRUE(node && node->ActiveInHierarchy()) << name;
    return node ? node->GetComponent<engine::ui::UiRect>()->ShownBox() : engine::ui::Box{};
  };
  const engine::ui::Box points = box("Point Slider");
  const engine::ui::Box held = box("Already Gain Text");
  const engine::ui::Box claimed = box("Gained Button");
  // The canvas runs upwards: the points stand above the word, the word above the button.
  EXPECT_LE(held.Max().y, points.y);
  // A box's y is its lower edge and Max().y its upper one. Boxes that just touch still pass.
  EXPECT_LE(claimed.Max().y, held.y);
}

}  // namespace
}  // namespace lumenfort
