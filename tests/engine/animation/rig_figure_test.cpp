/*
 * Steps animated figures through small clips and checks the pose, events and quads they give at
 * chosen times. The tests share one rig, parsed from the text in kArmRig, while each builds its
 * own RigFigure, which keeps the clip, the time, the slot choices and the mirroring. SetClip picks
 * a clip, Advance moves the time and returns the events passed, and BoneWorldPosition or Quads
 * then show the pose of that time. The expected numbers follow by hand from the keys in the rig
 * text, so a changed key there changes them here.
 */
#include "engine/animation/rig_figure.h"

#include <gmock/gmock.h>

namespace lumenfort::engine {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::FloatNear;

// An arm of length 10 on a shoulder at height 10, a face that can change, and two clips.
constexpr std::string_view kArmRig = R"({
  "atlas": [64, 32],
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "y": 10},
    {"name": "hand", "parent": "arm", "x": 10},
    {"name": "top", "parent": "root", "y": 20}
  ],
  "attachments": {
    "box": {"region": [0, 0, 4, 2], "x": 1},
    "face_calm": {"region": [4, 0, 2, 2]},
    "face_hurt": {"region": [6, 0, 2, 2]},
    "face_wink": {"region": [8, 0, 2, 2]}
  },
  "slots": [
    {"name": "body", "bone": "arm", "attachment": "box"},
    {"name": "face", "bone": "top", "attachment": "face_calm"}
  ],
  "clips": {
    "swing": {"length": 2, "events": [[0, "start"], [0.5, "hit"]],
              "bones": {"arm": {"rotate": [[0, 0], [1, 90, "step"], [1.5, 180]],
                                "translate": [[0, 0, 0], [2, 4, 0]]}}},
    "wink": {"length": 2,
             "slots": {"face": {"attachment": [[0.5, "face_wink"], [1, null]],
                                "color": [[0, "ff000080", 1], [1, "ffffff", 0]]}}}
  }
})";

// Parsed on the first call and shared from then on. The figures get it as const, so one test
// cannot alter it for the next.
std::shared_ptr<const Rig> ArmRig() {
  static const auto rig = std::make_shared<const Rig>(ReadRig(kArmRig));
  return rig;
}

// Keeps order and repeats, so a test can check the sequence of events as well as which ones came.
std::vector<std::string> Names(const std::vector<RigEvent>& events) {
  std::vector<std::string> names;
  names.reserve(events.size());
  for (const RigEvent& event : events) names.push_back(event.name);
  return names;
}

// ASSERT_TRUE leaves only this helper, not the calling test; it is there so that an empty point is
// not read below.
void ExpectNear(std::optional<RigPoint> point, float x, float y) {
  ASSERT_TRUE(point);
  EXPECT_THAT(point->x, FloatNear(x, 1e-4f));
  EXPECT_THAT(point->y, FloatNear(y, 1e-4f));
}

TEST(RigFigure, PlacesBonesAtKnownTimes) {
  RigFigure figure(ArmRig());
  ExpectNear(figure.BoneWorldPosition("hand"), 10, 10);  // without a clip the figure stands as built
  ASSERT_TRUE(figure.SetClip("swing", false));
  // Half way between the rotation keys at 0 and 1 the arm stands at 45 degrees. The slide from 0
  // to 4 over two seconds is a quarter done, so the shoulder is at x = 1.
  figure.Advance(0.5f);
  ExpectNear(figure.BoneWorldPosition("hand"), 1 + 10 * std::sqrt(0.5f), 10 + 10 * std::sqrt(0.5f));
  figure.Advance(0.75f);  // a step key holds its value until the next key
  // The time is 1.25. An ease belongs to the key that begins a stretch: the step at 1 holds 90
  // degrees until 1.5, while the stretch before it ran evenly. The arm points straight up from
  // (2.5, 10).
  ExpectNear(figure.BoneWorldPosition("hand"), 2.5f, 20);
  figure.Advance(0.5f);
  // At 1.75 the last rotation key, 180 degrees at 1.5, is behind and keeps its value, so the hand
  // lies 10 to the left of a shoulder at 3.5.
  ExpectNear(figure.BoneWorldPosition("hand"), 3.5f - 10, 10);
  figure.SetMirrored(true);
  ExpectNear(figure.BoneWorldPosition("hand"), 10 - 3.5f, 10);
  EXPECT_EQ(figure.BoneWorldPosition("tail"), std::nullopt);
  figure.Quads();
  figure.Restart();  // the pose is the one of the time now, whoever asked for the last one
  ExpectNear(figure.BoneWorldPosition("hand"), -10, 10);
  figure.Advance(0.5f);
  figure.SetClip("wink", false);
  // The new clip has no bone keys, so the arm gives up the 45 degrees of the old one and stands as
  // built. The mirroring outlives the change of clip, hence -10.
  ExpectNear(figure.BoneWorldPosition("hand"), -10, 10);
}

