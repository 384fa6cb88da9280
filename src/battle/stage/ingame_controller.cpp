/*
 * Carries one battle from the handed-over record to the written result. OnStarted builds the
 * battlefield and InitBattle sets the allies on it; BattleLogicCoroutine then plays one wave and
 * starts itself anew for the next. The rules advance in OnFixedStep, which leaves the wave's end
 * in waveEnd_ for that routine to find. EndBattle writes the result, and QuitCoroutine reads it
 * again to choose between the menu and another bout. The wave routines use field_ unchecked, so it
 * must exist before they start.
 */
#include "battle/stage/ingame_controller.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/log.h"
#include "battle/combat/battle_decisions.h"
#include "battle/combat/fighter_setup.h"
#include "battle/stage/camera_controller.h"
#include "battle/stage/effect_controller.h"
#include "battle/stage/mode_settings.h"
#include "battle/stage/prop_view.h"
#include "battle/stage/spawn_controller.h"
#include "core/managers/balance_info_manager.h"
#include "core/managers/bgm_controller.h"
#include "core/managers/inter_scene_manager.h"
#include "core/managers/option_manager.h"
#include "core/managers/performance_manager.h"
#include "core/managers/scene_change_manager.h"
#include "core/managers/tutorial_manager.h"
#include "core/ui/ui_manager.h"
#include "core/ui/ui_popup_dialogue.h"
#include "core/ui/ui_popup_toast.h"
#include "engine/device/preferences.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "net/gateway/daily_requests.h"
#include "net/gateway/server_network_manager.h"

