/*
 * Checks the rules for typed coupon codes and nicknames, first as plain functions and then through
 * the two popups that apply them. RecordingMenu takes the menu's place: it answers callbacks at
 * once and writes requests and alerts into `calls`, so a test can compare a whole exchange as one
 * ordered list. TextEntryTest builds a popup from its layout, links it to that menu and to
 * `user_`, opens it and runs some frames. The test then sets the field, presses a button and reads
 * `calls`.
 */
#include <gtest/gtest.h>

#include "core/ui/layout_test.h"
#include "core/ui/popup_layout.h"
#include "engine/scene/world.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_loader.h"
#include "screens/options/text_entry_rules.h"
#include "screens/options/ui_popup_coupon.h"
#include "screens/options/ui_popup_nickname.h"

namespace lumenfort {
namespace {

TEST(TextEntryRulesTest, CouponCodesAreDashedWhenBareAndRoutedByLength) {
  struct Case {
    const char* typed;
    const char* sent;
    CouponRoute route;
  };
  // Ten characters without a dash gain dashes after the third and the seventh, so ABCDEFGHIJ is
  // sent as ABC-DEFG-HIJ. ABC-EFGHIJ is also ten long but has a dash, so it stays as typed and
  // takes the one-time route. Below three characters a code is refused. A leading space is kept
  // and counts as a character, as the last case shows.
  const Case cases[] = {{"ABCDEFGHIJ", "ABC-DEFG-HIJ", CouponRoute::RedeemCoupon},
                        {"ABC-EFGHIJ", "ABC-EFGHIJ", CouponRoute::OneTimeReward},
                        {"abc", "abc", CouponRoute::OneTimeReward},
                        {"ab", "ab", CouponRoute::Refused},
                        {"", "", CouponRoute::Refused},
                        {"ABCDEFGHIJKLM", "ABCDEFGHIJKLM", CouponRoute::RedeemCoupon},
                        {" abcdefghi", " ab-cdef-ghi", CouponRoute::RedeemCoupon}};
  for (const Case& c : cases) {
    const std::string sent = NormalisedCouponCode(c.typed);
    EXPECT_EQ(sent, c.sent) << c.typed;
    // The route is judged on the normalised code: the dashed form is twelve long, while ABC-EFGHIJ
    // stays at ten and goes the other way.
    EXPECT_EQ(CouponRouteOf(sent), c.route) << c.typed;
  }
}

TEST(TextEntryRulesTest, NicknamesTakeLettersDigitsAndSpacesOfAnyScript) {
  for (const char* good : {"Ash", "two words", "灯火守", "ルーメン", "등불지기", "Zoë 42"})
    EXPECT_TRUE(IsValidNickname(good)) << good;
  // Length counts characters, not bytes: two Chinese characters take six bytes in UTF-8 and are
  // still too short. The emoji entry has three characters, so it is refused for its kind and not
  // its length.
  for (const char* bad : {"", "Al", "snake_case", "Wow!", "灯火", "a😀b"})
    EXPECT_FALSE(IsValidNickname(bad)) << bad;
}

class RecordingMenu final : public QuietOptionsMenu {
 public:
  void ShowLoading() override { calls.push_back("loading"); }
  void HideLoading() override { calls.push_back("hide"); }
  void ShowAlertLocalized(std::string_view key) override { calls.push_back("alert " + std::string(key)); }
  void OneTimeReward(const std::string& code, Action ok, Action) override {
    calls.push_back("one-time " + code);
    ok();
  }
  void RedeemCoupon(const std::string& code, Action, Action fail) override {
    calls.push_back("redeem " + code);
    fail();
  }
  // Leaves no entry in `calls`; a reload shows through what the popup does next.
  void GetInventory(Action ok, Action fail) override { inventoryLoads ? ok() : fail(); }
  void ChangeNickName(const std::string& name) override { calls.push_back("change " + name); }
  std::string MakeNickName() override { return "Brightwing"; }
  bool HasSettingsPanel() const override { return panel; }
  void ShowSettingsPanelAlert(std::string_view text) override {
    calls.push_back("panel " + std::string(text));
  }
  std::vector<std::string> calls;
  bool inventoryLoads = true;
  bool panel = false;
};

class TextEntryTest : public LayoutTest {
 protected:
  template <typename T>
  T& Open(std::string_view file) {
    engine::Node& holder = world_.CreateNode(std::string(file));
    T& popup = BuildScreen<T>(loader_, file, holder);
    // Linked before Open, so that opening can already reach the menu and the user.
    popup.links = {.menu = &menu_, .user = [this] { return &user_; }};
    popup.Open();
    // Twenty steps of 0.05 make one second, with the clock and the world moved by the same amount.
    for (int frame = 0; frame < 20; ++frame) {
      clock_.Advance(0.05);
      world_.RunFrame(0.05f);
    }
    return popup;
  }

