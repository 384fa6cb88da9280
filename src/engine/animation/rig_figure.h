#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/rig.h"
#include "engine/animation/rig_affine.h"

// One figure on a rig: the clip it plays on its single track, the skin it wears, the pictures its slots
// show and whether it faces the other way. It answers where its bones are and which textured quads make up
// its pose at the current time, without any renderer, so that the battle can rely on clip lengths and bone
// positions on any machine.
namespace lumenfort::engine {

// Multiplied with the picture (each share 0 to 1), then `flash` of the way to white.
struct RigColor {
  float red = 1;
  float green = 1;
  float blue = 1;
  float alpha = 1;
  float flash = 0;
};

// One picture of the pose, in drawing order. `transform` carries a point of the region, in pixels from its
// top-left corner with y pointing down as in the atlas image, into the figure's space.
struct RigQuad {
  std::string_view slot;
  RigRegion region;
  RigAffine transform;
  RigColor color;
};

// A keyed event of the clip, or kRigEndEvent, at its time in the clip.
struct RigEvent {
  std::string name;
  float time = 0;
};

class RigFigure {
 public:
  explicit RigFigure(std::shared_ptr<const Rig> rig);

  const Rig& Data() const { return *rig_; }

  // Starts the clip from its beginning. An unknown name changes nothing and gives false.
  bool SetClip(std::string_view name, bool loop);
  void Restart();
  // Empty while no clip has been set.
  std::string_view ClipName() const;
  // The current clip's length in seconds; 0 while no clip has been set.
  float ClipLength() const;
  float Time() const { return time_; }
  bool IsLooping() const { return loop_; }
  // True once a clip that does not loop has reached its end.
  bool HasEnded() const { return ended_; }

  // Moves the clip on and gives the events passed on the way, in order: keyed events from the time they
  // stand at, and kRigEndEvent each time the clip reaches its end (once for a clip that does not loop).
  std::vector<RigEvent> Advance(float seconds);

  // The name of the atlas texture that the figure's quads are cut from.
  void SetSkin(std::string skin) { skin_ = std::move(skin); }
  const std::string& Skin() const { return skin_; }

  // An empty attachment name empties the slot. Unknown names change nothing and give false. A clip that
  // keys the slot shows its own picture over this one while its key holds.
  bool SetSlotAttachment(std::string_view slot, std::string_view attachment);

  // A mirrored figure faces the other way: every x of its pose changes sign.
  void SetMirrored(bool isMirrored);
  bool IsMirrored() const { return isMirrored_; }

  // In the figure's space (feet at the origin, mirroring applied) at the current time.
  std::optional<RigPoint> BoneWorldPosition(std::string_view bone) const;
  std::vector<RigQuad> Quads() const;

 private:
  // Every bone's transform into the figure's space at the current time. Worked out once for each pose and
  // kept until the clip, its time or the mirroring changes, since the drawing and everything that follows
  // a bone ask for the same pose in a frame.
  const std::vector<RigAffine>& BoneTransforms() const;
  void PoseChanged() { poseKnown_ = false; }
  // A bone's transform against its parent at the current time, under the clip's track for it, if any.
  RigAffine LocalTransform(int bone, const RigBoneTrack* track) const;
  RigAffine Mirror() const;

  std::shared_ptr<const Rig> rig_;
  const RigClip* clip_ = nullptr;
  bool loop_ = false;
  bool ended_ = false;
  float time_ = 0;
  std::vector<int> attachments_;
  std::string skin_;
  bool isMirrored_ = false;
  mutable std::vector<RigAffine> pose_;
  mutable bool poseKnown_ = false;
};

}  // namespace lumenfort::engine
