/*
 * Tests small components that adapt interface nodes: fitting to the screen ratio, stretching a
 * backdrop, gating a button by level, adding a click sound and fading the screen. The two layout
 * components do their work when their node is switched on, so those tests fill in the fields on an
 * inactive node first. The button tests run a frame before clicking, and the fade tests step time
 * and read the opacity of two cover images.
 */
#include "core/ui/aspect_ratio_modifier.h"
#include "core/ui/button_restrictor.h"
#include "core/ui/button_sound_setter.h"
#include "core/ui/image_auto_scale.h"
#include "core/ui/shell_fixture.h"
#include "core/ui/ui_view_fade.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace lumenfort {
namespace {

using engine::ui::LayoutRect;
using engine::ui::UiRect;
using engine::ui::Vec2;

class WidgetsTest : public ShellTest {
 protected:
  // The rectangle fills its parent with zero offsets, so an offset seen later was put there by the
  // component under test.
  engine::Node& Fresh(const std::string& name) {
    engine::Node& node = world.CreateNode(name, popupCanvas);
    node.AddComponent<UiRect>(LayoutRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}});
    return node;
  }
};

TEST_F(WidgetsTest, AspectRatioModifierFitsTheLayoutOnceByRatio) {
  // The extra comes from fitting a width of 1920: at 1440 the scale is 0.75, the 1080 pixels
  // become 1440 units, and the surplus of 360 splits into 180 at top and bottom. At 1728 the
  // height is 1200 units, giving 60. The double offset turns 180 into 360.
  const struct {
    float width;
    bool useDouble;
    float match;
    Vec2 sideOffsets;                             // left and right offsets of a safe-zone rectangle
    float extra;                                  // how far a height-adjusted rectangle's edges moved in
  } cases[] = {{1998, false, 1, {100, -100}, 0},  // 1.85
               {1836, false, 1, {0, 0}, 0},       // 1.7
               {1728, false, 0, {0, 0}, 60},      // 1.6
               {1440, false, 0, {0, 0}, 180},     // 4:3
               {1440, true, 0, {0, 0}, 360}};
  for (const auto& c : cases) {
    // Has to be set before the node is switched on, since no later frame runs to pick it up.
    screen = {c.width, 1080};
    engine::Node& node = Fresh("Adapted");
    node.SetActive(false);
    auto& modifier = node.AddComponent<AspectRatioModifier>();
    modifier.canvasScalers = {popupCanvas->GetComponent<engine::ui::Canvas>()};
    modifier.useDoubleOffset = c.useDouble;
    UiRect& safe =
        world.CreateNode("Safe", &node).AddComponent<UiRect>(LayoutRect{{0, 0}, {1, 1}, {}, {}, {}});
    UiRect& tall =
        world.CreateNode("Tall", &node).AddComponent<UiRect>(LayoutRect{{0, 0}, {1, 1}, {}, {}, {}});
    modifier.safeZoneAdjustedUIList = {&safe};
    modifier.heightAdjustedUIList = {&tall};
    // The modifier applies itself here, with the scaler and both lists already filled in.
    node.SetActive(true);
    EXPECT_EQ(popupCanvas->GetComponent<engine::ui::Canvas>()->scaler.match, c.match) << c.width;
    EXPECT_EQ(safe.rect.OffsetMin().x, c.sideOffsets.x) << c.width;
    EXPECT_EQ(safe.rect.OffsetMax().x, c.sideOffsets.y) << c.width;
    EXPECT_EQ(tall.rect.OffsetMin().y, c.extra) << c.width;
    // Moving the top edge inwards is a negative offset, so the two edges have opposite signs.
    EXPECT_EQ(tall.rect.OffsetMax().y, -c.extra) << c.width;
    node.Destroy();
  }
}

TEST_F(WidgetsTest, ImageAutoScaleLetsABackdropReachPastItsBox) {
  const struct {
    float width;
    float vertical;
    float horizontal;
  } cases[] = {{2160, 240, 0}, {1440, 0, 360}, {1920, 0, 0}};
  for (const auto& c : cases) {
    screen = {c.width, 1080};
    engine::Node& node = Fresh("Backdrop");
    node.SetActive(false);
    node.AddComponent<ImageAutoScale>().image = node.GetComponent<UiRect>();
    node.SetActive(true);
    const LayoutRect& rect = node.GetComponent<UiRect>()->rect;
    // Outwards means a negative lower-left and a positive upper-right offset, the reverse of the
    // fitting test above.
    EXPECT_EQ(rect.OffsetMin(), (Vec2{-c.horizontal, -c.vertical})) << c.width;
    EXPECT_EQ(rect.OffsetMax(), (Vec2{c.horizontal, c.vertical})) << c.width;
    node.Destroy();
  }
}

