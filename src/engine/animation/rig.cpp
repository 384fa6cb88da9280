/*
 * Turns a rig's JSON text into a Rig and stops with a RigError at the first fault. A Reader walks
 * the parsed text and carries the path of each value, while the Read functions build bones,
 * attachments, slots and clips in that order, because each step turns names into indices of lists
 * filled before it. Once reading succeeds, names are unique within each list, keys are in time
 * order and clip lengths are positive, and RigFigure relies on this when it plays the rig.
 */
#include "engine/animation/rig.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "base/json.h"

namespace lumenfort::engine {
namespace {

const std::map<std::string, RigEase, std::less<>> kEaseNames = {
    {"linear", RigEase::kLinear}, {"in", RigEase::kIn},     {"out", RigEase::kOut},
    {"inout", RigEase::kInOut},   {"step", RigEase::kStep},
};

// Reading with the place of the value in the text, so that a fault names what to mend.
struct Reader {
  // A reference into the parsed text, so the Json that ReadRig holds must outlive every Reader
  // made from it.
  const Json& value;
  std::string place;

  // The message starts with the path, for example "rig.bones[2].parent: names no bone listed
  // before this one".
  [[noreturn]] void Fail(std::string_view what) const { throw RigError(fmt::format("{}: {}", place, what)); }

