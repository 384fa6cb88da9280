/*
 * Runs tweens frame by frame and checks the values they write, when they report completion and
 * what ends them early. The fixture's Fade sends a number from 1 to 0 and records its values and
 * its completion in two lists, so a test compares whole sequences. Tweens move only when Frames
 * steps the world, on scaled game time or on real time, and they hang on a node whose deactivation
 * ends them.
 */
#include "engine/animation/tween.h"

#include <gmock/gmock.h>

#include "engine/world_fixture.h"

namespace lumenfort::engine {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;

TEST(Ease, CurvesRunFromZeroToOne) {
  for (const Ease ease : {Ease::kLinear, Ease::kInQuad, Ease::kOutQuad, Ease::kInOutQuad, Ease::kInCubic,
                          Ease::kOutCubic, Ease::kInOutCubic, Ease::kOutBack, Ease::kInOutSine}) {
    // The start is compared with a small tolerance, which leaves room for rounding in the curves;
    // the end must be 1, also for a share beyond it.
    EXPECT_NEAR(Eased(ease, 0), 0, 1e-6f);
    EXPECT_FLOAT_EQ(Eased(ease, 1), 1);
    EXPECT_FLOAT_EQ(Eased(ease, 2), 1);
  }
  EXPECT_FLOAT_EQ(Eased(Ease::kLinear, 0.25f), 0.25f);
  EXPECT_FLOAT_EQ(Eased(Ease::kInQuad, 0.5f), 0.25f);
  EXPECT_FLOAT_EQ(Eased(Ease::kOutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(Eased(Ease::kInOutCubic, 0.5f), 0.5f);
  EXPECT_GT(Eased(Ease::kOutBack, 0.8f), 1);  // overshoots before settling
}

class TweenTest : public WorldTest {
 protected:
  // Both callbacks hold a pointer to the fixture, and several fades running at once add to the
  // same lists in turn.
  Tween Fade(float seconds, bool isRealTime) {
    return StartTween<Node, float>(
        owner, 1, 0, {seconds, Ease::kLinear, isRealTime, [this] { log.push_back("complete"); }},
        [this](const float& value) { values.push_back(value); });
  }

  // Made from the base fixture's world, which is built before the members of this class.
  Node& owner = world.CreateNode("Owner");
  std::vector<float> values;
};

TEST_F(TweenTest, RunsOnGameOrRealTime) {
  world.SetTimeScale(0.5f);
  const Tween game = Fade(0.1f, false);
  Frames(4, 0.05f);
  // The first 1 is written as the tween starts, before any frame. At half speed a frame of 0.05
  // counts 0.025, a quarter of the fade, so four frames finish it.
  EXPECT_THAT(values, ElementsAre(FloatEq(1), FloatEq(0.75f), FloatEq(0.5f), FloatEq(0.25f), FloatEq(0)));
  EXPECT_THAT(log, ElementsAre("complete"));
  EXPECT_FALSE(game.IsPlaying());

  values.clear();
  // Game time now stands still, yet the second fade takes its full 0.05 from each frame.
  world.SetTimeScale(0);
  const Tween real = Fade(0.1f, true);
  Frames(1, 0.05f);
  EXPECT_TRUE(real.IsPlaying());
  Frames(1, 0.05f);
  EXPECT_THAT(values, ElementsAre(FloatEq(1), FloatEq(0.5f), FloatEq(0)));

  values.clear();
  Fade(0, true);  // no duration: the end value at once
  EXPECT_THAT(values, ElementsAre(FloatEq(0)));
  EXPECT_THAT(log, ElementsAre("complete", "complete", "complete"));
}

TEST_F(TweenTest, KilledTweensStopWhereTheyAreOrJumpToTheEnd) {
  Tween stopped = Fade(1, false);
  Tween completed = Fade(1, false);
  Frames(1, 0.1f);
  stopped.Kill();
  completed.Kill(true);
  Frames(2, 0.1f);
  // The two fades write in pairs until the kills. The plain kill writes nothing more and reports
  // nothing; the other writes the end value 0 and reports completion. The two later frames add
  // nothing.
  EXPECT_THAT(values, ElementsAre(FloatEq(1), FloatEq(1), FloatEq(0.9f), FloatEq(0.9f), FloatEq(0)));
  EXPECT_THAT(log, ElementsAre("complete"));
  EXPECT_FALSE(stopped.IsPlaying());
  completed.Kill(true);  // a second kill does nothing
  EXPECT_THAT(log, ElementsAre("complete"));
}

TEST_F(TweenTest, EndsWithItsOwnerAndMovesNodes) {
  Node& popup = world.CreateNode("Popup", &owner);
  const Tween scale = ScaleTo(popup, {0, 0, 0}, {0.2f, Ease::kLinear});
  const Tween move = MoveTo(popup, {10, 0, 0}, {0.2f, Ease::kLinear, true});
  Frames(1, 0.1f);
  EXPECT_EQ(popup.LocalScale(), (Vec3{0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(popup.LocalPosition(), (Vec3{5, 0, 0}));
  // The tweens belong to the child, yet switching off its parent ends them, the one on real time
  // included. They do not resume when it comes back.
  owner.SetActive(false);
  EXPECT_FALSE(scale.IsPlaying());
  EXPECT_FALSE(move.IsPlaying());
  owner.SetActive(true);
  Frames(2, 0.1f);
  EXPECT_EQ(popup.LocalPosition(), (Vec3{5, 0, 0}));

  popup.SetActive(false);
  // A tween asked for on an inactive node does not start and leaves the node's scale as it was.
  EXPECT_FALSE(ScaleTo(popup, {2, 2, 2}, {0.2f}).IsPlaying());
  EXPECT_EQ(popup.LocalScale(), (Vec3{0.5f, 0.5f, 0.5f}));
}

}  // namespace
}  // namespace lumenfort::engine