TEST(RigFigure, EndsOnceOrLoopsWithEventsInOrder) {
  RigFigure figure(ArmRig());
  EXPECT_FLOAT_EQ(figure.ClipLength(), 0);
  EXPECT_TRUE(figure.Advance(1).empty());

  figure.SetClip("swing", false);
  EXPECT_FLOAT_EQ(figure.ClipLength(), 2);
  // An advance covers its starting time but not its end: "hit" at 0.5 is left for the next call,
  // so an event on the border of two steps comes exactly once.
  EXPECT_THAT(Names(figure.Advance(0.5f)), ElementsAre("start"));
  EXPECT_THAT(Names(figure.Advance(5)), ElementsAre("hit", "end"));
  EXPECT_TRUE(figure.HasEnded());
  EXPECT_FLOAT_EQ(figure.Time(), 2) << "a clip that does not loop holds its last pose";
  EXPECT_TRUE(figure.Advance(1).empty());
  figure.Restart();
  EXPECT_FALSE(figure.HasEnded());
  EXPECT_THAT(Names(figure.Advance(1)), ElementsAre("start", "hit"));

  figure.SetClip("swing", true);
  // The "end" of the first round comes before the "start" of the second. The 2.5 seconds leave the
  // time at 0.5, where "hit" is again still to come.
  EXPECT_THAT(Names(figure.Advance(2.5f)), ElementsAre("start", "hit", "end", "start"));
  EXPECT_FLOAT_EQ(figure.Time(), 0.5f);
  EXPECT_THAT(Names(figure.Advance(0.25f)), ElementsAre("hit"));
  EXPECT_FALSE(figure.HasEnded());
  EXPECT_LE(figure.Advance(1e9f).size(), 12u) << "a long pause plays a few rounds, not all of them";
  EXPECT_THAT(figure.Time(), ::testing::AllOf(::testing::Ge(0), ::testing::Lt(2)));

  EXPECT_FALSE(figure.SetClip("dance", false));
  EXPECT_EQ(figure.ClipName(), "swing") << "an unknown clip leaves the current one playing";
}

TEST(RigFigure, SwapsAttachmentsByCodeAndByClip) {
  RigFigure figure(ArmRig());
  // The region's x tells which face is shown: 4 is calm, 6 hurt and 8 wink. With no quad for the
  // slot it gives -1.
  const auto faceRegionX = [&] {
    for (const RigQuad& quad : figure.Quads()) {
      if (quad.slot == "face") return quad.region.x;
    }
    return -1;
  };
  EXPECT_TRUE(figure.SetSlotAttachment("face", "face_hurt"));
  EXPECT_EQ(faceRegionX(), 6);
  EXPECT_FALSE(figure.SetSlotAttachment("face", "face_gone"));
  EXPECT_FALSE(figure.SetSlotAttachment("tail", "box"));
  EXPECT_EQ(faceRegionX(), 6);

  figure.SetClip("wink", true);
  // The three steps put the time at 0.25, 0.75 and 1.25, on either side of the keys at 0.5 and 1.
  // The face chosen by code is kept beneath the clip's and shows again after the second key.
  figure.Advance(0.25f);
  EXPECT_EQ(faceRegionX(), 6) << "before its first key the clip leaves the slot alone";
  figure.Advance(0.5f);
  EXPECT_EQ(faceRegionX(), 8);
  figure.Advance(0.5f);
  EXPECT_EQ(faceRegionX(), 6) << "an empty key hands the slot back";

  EXPECT_TRUE(figure.SetSlotAttachment("face", ""));
  EXPECT_THAT(figure.Quads(), ElementsAre(Field(&RigQuad::slot, "body")));
}

TEST(RigFigure, GivesQuadsBackToFrontWithTheirPlaceAndTint) {
  RigFigure figure(ArmRig());
  figure.SetSkin("Skins/character_002");
  figure.SetClip("wink", false);
  figure.Advance(0.5f);
  const std::vector<RigQuad> quads = figure.Quads();
  ASSERT_THAT(quads, ElementsAre(Field(&RigQuad::slot, "body"), Field(&RigQuad::slot, "face")));
  // The box is 4 by 2 pixels, centred 1 unit along the arm from the shoulder at (0, 10).
  const RigPoint topLeft = quads[0].transform.Apply({0, 0});
  const RigPoint bottomRight = quads[0].transform.Apply({4, 2});
  // The centre is at (1, 10) and the half size is 2 by 1. Pixel rows count downwards while world
  // heights count upwards, so the top row is at 11 and the bottom one at 9.
  EXPECT_FLOAT_EQ(topLeft.x, -1);
  EXPECT_FLOAT_EQ(topLeft.y, 11);
  EXPECT_FLOAT_EQ(bottomRight.x, 3);
  EXPECT_FLOAT_EQ(bottomRight.y, 9);
  EXPECT_FLOAT_EQ(quads[0].color.flash, 0) << "a slot that the clip does not tint keeps its colour";
  const RigColor& face = quads[1].color;
  // Half way from ff000080 to ffffff, green is midway between 0 and 1. The last two digits are
  // alpha, 80 being 128 of 255; six digits alone mean an alpha of 1. The flash runs from 1 to 0.
  EXPECT_FLOAT_EQ(face.green, 0.5f);
  EXPECT_NEAR(face.alpha, (128 / 255.f + 1) / 2, 1e-5);
  EXPECT_FLOAT_EQ(face.flash, 0.5f);

  figure.SetMirrored(true);
  EXPECT_FLOAT_EQ(figure.Quads()[0].transform.Apply({0, 0}).x, 1);
  EXPECT_EQ(figure.Skin(), "Skins/character_002");
}

}  // namespace
}  // namespace lumenfort::engine