  Reader operator[](std::string_view key) const {
    // A missing member fails at the place of the object that lacks it, since the member has no
    // place of its own. Optional members must be asked for with Has first.
    if (!value.is_object() || !value.contains(key)) Fail(fmt::format("lacks \"{}\"", key));
    return {value.at(key), fmt::format("{}.{}", place, key)};
  }
  Reader operator[](std::size_t index) const {
    if (!value.is_array() || index >= value.size()) Fail(fmt::format("lacks item {}", index));
    return {value.at(index), fmt::format("{}[{}]", place, index)};
  }
  bool Has(std::string_view key) const { return value.is_object() && value.contains(key); }
  std::size_t Size() const {
    if (!value.is_array()) Fail("is not a list");
    return value.size();
  }
  float Number() const {
    if (!value.is_number() || !std::isfinite(value.get<double>())) Fail("is not a number");
    return value.get<float>();
  }
  // The fallback stands in only for an absent member; one that is present with the wrong type
  // still fails.
  float NumberOr(std::string_view key, float fallback) const {
    return Has(key) ? (*this)[key].Number() : fallback;
  }
  bool FlagOr(std::string_view key, bool fallback) const {
    if (!Has(key)) return fallback;
    const Reader flag = (*this)[key];
    if (!flag.value.is_boolean()) flag.Fail("is not true or false");
    return flag.value.get<bool>();
  }
  int Integer() const {
    if (!value.is_number_integer()) Fail("is not a whole number");
    return value.get<int>();
  }
  std::string Text() const {
    if (!value.is_string()) Fail("is not a text");
    return value.get<std::string>();
  }
  // Calls read(name, member) for each member of an object, in the text's order.
  template <typename Read>
  void Members(Read&& read) const {
    if (!value.is_object()) Fail("is not an object");
    for (const auto& [name, member] : value.items())
      read(name, Reader{member, fmt::format("{}.{}", place, name)});
  }
};

template <typename Item>
int IndexOf(const std::vector<Item>& items, std::string_view name) {
  // Takes the first match, which is the only one because AddUnique refuses repeated names.
  const auto found = std::ranges::find(items, name, &Item::name);
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// Resolves a required reference. The list must already be filled, or a valid name would be refused
// as unknown.
template <typename Item>
int Lookup(const Reader& reader, const std::vector<Item>& items, std::string_view kind) {
  const std::string name = reader.Text();
  const int index = IndexOf(items, name);
  if (index < 0) reader.Fail(fmt::format("names no {} \"{}\"", kind, name));
  return index;
}

template <typename Item>
void AddUnique(const Reader& reader, std::vector<Item>& items, Item item) {
  if (IndexOf(items, item.name) >= 0) reader.Fail(fmt::format("repeats the name \"{}\"", item.name));
  items.push_back(std::move(item));
}

RigEase ReadEase(const Reader& key, std::size_t index) {
  // The ease is the optional last item of a key, so a key that ends before `index` moves linearly.
  if (key.Size() <= index) return RigEase::kLinear;
  const Reader name = key[index];
  const auto found = kEaseNames.find(name.Text());
  if (found == kEaseNames.end()) name.Fail("is not linear, in, out, inout or step");
  return found->second;
}

float ReadTime(const Reader& key, float previous) {
  const float time = key[0].Number();
  // Equal times are allowed and make a jump: with two keys at 1.0, sampling moves towards the
  // first until 1.0 and takes the second from 1.0 on.
  if (time < 0 || time < previous) key.Fail("comes before the key ahead of it");
  return time;
}

// A key is a list of the time, N numbers and an optional ease. With N = 2, [0.5, 10, 4, "out"]
// gives time 0.5, value {10, 4} and the ease from item 3.
template <int N>
std::vector<RigKey<N>> ReadKeys(const Reader& list) {
  std::vector<RigKey<N>> keys;
  for (std::size_t k = 0; k < list.Size(); ++k) {
    const Reader key = list[k];
    // The first key is measured against 0, so no track can start before its clip does.
    RigKey<N> read{.time = ReadTime(key, keys.empty() ? 0 : keys.back().time)};
    for (int i = 0; i < N; ++i) read.value[i] = key[i + 1].Number();
    read.ease = ReadEase(key, N + 1);
    keys.push_back(read);
  }
  return keys;
}

// "rrggbb" or "rrggbbaa" as four shares of 0 to 1.
std::array<float, 4> ReadColor(const Reader& reader) {
  const std::string text = reader.Text();
  // The digits are checked before std::stoi sees them, since it throws its own exception on a pair
  // without a leading digit and stops early on one like "1g". The cast matters because
  // std::isxdigit is undefined for negative characters.
  const bool isHex =
      std::ranges::all_of(text, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
  if ((text.size() != 6 && text.size() != 8) || !isHex) reader.Fail("is not a colour rrggbb or rrggbbaa");
  // Alpha starts at 1 and is overwritten only by the eight-digit form: "ff8000" becomes 1, about
  // 0.502, 0 and alpha 1.
  std::array<float, 4> color{1, 1, 1, 1};
  for (std::size_t i = 0; i * 2 < text.size(); ++i)
    color[i] = std::stoi(text.substr(i * 2, 2), nullptr, 16) / 255.f;
  return color;
}

std::vector<RigColorKey> ReadColorKeys(const Reader& list) {
  std::vector<RigColorKey> keys;
  for (std::size_t k = 0; k < list.Size(); ++k) {
    const Reader key = list[k];
    const std::array<float, 4> color = ReadColor(key[1]);
    // A colour key is time, colour, flash, ease. Flash may be left out only at the end of the key,
    // so a key that names an ease must write its flash too, even if it is 0.
    const float flash = key.Size() > 2 ? key[2].Number() : 0;
    if (flash < 0 || flash > 1) key[2].Fail("is not a share from 0 to 1");
    keys.push_back({.time = ReadTime(key, keys.empty() ? 0 : keys.back().time),
                    .value = {color[0], color[1], color[2], color[3], flash},
                    .ease = ReadEase(key, 3)});
  }
  return keys;
}

void ReadBones(const Reader& list, Rig& rig) {
  for (std::size_t i = 0; i < list.Size(); ++i) {
    const Reader bone = list[i];
    RigBone read{.name = bone["name"].Text(),
                 .x = bone.NumberOr("x", 0),
                 .y = bone.NumberOr("y", 0),
                 .rotation = bone.NumberOr("rotation", 0)};
    if (bone.Has("scale")) {
      read.scaleX = bone["scale"][0].Number();
      read.scaleY = bone["scale"][1].Number();
    }
    if (bone.Has("parent")) {
      // The bone itself is not in the list yet, so it can name neither itself nor a later bone.
      // This rules out cycles and gives the parents-first order in which BoneTransforms fills its
      // pose.
      read.parent = IndexOf(rig.bones, bone["parent"].Text());
      if (read.parent < 0) bone["parent"].Fail("names no bone listed before this one");
    } else if (!rig.bones.empty()) {
      // Together with the lookup above, this makes the first bone the only root.
      bone.Fail("has no parent, and only the first bone may lack one");
    }
    AddUnique(bone, rig.bones, std::move(read));
  }
  if (rig.bones.empty()) list.Fail("holds no bone");
}

void ReadAttachments(const Reader& object, Rig& rig) {
  object.Members([&](const std::string& name, const Reader& attachment) {
    const Reader region = attachment["region"];
    RigAttachment read{
        .name = name,
        .region = {region[0].Integer(), region[1].Integer(), region[2].Integer(), region[3].Integer()},
        .x = attachment.NumberOr("x", 0),
        .y = attachment.NumberOr("y", 0),
        .rotation = attachment.NumberOr("rotation", 0)};
    const RigRegion& r = read.region;
    // Needs the atlas size read beforehand. Touching the edge is allowed: in an atlas 64 wide, x =
    // 40 fits a width of 24 but not 25.
    if (r.x < 0 || r.y < 0 || r.width <= 0 || r.height <= 0 || r.x + r.width > rig.atlasWidth ||
        r.y + r.height > rig.atlasHeight) {
      region.Fail("does not lie inside the atlas");
    }
    AddUnique(attachment, rig.attachments, std::move(read));
  });
}

void ReadSlots(const Reader& list, Rig& rig) {
  for (std::size_t i = 0; i < list.Size(); ++i) {
    const Reader slot = list[i];
    // Slots keep the order of the list, which is the order in which Quads returns them. The bone
    // is required, while a slot without an attachment keeps -1 and starts empty.
    RigSlot read{.name = slot["name"].Text(), .bone = Lookup(slot["bone"], rig.bones, "bone")};
    if (slot.Has("attachment")) read.attachment = Lookup(slot["attachment"], rig.attachments, "attachment");
    AddUnique(slot, rig.slots, std::move(read));
  }
}

// The last key has the greatest time because ReadTime refuses steps back. The 0 for an empty list
// also serves as the lower bound for a first key.
float LastTime(const auto& keys) {
  return keys.empty() ? 0 : keys.back().time;
}

RigClip ReadClip(const std::string& name, const Reader& clip, const Rig& rig) {
  RigClip read{.name = name, .loop = clip.FlagOr("loop", false)};
  // The stated length is only a minimum that later keys extend: a length of 1 with a last key at
  // 1.4 gives 1.4, while a length of 2 holds the last values for another 0.6 seconds.
  float end = clip.NumberOr("length", 0);
  if (clip.Has("bones")) {
    clip["bones"].Members([&](const std::string& bone, const Reader& tracks) {
      RigBoneTrack track{.bone = IndexOf(rig.bones, bone)};
      if (track.bone < 0) tracks.Fail("is not a bone of the rig");
      if (tracks.Has("rotate")) track.rotate = ReadKeys<1>(tracks["rotate"]);
      if (tracks.Has("translate")) track.translate = ReadKeys<2>(tracks["translate"]);
      if (tracks.Has("scale")) track.scale = ReadKeys<2>(tracks["scale"]);
      end = std::max({end, LastTime(track.rotate), LastTime(track.translate), LastTime(track.scale)});
      read.bones.push_back(std::move(track));
    });
  }
  if (clip.Has("slots")) {
    clip["slots"].Members([&](const std::string& slot, const Reader& tracks) {
      RigSlotTrack track{.slot = IndexOf(rig.slots, slot)};
      if (track.slot < 0) tracks.Fail("is not a slot of the rig");
      if (tracks.Has("attachment")) {
        const Reader list = tracks["attachment"];
        for (std::size_t k = 0; k < list.Size(); ++k) {
          const Reader key = list[k];
          const Reader shown = key[1];
          track.attachment.push_back(
              {.time = ReadTime(key, LastTime(track.attachment)),
               .attachment = shown.value.is_null() ? -1 : Lookup(shown, rig.attachments, "attachment")});
        }
      }
      if (tracks.Has("color")) track.color = ReadColorKeys(tracks["color"]);
      end = std::max({end, LastTime(track.attachment), LastTime(track.color)});
      read.slots.push_back(std::move(track));
    });
  }
  if (clip.Has("events")) {
    const Reader list = clip["events"];
    for (std::size_t k = 0; k < list.Size(); ++k) {
      const Reader key = list[k];
      RigEventKey event{.time = ReadTime(key, LastTime(read.events)), .name = key[1].Text()};
      // A listener tells events apart by name, so a keyed event of this name would look like the
      // end of the clip.
      if (event.name == kRigEndEvent) key[1].Fail("takes the name that the end of every clip sends");
      read.events.push_back(std::move(event));
    }
    end = std::max(end, LastTime(read.events));
  }
  // RigFigure::Advance takes the length off the remaining time in each round and also divides by
  // it, so a length of 0 would keep its loop from getting on.
  if (end <= 0) clip.Fail("has no length");
  read.length = end;
  return read;
}

}  // namespace

float EasedFraction(RigEase ease, float fraction) {
  // Clamping keeps the cubic curves from running past the next key's value.
  const float t = std::clamp(fraction, 0.f, 1.f);
  switch (ease) {
    case RigEase::kLinear: return t;
    // Halfway through the span, kIn gives 0.125, kOut 0.875 and kInOut 0.5.
    case RigEase::kIn: return t * t * t;
    case RigEase::kOut: return 1 - (1 - t) * (1 - t) * (1 - t);
    case RigEase::kInOut: return t * t * (3 - 2 * t);
    // The value holds for the whole span and changes only when sampling passes on to the next key.
    case RigEase::kStep: return 0;
  }
  return t;
}

std::optional<int> Rig::FindBone(std::string_view name) const {
  const int index = IndexOf(bones, name);
  return index < 0 ? std::nullopt : std::optional(index);
}

std::optional<int> Rig::FindSlot(std::string_view name) const {
  const int index = IndexOf(slots, name);
  return index < 0 ? std::nullopt : std::optional(index);
}

std::optional<int> Rig::FindAttachment(std::string_view name) const {
  const int index = IndexOf(attachments, name);
  return index < 0 ? std::nullopt : std::optional(index);
}

// The pointer leads into `clips`, so it lasts only while that list is neither changed nor
// destroyed.
const RigClip* Rig::FindClip(std::string_view name) const {
  const int index = IndexOf(clips, name);
  return index < 0 ? nullptr : &clips[index];
}

Rig ReadRig(std::string_view text) {
  Json parsed;
  try {
    parsed = ParseJson(text);
  } catch (const JsonError& error) {
    // Faults in the JSON syntax leave as RigError too, so a caller has one type to catch.
    throw RigError(error.what());
  }
  const Reader root{parsed, "rig"};
  Rig rig;
  rig.atlasWidth = root["atlas"][0].Integer();
  rig.atlasHeight = root["atlas"][1].Integer();
  // Checked before the attachments are read, because their regions are measured against this size.
  if (rig.atlasWidth <= 0 || rig.atlasHeight <= 0) root["atlas"].Fail("is not a size");
  ReadBones(root["bones"], rig);
  ReadAttachments(root["attachments"], rig);
  ReadSlots(root["slots"], rig);
  // Clips come last, since their tracks name bones, slots and attachments. A rig without clips is
  // valid and shows its resting pose.
  if (root.Has("clips")) {
    root["clips"].Members([&](const std::string& name, const Reader& clip) {
      AddUnique(clip, rig.clips, ReadClip(name, clip, rig));
    });
  }
  return rig;
}

}  // namespace lumenfort::engine