namespace lumenfort {
namespace {

// Indexed by the battle speed, so AdjustBattleSpeed lets only 0 to 2 through; a further speed
// needs an entry here and a wider check there.
constexpr float kBattleSpeedScales[] = {1, 1.5f, 2};
constexpr std::string_view kSpeedKey = "speed_type";
constexpr std::string_view kAutoKey = "auto_skill";
constexpr std::string_view kDummyRecord = "Dummy Data/dummy_data";
constexpr std::string_view kBuffHeal = "BuffHeal";

// A popup of the shell on its layer. A closed popup's node is inactive, so the usual look-up over active
// components would never find one that is waiting to be opened.
template <typename Popup>
Popup* ClosedPopup(std::string_view canvas) {
  engine::World* world = engine::World::Current();
  engine::Node* layer = world ? world->FindNode(canvas) : nullptr;
  return layer ? layer->GetComponentInChildren<Popup>(true) : nullptr;
}

// Stands in for the views while the scene has none.
BattleHud& NullHud() {
  static BattleHud hud;
  return hud;
}

}  // namespace

IngameController::IngameController(BattleSceneKit kit) : kit_(std::move(kit)) {}

IngameController::~IngameController() = default;

IngameController* IngameController::Instance() {
  return dynamic_cast<IngameController*>(BattleController::Instance());
}

const BalanceTables& IngameController::Tables() const {
  static const BalanceTables empty;
  BalanceInfoManager* balance = BalanceInfoManager::Instance();
  return balance ? balance->Tables() : empty;
}

BattleHud& IngameController::Hud() const {
  BattleHud* hud = GetWorld().FindComponent<BattleHud>();
  return hud ? *hud : NullHud();
}

CharacterAnimation* IngameController::AnimationOf(const Fighter& fighter) const {
  engine::Node* node = NodeOf(fighter);
  return node ? node->GetComponent<CharacterAnimation>() : nullptr;
}

PropView* IngameController::ViewOf(const Prop& prop) const {
  engine::Node* node = NodeOf(prop);
  return node ? node->GetComponent<PropView>() : nullptr;
}

engine::Node* IngameController::NodeOf(const Fighter& fighter) const {
  const auto found = fighterNodes_.find(&fighter);
  return found == fighterNodes_.end() ? nullptr : found->second.Get();
}

engine::Node* IngameController::NodeOf(const Prop& prop) const {
  const auto found = propNodes_.find(&prop);
  return found == propNodes_.end() ? nullptr : found->second.Get();
}

void IngameController::OnCreated() {
  SetInstance(this);
  allyPosition_ = &GetWorld().CreateNode("Ally Position", &GetNode());
  enemyPosition_ = &GetWorld().CreateNode("Enemy Position", &GetNode());
}

void IngameController::OnDestroyed() {
  ClearInstance(this);
}

void IngameController::OnStarted() {
  // The order counts: the facts give the account level and the record gives the mode and the seed,
  // and all of them go into the Battlefield. InitBattle fills that field and so comes after it.
  facts_ = kit_.facts ? kit_.facts() : BattleFacts{};
  LoadData();
  AdjustBattleSpeed(GetBattleSpeed(), true);
  // These four modes start with auto skill on and leave the stored choice as it was. In the others
  // only a stored 1 turns it on.
  const bool playerMode = battleData_.IsArena || battleData_.IsChampionArena || battleData_.IsGuildArena ||
                          battleData_.IsMineBattle;
  const engine::Preferences* preferences = kit_.preferences;
  isAutoOn_ = playerMode || (preferences && preferences->GetInt(kAutoKey, 0) == 1);
  // Floor and dungeon alone make the seed: floor 12 in dungeon 3 gives 15 on each load, and so
  // does floor 10 in dungeon 5.
  const std::uint64_t seed = static_cast<std::uint64_t>(battleData_.FloorIndex) +
                             static_cast<std::uint64_t>(battleData_.DungeonIndex);
  field_ = std::make_unique<Battlefield>(BattleMode::Of(battleData_), seed, facts_.accountLevel, *this);
  field_->isAutoOn = isAutoOn_;
  if (PerformanceManager* performance = PerformanceManager::Instance()) performance->AdjustDPIAndFramerate();
  Hud().ShowLoadingPageImmediate();
  InitBattle();
  UpdateQuest();
}

void IngameController::UpdateQuest() const {
  // A mode without a daily quest yields no value, and then nothing is sent. OnStarted makes the
  // call, so a battle counts whether it is won or lost.
  const std::optional<std::string_view> quest = DailyQuestOf(battleData_);
  ServerNetworkManager* gateway = ServerNetworkManager::Instance();
  if (quest && gateway) gateway->Daily().UpdateDailyQuestProgress(std::string(*quest), 1);
}

void IngameController::LoadData() {
  InterSceneManager* handOver = InterSceneManager::Instance();
  if (handOver && handOver->BattleData.FloorIndex != 0) {
    battleData_ = handOver->BattleData;
    return;
  }
  const std::optional<std::string> text = kit_.resourceText ? kit_.resourceText(kDummyRecord) : std::nullopt;
  battleData_ = BattleModel{};
  if (!text) {
    Log::Error("IngameController.LoadData: {} is missing", kDummyRecord);
    return;
  }
  battleData_.FromJson(*text);
  // Enemies that came with the text are dropped and the lists built afresh from the balance
  // tables. If that throws, the error is logged and the battle still goes on.
  battleData_.EnemyList.clear();
  try {
    battleData_.BuildEnemyLists(Tables());
  } catch (const BalanceError& error) {
    Log::Error("IngameController.LoadData: {}", error.what());
  }
}

void IngameController::InitBattle() {
  SpawnController* spawner = SpawnController::Instance();
  // CharacterList is indexed by bout: BattleNumber 2 gives index 1, while 0 is lifted to 1 and
  // gives index 0. An index past the list spawns no allies.
  const int bout = std::clamp(battleData_.BattleNumber, 1, 3) - 1;
  if (spawner && bout < static_cast<int>(battleData_.CharacterList.size())) {
    std::vector<engine::Node*> nodes;
    field_->allies = spawner->SpawnCharacters(battleData_.CharacterList[bout], true, *allyPosition_, nodes);
    Adopt(nodes);
  }
  Hud().Init(field_->allies, battleData_.ConvertedDungeonId(), battleData_.FloorIndex);
  for (const FighterPtr& ally : field_->allies) Hud().AddAllyBars(ally);
  Hud().ReadyTexts(SkillIdsOf(battleData_, Tables()));
  if (BGMController* music = BGMController::Instance()) music->PlayBGM(battleData_.ConvertedDungeonId());
  StartRoutine(BattleLogicCoroutine());
  if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->CheckTutorialForIngame();
}

// Ties each node to the fighter its animation holds, which is how NodeOf and AnimationOf find a
// fighter's view later. Nodes without either are passed over. Allies are adopted once and stay in
// the map through the waves.
void IngameController::Adopt(const std::vector<engine::Node*>& fighterNodes) {
  for (engine::Node* node : fighterNodes) {
    if (const auto* animation = node->GetComponent<CharacterAnimation>()) {
      if (const Fighter* fighter = animation->GetFighter()) fighterNodes_[fighter] = node;
    }
  }
}

int IngameController::GetBattleSpeed() {
  if (!isBattleSpeedInit_) {
    isBattleSpeedInit_ = true;
    if (const engine::Preferences* preferences = kit_.preferences)
      battleSpeed_ = static_cast<int>(preferences->GetInt(kSpeedKey, 0));
  }
  return battleSpeed_;
}

void IngameController::AdjustBattleSpeed(int value, bool skipSaveValue) {
  if (value < 0 || value > 2) return;
  if (!skipSaveValue) {
    if (engine::Preferences* preferences = kit_.preferences) preferences->SetInt(kSpeedKey, value);
  }
  battleSpeed_ = value;
  GetWorld().SetTimeScale(kBattleSpeedScales[value]);
}

void IngameController::OnAutoSkill(bool isOn) {
  isAutoOn_ = isOn;
  if (field_) field_->isAutoOn = isOn;
}

void IngameController::OnSkillSelect(Fighter& fighter, int slotIndex) {
  if (field_ && !field_->IsBattleEnded()) lumenfort::OnSkillSelect(*field_, fighter, slotIndex);
}

void IngameController::ShowToast(std::string_view text, bool isImportant) {
  if (auto* toast = ClosedPopup<UIPopupToast>(kPopupCanvasOverFade)) toast->ShowToast(text, isImportant);
}

void IngameController::ShowTutorial(int tutorialIndex) {
  // The index is padded to two digits: 7 opens tutorial_07.
  if (auto* dialogue = ClosedPopup<UIPopupDialogue>(kPopupHudCanvas))
    dialogue->ShowDialogue(fmt::format("tutorial_{:02}", tutorialIndex));
}

// --- The wave loop ---

void IngameController::OnFixedStep() {
  if (!field_) return;
  const WaveEnd end = field_->Step();
  // Only a real end is stored. A later step that returns None must not wipe it before the wave
  // routine has looked.
  if (end != WaveEnd::None) waveEnd_ = end;
  Hud().Refresh();
}

void IngameController::LoadWaveMap() {
  const WaveMap map = WaveMapOf(battleData_, currentWave_);
  if (SceneChangeManager* scenes = SceneChangeManager::Instance()) scenes->LoadMap(map.id, map.variation);
}

std::string IngameController::Announcement() const {
  return AnnouncementText(battleData_, currentWave_, [this](std::string_view key) {
    return kit_.vantoricText ? kit_.vantoricText(key) : std::string(key);
  });
}

// Clears nodes first, then map entries, then the rules objects. The entries are erased while the
// lists still hold the addresses; one left behind could match a new fighter at the same address
// and lead to the old node.
void IngameController::DestroyEnemies() {
  for (engine::Handle<engine::Node>& node : enemyNodes_)
    if (node) node->Destroy();
  enemyNodes_.clear();
  for (engine::Node* spot : enemyPosition_->Children()) spot->Destroy();
  for (const FighterPtr& enemy : field_->enemies) fighterNodes_.erase(enemy.get());
  for (const PropPtr& prop : field_->enemyProps) propNodes_.erase(prop.get());
  field_->enemies.clear();
  field_->enemyProps.clear();
}

// A guild raid gets its boss alone, a guild arena a crystal and then fighters as well, the other
// modes just fighters. DestroyEnemies has to run first, since nodes are appended to enemyNodes_
// here.
void IngameController::SpawnEnemies() {
  SpawnController* spawner = SpawnController::Instance();
  if (spawner == nullptr) return;
  std::vector<engine::Node*> nodes;
  // The props are spawned while the argument is worked out, so `nodes` is already filled when this
  // body runs, and prop i is paired with node i. The list is emptied at the end because the
  // fighters of a guild arena use it next.
  auto adoptProps = [&](std::vector<PropPtr> props) {
    field_->enemyProps = std::move(props);
    for (std::size_t i = 0; i < field_->enemyProps.size() && i < nodes.size(); ++i)
      propNodes_[field_->enemyProps[i].get()] = nodes[i];
    for (engine::Node* node : nodes) enemyNodes_.push_back(node);
    if (!field_->enemyProps.empty()) Hud().SetEnemyProp(field_->enemyProps.front());
    nodes.clear();
  };
  if (battleData_.IsGuildRaid) {
    adoptProps(spawner->SpawnProps(PropType::BOSS, battleData_.BossId, battleData_.BossMaxHP,
                                   battleData_.BossHP, nodes));
    if (!field_->enemyProps.empty()) Hud().OnBossHPUpdate(battleData_.BossHP, battleData_.BossMaxHP);
  } else {
    if (battleData_.IsGuildArena)
      adoptProps(spawner->SpawnProps(PropType::CRYSTAL, battleData_.enemyGuildPropPower, false, nodes));
    // A champion bout never gets past wave 1, so the bout number picks the enemies there: bout 2
    // fights entry 1. Elsewhere wave 2 does.
    const int index = battleData_.IsChampionArena ? battleData_.BattleNumber - 1 : currentWave_ - 1;
    if (index >= 0 && index < static_cast<int>(battleData_.EnemyList.size())) {
      field_->enemies = spawner->SpawnCharacters(battleData_.EnemyList[index], false, *enemyPosition_, nodes);
      Adopt(nodes);
      for (engine::Node* node : nodes) enemyNodes_.push_back(node);
    }
  }
  Hud().AddEnemyBars(field_->enemies);
}

void IngameController::SetFormation(FormationType formation) {
  for (bool ally : {true, false}) {
    for (const FighterPtr& fighter : field_->Side(ally)) {
      if (!fighter->IsUp()) continue;
      if (CharacterAnimation* animation = AnimationOf(*fighter)) animation->Formation = formation;
    }
  }
}

int IngameController::FirstPropDamage() const {
  return field_->enemyProps.empty() ? 0 : field_->enemyProps.front()->Damage;
}

int IngameController::SurvivingAllies() const {
  return static_cast<int>(
      std::ranges::count_if(field_->allies, [](const FighterPtr& f) { return f->IsUp(); }));
}

void IngameController::ClearAllyChoices() {
  for (const FighterPtr& ally : field_->allies) ally->Action.ClearChoice();
}

// One run of this routine is one wave: map, spawn, march in, fight and outcome. Locals do not
// reach the next run, so whatever must last from wave to wave, such as currentWave_, is a field.
engine::Routine IngameController::BattleLogicCoroutine() {
  LoadWaveMap();
  Hud().ShowAnnounce(Announcement());
  const bool dungeon = !(battleData_.IsChampionArena || battleData_.IsArena || battleData_.IsGuildArena ||
                         battleData_.IsGuildRaid || battleData_.IsMineBattle || battleData_.IsTowerBattle);
  Hud().RefreshWave(dungeon ? currentWave_ : -1);
  DestroyEnemies();
  SpawnEnemies();

  // Set before the countdown starts, since that routine shows this value first and then counts
  // down from it.
  field_->leftTime = WaveSeconds(battleData_, facts_);
  timeCountdownCoroutine_ = StartRoutine(TimeCountdownCoroutine());
  StartRoutine(HideLoadingPageCoroutine());
  // The anchors go to -10 and 10, and standing fighters are put straight on their march spots. In
  // a later wave the allies' anchor comes back from 18, and without this the allies would begin
  // where the last wave left them.
  allyPosition_->SetPosition({-kMarchAnchor, 0, 0});
  enemyPosition_->SetPosition({kMarchAnchor, 0, 0});
  for (bool ally : {true, false}) {
    for (const FighterPtr& fighter : field_->Side(ally)) {
      CharacterAnimation* animation = AnimationOf(*fighter);
      if (fighter->IsUp() && animation && animation->MarchPosition)
        animation->GetNode().SetPosition(animation->MarchPosition->Position());
    }
  }
  CameraController* camera = CameraController::Instance();
  if (camera) camera->DollyInAlly();
  co_await engine::Seconds(0.5f);

  // Entry 0 opens every wave: allies at -4.5 and, by the changed sign, enemies at 4.5.
  allyPosition_->SetPosition({kForwardPosition[0], 0, 0});
  const float enemyForward =
      battleData_.IsGuildArena ? kForwardPositionForGuildArena[0] : kForwardPosition[0];
  enemyPosition_->SetPosition({-enemyForward, 0, 0});
  SetFormation(FormationType::BATTLE);
  co_await engine::Seconds(0.5f);
  if (camera) camera->DollyOut();
  co_await engine::Seconds(1);
  Hud().HideAnnounce();

  // From the second wave on this still holds the previous wave's end; uncleared, the loop below
  // would not wait at all.
  waveEnd_ = WaveEnd::None;
  field_->BeginFight();
  while (waveEnd_ == WaveEnd::None) {
    // GiveUp ends the battle from outside this routine and writes the result itself, so no outcome
    // is handled here.
    if (field_->IsBattleEnded()) co_return;
    co_await engine::NextFixedStep();
  }

  ClearAllyChoices();
  const bool cleared = field_->CheckClearWave();
  const int waves = static_cast<int>(battleData_.EnemyList.size());
  // With three entries, waves 1 and 2 go on and wave 3 ends the battle; an empty list ends it at
  // the first clear. The champion arena picks its entry by bout, so one clear is enough there.
  if (cleared && (battleData_.IsChampionArena || currentWave_ >= waves)) {
    StopRoutine(timeCountdownCoroutine_);
    const int propDamage = FirstPropDamage();
    EndBattle(true, SurvivingAllies(), propDamage, true);
    SetFormation(FormationType::MARCH);
    for (const FighterPtr& ally : field_->allies) ally->Identity.IsClearing = true;
    co_await engine::Seconds(1.5f);
  } else if (cleared) {
    SetFormation(FormationType::MARCH);
    co_await engine::Seconds(1);
    const SkillEffect* heal =
        EffectController::Instance() ? EffectController::Instance()->Load(kBuffHeal) : nullptr;
    for (const FighterPtr& ally : field_->allies) {
      // Fallen allies get no heal. For the others the gain stops at the maximum: 950 HP with HPRE
      // 100 and MaxHP 1000 gives 1000.
      if (ally->Identity.HP < 1) continue;
      ally->Identity.HP = std::min(ally->Identity.HP + ally->Identity.HPRE, ally->Identity.MaxHP);
      if (EffectController* effects = EffectController::Instance()) effects->ShowEffect(*ally, heal, true);
      OnNumber(*ally, ally->Identity.HPRE, NumberKind::Heal);
    }
    if (heal && EffectController::Instance()) EffectController::Instance()->PlaySound(heal->attackSound);
    co_await engine::Seconds(0.5f);
    allyPosition_->SetPosition({kNextWaveAnchor, 0, 0});
    // This countdown must be gone before the next run starts its own and overwrites the handle, or
    // two would count the same leftTime down at once.
    StopRoutine(timeCountdownCoroutine_);
    co_await engine::Seconds(0.5f);
    if (camera) camera->DollyInEnemy();
    co_await engine::Seconds(0.5f);
    Hud().ShowLoadingPage();
    co_await engine::Seconds(1);
    ++currentWave_;
    StartRoutine(BattleLogicCoroutine());
  } else {
    StopRoutine(timeCountdownCoroutine_);
    EndBattle(false, 0, FirstPropDamage(), true);
    SetFormation(FormationType::MARCH);
    for (const FighterPtr& enemy : field_->enemies) enemy->Identity.IsClearing = true;
    co_await engine::Seconds(0.5f);
    // The result is already recorded, so this blow comes too late to change the damage or
    // survivors in it.
    if (battleData_.IsGuildRaid) {
      for (const FighterPtr& ally : field_->allies) ally->Identity.ReceiveReflectAttack(kClosingBlow);
    }
    co_await engine::Seconds(1);
  }
}

// Never ends by itself: the clock stays at 0 once it gets there, and the loop runs until
// StopRoutine. It keeps only leftTime and the display; the wave's end comes from the field's Step.
engine::Routine IngameController::TimeCountdownCoroutine() {
  Hud().RefreshLeftTime(field_->leftTime);
  for (;;) {
    co_await engine::Seconds(1);
    field_->leftTime = std::max(field_->leftTime - 1, 0);
    Hud().RefreshLeftTime(field_->leftTime);
  }
}

engine::Routine IngameController::HideLoadingPageCoroutine() {
  co_await engine::Seconds(1);
  Hud().HideLoadingPage();
}

// --- The end ---

bool IngameController::EndBattle(bool didWin, int survivedHeroes, int propDamage, bool showResult) {
  InterSceneManager* handOver = InterSceneManager::Instance();
  BattleResultModel scratch;
  BattleResultModel& result = handOver ? handOver->BattleResult : scratch;
  if (!field_->EndBattle(&result)) return false;
  if (battleData_.IsChampionArena) {
    const int bout = battleData_.BattleNumber;
    // The champion record is carried from bout to bout, so each adds its own flag and bout 1 wipes
    // what was there before. Two equal results settle the series at bout 2; a third bout settles
    // it in any case.
    if (bout == 1) {
      result = BattleResultModel{};
      result.didChampionArenaFirstBattleWin = didWin;
    } else if (bout == 2) {
      result.didChampionArenaSecondBattleWin = didWin;
      if (didWin == result.didChampionArenaFirstBattleWin) result.fullCompletion = true;
    } else {
      result.didChampionArenaThirdBattleWin = didWin;
      result.fullCompletion = true;
    }
    // Bouts not yet fought count as false. Won, lost, won makes 2 and takes the series; a single
    // win after bout 1 does not.
    const int wins = int{result.didChampionArenaFirstBattleWin} +
                     int{result.didChampionArenaSecondBattleWin} + int{result.didChampionArenaThirdBattleWin};
    result.didWin = wins >= 2;
    if (showResult) {
      if (result.fullCompletion) {
        // Whoever takes the deciding bout takes the series, since bout 2 settles it only by
        // repeating bout 1 and bout 3 follows only a split. The bout's didWin therefore serves as
        // the overall outcome.
        StartRoutine(ResultCoroutine(didWin));
      } else {
        StartRoutine(BoutScoreCoroutine(bout, result.didChampionArenaFirstBattleWin,
                                        result.didChampionArenaSecondBattleWin, didWin));
      }
    }
  } else {
    result = BattleResultModel{};
    result.didWin = didWin;
    result.survivedHeros = survivedHeroes;
    result.propDamage = propDamage;
    if (showResult) StartRoutine(ResultCoroutine(didWin));
  }
  // An end that the player is shown is also felt, when the options allow it.
  if (OptionManager* options = OptionManager::Instance();
      showResult && options && options->IsVibrationOn() && kit_.vibrate)
    kit_.vibrate();
  // Set last, because the resets above would wipe it. A battle that was given up gets it too.
  result.validCompletion = true;
  return true;
}

void IngameController::GiveUp() {
  if (!field_ || field_->IsBattleEnded() || isQuitting_) return;
  // The result is written before the scene is left, and the last argument keeps the result page
  // and the vibration away. The countdown is stopped below because the battle routine returns
  // without doing so.
  EndBattle(false, 0, 0, false);
  field_->GiveUp();
  StopRoutine(timeCountdownCoroutine_);
  OnQuit(true);
}

engine::Routine IngameController::ResultCoroutine(bool didWin) {
  co_await engine::Seconds(1);
  Hud().ShowResultPage(didWin);
  if (BGMController* music = BGMController::Instance()) music->PlayResultBGM(didWin);
}

engine::Routine IngameController::BoutScoreCoroutine(int numberOfPlays, bool didWinFirst, bool didWinSecond,
                                                     bool boutWin) {
  co_await engine::Seconds(1);
  // numberOfPlays keeps an unfought bout, whose flag is false too, from counting as a loss. A lost
  // bout 1 shows 0 to 1; a win and then a loss show 1 to 1.
  const int wins = int{numberOfPlays >= 1 && didWinFirst} + int{numberOfPlays >= 2 && didWinSecond};
  const int losses = int{numberOfPlays >= 1 && !didWinFirst} + int{numberOfPlays >= 2 && !didWinSecond};
  Hud().ShowResultPage(wins, losses);
  if (BGMController* music = BGMController::Instance()) music->PlayResultBGM(boutWin);
}

void IngameController::OnQuit(bool isForceQuit) {
  if (isQuitting_) return;
  isQuitting_ = true;
  StartRoutine(QuitCoroutine(isForceQuit));
}

engine::Routine IngameController::QuitCoroutine(bool isForceQuit) {
  GetWorld().SetTimeScale(1);
  Hud().ShowLoadingPage();
  co_await engine::RealSeconds(1);
  SceneChangeManager* scenes = SceneChangeManager::Instance();
  InterSceneManager* handOver = InterSceneManager::Instance();
  if (scenes == nullptr) co_return;
  bool nextBout = false;
  if (!isForceQuit && battleData_.IsChampionArena && handOver) {
    const BattleResultModel& result = handOver->BattleResult;
    const int bout = battleData_.BattleNumber;
    // Bout 1 is always followed by a second, bout 2 by a third only at one win each, and bout 3 by
    // none.
    nextBout = bout == 1 ||
               (bout == 2 && result.didChampionArenaFirstBattleWin != result.didChampionArenaSecondBattleWin);
  }
  if (nextBout) {
    // Raised in the hand-over and not in battleData_, because LoadData takes the next bout's
    // record from there.
    ++handOver->BattleData.BattleNumber;
    scenes->LoadInGame(true, false);
  } else {
    scenes->LoadOutGame(false, false);
  }
}

}  // namespace lumenfort
