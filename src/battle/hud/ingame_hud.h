#pragma once

#include <functional>
#include <optional>

#include "battle/hud/battle_hud_host.h"
#include "battle/hud/battle_hud_views.h"
#include "battle/stage/battle_hud.h"
#include "core/ui/popup_stack.h"
#include "engine/scene/component.h"
#include "rules/battle/battle_model.h"

namespace lumenfort::engine {
struct Vec3;
}

namespace lumenfort {

class IngameController;

// The battle scene's heads-up display as the scene sees it: it builds the views the first time the battle
// speaks to it, passes the battle's news on to them, and answers their questions from the battle's
// controller and the cached player state. The scene assembly adds it to the battle scene beside the
// controller, with the layout loader and the device's back key.
class IngameHud : public engine::Component, public BattleHud, public BattleHudHost {
 public:
  IngameHud(const engine::ui::LayoutLoader& loader, std::function<bool()> backPressed)
      : loader_(loader), backPressed_(std::move(backPressed)) {}

  // --- BattleHud ---
  void Init(const std::vector<FighterPtr>& allies, std::string_view dungeonId, int floorIndex) override;
  void ReadyTexts(const std::vector<std::string>& skillIds) override;
  void RefreshLeftTime(int seconds) override;
  void RefreshWave(int wave) override;
  void ShowAnnounce(const std::string& text) override;
  void HideAnnounce() override;
  void OnBossHPUpdate(int hp, int maxHp) override;
  void OnSkillUsed(const Fighter& user, int slot) override;
  void AddAllyBars(const FighterPtr& ally) override;
  void AddEnemyBars(const std::vector<FighterPtr>& enemies) override;
  void SetEnemyProp(const PropPtr& prop) override;
  void AddNumber(engine::Vec3 at, int amount, NumberKind kind) override;
  void Refresh() override;
  void ShowLoadingPageImmediate() override;
  void ShowLoadingPage() override;
  void HideLoadingPage() override;
  void ShowResultPage(bool didWin) override;
  void ShowResultPage(int wins, int losses) override;

  // --- BattleHudHost ---
  const BattleModel& BattleData() const override;
  int GetBattleSpeed() override;
  void AdjustBattleSpeed(int speed, bool skipSaveValue) override;
  void OnAutoSkill(bool isOn) override;
  void OnSkillSelect(Fighter& ally, int slotIndex) override;
  bool IsBattleEnded() const override;
  bool IsCountdownRunning() const override;
  void GiveUp() override;
  void OnQuit(bool isForceQuit) override;
  PopupStack& Popups() override;
  void ShowToast(std::string_view text, bool isImportant) override;
  int SummonLevel() const override;
  int DailyThirty() const override;
  std::optional<engine::ui::Vec2> ScreenPointOf(const Fighter& fighter) const override;
  std::optional<engine::ui::Vec2> ScreenPointOf(const Prop& prop) const override;

  // Nothing until the battle has first spoken to the HUD.
  const std::optional<BattleHudViews>& Views() const { return views_; }

 protected:
  void OnUpdate() override;

 private:
  BattleHudViews& Built();
  std::optional<engine::ui::Vec2> ScreenPointOf(engine::Vec3 world) const;

  const engine::ui::LayoutLoader& loader_;
  std::function<bool()> backPressed_;
  std::optional<BattleHudViews> views_;
  // The wave's clock runs from the cover lifting at a wave's start until the next cover or the end.
  bool isWaveRunning_ = false;
  PopupStack emptyPopups_;
  BattleModel emptyBattle_;
};

}  // namespace lumenfort
