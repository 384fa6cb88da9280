/*
 * Runs a battle in fixed steps: Step moves cooldowns, statuses and the skills under way, then,
 * while a wave is fought, checks for its end and takes the decisions. A used skill passes through
 * up to three kinds of routine: a Release waits until the skill leaves its user, a Receipt for
 * each receiver carries it until it lands, and an EndOfUse frees the user. Defence counts raised
 * at the use are lowered with the same melee flag when the skill lands or is dropped. Routines
 * hold weak handles, because a fighter or prop may leave the field first.
 */
#include "battle/combat/battlefield.h"

#include <algorithm>

#include "battle/combat/battle_decisions.h"
#include "rules/battle/battle_model.h"

namespace lumenfort {
namespace {

// A ranged skill is in the air this long before it lands.
constexpr float kFlightSeconds = 0.25f;
// The release comes this long after the skill's clip starts, beyond the row's own fire delay.
constexpr float kReleaseLead = 0.5f;
// The one fighter whose second skill keeps it busy until its clip ends.
constexpr std::string_view kLingeringCaster = "character_032";
constexpr int kLingeringSlot = 2;

// An empty side counts as down, since none_of is true for an empty list, so a side must be filled
// before the fight step that checks it.
bool AllDown(const std::vector<FighterPtr>& side) {
  return std::ranges::none_of(side, [](const FighterPtr& fighter) { return fighter->IsUp(); });
}

bool AllDown(const std::vector<PropPtr>& props) {
  return std::ranges::none_of(props, [](const PropPtr& prop) { return prop->IsUp(); });
}

}  // namespace

BattleMode BattleMode::Of(const BattleModel& record) {
  // A guild raid is not a player mode, while a guild arena is both a player mode and a guild mode.
  return {
      .isPlayerMode = record.IsArena || record.IsChampionArena || record.IsGuildArena || record.IsMineBattle,
      .isGuildArena = record.IsGuildArena,
      .isGuildRaid = record.IsGuildRaid,
      .bossTraitIndex = record.BossTraitIndex,
      .bossTraitPower = record.BossTraitPower};
}

// The three generators start from one seed but draw apart, so an extra target draw does not shift
// the miss and critical rolls. The stage is held by reference and must outlive the field.
Battlefield::Battlefield(BattleMode mode, std::uint64_t seed, int accountLevel, CombatStage& stage)
    : RandomForTarget(seed),
      RandomForShuffle(seed),
      RandomForMissCritical(seed),
      mode_(mode),
      accountLevel_(accountLevel),
      stage_(stage) {}

EffectContext Battlefield::Context() {
  return {RandomForMissCritical, stage_, accountLevel_, mode_.isGuildRaid, mode_.bossTraitIndex,
          mode_.bossTraitPower};
}

// leftTime and the decision timers keep their values here; the countdown is the scene's to set.
void Battlefield::BeginFight() {
  previousEnemyParentPosition = 0;
  previousAllyParentPosition = 0;
  fighting_ = true;
}

WaveEnd Battlefield::Step() {
  // Only GiveUp sets this. After a plain EndBattle the steps go on, so skills under way can still
  // land.
  if (stopped_) return WaveEnd::None;
  timePassed += kFixedStep;
  std::vector<HitAmounts> bites;
  // Statuses are rebuilt before any skill lands or any decision is taken, so FightStep reads this
  // step's stuns.
  for (bool ally : {true, false}) {
    for (const FighterPtr& fighter : Side(ally)) {
      fighter->Action.AdvanceCooldowns();
      // RebuildStatus only appends, so the last fighter's bites must go first.
      bites.clear();
      fighter->Identity.RebuildStatus(bites);
      for (const HitAmounts& bite : bites) {
        // A bite of 4 on the shield and 8 on the HP shows two numbers, 4 as Shield and 8 as
        // Damage. One of 12 that the shield took whole shows only 12 as Shield.
        if (bite.hp > 0 && bite.shield != 0) stage_.OnNumber(*fighter, bite.shield, NumberKind::Shield);
        if (bite.hp > 0) stage_.OnNumber(*fighter, bite.hp, NumberKind::Damage);
        if (bite.hp == 0) stage_.OnNumber(*fighter, bite.shield, NumberKind::Shield);
      }
    }
  }
  // Skills under way move on between waves too; only the decisions need a running fight.
  ResumeRoutines();
  return fighting_ ? FightStep() : WaveEnd::None;
}

WaveEnd Battlefield::FightStep() {
  CheckMoveForward(*this);
  // A wave cleared and lost on the same step counts as cleared.
  const WaveEnd end = CheckClearWave() ? WaveEnd::Cleared : CheckLoseWave() ? WaveEnd::Lost : WaveEnd::None;
  // The flag drops with the report, so a wave's end is returned once and no decision is taken on
  // that step.
  if (end != WaveEnd::None) {
    fighting_ = false;
    return end;
  }
  // What the decisions below leave pending comes up here on the next step.
  ReleaseChosenSkills(*this);
  for (bool ally : {true, false}) {
    for (const FighterPtr& fighter : Side(ally)) {
      // A stun does not pause the gauge but empties it: a fighter with 400 points starts again
      // from 0.
      if (fighter->Identity.HP >= 1 && !fighter->Identity.isStun) {
        fighter->Action.IncremenetSkillPoint(fighter->Identity.SPREClamped());
      } else {
        fighter->Action.ResetSkillPoint();
      }
    }
  }
  ChooseEnemySkill(*this);
  if (isAutoOn) ChooseAutoSkill(*this);
  BasicAttack(*this);
  return WaveEnd::None;
}

// The guild arena always runs to its time limit: the crystal's damage is the score.
bool Battlefield::CheckClearWave() const {
  if (mode_.isGuildArena) return AllDown(enemies) && leftTime <= 0;
  if (mode_.isGuildRaid) return AllDown(enemyProps);
  return AllDown(enemies);
}

bool Battlefield::CheckLoseWave() const {
  if (AllDown(allies)) return true;
  // With the time up, a guild arena is cleared if the enemies are down and lost if they are not.
  // Before that, only the fall of all allies ends it.
  if (mode_.isGuildArena) return leftTime <= 0 && !AllDown(enemies);
  if (mode_.isGuildRaid) return leftTime <= 0 && !AllDown(enemyProps);
  return leftTime <= 0;
}

// fighting_ goes off but stopped_ does not, so later steps still land skills. The result is kept
// as a plain pointer that Land writes through, so it must live for as long as the field is
// stepped.
bool Battlefield::EndBattle(BattleResultModel* result) {
  if (ended_) return false;
  ended_ = true;
  fighting_ = false;
  lateResult_ = result;
  return true;
}

bool Battlefield::GiveUp() {
  if (ended_) return false;
  ended_ = true;
  fighting_ = false;
  stopped_ = true;
  lateResult_ = nullptr;
  return true;
}

void Battlefield::BeginUse(Fighter& user, int slot) {
  CharacterAction& action = user.Action;
  action.coolPassed.at(slot) = 0;
  action.HitCountAfterLastSkill = 0;
  action.IsUsingSkill = true;
  if (action.GetSkillUseMelee(slot)) action.IsUsingSkillMelee = true;
  // Reads the pending choice, so ClearChoice must not run before the use has started.
  if (action.IsTryingToBasicAttack) action.IsUsingBasicAttack = true;
  stage_.OnSkillStarted(user, slot);
}

void Battlefield::UseSkill(Fighter& user, Fighter& receiver, int slot) {
  BeginUse(user, slot);
  const bool melee = user.Action.GetSkillUseMelee(slot);
  // The count goes up at the use, before the blow, so it covers skills still on their way. The
  // release keeps the same melee flag, so that Land or DropRelease takes back exactly what was
  // raised.
  receiver.Action.IncrementDefenceCount(melee);
  ++receiver.Action.HitCountAfterLastSkill;
  const float run = melee ? stage_.RunSeconds(user, &receiver, nullptr) : 0.0f;
  StartRelease(user, {.user = user.weak_from_this(),
                      .slot = slot,
                      .receiver = receiver.weak_from_this(),
                      .tookMelee = melee,
                      .wait = run});
}

void Battlefield::UseSkill(Fighter& user, Prop& prop, int slot) {
  BeginUse(user, slot);
  const bool melee = user.Action.GetSkillUseMelee(slot);
  prop.IncrementDefenceCount(melee);
  const float run = melee ? stage_.RunSeconds(user, nullptr, &prop) : 0.0f;
  StartRelease(
      user,
      {.user = user.weak_from_this(), .slot = slot, .prop = HandleOf(prop), .tookMelee = melee, .wait = run});
}

// Area skills never raise the melee counts, whatever their row says.
void Battlefield::UseSkill(Fighter& user, int slot, bool isAllySkill) {
  BeginUse(user, slot);
  Release release{.user = user.weak_from_this(), .slot = slot};
  // This is the flag Side expects, true for the allies. An enemy's attack gives false == false, so
  // it goes to the allies; an enemy's heal gives true == false, so it goes to the enemies.
  const bool ownSide = isAllySkill == user.Identity.isAlly;
  for (const FighterPtr& target : Side(ownSide)) {
    if (!target->IsUp()) continue;
    target->Action.IncrementDefenceCount(false);
    ++target->Action.HitCountAfterLastSkill;
    release.areaFighters.push_back(target);
  }
  if (mode_.IsGuildMode() && !isAllySkill) {
    for (const PropPtr& prop : Props(!user.Identity.isAlly)) {
      if (!prop->IsUp()) continue;
      prop->IncrementDefenceCount(false);
      release.areaProps.push_back(prop);
    }
  }
  StartRelease(user, std::move(release));
}

void Battlefield::StartRelease(Fighter& user, Release release) {
  // A melee skill with a run of 0.4 seconds and a fire delay of 0.3 is released after 0.4 + 0.3 +
  // 0.5 = 1.2 seconds. An area skill comes in with a wait of 0, as nobody runs.
  release.wait += user.Action.GetSkillFireDelay(release.slot) + kReleaseLead;
  // Stored without a first step, unlike in StartRoutine: its time starts with the next
  // ResumeRoutines.
  routines_.emplace_back(std::move(release));
}

// Takes the first step at once and stores the routine only if it is unfinished. A melee skill
// without an apply delay therefore lands inside the call that released it.
void Battlefield::StartRoutine(Routine routine) {
  if (!Resume(routine)) routines_.push_back(std::move(routine));
}

// Routines started during this pass have already taken their first step.
void Battlefield::ResumeRoutines() {
  const std::size_t count = routines_.size();
  std::vector<bool> finished(count, false);
  for (std::size_t i = 0; i < count; ++i) {
    // Resumed as a copy, because resuming may start new routines, and a push_back can move the
    // vector's storage and leave a reference into it dangling.
    Routine routine = routines_[i];
    finished[i] = Resume(routine);
    routines_[i] = std::move(routine);
  }
  std::size_t index = 0;
  std::erase_if(routines_, [&](const Routine&) {
    // Entries from count onwards were added during this pass and stay.
    const bool done = index < count && finished[index];
    ++index;
    return done;
  });
}

bool Battlefield::Resume(Routine& routine) {
  return std::visit([this](auto& value) { return Resume(value); }, routine);
}

bool Battlefield::Resume(Release& release) {
  const FighterPtr user = release.user.lock();
  // Only a user that is gone drops its skill; one that has fallen but is still on the field
  // releases it.
  if (user == nullptr) {
    DropRelease(release);
    return true;
  }
  release.passed += kFixedStep;
  if (release.passed < release.wait) return false;
  Unleash(*user, release);
  return true;
}

// The user left the field before its skill went off: its targets stop waiting for it.
void Battlefield::DropRelease(const Release& release) {
  if (const FighterPtr receiver = release.receiver.lock())
    receiver->Action.DecrementDefenceCount(release.tookMelee);
  if (const PropPtr prop = release.prop.lock()) prop->DecrementDefenceCount(release.tookMelee);
  // Area skills raised only the plain count, so only that one is lowered.
  for (const FighterHandle& handle : release.areaFighters) {
    if (const FighterPtr target = handle.lock()) target->Action.DecrementDefenceCount(false);
  }
  for (const PropHandle& handle : release.areaProps) {
    if (const PropPtr prop = handle.lock()) prop->DecrementDefenceCount(false);
  }
}

void Battlefield::Unleash(Fighter& user, const Release& release) {
  const int slot = release.slot;
  stage_.OnSkillReleased(user, slot);
  const bool lingers = user.Identity.CharacterId == kLingeringCaster && slot == kLingeringSlot;
  // The lead has already passed since the clip started, so a clip of 2 seconds leaves 1.5. For all
  // other skills the delay is 0, and the user is free again on the step of the release.
  const float endDelay = lingers ? std::max(stage_.ClipSeconds(user, slot) - kReleaseLead, 0.0f) : 0.0f;
  const FighterPtr receiver = release.receiver.lock();
  const PropPtr prop = release.prop.lock();
  CombatStage::Aim aim{.receiver = receiver.get(), .prop = prop.get()};
  for (const FighterHandle& handle : release.areaFighters)
    if (const FighterPtr target = handle.lock()) aim.fighters.push_back(target.get());
  // The props are those still standing at the release; the fighters those that stood at the use.
  for (const PropHandle& handle : release.areaProps)
    if (const PropPtr target = handle.lock(); target != nullptr && target->IsUp())
      aim.props.push_back(target.get());
  stage_.OnSkillAimed(user, slot, aim);
  // A single target that has left the field also leads to the else branch, where the area lists
  // are empty and nothing lands.
  if (receiver != nullptr || prop != nullptr) {
    StartReceipt(user, slot, receiver.get(), prop.get(), release.tookMelee);
  } else {
    // The others first, then the user when it is among the targets.
    FighterPtr self;
    for (const FighterHandle& handle : release.areaFighters) {
      const FighterPtr target = handle.lock();
      if (target == nullptr) continue;
      if (target.get() == &user) {
        self = target;
      } else {
        StartReceipt(user, slot, target.get(), nullptr, false);
      }
    }
    if (self != nullptr) StartReceipt(user, slot, self.get(), nullptr, false);
    for (const PropHandle& handle : release.areaProps) {
      const PropPtr target = handle.lock();
      if (target == nullptr) continue;
      // A fallen prop gets no Receipt, so its count is lowered right here. A fallen fighter does
      // get one, and Land lowers its count.
      if (target->IsUp()) {
        StartReceipt(user, slot, nullptr, target.get(), false);
      } else {
        target->DecrementDefenceCount(false);
      }
    }
  }
  StartRoutine(EndOfUse{.user = user.weak_from_this(), .endDelay = endDelay});
}

void Battlefield::StartReceipt(Fighter& user, int slot, Fighter* receiver, Prop* prop, bool tookMelee) {
  // userIsAlly is copied because the user may be gone at the landing. flies asks the row again,
  // since tookMelee is false for an area skill even when its row is melee.
  Receipt receipt{.user = user.weak_from_this(),
                  .slot = slot,
                  .tookMelee = tookMelee,
                  .userIsAlly = user.Identity.isAlly,
                  .flies = !user.Action.GetSkillUseMelee(slot),
                  .applyDelay = user.Action.GetSkillApplyDelay(slot)};
  if (receiver != nullptr) receipt.receiver = receiver->weak_from_this();
  if (prop != nullptr) receipt.prop = HandleOf(*prop);
  StartRoutine(std::move(receipt));
}

// Finds the shared pointer that owns the prop by comparing addresses on both sides; a prop in
// neither list gives an empty handle.
PropHandle Battlefield::HandleOf(const Prop& prop) {
  for (bool ally : {true, false}) {
    for (const PropPtr& candidate : Props(ally)) {
      if (candidate.get() == &prop) return candidate;
    }
  }
  return {};
}

bool Battlefield::Resume(Receipt& receipt) {
  // The flight runs first and the apply delay after it. With a delay of 0.3 seconds, a ranged
  // skill lands about 0.55 seconds after its release and a melee one after about 0.3.
  if (receipt.flies && receipt.flown < kFlightSeconds) {
    receipt.flown += kFixedStep;
    return false;
  }
  if (receipt.delayed < receipt.applyDelay) {
    receipt.delayed += kFixedStep;
    return false;
  }
  Land(receipt);
  return true;
}

void Battlefield::Land(const Receipt& receipt) {
  const FighterPtr user = receipt.user.lock();
  EffectContext context = Context();
  if (const FighterPtr receiver = receipt.receiver.lock()) {
    // A receiver that has fallen meanwhile takes no effect, but its defence count is still lowered
    // below.
    if (receiver->IsUp()) {
      const SkillResult result =
          user != nullptr ? ApplySkillEffect(*user, receipt.slot, *receiver, context) : SkillResult{};
      ShowResult(*receiver, result);
      // Asked again because the effect may have felled the receiver. A fighter busy with a skill
      // does not flinch, nor does one reached by its own side; a missed attack does cause it.
      if (receiver->IsUp() && !receiver->Action.IsUsingSkill &&
          receipt.userIsAlly != receiver->Identity.isAlly) {
        stage_.OnFlinch(*receiver);
      }
    }
    receiver->Action.DecrementDefenceCount(receipt.tookMelee);
  }
  if (const PropPtr prop = receipt.prop.lock()) {
    if (prop->IsUp()) {
      // Unlike a fighter, a prop takes the effect only while the user is still up.
      const bool userUp = user != nullptr && user->IsUp();
      const SkillResult result =
          userUp ? ApplySkillEffect(*user, receipt.slot, *prop, context) : SkillResult{};
      // Every blow the prop takes makes it flinch, one that does no damage too; only damage is shown.
      if (userUp && result.landed) stage_.OnPropHit(*prop);
      if (result.hpAmount != 0) {
        stage_.OnNumber(*prop, result.hpAmount, NumberKind::Damage);
        stage_.OnShake();
      }
      // Copies the prop's whole Damage instead of adding this blow to the result.
      if (ended_ && lateResult_ != nullptr) lateResult_->propDamage = prop->Damage;
    }
    prop->DecrementDefenceCount(receipt.tookMelee);
  }
}

void Battlefield::ShowResult(const Fighter& receiver, const SkillResult& result) {
  if (result.isHeal) {
    stage_.OnNumber(receiver, result.hpAmount, NumberKind::Heal);
  } else if (result.landed) {
    // A critical hit of 20 on the shield and 30 on the HP shows 20 as Shield and 30 as Critical. A
    // hit the shield takes whole does not shake the stage.
    if (result.shieldAmount != 0) stage_.OnNumber(receiver, result.shieldAmount, NumberKind::Shield);
    if (result.hpAmount != 0) {
      stage_.OnNumber(receiver, result.hpAmount,
                      result.isCritical ? NumberKind::Critical : NumberKind::Damage);
      stage_.OnShake();
    }
  } else {
    // A miss has no amount, so -1 is passed, and the kind tells whether a shield was up.
    const bool onShield = receiver.Identity.AdditionalHP > 0;
    stage_.OnNumber(receiver, -1, onShield ? NumberKind::MissOnShield : NumberKind::Miss);
  }
}

bool Battlefield::Resume(EndOfUse& endOfUse) {
  if (endOfUse.passed < endOfUse.endDelay) {
    endOfUse.passed += kFixedStep;
    return false;
  }
  if (const FighterPtr user = endOfUse.user.lock()) {
    // Without a delay these flags fall on the step of the release, even while the skill is still
    // in the air.
    user->Action.IsUsingSkill = false;
    user->Action.IsUsingSkillMelee = false;
    user->Action.IsUsingBasicAttack = false;
  }
  return true;
}

}  // namespace lumenfort
