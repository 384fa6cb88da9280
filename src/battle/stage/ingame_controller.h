#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "battle/combat/battlefield.h"
#include "battle/stage/battle_hud.h"
#include "battle/stage/battle_scene_kit.h"
#include "battle/stage/character_animation.h"
#include "core/managers/scene_controllers.h"
#include "engine/scene/node.h"
#include "rules/battle/battle_model.h"

namespace lumenfort {

class BalanceTables;
class CharacterAnimation;
class PropView;

// The one controller of the battle scene: one load of the scene is one battle, or one bout of the
// champion arena. It reads the battle record, sets the allies on the field, fights up to three enemy
// waves on the combat rules, counts each wave's time down, writes the result record and goes back to
// the menu (or on to the next champion bout). It is also the rules' stage: it tells them how long runs
// and clips take, and passes what they report on to the fighters, the effects, the camera and the HUD.
class IngameController : public BattleController, public CombatStage {
 public:
  // x of a group's anchor by the number of fallen front fighters of the other side. Entry k is minus
  // 1.5 minus the x of the spawner's battle spot k, so that each side's first standing fighter keeps
  // 1.5 from the middle whichever fighters have fallen on either side: the fronts never close in.
  static constexpr float kForwardPosition[] = {-4.5f, -2.1f, -1.5f, 1.1f, 1.1f};
  static constexpr float kForwardPositionForGuildArena[] = {-4.5f, -2.1f, -1.5f, 1.1f, 1.1f};
  static constexpr float kMarchAnchor = 10;
  static constexpr float kNextWaveAnchor = 18;
  static constexpr int kClosingBlow = 999999;

  explicit IngameController(BattleSceneKit kit);
  ~IngameController() override;

  static IngameController* Instance();

  Battlefield& Field() { return *field_; }
  bool HasField() const { return field_ != nullptr; }
  const BattleModel& BattleData() const { return battleData_; }
  const BalanceTables& Tables() const;
  const BattleSceneKit& Kit() const { return kit_; }
  const BattleFacts& Facts() const { return facts_; }
  int CurrentWave() const { return currentWave_; }
  int LeftTime() const { return field_ ? field_->leftTime : 0; }
  bool IsBattleEnded() const { return field_ && field_->IsBattleEnded(); }
  bool IsQuitting() const { return isQuitting_; }
  engine::Node& AllyPosition() const { return *allyPosition_; }
  engine::Node& EnemyPosition() const { return *enemyPosition_; }
  BattleHud& Hud() const;

  CharacterAnimation* AnimationOf(const Fighter& fighter) const;
  PropView* ViewOf(const Prop& prop) const;
  engine::Node* NodeOf(const Fighter& fighter) const;
  engine::Node* NodeOf(const Prop& prop) const;

  // Battle speed 0, 1 or 2: time scale 1, 1.5 or 2; kept as the player's choice unless told not to.
  int GetBattleSpeed();
  void AdjustBattleSpeed(int value, bool skipSaveValue);
  void OnAutoSkill(bool isOn);
  bool IsAutoOn() const { return isAutoOn_; }

  // The player picks an ally's skill on the fixed HUD.
  void OnSkillSelect(Fighter& fighter, int slotIndex);

  // The first end counts; it writes the result record and, when asked, shows the result page.
  bool EndBattle(bool didWin, int survivedHeroes, int propDamage, bool showResult);
  // The player gave up: a loss without survivors or prop damage, the fight stopped, then back to the menu.
  void GiveUp();
  // Leaves the scene once, however often it is asked.
  void OnQuit(bool isForceQuit);

  PopupStack& Popups() override { return popups_; }
  void ShowToast(std::string_view text, bool isImportant) override;
  void ShowTutorial(int tutorialIndex) override;

  // --- CombatStage: the stage the rules play on (ingame_stage.cpp) ---
  float RunSeconds(const Fighter& user, const Fighter* target, const Prop* targetProp) override;
  float ClipSeconds(const Fighter& user, int animationIndex) override;
  void OnSkillStarted(const Fighter& user, int slot) override;
  void OnSkillAimed(const Fighter& user, int slot, const Aim& aim) override;
  void OnSkillUsed(const Fighter& user, int slot) override;
  void OnNumber(const Fighter& at, int amount, NumberKind kind) override;
  void OnNumber(const Prop& at, int amount, NumberKind kind) override;
  void OnFlinch(const Fighter& receiver) override;
  void OnPropHit(const Prop& prop) override;
  void OnShake() override;
  void OnGroupAdvanced(bool allySide, int fallenIndex) override;

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnFixedStep() override;
  void OnDestroyed() override;

 private:
  void LoadData();
  void InitBattle();
  // Counts the battle towards the day's quest of its mode, once per scene load; the answer is not awaited.
  void UpdateQuest() const;
  void LoadWaveMap();
  std::string Announcement() const;
  void SpawnEnemies();
  void DestroyEnemies();
  void Adopt(const std::vector<engine::Node*>& fighterNodes);
  void SetFormation(FormationType formation);
  int FirstPropDamage() const;
  int SurvivingAllies() const;
  void ClearAllyChoices();

  engine::Routine BattleLogicCoroutine();
  engine::Routine TimeCountdownCoroutine();
  engine::Routine HideLoadingPageCoroutine();
  engine::Routine ResultCoroutine(bool didWin);
  engine::Routine BoutScoreCoroutine(int numberOfPlays, bool didWinFirst, bool didWinSecond, bool boutWin);
  engine::Routine QuitCoroutine(bool isForceQuit);

  BattleSceneKit kit_;
  BattleFacts facts_;
  BattleModel battleData_;
  std::unique_ptr<Battlefield> field_;
  engine::Handle<engine::Node> allyPosition_;
  engine::Handle<engine::Node> enemyPosition_;
  std::unordered_map<const Fighter*, engine::Handle<engine::Node>> fighterNodes_;
  std::unordered_map<const Prop*, engine::Handle<engine::Node>> propNodes_;
  std::vector<engine::Handle<engine::Node>> enemyNodes_;
  // A melee skill started this step waits for its target before its clip runs.
  const Fighter* pendingMeleeUser_ = nullptr;
  int pendingMeleeSlot_ = 0;
  PopupStack popups_;
  int currentWave_ = 1;
  int battleSpeed_ = 0;
  bool isBattleSpeedInit_ = false;
  bool isAutoOn_ = false;
  bool isQuitting_ = false;
  WaveEnd waveEnd_ = WaveEnd::None;
  engine::RoutineHandle timeCountdownCoroutine_;
};

}  // namespace lumenfort