  UserModel user_;
  RecordingMenu menu_;
};

TEST_F(TextEntryTest, ARedeemedCodeWhoseInventoryReloadFailsClosesAndSaysSo) {
  menu_.inventoryLoads = false;
  auto& coupon = Open<UIPopupCoupon>("options/coupon.xml");
  coupon.Input().SetTextWithoutNotify("XYZ");
  coupon.OnAcceptButton();
  // The reward succeeded and the reload after it failed, so the loading cover is taken down before
  // the general alert is shown.
  EXPECT_EQ(menu_.calls, (std::vector<std::string>{"loading", "one-time XYZ", "hide", "alert message_etc"}));
  EXPECT_EQ(coupon.Input().Text(), "") << "the spent code is not kept";
}

TEST_F(TextEntryTest, ARefusedCodeStaysTypedAndAShortOneSendsNothing) {
  auto& coupon = Open<UIPopupCoupon>("options/coupon.xml");
  coupon.Input().SetTextWithoutNotify("ab");
  coupon.OnAcceptButton();
  // No "loading" entry: a refused code is turned away before any request.
  EXPECT_EQ(menu_.calls, std::vector<std::string>{"alert message_coupon_failed"});

  menu_.calls.clear();
  coupon.Input().SetTextWithoutNotify("ABCDEFGHIJ");
  coupon.OnAcceptButton();
  EXPECT_EQ(menu_.calls, (std::vector<std::string>{"loading", "redeem ABC-DEFG-HIJ", "hide",
                                                   "alert message_coupon_failed"}));
  // After a refusal the field holds the dashed form that was sent, not the bare text typed.
  EXPECT_EQ(coupon.Input().Text(), "ABC-DEFG-HIJ");
}

TEST_F(TextEntryTest, NicknameRefusalsSpeakThroughThePanelWhenItIsThere) {
  auto& fresh = Open<UIPopupNickname>("options/nickname.xml");
  EXPECT_EQ(fresh.Input().Text(), "Brightwing") << "no name yet: a random one";

  user_.NickName = "Ashen1234";
  auto& popup = Open<UIPopupNickname>("options/nickname.xml");
  // The stored name is offered without its trailing 1234.
  EXPECT_EQ(popup.Input().Text(), "Ashen");
  popup.OnChangeButton();
  menu_.panel = true;
  popup.Input().SetTextWithoutNotify("A!");
  popup.OnChangeButton();
  popup.Input().SetTextWithoutNotify("Ash Knight");
  popup.OnChangeButton();
  // The untouched name is refused through the plain alert, as `panel` is still false. "A!" breaks
  // both the length and the character rule and is reported as too short. The valid name is sent on
  // without an alert.
  EXPECT_EQ(menu_.calls, (std::vector<std::string>{"alert message_nickname_overlap", "panel 昵称过短。",
                                                   "change Ash Knight"}));
}

}  // namespace
}  // namespace lumenfort
