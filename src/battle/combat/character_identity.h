#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "battle/combat/combat_types.h"
#include "battle/combat/skill_influence.h"

namespace lumenfort {

class BalanceTables;
class CharacterInstanceModel;
struct TempleListModel;

// The percentages and temple statues that raise one side's stats in a battle.
struct SideBuffs {
  int guildBuff = 0;
  int adventureGroupBuff = 0;
  const TempleListModel* templeData = nullptr;
  int enemyTowerBuff = 0;
};

// A fighter's stats and status: its battle stats, built once from the character and its side's buffs,
// its hit points and shield, and the status effects running on it. Hits, heals and status effects land
// here; once per fixed step the running effects advance and the status flags are rebuilt from them.
// Formulas read the stats through the clamped accessors, since debuffs may drive a raw stat below 0.
class CharacterIdentity {
 public:
  std::string CharacterId;
  int slotIndex = -1;
  bool isAlly = false;
  int Level = 0;
  int MaxHP = 0;
  int AdditionalHP = 0;  // shield points, taken before HP
  int HP = 0;
  int HPRE = 0;
  int SPRE = 0;
  int PATK = 0;
  int PDEF = 0;
  int MATK = 0;
  int MDEF = 0;
  int CRI = 0;
  int FLEE = 0;
  int HIT = 0;
  bool IsPATKCharacter = false;
  std::vector<int> SkillLevel;
  std::vector<SkillInfluence> SkillInfluenceList;
  int SkillInfluenceChangeCount = 0;
  bool isStun = false;
  bool isFearless = false;
  bool isReflect = false;
  bool isTaunt = false;
  bool IsClearing = false;

  // `buffValueTable` is the temple balance's buff of each statue level; a level beyond it reads the
  // nearest end, and an empty table gives no temple buff.
  void Init(const CharacterInstanceModel& character, const BalanceTables& tables, int slot, bool ally,
            const SideBuffs& buffs, std::span<const int> buffValueTable);

  int PATKClamped() const { return std::max(PATK, 0); }
  int PDEFClamped() const { return std::max(PDEF, 0); }
  int MATKClamped() const { return std::max(MATK, 0); }
  int MDEFClamped() const { return std::max(MDEF, 0); }
  int CRIClamped() const { return std::max(CRI, 0); }
  int FLEEClamped() const { return std::max(FLEE, 0); }
  int SPREClamped() const { return std::max(SPRE, 0); }
  int HITKBuffDebuffApplied() const { return std::max(HIT, 0); }

  // A direct hit through defence. On the player's side while the account is at level 1 every direct hit
  // is worth 5 before defence.
  HitAmounts ReceivePhysicalAttack(int damage, int accountLevel);
  HitAmounts ReceiveMagicalAttack(int damage, int accountLevel);
  // Damage that ignores defence.
  HitAmounts ReceiveReflectAttack(int damage);
  void ReceiveHeal(int healAmount);

  // A stun is ignored while the fighter is fearless; every other effect always starts.
  void ReceiveCC(CCType type, float duration);
  void ReceivePhysicalDOT(DOTType type, int damage, float duration);
  void ReceiveMagicalDOT(DOTType type, int damage, float duration);
  void RecieveBuff(BuffType type, int power, float duration);
  void ReceiveBless(BlessType type, int power, float duration);

  // One fixed step of the running effects. Bites of damage over time are appended to `bites`.
  void RebuildStatus(std::vector<HitAmounts>& bites);

  // The stat that a buff of this kind changes, ATK being the attack of the fighter's own kind; none for
  // NONE.
  int* BuffedStat(BuffType type);
  // The first running reflect, or none.
  const SkillInfluence* FirstReflect() const;

 private:
  HitAmounts TakeHit(int damage);
  void AddInfluence(SkillInfluence influence);
};

}  // namespace lumenfort
