#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "base/random.h"
#include "battle/combat/combat_stage.h"
#include "battle/combat/fighter.h"
#include "battle/combat/prop.h"
#include "battle/combat/skill_effects.h"

namespace lumenfort {

struct BattleModel;
struct BattleResultModel;

// The kind of battle, as far as the combat rules care.
struct BattleMode {
  bool isPlayerMode = false;  // arena, champion arena, guild arena or mine: opponents choose at once
  bool isGuildArena = false;
  bool isGuildRaid = false;
  int bossTraitIndex = 0;
  int bossTraitPower = 0;

  static BattleMode Of(const BattleModel& record);
  bool IsGuildMode() const { return isGuildArena || isGuildRaid; }
};

enum class WaveEnd { None, Cleared, Lost };

// One battle's field: the fighters and props of both sides, the three seeded generators, the battle clock
// and the skills on their way. Each fixed step advances every timer, lands the skills that are due and,
// while a wave is being fought, takes the step's decisions. Runs the same from the same seed, record and
// stage; the scene draws what it hears from the stage and never changes an outcome itself.
class Battlefield {
 public:
  static constexpr int kWaveSeconds = 90;

  // `seed` is the record's floor index plus its dungeon index; `accountLevel` the player's.
  Battlefield(BattleMode mode, std::uint64_t seed, int accountLevel, CombatStage& stage);

  std::vector<FighterPtr> allies;   // in slot order
  std::vector<FighterPtr> enemies;  // the current wave
  std::vector<PropPtr> allyProps;
  std::vector<PropPtr> enemyProps;
  Random RandomForTarget;
  Random RandomForShuffle;
  Random RandomForMissCritical;
  int leftTime = kWaveSeconds;  // the wave's countdown, kept by the scene
  bool isAutoOn = false;
  float timePassed = 0;
  int previousEnemyParentPosition = 0;
  int previousAllyParentPosition = 0;
  float aiSkillChoosePassed = 0;
  float autoSkillChoosePassed = 0;
  float basicAttackSkillPassed = 0;

  const BattleMode& Mode() const { return mode_; }
  CombatStage& Stage() { return stage_; }
  std::vector<FighterPtr>& Side(bool ally) { return ally ? allies : enemies; }
  std::vector<PropPtr>& Props(bool ally) { return ally ? allyProps : enemyProps; }

  // The fight of a wave starts on the next step and runs until the wave is cleared or lost.
  void BeginFight();
  bool IsFighting() const { return fighting_; }
  // One fixed step; reports the end of the wave on the step that finds it.
  WaveEnd Step();
  bool CheckClearWave() const;
  bool CheckLoseWave() const;

  // The first end of the battle counts and later ones are refused. Prop damage that lands after it is
  // written into `result` as well.
  bool EndBattle(BattleResultModel* result);
  // The player gives up: the battle ends and stops at once, late damage included. Refused once ended.
  bool GiveUp();
  bool IsBattleEnded() const { return ended_; }

  // A chosen skill starts: on one fighter, on one prop, or on every living fighter of a side (and, in the
  // guild battles, the opposing props when it is an attack).
  void UseSkill(Fighter& user, Fighter& receiver, int slot);
  void UseSkill(Fighter& user, Prop& prop, int slot);
  void UseSkill(Fighter& user, int slot, bool isAllySkill);

  EffectContext Context();

 private:
  // A used skill until its release, when its effect leaves the user.
  struct Release {
    FighterHandle user;
    int slot = 0;
    FighterHandle receiver;
    PropHandle prop;
    std::vector<FighterHandle> areaFighters;  // counted as defending at the use
    std::vector<PropHandle> areaProps;
    bool tookMelee = false;  // the defence counts raised were the melee ones too
    float wait = 0;
    float passed = 0;
  };
  // A released skill on its way to one receiver.
  struct Receipt {
    FighterHandle user;
    int slot = 0;
    FighterHandle receiver;
    PropHandle prop;
    bool tookMelee = false;
    bool userIsAlly = false;
    bool flies = false;  // a ranged skill takes a quarter second to arrive
    float applyDelay = 0;
    float flown = 0;
    float delayed = 0;
  };
  // The user stays busy for a while after the release.
  struct EndOfUse {
    FighterHandle user;
    float endDelay = 0;
    float passed = 0;
  };
  using Routine = std::variant<Release, Receipt, EndOfUse>;

  void BeginUse(Fighter& user, int slot);
  void StartRelease(Fighter& user, Release release);
  void StartRoutine(Routine routine);
  void ResumeRoutines();
  bool Resume(Routine& routine);
  bool Resume(Release& release);
  bool Resume(Receipt& receipt);
  bool Resume(EndOfUse& endOfUse);
  void Unleash(Fighter& user, const Release& release);
  void DropRelease(const Release& release);
  void StartReceipt(Fighter& user, int slot, Fighter* receiver, Prop* prop, bool tookMelee);
  void Land(const Receipt& receipt);
  PropHandle HandleOf(const Prop& prop);
  WaveEnd FightStep();
  void ShowResult(const Fighter& receiver, const SkillResult& result);

  BattleMode mode_;
  int accountLevel_;
  CombatStage& stage_;
  bool fighting_ = false;
  bool ended_ = false;
  bool stopped_ = false;
  BattleResultModel* lateResult_ = nullptr;
  std::vector<Routine> routines_;
};

}  // namespace lumenfort
