#pragma once

#include <string>

#include "base/record.h"

// The rows of the balance tables that describe characters, their skills, gear and growth. Each row's
// fields are its JSON keys; the long-named accessors add the id prefixes the rest of the game uses.
namespace lumenfort {

// How a character looks and sounds on the battlefield.
struct CharacterVisualInfoModel {
  std::string CharacterId;
  std::string DisplayAnimation;
  std::string WaitAnimation;
  std::string MoveAnimation;
  std::string ClearAnimation;
  std::string HitAnimation;
  std::string StunAnimation;
  std::string DieAnimation;
  int BodyType = 0;  // size class that places muzzle, attack and hit effects
  float Scale = 0;
  int KeyVoice = 0;  // the key voice clip is "Voices/" + id + "_" + this number
  RECORD(CharacterVisualInfoModel, CharacterId, DisplayAnimation, WaitAnimation, MoveAnimation,
         ClearAnimation, HitAnimation, StunAnimation, DieAnimation, BodyType, Scale, KeyVoice)
};

// A character's base stats, battle row ("FRONT", "CENTER" or "REAR") and skills.
struct CharacterStatInfoModel {
  std::string CharacterId;
  std::string Position;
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
  std::string Skill1;
  std::string Skill2;
  std::string Skill3;
  RECORD(CharacterStatInfoModel, CharacterId, Position, HP, HPRE, SPRE, PATK, PDEF, MATK, MDEF, CRI, FLEE,
         HIT, Skill1, Skill2, Skill3)
};

// The star a character starts with and the gear of its six places, all without their prefixes.
struct CharacterGrowthInfoModel {
  std::string Id;
  int SS = 0;
  std::string S1;
  std::string S2;
  std::string S3;
  std::string S4;
  std::string S5;
  std::string S6;
  RECORD(CharacterGrowthInfoModel, Id, SS, S1, S2, S3, S4, S5, S6)

  std::string CharacterId() const { return "character_" + Id; }
  int StartStar() const { return SS; }
  std::string SlotMainWeapon() const { return "gear_" + S1; }
  std::string SlotSubWeapon() const { return "gear_" + S2; }
  std::string SlotCostume() const { return "gear_" + S3; }
  std::string SlotHelmet() const { return "gear_" + S4; }
  std::string SlotAccessory() const { return "gear_" + S5; }
  std::string SlotRelic() const { return "gear_" + S6; }
};

// One skill: its cost, reach, timing, effect kind and the factors of its power.
struct SkillInfoModel {
  std::string SkillId;
  int SP = 1;
  float Cooldown = 5.0f;
  int Range = 0;
  float ATKFactor = 0;
  float LevelFactor = 0;
  float AdditionalFactor = 0;  // read by the battle's effects and the skill texts, not by Power
  std::string Type;
  std::string Target;
  float Duration = 0;
  bool IsResetSP = false;
  bool IsMelee = false;
  bool IsJumping = false;
  std::string EffectTemplate;
  std::string MoodTemplate;
  std::string SkillAnimation;
  float FireDelay = 0;
  float ApplyDelay = 0;
  RECORD(SkillInfoModel, SkillId, SP, Cooldown, Range, ATKFactor, LevelFactor, AdditionalFactor, Type, Target,
         Duration, IsResetSP, IsMelee, IsJumping, EffectTemplate, MoodTemplate, SkillAnimation, FireDelay,
         ApplyDelay)

  // Each of the two products is cut to a whole number before they are added.
  int Power(int atkValue, int levelValue) const;
};

// What one piece of gear adds to each stat, before its upgrade modifier.
struct GearStatInfoModel {
  std::string Id;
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
  RECORD(GearStatInfoModel, Id, HP, HPRE, SPRE, PATK, PDEF, MATK, MDEF, CRI, FLEE, HIT)

  std::string GearId() const { return "gear_" + Id; }
};

// The three ingredient families that upgrading a piece of gear consumes; the upgrade row gives the tiers.
struct GearIngredientInfoModel {
  std::string Id;
  std::string I1;
  std::string I2;
  std::string I3;
  RECORD(GearIngredientInfoModel, Id, I1, I2, I3)

  std::string GearId() const { return "gear_" + Id; }
  const std::string& Ingredient1() const { return I1; }
  const std::string& Ingredient2() const { return I2; }
  const std::string& Ingredient3() const { return I3; }
};

// The row of character level n: what reaching level n costs, and the stat modifier of level n.
struct LevelUpInfoModel {
  int C = 0;
  int S = 0;
  float CM = 0;
  RECORD(LevelUpInfoModel, C, S, CM)

  int CharacterLevelUpExp() const { return C; }
  int SkillLevelupGold() const { return S; }
  float CharacterModifierByLevel() const { return CM; }
};

// The row of star n: what reaching star n costs, and the stat modifiers of star n and of each sub-star.
struct StarUpInfoModel {
  int MP = 0;
  int GP = 0;
  float CM = 0;
  float SCM = 0;
  RECORD(StarUpInfoModel, MP, GP, CM, SCM)

  int StarUpMemoryPiece() const { return MP; }
  int StarUpGoldPrice() const { return GP; }
  float CharacterModifierByStar() const { return CM; }
  float CharacterModifierBySubStar() const { return SCM; }
};

// The row of rank or gear upgrade level n (counted from 0): its ingredients, modifiers and gold price.
struct UpgradeInfoModel {
  int T1 = 0;
  int C1 = 0;
  int T2 = 0;
  int C2 = 0;
  int T3 = 0;
  int C3 = 0;
  float CM = 0;
  float GM = 0;
  int GP = 0;
  RECORD(UpgradeInfoModel, T1, C1, T2, C2, T3, C3, CM, GM, GP)

  int Ingredient1Tier() const { return T1; }
  int Ingredient1Count() const { return C1; }
  int Ingredient2Tier() const { return T2; }
  int Ingredient2Count() const { return C2; }
  int Ingredient3Tier() const { return T3; }
  int Ingredient3Count() const { return C3; }
  float CharacterModifierByRank() const { return CM; }
  float GearModifierByUpgrade() const { return GM; }
  int GoldePrice() const { return GP; }
};

}  // namespace lumenfort
