/*
 * Reads small rigs from JSON text and checks what ReadRig makes of them: a valid one becomes
 * bones, slots and clips that refer to each other by index, and a faulty one ends in a RigError.
 * RigText builds most of the texts from fragments around a fixed atlas and attachment, so each
 * case shows only the part that matters to it. The last test checks the easing curves on their
 * own, without a rig.
 */
#include "engine/animation/rig.h"

#include <gmock/gmock.h>

namespace lumenfort::engine {
namespace {

using ::testing::HasSubstr;

// A valid rig into which each case below splices one fault.
std::string RigText(std::string_view bones, std::string_view slots, std::string_view clips) {
  // Each argument is the inside of a JSON array or object, without its brackets, so several
  // entries need their own commas. The one attachment, "box", fits the 32 by 32 atlas, which
  // leaves a refused text with only the fault its case put in.
  return std::string(R"({"atlas":[32,32],"bones":[)") + std::string(bones) +
         R"(],"attachments":{"box":{"region":[0,0,8,8]}},"slots":[)" + std::string(slots) + R"(],"clips":{)" +
         std::string(clips) + "}}";
}

constexpr std::string_view kBones = R"({"name":"root"},{"name":"arm","parent":"root"})";
constexpr std::string_view kSlots = R"({"name":"body","bone":"arm","attachment":"box"})";

TEST(Rig, ReadsHierarchySlotsAndClips) {
  const Rig rig = ReadRig(RigText(
      kBones, kSlots,
      R"("wave":{"loop":true,"length":0.5,"bones":{"arm":{"rotate":[[0,0],[1,90,"inout"]]}},"events":[[0.2,"hit"]]})"));
  // Parents are kept as indexes into the bone list, and root is entry 0.
  EXPECT_EQ(rig.bones[1].parent, 0);
  EXPECT_EQ(rig.FindSlot("body"), 0);
  EXPECT_EQ(rig.slots[0].attachment, rig.FindAttachment("box"));
  const RigClip* clip = rig.FindClip("wave");
  ASSERT_NE(clip, nullptr);
  EXPECT_TRUE(clip->loop);
  EXPECT_FLOAT_EQ(clip->length, 1) << "a key after the stated length lengthens the clip";
  // This index counts the clip's own bone entries, not the rig's bones: "arm" is bone 1 of the rig
  // but the only one this clip moves.
  EXPECT_EQ(clip->bones[0].rotate[1].ease, RigEase::kInOut);
  EXPECT_EQ(rig.FindClip("none"), nullptr);
  EXPECT_EQ(rig.FindBone("none"), std::nullopt);
}

TEST(Rig, RefusesFaultsAndNamesTheirPlace) {
  // The second field is a piece of the message that must appear. Most are paths into the text:
  // rotate[1] is a whole key, here one whose time 0.5 comes after 1, while scale[0][3] is one item
  // within a key. The last case is written out in full because it needs an atlas of 8 by 8, which
  // a region 8 wide starting at 4 overruns.
  const struct {
    std::string text;
    std::string_view named;
  } cases[] = {
      {"{", ""},
      {RigText(R"({"name":"root"},{"name":"arm","parent":"hand"},{"name":"hand","parent":"root"})", kSlots,
               ""),
       "rig.bones[1].parent"},
      {RigText(R"({"name":"root"},{"name":"arm"})", kSlots, ""), "rig.bones[1]"},
      {RigText(R"({"name":"root"},{"name":"root","parent":"root"})", "", ""), "repeats the name \"root\""},
      {RigText(kBones, R"({"name":"body","bone":"leg"})", ""), "rig.slots[0].bone"},
      {RigText(kBones, R"({"name":"body","bone":"arm","attachment":"cap"})", ""), "no attachment \"cap\""},
      {RigText(kBones, kSlots, R"("a":{"bones":{"arm":{"rotate":[[1,0],[0.5,0]]}}})"),
       "rig.clips.a.bones.arm.rotate[1]"},
      {RigText(kBones, kSlots, R"("a":{"bones":{"arm":{"scale":[[1,1,1,"bounce"]]}}})"), "scale[0][3]"},
      {RigText(kBones, kSlots, R"("a":{"bones":{"leg":{"rotate":[[1,0]]}}})"), "rig.clips.a.bones.leg"},
      {RigText(kBones, kSlots, R"("a":{"slots":{"body":{"color":[[1,"fff"]]}}})"), "color[0][1]"},
      {RigText(kBones, kSlots, R"("a":{"slots":{"body":{"color":[[1,"ffffff",2]]}}})"), "color[0][2]"},
      {RigText(kBones, kSlots, R"("a":{"events":[[1,"end"]]})"), "rig.clips.a.events[0][1]"},
      {RigText(kBones, kSlots, R"("a":{"loop":1,"length":1})"), "rig.clips.a.loop"},
      {RigText(kBones, kSlots, R"("a":{"loop":true})"), "has no length"},
      {R"({"atlas":[8,8],"bones":[{"name":"root"}],"attachments":{"box":{"region":[4,0,8,8]}},"slots":[]})",
       "rig.attachments.box.region"},
  };
  for (const auto& [text, named] : cases) {
    try {
      // A text that is accepted records a failure and the loop goes on, so one run shows every
      // such case.
      ReadRig(text);
      ADD_FAILURE() << "accepted " << text;
    } catch (const RigError& error) {
      EXPECT_THAT(error.what(), HasSubstr(named)) << text;
    }
  }
}

TEST(Rig, EasesKeepTheirEndsAndShapeTheMiddle) {
  // The middle values fix the curves: 0.125 is 0.5 cubed, and 0.875 is 1 less that.
  const struct {
    RigEase ease;
    float half;
  } cases[] = {{RigEase::kLinear, 0.5f},
               {RigEase::kIn, 0.125f},
               {RigEase::kOut, 0.875f},
               {RigEase::kInOut, 0.5f},
               {RigEase::kStep, 0}};
  for (const auto& [ease, half] : cases) {
    EXPECT_FLOAT_EQ(EasedFraction(ease, 0), 0);
    EXPECT_FLOAT_EQ(EasedFraction(ease, 0.5f), half);
    // A share past the end counts as 1, but a step stays at 0 even there, since its value holds
    // until the next key takes over.
    EXPECT_FLOAT_EQ(EasedFraction(ease, 2), ease == RigEase::kStep ? 0 : 1) << "shares are clamped";
  }
  // At the half way point this curve equals the linear one, so only a quarter shows that it starts
  // slowly.
  EXPECT_LT(EasedFraction(RigEase::kInOut, 0.25f), 0.25f);
}

}  // namespace
}  // namespace lumenfort::engine
