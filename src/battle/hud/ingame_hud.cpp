/*
 * Stands between the battle and its display views, and carries calls both ways. News from the
 * battle goes through Built, which makes the views on first use, and on to the fixed, floating,
 * loading or result view. Questions and commands from the views go to the current IngameController
 * or to the cached player state, with a harmless default when either is absent. It also turns
 * points of the 3D world into screen points for the floating layer, which works only once the
 * views exist.
 */
#include "battle/hud/ingame_hud.h"

#include "battle/hud/battle_controls.h"
#include "battle/hud/ui_view_fixed_hud.h"
#include "battle/hud/ui_view_floating_hud.h"
#include "battle/hud/ui_view_loading_hud.h"
#include "battle/hud/ui_view_popup_hud.h"
#include "battle/stage/battle_view.h"
#include "battle/stage/character_animation.h"
#include "battle/stage/ingame_controller.h"
#include "battle/stage/prop_view.h"
#include "core/ui/shell_services.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "net/gateway/server_network_manager.h"
#include "rules/battle/battle_model.h"

namespace lumenfort {

namespace {

// How each kind of number reads on the floating layer: its value, whether it heals, whether it hit a shield.
struct NumberLook {
  bool isMiss;
  bool isHeal;
  bool isAdditional;
  bool isCritical = false;
};

// Damage, and a kind not listed here, falls through to the plain look at the end. A miss on a
// shield sets both the miss and the additional flag, so it stays apart from an ordinary miss.
NumberLook LookOf(NumberKind kind) {
  switch (kind) {
    case NumberKind::Heal: return {false, true, false};
    case NumberKind::Shield: return {false, false, true};
    case NumberKind::Miss: return {true, false, false};
    case NumberKind::MissOnShield: return {true, false, true};
    case NumberKind::Critical: return {false, false, false, true};
    case NumberKind::Damage: break;
  }
  return {false, false, false};
}

// Passed in place of the amount when a hit misses, so a miss never carries the battle's own
// number.
constexpr int kMiss = -1;

}  // namespace

BattleHudViews& IngameHud::Built() {
  // The views take this object as their host, so they may call back into it later. views_ stays
  // empty until the build returns; nothing run during the build may go through Built again, or it
  // would start a second build.
  if (!views_) views_.emplace(BuildBattleHudViews(GetWorld(), loader_, *this));
  return *views_;
}

void IngameHud::OnUpdate() {
  // The tests run left to right: the key is not polled before the views exist, and an empty
  // function is never called, which would throw.
  if (views_ && backPressed_ && backPressed_()) views_->controls.PressBackKey();
}

void IngameHud::Init(const std::vector<FighterPtr>& allies, std::string_view dungeonId, int floorIndex) {
  Built().fixed.Init(allies, std::string(dungeonId), floorIndex);
}
void IngameHud::ReadyTexts(const std::vector<std::string>& skillIds) {
  BattleHudViews& views = Built();
  std::vector<std::string> names;
  names.reserve(skillIds.size());
  // The ids are turned into display names in the current language here, since the fixed view
  // readies the words that will be drawn, not the ids. Both views hand their texts to the same
  // primer.
  for (const std::string& id : skillIds) names.push_back(ShellText(LanguageDataType::ENTITY, id));
  views.fixed.ReadyTexts(views.primer, names);
  views.floating.ReadyTexts(views.primer);
}

void IngameHud::RefreshLeftTime(int seconds) {
  Built().fixed.RefreshLeftTime(seconds);
}
void IngameHud::RefreshWave(int wave) {
  Built().fixed.RefreshWave(wave);
}
void IngameHud::ShowAnnounce(const std::string& text) {
  Built().fixed.ShowAnnounce(text);
}
void IngameHud::HideAnnounce() {
  Built().fixed.HideAnnounce();
}
void IngameHud::OnBossHPUpdate(int hp, int maxHp) {
  Built().fixed.OnBossHPUpdate(hp, maxHp);
}
void IngameHud::OnSkillUsed(const Fighter& user, int slot) {
  Built().fixed.ShowSkillInfo(user, slot);
}

void IngameHud::AddAllyBars(const FighterPtr& ally) {
  Built().floating.AddAllyHPBar(ally);
  Built().floating.AddAllySPBar(ally);
}

void IngameHud::AddEnemyBars(const std::vector<FighterPtr>& enemies) {
  UIViewFloatingHUD& floating = Built().floating;
  // The old bars go first, so a new list replaces the previous enemies instead of adding to them;
  // an empty list just clears. Ally bars have no such step and are added one fighter at a time.
  floating.ClearEnemyHPBars();
  floating.ClearEnemySPBars();
  for (const FighterPtr& enemy : enemies) {
    floating.AddEnemyHPBar(enemy);
    floating.AddEnemySPBar(enemy);
  }
}

void IngameHud::SetEnemyProp(const PropPtr& prop) {
  Built().floating.enemyProp = prop;
}

void IngameHud::AddNumber(engine::Vec3 at, int amount, NumberKind kind) {
  const NumberLook look = LookOf(kind);
  // Built is evaluated before the arguments, so the views are there when ScreenPointOf looks for
  // the canvas, even if this number is the first news of the battle.
  Built().floating.AddDamageAt(look.isMiss ? kMiss : amount, look.isHeal, look.isAdditional,
                               ScreenPointOf(at), look.isCritical);
}

void IngameHud::Refresh() {
  Built().floating.Refresh();
}
void IngameHud::ShowLoadingPageImmediate() {
  Built().loading.ShowLoadingPageImmediate();
}

void IngameHud::ShowLoadingPage() {
  // Stops the countdown while the cover is up; HideLoadingPage starts it again. IsCountdownRunning
  // joins this flag with IsBattleEnded, so the end of a battle stops the clock without touching
  // the flag.
  isWaveRunning_ = false;
  Built().loading.ShowLoadingPage();
}

void IngameHud::HideLoadingPage() {
  isWaveRunning_ = true;
  Built().loading.HideLoadingPage();
}

void IngameHud::ShowResultPage(bool didWin) {
  Built().result.ShowResultPage(didWin);
}
void IngameHud::ShowResultPage(int wins, int losses) {
  Built().result.ShowResultPage(wins, losses);
}

const BattleModel& IngameHud::BattleData() const {
  const IngameController* controller = IngameController::Instance();
  // The result is a reference, so the fallback has to be a member that outlives the call; a local
  // model would dangle. Popups does the same with its own empty stack.
  return controller ? controller->BattleData() : emptyBattle_;
}

int IngameHud::GetBattleSpeed() {
  IngameController* controller = IngameController::Instance();
  return controller ? controller->GetBattleSpeed() : 0;
}

void IngameHud::AdjustBattleSpeed(int speed, bool skipSaveValue) {
  if (IngameController* controller = IngameController::Instance())
    controller->AdjustBattleSpeed(speed, skipSaveValue);
}

void IngameHud::OnAutoSkill(bool isOn) {
  if (IngameController* controller = IngameController::Instance()) controller->OnAutoSkill(isOn);
}

void IngameHud::OnSkillSelect(Fighter& ally, int slotIndex) {
  if (IngameController* controller = IngameController::Instance()) controller->OnSkillSelect(ally, slotIndex);
}

bool IngameHud::IsBattleEnded() const {
  const IngameController* controller = IngameController::Instance();
  // Without a controller the battle counts as ended, which also keeps the countdown from running.
  // A battle being quit counts as ended before its result is known.
  return !controller || controller->IsBattleEnded() || controller->IsQuitting();
}

bool IngameHud::IsCountdownRunning() const {
  return isWaveRunning_ && !IsBattleEnded();
}

void IngameHud::GiveUp() {
  if (IngameController* controller = IngameController::Instance()) controller->GiveUp();
}

void IngameHud::OnQuit(bool isForceQuit) {
  if (IngameController* controller = IngameController::Instance()) controller->OnQuit(isForceQuit);
}

PopupStack& IngameHud::Popups() {
  IngameController* controller = IngameController::Instance();
  return controller ? controller->Popups() : emptyPopups_;
}

void IngameHud::ShowToast(std::string_view text, bool isImportant) {
  if (IngameController* controller = IngameController::Instance()) controller->ShowToast(text, isImportant);
}

int IngameHud::SummonLevel() const {
  const ServerNetworkManager* gateway = ServerNetworkManager::Instance();
  // Both the gateway and its user may be missing; the level then reads 0, which is too low to open
  // the double speed by itself.
  return gateway && gateway->User() ? gateway->User()->SummonLevel : 0;
}

int IngameHud::DailyThirty() const {
  const ServerNetworkManager* gateway = ServerNetworkManager::Instance();
  return gateway && gateway->Inventory() ? gateway->Inventory()->DailyThirty : 0;
}

std::optional<engine::ui::Vec2> IngameHud::ScreenPointOf(const Fighter& fighter) const {
  const IngameController* controller = IngameController::Instance();
  const CharacterAnimation* animation = controller ? controller->AnimationOf(fighter) : nullptr;
  // A fighter without an animation on the stage has no point, and callers must be ready for
  // nothing.
  return animation ? ScreenPointOf(animation->TopPosition()) : std::nullopt;
}

std::optional<engine::ui::Vec2> IngameHud::ScreenPointOf(const Prop& prop) const {
  const IngameController* controller = IngameController::Instance();
  const PropView* view = controller ? controller->ViewOf(prop) : nullptr;
  return view ? ScreenPointOf(view->TopPosition()) : std::nullopt;
}

// Gives pixels of the screen, measured from the bottom-left corner, not canvas units. It reads
// views_ directly instead of calling Built, because a const question must not build the display.
std::optional<engine::ui::Vec2> IngameHud::ScreenPointOf(engine::Vec3 world) const {
  const BattleView* stage = GetWorld().FindComponent<BattleView>();
  if (!stage || !views_) return std::nullopt;
  const engine::ui::Canvas* canvas = nullptr;
  // Climbs from the floating view towards the root and stops at the nearest canvas; the loop ends
  // as soon as one is found.
  for (const engine::Node* node = &views_->floating.GetNode(); node && !canvas; node = node->Parent())
    canvas = node->GetComponent<engine::ui::Canvas>();
  if (!canvas) return std::nullopt;
  // The canvas size is in canvas units, and the scale factor turns it into pixels: 960 units at a
  // factor of 2 make 1920. The stage needs the screen in whole pixels.
  const engine::Size screen{static_cast<int>(canvas->Size().x * canvas->ScaleFactor()),
                            static_cast<int>(canvas->Size().y * canvas->ScaleFactor())};
  const engine::Point pixel = stage->WorldToScreen(world, screen);
  // The stage counts y from the top and the floating layer from the bottom, so y is flipped: on a
  // screen 1080 high, 200 becomes 880.
  return engine::ui::Vec2{pixel.x, static_cast<float>(screen.height) - pixel.y};
}

}  // namespace lumenfort
