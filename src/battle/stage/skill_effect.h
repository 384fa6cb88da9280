#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/record.h"

namespace lumenfort {

// How one pooled effect object looks: a shape drawn with additive glow (`look`: "arc", "arrow", "orb",
// "burst", "ring", "rain", "aura", "cloud", "bolt", "shard", "dome", "flame", "swirl", "mood"), its two
// colours, size in field units, life in seconds and how many particles it throws. A flight makes it a
// projectile that covers its way in that many seconds and leaves the `impact` look where it lands. A
// `splash` look is left wherever one of its particles strikes the ground.
struct EffectLook {
  std::string look = "burst";
  std::string color = "#FFFFFF";
  std::string glow = "#FFD66B";
  float size = 1;
  float life = 0.6f;
  int particles = 12;
  float flight = 0;
  std::string impact;
  std::string splash;
  RECORD(EffectLook, look, color, glow, size, life, particles, flight, impact, splash)
};

// A special object that a skill brings onto the field: "ship" or "skeleton", with its places and turns
// for each side, or a "field" that scatters `item` over a box.
struct SpecialLook {
  std::string kind;
  bool AdjustPosition = true;
  std::vector<float> allyPosition{0, 0, 0};
  std::vector<float> allyDirection{0, 0, 0};
  std::vector<float> enemyPosition{0, 0, 0};
  std::vector<float> enemyDirection{0, 0, 0};
  std::vector<float> size{2, 0.5f, 1};
  std::vector<float> endOffset{0, 0, 0};
  std::string color = "#FFFFFF";
  std::string glow = "#FFD66B";
  std::string item;
  float life = 3;
  RECORD(SpecialLook, kind, AdjustPosition, allyPosition, allyDirection, enemyPosition, enemyDirection, size,
         endOffset, color, glow, item, life)
};

// One skill's look, read from "Effects/" and its name: the effect at the user, the flash when a projectile
// leaves, the effect on each receiver, their offsets with heights by body type, an optional special object,
// the attack sound and how long an area skill darkens the map.
struct SkillEffectAsset {
  std::optional<EffectLook> attackEffect;
  std::optional<EffectLook> muzzleEffect;
  float attackEffectXPosition = 0;
  bool isXFixed = false;
  float xOffset = 0;
  float zOffset = 0;
  std::vector<float> attackEffectYPosition{1, 1, 1.5f};
  std::optional<EffectLook> hitEffect;
  float hitEffectXPosition = 0;
  std::vector<float> hitEffectYPosition{1, 1, 1.5f};
  std::optional<SpecialLook> specialObject;
  std::string attackSound;
  float DarkLength = 1;
  RECORD(SkillEffectAsset, attackEffect, muzzleEffect, attackEffectXPosition, isXFixed, xOffset, zOffset,
         attackEffectYPosition, hitEffect, hitEffectXPosition, hitEffectYPosition, specialObject, attackSound,
         DarkLength)
};

// A loaded effect asset with the pool names of its parts (empty for a part it lacks).
struct SkillEffect {
  std::string name;
  SkillEffectAsset asset;
  std::string attackEffect;
  std::string muzzleEffect;
  std::string hitEffect;
  std::string specialObject;
  std::string attackSound;
  float DarkLength = 1;

  // The height list's entry for a body type, the last one past its end, 0 when empty.
  static float HeightAt(const std::vector<float>& heights, int bodyType);
};

}  // namespace lumenfort
