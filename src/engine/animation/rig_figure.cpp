/*
 * Plays one clip of a shared rig and works out where its bones and pictures are at the current
 * time. Advance moves the time and reports the events passed on the way, while BoneTransforms and
 * Quads sample the clip's tracks at that time. The rig is never written to, so the time, the
 * mirroring and the chosen attachments belong to each figure. Bone transforms are cached, so
 * changes of clip, time or mirroring go through PoseChanged.
 */
#include "engine/animation/rig_figure.h"

#include <algorithm>
#include <cmath>

namespace lumenfort::engine {
namespace {

// A clip that is looped over a long pause runs its events for at most this many rounds.
constexpr int kMostRoundsPerAdvance = 4;

template <typename Key, typename Value = decltype(Key::value)>
Value Sample(const std::vector<Key>& keys, float time, Value none) {
  // Without keys the caller's neutral value comes back. Outside the keyed range the nearest key
  // holds, so nothing is extrapolated.
  if (keys.empty()) return none;
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Key& from = *(next - 1);
  const float span = next->time - from.time;
  // The earlier key's ease shapes the span. Linear keys of 10 at time 0 and 30 at time 2 give a
  // share of 0.25 at time 0.5, hence 15.
  const float share = EasedFraction(from.ease, span > 0 ? (time - from.time) / span : 1);
  Value value{};
  for (std::size_t i = 0; i < value.size(); ++i)
    value[i] = from.value[i] + (next->value[i] - from.value[i]) * share;
  return value;
}

// The keyed attachment holding at `time`, or nothing before the first key.
std::optional<int> KeyedAttachment(const std::vector<RigAttachmentKey>& keys, float time) {
  const auto next = std::ranges::upper_bound(keys, time, {}, &RigAttachmentKey::time);
  if (next == keys.begin()) return std::nullopt;
  return (next - 1)->attachment;
}

// Events at times in [from, to), or up to and with `to` when `to` is the clip's end.
void CollectEvents(const RigClip& clip, float from, float to, std::vector<RigEvent>& events) {
  for (const RigEventKey& key : clip.events) {
    // The open upper bound sends an event on the border of two advances once, in the later one. At
    // the clip's end there is no later one, so the bound is closed there.
    if (key.time >= from && (key.time < to || (to >= clip.length && key.time <= to))) {
      events.push_back({key.name, key.time});
    }
  }
}

}  // namespace

RigFigure::RigFigure(std::shared_ptr<const Rig> rig) : rig_(std::move(rig)) {
  // Starts from the rig's own choices, one entry per slot, which SetSlotAttachment can then change
  // for this figure alone.
  for (const RigSlot& slot : rig_->slots) attachments_.push_back(slot.attachment);
}

bool RigFigure::SetClip(std::string_view name, bool loop) {
  const RigClip* clip = rig_->FindClip(name);
  // An unknown name leaves the current clip playing. A known one starts from 0 even if it is
  // already playing.
  if (!clip) return false;
  clip_ = clip;
  loop_ = loop;
  Restart();
  return true;
}

void RigFigure::Restart() {
  time_ = 0;
  ended_ = false;
  PoseChanged();
}

void RigFigure::SetMirrored(bool isMirrored) {
  isMirrored_ = isMirrored;
  PoseChanged();
}

std::string_view RigFigure::ClipName() const {
  return clip_ ? std::string_view(clip_->name) : std::string_view();
}

float RigFigure::ClipLength() const {
  return clip_ ? clip_->length : 0;
}

std::vector<RigEvent> RigFigure::Advance(float seconds) {
  std::vector<RigEvent> events;
  // Written as a negation so that a NaN is turned away along with zero and negative times.
  if (!clip_ || ended_ || !(seconds > 0)) return events;
  PoseChanged();
  const float length = clip_->length;
  float left = seconds;
  for (int round = 0; left > 0; ++round) {
    // Whole rounds beyond the cap are dropped with their events, but the position stays right. For
    // a looped clip of length 1 at time 0, advancing 10.25 plays four rounds, cuts the remaining
    // 6.25 to 0.25 and stops there.
    if (round == kMostRoundsPerAdvance) left = std::fmod(left, length);
    const float to = time_ + left;
    // Landing exactly on the length counts as reaching the end, so the end event is sent now and
    // not in the next call.
    if (to < length) {
      CollectEvents(*clip_, time_, to, events);
      time_ = to;
      break;
    }
    CollectEvents(*clip_, time_, length, events);
    events.push_back({std::string(kRigEndEvent), length});
    left = to - length;
    if (!loop_) {
      // Time stays at the length, so the last pose holds, and `ended_` keeps later calls from
      // sending the end again.
      time_ = length;
      ended_ = true;
      break;
    }
    time_ = 0;
  }
  return events;
}

bool RigFigure::SetSlotAttachment(std::string_view slot, std::string_view attachment) {
  const std::optional<int> slotIndex = rig_->FindSlot(slot);
  // An empty name means no picture, while an unknown one changes nothing and returns false.
  const std::optional<int> attachmentIndex = attachment.empty() ? -1 : rig_->FindAttachment(attachment);
  if (!slotIndex || !attachmentIndex) return false;
  attachments_[*slotIndex] = *attachmentIndex;
  return true;
}

RigAffine RigFigure::LocalTransform(int index, const RigBoneTrack* track) const {
  const RigBone& bone = rig_->bones[index];
  // These neutral values leave the bone's own pose as it is wherever a track is missing or has no
  // keys.
  std::array<float, 1> turn{0};
  std::array<float, 2> shift{0, 0};
  std::array<float, 2> stretch{1, 1};
  if (track) {
    turn = Sample(track->rotate, time_, turn);
    shift = Sample(track->translate, time_, shift);
    stretch = Sample(track->scale, time_, stretch);
  }
  return RigAffine::Local(bone.x + shift[0], bone.y + shift[1], bone.rotation + turn[0],
                          bone.scaleX * stretch[0], bone.scaleY * stretch[1]);
}

RigAffine RigFigure::Mirror() const {
  return RigAffine{.a = isMirrored_ ? -1.f : 1.f};
}

const std::vector<RigAffine>& RigFigure::BoneTransforms() const {
  if (poseKnown_) return pose_;
  pose_.clear();
  pose_.reserve(rig_->bones.size());
  std::vector<const RigBoneTrack*> tracks(rig_->bones.size(), nullptr);
  if (clip_) {
    for (const RigBoneTrack& track : clip_->bones) tracks[track.bone] = &track;
  }
  for (std::size_t i = 0; i < rig_->bones.size(); ++i) {
    const RigAffine local = LocalTransform(static_cast<int>(i), tracks[i]);
    const int parent = rig_->bones[i].parent;
    // The parent's entry is already there because parents come first in the rig. Mirroring enters
    // only at the root and reaches every other bone through its parent.
    pose_.push_back(parent < 0 ? Mirror().Then(local) : pose_[parent].Then(local));
  }
  poseKnown_ = true;
  return pose_;
}

std::optional<RigPoint> RigFigure::BoneWorldPosition(std::string_view bone) const {
  const std::optional<int> index = rig_->FindBone(bone);
  if (!index) return std::nullopt;
  const RigAffine& world = BoneTransforms()[*index];
  // The translation part is where the map puts the bone's own origin.
  return RigPoint{world.tx, world.ty};
}

std::vector<RigQuad> RigFigure::Quads() const {
  const std::vector<RigAffine>& bones = BoneTransforms();
  std::vector<const RigSlotTrack*> tracks(rig_->slots.size(), nullptr);
  if (clip_) {
    for (const RigSlotTrack& track : clip_->slots) tracks[track.slot] = &track;
  }
  std::vector<RigQuad> quads;
  quads.reserve(rig_->slots.size());
  for (std::size_t i = 0; i < rig_->slots.size(); ++i) {
    const RigSlot& slot = rig_->slots[i];
    int shown = attachments_[i];
    RigColor color;
    if (const RigSlotTrack* track = tracks[i]) {
      // A keyed -1, or a time before the first key, leaves the figure's own choice in place.
      if (const std::optional<int> keyed = KeyedAttachment(track->attachment, time_); keyed && *keyed >= 0) {
        shown = *keyed;
      }
      // The fallback is an untinted picture without flash.
      const std::array<float, 5> tint = Sample(track->color, time_, {1, 1, 1, 1, 0});
      color = {tint[0], tint[1], tint[2], tint[3], tint[4]};
    }
    // Empty slots give no quad, so an index into the result is not a slot index.
    if (shown < 0) continue;
    const RigAttachment& picture = rig_->attachments[shown];
    const RigRegion& region = picture.region;
    // The region's pixels, centred and turned y-up, placed where the attachment sits on its bone.
    const RigAffine fromPixels{.d = -1, .tx = -region.width / 2.f, .ty = region.height / 2.f};
    // The maps apply from right to left: pixels, attachment, bone. In a region of 20 by 10, pixel
    // (0, 0) first becomes (-10, 5) and pixel (20, 10) becomes (10, -5).
    const RigAffine placed =
        bones[slot.bone].Then(RigAffine::Local(picture.x, picture.y, picture.rotation)).Then(fromPixels);
    quads.push_back({slot.name, region, placed, color});
  }
  return quads;
}

}  // namespace lumenfort::engine
