/*
 * Loads the rig files from the asset folder and checks that the slots, faces, clips and timings
 * other code relies on are present. The tests are parameterised by file name, and each reads its
 * rig anew, then plays clips on a figure made from it. A failure here usually points at the rig's
 * data, since the expectations are about names, lengths, events and poses.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/installation.h"
#include "engine/animation/rig_figure.h"

namespace lumenfort::engine {
namespace {

// What the battle and the menus ask of every figure's rig, checked on the rigs that ship.
class FigureRigs : public ::testing::TestWithParam<std::string> {
 protected:
  // Throws for a missing file, because a function that returns a value cannot use the fatal
  // assertions; the test framework reports the exception as a failure with the file name.
  std::shared_ptr<const Rig> Load() const {
    const std::optional<std::string> text = ReadFile(AssetFolder() / "Rigs" / GetParam());
    if (!text) throw std::runtime_error("missing " + GetParam());
    return std::make_shared<const Rig>(ReadRig(*text));
  }
};

TEST_P(FigureRigs, CarryEveryPartOfAFigure) {
  const auto rig = Load();
  for (const char* slot : {"hair_back", "cape", "leg_back", "leg_front", "body", "arm_back", "arm_front",
                           "head", "face", "hair_front", "headgear", "weapon"}) {
    EXPECT_TRUE(rig->FindSlot(slot)) << slot;
  }
  for (const char* face :
       {"face_default", "face_close_eyes", "face_laugh", "face_painful", "face_anger", "face_dizzy"}) {
    // A fresh figure is made for the lookup, so one face cannot influence the next. The result is
    // false when the rig has no such picture for the slot.
    EXPECT_TRUE(RigFigure(rig).SetSlotAttachment("face", face)) << face;
  }
}

TEST_P(FigureRigs, PlayEveryClipWithItsLoopAndBlow) {
  const auto rig = Load();
  // A null blow marks a clip without a check on its events. The event name differs by kind of
  // attack: melee clips use "hit", the others "shoot" or "cast".
  const struct {
    const char* name;
    bool loop;
    const char* blow;  // the keyed event where the blow lands, if any
  } clips[] = {{"display", true, nullptr}, {"wait", true, nullptr}, {"move", true, nullptr},
               {"clear", true, nullptr},   {"stun", true, nullptr}, {"hit", false, nullptr},
               {"die", false, nullptr},    {"slash", false, "hit"}, {"thrust", false, "hit"},
               {"shoot", false, "shoot"},  {"cast", false, "cast"}, {"leap", false, "hit"}};
  for (const auto& [name, loop, blow] : clips) {
    RigFigure figure(rig);
    // Fatal on purpose, since the lines below use the clip found under this name.
    ASSERT_TRUE(figure.SetClip(name, loop)) << name;
    EXPECT_EQ(rig->FindClip(name)->loop, loop) << name;
    EXPECT_GT(figure.ClipLength(), 0.3f) << name;
    EXPECT_LT(figure.ClipLength(), 2.5f) << name << " keeps a skill's whole use short";
    if (blow) {
      // The blow comes after a wind-up and leaves time for a follow-through.
      ASSERT_EQ(rig->FindClip(name)->events.size(), 1u) << name;
      const RigEventKey& event = rig->FindClip(name)->events[0];
      EXPECT_EQ(event.name, blow);
      // In a clip of 1 s the blow has to land after 0.25 s and before 0.8 s.
      EXPECT_GT(event.time, 0.25f * figure.ClipLength()) << name;
      EXPECT_LT(event.time, 0.8f * figure.ClipLength()) << name;
    }
    // Bars ride on "top", above the head, whatever the figure does short of falling.
    for (float time = 0; std::string_view(name) != "die" && time < figure.ClipLength(); time += 0.1f) {
      // Compared before advancing, so the first pose is included, then once per 0.1 s to the end
      // of the clip. The margin of 100 is in world units.
      EXPECT_GT(figure.BoneWorldPosition("top")->y, figure.BoneWorldPosition("head")->y + 100) << name;
      figure.Advance(0.1f);
    }
  }
}

TEST_P(FigureRigs, NeverStandFrozenAndFlashWhenHit) {
  const auto rig = Load();
  RigFigure figure(rig);
  figure.SetClip("wait", true);
  // Copied rather than referenced, so advancing the figure cannot change the earlier pose it is
  // compared with.
  const RigAffine before = figure.Quads()[rig->FindSlot("body").value()].transform;
  figure.Advance(1);
  const RigAffine breathing = figure.Quads()[rig->FindSlot("body").value()].transform;
  EXPECT_NE(before.d, breathing.d);

  figure.SetClip("hit", false);
  figure.Advance(0.05f);
  // Shortly after the hit begins the whole figure flashes, and by 1.05 s the flash must be back to
  // exactly zero, or a tint would linger on some part.
  for (const RigQuad& quad : figure.Quads()) EXPECT_GT(quad.color.flash, 0.5f) << quad.slot;
  figure.Advance(1);
  for (const RigQuad& quad : figure.Quads()) EXPECT_EQ(quad.color.flash, 0) << quad.slot;
}

// A further rig is covered by adding its file name here. The name function cuts at the dot, giving
// "humanoid" and "giant", because test names may not contain one.
INSTANTIATE_TEST_SUITE_P(Shipped, FigureRigs, ::testing::Values("humanoid.json", "giant.json"),
                         [](const auto& info) { return info.param.substr(0, info.param.find('.')); });

}  // namespace
}  // namespace lumenfort::engine