TEST_F(WidgetsTest, ButtonRestrictorGatesByLevelAndWaitsForAPlayer) {
  engine::Node& node = Fresh("Guild Button");
  node.AddComponent<engine::ui::Image>();
  auto& button = node.AddComponent<engine::ui::Button>();
  button.normalTint = {10, 20, 30, 255};
  button.pressedTint = {90, 90, 90, 255};
  auto& restrictor = node.AddComponent<ButtonRestrictor>();
  restrictor.requiredUserLevel = 5;
  int runs = 0;
  // The listener hangs on the restrictor, not on the button, so that clicks pass the level check
  // first.
  restrictor.onClick.AddListener([&] { ++runs; });
  engine::Node& hint = world.CreateNode("Tutorial Hand", &node);
  hint.AddComponent<engine::ui::Image>();
  Frames(1);

  button.Click();  // no player yet: nothing at all
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(controller->toasts.empty());
  EXPECT_EQ(button.normalTint, (engine::Color{10, 20, 30, 255}));

  // One level short: the button takes its pressed tint as its normal look, and a click gives a
  // toast with 5 filled into "From level {0}".
  userLevel = 4;
  Frames(1);
  EXPECT_EQ(button.normalTint, (engine::Color{90, 90, 90, 255}));
  button.Click();
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(controller->toasts, std::vector<std::string>{"From level 5 (important)"});

  // Reaching the required level exactly is enough, and the original tint comes back.
  userLevel = 5;
  Frames(1);
  EXPECT_EQ(button.normalTint, (engine::Color{10, 20, 30, 255}));
  button.Click();
  EXPECT_EQ(runs, 1);
  // A hint laid over the button is put away once the button has been used.
  EXPECT_FALSE(hint.IsActiveSelf());
}

TEST_F(WidgetsTest, AButtonWithASoundSetterClicks) {
  engine::Node& node = Fresh("Button");
  node.AddComponent<engine::ui::Image>();
  node.AddComponent<engine::ui::Button>();
  node.AddComponent<ButtonSoundSetter>();
  Frames(1);
  node.GetComponent<engine::ui::Button>()->Click();
  // Just one sound may play for one click, and a setter left at its defaults takes the first
  // interface clip.
  ASSERT_EQ(sound.played.size(), 1u);
  EXPECT_EQ(sound.played[0].clip, InterfaceSounds().clips[0]);
}

class FadeTest : public ShellTest {
 protected:
  // The fade gets a canvas of its own, because finishing a fade-in hides that whole canvas.
  FadeTest() {
    engine::Node& canvas = world.CreateNode(std::string(kFadeCanvas));
    canvas.AddComponent<engine::ui::Canvas>();
    fade = &BuildScreen<UIViewFade>(loader, popup_files::kFade, canvas);
  }
  float Black() const { return Opacity(*fade->fadeImage); }
  float White() const { return Opacity(*fade->fadeImageWhite); }
  UIViewFade* fade = nullptr;
};

TEST_F(FadeTest, FadingInUncoversInGameTimeThenHidesTheCanvas) {
  world.SetTimeScale(2);
  fade->FadeIn(false, 0.75f);
  // The cover is complete as soon as the call returns, before a frame has run, so the scene
  // beneath does not flash up.
  EXPECT_EQ(Black(), 1);
  EXPECT_EQ(White(), 0);
  Seconds(0.2f);
  // At double speed 0.2 s of frames is 0.4 s of game time, leaving 1 - 0.4 / 0.75 = 0.47. One
  // frame is worth about 0.053, which the tolerance of 0.06 covers.
  EXPECT_NEAR(Black(), 1 - 0.4f / 0.75f, 0.06f);
  EXPECT_TRUE(IsCanvasShowing(world, kFadeCanvas));
  // Game time reaches 0.8 s, past the 0.75 s of the fade.
  Seconds(0.2f);
  EXPECT_EQ(Black(), 0);
  EXPECT_FALSE(IsCanvasShowing(world, kFadeCanvas));
}

TEST_F(FadeTest, FadingOutLeavesTheScreenCovered) {
  // True picks the white cover and false the black one; the other image has to stay clear.
  fade->FadeOut(true, 1);
  EXPECT_EQ(White(), 0);
  Seconds(1.1f);
  EXPECT_EQ(White(), 1);
  EXPECT_EQ(Black(), 0);
  // Hiding the canvas here would uncover the screen again, so after a fade-out it stays on.
  EXPECT_TRUE(IsCanvasShowing(world, kFadeCanvas));
}

}  // namespace
}  // namespace lumenfort
