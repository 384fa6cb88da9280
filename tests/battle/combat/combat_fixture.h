#pragma once

#include <string>
#include <vector>

#include "battle/combat/battlefield.h"
#include "battle/combat/fighter.h"

namespace lumenfort::testing {

// Plain stats for a hand-made fighter; zero unless set.
struct Stats {
  int hp = 1000;
  int patk = 0;
  int matk = 0;
  int pdef = 0;
  int mdef = 0;
  int cri = 0;
  int flee = 0;
  int hit = 0;
  int spre = 0;
  int level = 10;
};

// A skill row with the numbers that matter to a test; a ranged basic attack unless changed.
inline SkillInfoModel Skill(std::string type, float atkFactor = 1, int range = 1) {
  SkillInfoModel row;
  row.SkillId = "skill_" + type;
  row.Type = std::move(type);
  row.ATKFactor = atkFactor;
  row.Range = range;
  row.SP = 1;
  row.Cooldown = 1;
  row.EffectTemplate = "effect";
  return row;
}

inline FighterPtr MakeTestFighter(bool ally, int slot, const Stats& stats,
                                  std::vector<SkillInfoModel> skills = {}) {
  auto fighter = std::make_shared<Fighter>();
  CharacterIdentity& id = fighter->Identity;
  id.CharacterId = "character_test";
  id.isAlly = ally;
  id.slotIndex = slot;
  id.Level = stats.level;
  id.MaxHP = id.HP = stats.hp;
  id.PATK = stats.patk;
  id.MATK = stats.matk;
  id.PDEF = stats.pdef;
  id.MDEF = stats.mdef;
  id.CRI = stats.cri;
  id.FLEE = stats.flee;
  id.HIT = stats.hit;
  id.SPRE = stats.spre;
  id.IsPATKCharacter = stats.patk != 0;
  id.SkillLevel = {0, 0, 0};
  while (skills.size() < 3) skills.push_back(skills.empty() ? Skill("Attack") : skills.front());
  fighter->Action.Init(std::move(skills));
  return fighter;
}

// A stage that keeps every number it is shown, and fixed run and clip lengths.
class RecordingStage : public FixedStage {
 public:
  struct Number {
    const void* at;
    int amount;
    NumberKind kind;
    bool operator==(const Number&) const = default;
  };
  RecordingStage() : FixedStage(0, 1) {}
  void OnNumber(const Fighter& at, int amount, NumberKind kind) override {
    numbers.push_back({&at, amount, kind});
  }
  void OnNumber(const Prop& at, int amount, NumberKind kind) override {
    numbers.push_back({&at, amount, kind});
  }
  void OnSkillUsed(const Fighter& user, int slot) override {
    used.push_back({&user, slot, NumberKind::Damage});
  }
  std::vector<Number> numbers;
  std::vector<Number> used;
};

}  // namespace lumenfort::testing
