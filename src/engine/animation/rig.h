#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A rig is a cut-out figure: a hierarchy of bones, slots that hang pictures (attachments) on the bones in
// drawing order, and named clips that move the bones, swap pictures and tint them over time. The pictures
// are regions of a skin atlas; every skin of one rig shares its layout, so one rig serves many figures.
// A rig is read once from its JSON text and then shared, unchanged, by every figure that uses it.
namespace lumenfort::engine {

// A rig text that cannot be read, with the place of the fault.
class RigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How a value travels from one key to the next.
enum class RigEase { kLinear, kIn, kOut, kInOut, kStep };

// The share of the way from one key to the next after `fraction` of the time between them.
float EasedFraction(RigEase ease, float fraction);

struct RigBone {
  std::string name;
  int parent = -1;  // always an earlier bone; -1 for the root
  float x = 0;
  float y = 0;
  float rotation = 0;
  float scaleX = 1;
  float scaleY = 1;
};

// A rectangle of the skin atlas, in pixels from its top-left corner.
struct RigRegion {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// A picture and where its centre sits in the space of the bone that carries it. One rig unit is one pixel
// of the atlas.
struct RigAttachment {
  std::string name;
  RigRegion region;
  float x = 0;
  float y = 0;
  float rotation = 0;
};

struct RigSlot {
  std::string name;
  int bone = 0;
  int attachment = -1;  // shown before anyone changes it; -1 for none
};

// A key of `N` numbers. Its ease shapes the way towards the next key.
template <int N>
struct RigKey {
  float time = 0;
  std::array<float, N> value{};
  RigEase ease = RigEase::kLinear;
};

// Red, green, blue, alpha (each 0 to 1, multiplied with the picture) and the share of white blended in.
using RigColorKey = RigKey<5>;

// Bone keys are relative to the bone's own pose: rotation is added, translation added, scale multiplied.
struct RigBoneTrack {
  int bone = 0;
  std::vector<RigKey<1>> rotate;
  std::vector<RigKey<2>> translate;
  std::vector<RigKey<2>> scale;
};

// From `time` on, the slot shows `attachment`; -1 hands the slot back to the figure's own choice.
struct RigAttachmentKey {
  float time = 0;
  int attachment = -1;
};

struct RigSlotTrack {
  int slot = 0;
  std::vector<RigAttachmentKey> attachment;
  std::vector<RigColorKey> color;
};

struct RigEventKey {
  float time = 0;
  std::string name;
};

struct RigClip {
  std::string name;
  bool loop = false;  // how the clip is meant to be played; the player of a clip decides
  float length = 0;
  std::vector<RigBoneTrack> bones;
  std::vector<RigSlotTrack> slots;
  std::vector<RigEventKey> events;  // in time order
};

// The name of the event that a clip sends when it reaches its end; no keyed event may take it.
inline constexpr std::string_view kRigEndEvent = "end";

struct Rig {
  int atlasWidth = 0;
  int atlasHeight = 0;
  std::vector<RigBone> bones;  // parents before children
  std::vector<RigSlot> slots;  // back to front
  std::vector<RigAttachment> attachments;
  std::vector<RigClip> clips;

  std::optional<int> FindBone(std::string_view name) const;
  std::optional<int> FindSlot(std::string_view name) const;
  std::optional<int> FindAttachment(std::string_view name) const;
  const RigClip* FindClip(std::string_view name) const;
};

// Throws RigError naming the bone, slot, clip or key at fault.
Rig ReadRig(std::string_view text);

}  // namespace lumenfort::engine
