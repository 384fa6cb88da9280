/*
 * Gives the HUD tests a battle scene with a fake controller that answers the HUD's questions from
 * plain fields and records its requests. The constructor loads the scene and so fills in battle; a
 * test then changes that record and calls Start, which builds the views into hud. Views must not
 * be touched before Start. Time moves only when a test runs frames, and speed changes reach the
 * world through its time scale.
 */
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/combat/fighter.h"
#include "battle/combat/prop.h"
#include "battle/hud/battle_controls.h"
#include "battle/hud/battle_hud_host.h"
#include "battle/hud/battle_hud_views.h"
#include "battle/hud/ui_view_fixed_hud.h"
#include "battle/hud/ui_view_floating_hud.h"
#include "battle/hud/ui_view_loading_hud.h"
#include "battle/hud/ui_view_popup_hud.h"
#include "core/fake_controllers.h"
#include "core/ui/shell_fixture.h"
#include "core/ui/ui_popup_alert.h"
#include "rules/battle/battle_model.h"

namespace lumenfort {

// The battle scene's controller as the HUD sees it, writing down what the HUD asked of it.
class FakeHudBattle final : public FakeController<BattleController>, public BattleHudHost {
 public:
  // Time scale by speed index; the lookup uses at, so an index outside 0 to 2 throws.
  static constexpr std::array<float, 3> kScales = {1, 1.5f, 2};

  BattleModel battle;
  int speed = 0;
  // Empty until a speed is saved, which tells "nothing stored" from a stored 0.
  std::optional<int> storedSpeed;
  bool isEnded = false;
  // Starts true because the back key does nothing without a countdown.
  bool isCountingDown = true;
  int summonLevel = 1;
  int dailyThirty = 0;
  int giveUps = 0;
  // One entry for each OnQuit call, so a list of a single false means one quit that was not
  // forced.
  std::vector<bool> quits;
  std::vector<bool> autoSwitches;
  std::vector<std::pair<std::string, int>> picks;

  const BattleModel& BattleData() const override { return battle; }
  int GetBattleSpeed() override { return speed; }
  void AdjustBattleSpeed(int value, bool skipSaveValue) override {
    // With skipSaveValue only the time scale changes: speed and storedSpeed keep the player's
    // choice.
    if (!skipSaveValue) {
      storedSpeed = value;
      speed = value;
    }
    GetWorld().SetTimeScale(kScales.at(static_cast<std::size_t>(value)));
  }
  void OnAutoSkill(bool isOn) override { autoSwitches.push_back(isOn); }
  void OnSkillSelect(Fighter& ally, int slot) override {
    picks.emplace_back(ally.Identity.CharacterId, slot);
  }
  bool IsBattleEnded() const override { return isEnded; }
  bool IsCountdownRunning() const override { return isCountingDown; }
  void GiveUp() override {
    ++giveUps;
    isEnded = true;
  }
  void OnQuit(bool isForceQuit) override { quits.push_back(isForceQuit); }
  PopupStack& Popups() override { return popups; }
  void ShowToast(std::string_view text, bool isImportant) override {
    // The base must be named here; a plain ShowToast would call this override again without end.
    FakeController<BattleController>::ShowToast(text, isImportant);
  }
  int SummonLevel() const override { return summonLevel; }
  int DailyThirty() const override { return dailyThirty; }
  std::optional<engine::ui::Vec2> ScreenPointOf(const Fighter& fighter) const override {
    // The place depends on the slot alone: slot 0 stands at x 400, slot 1 at 500.
    return engine::ui::Vec2{400.0f + 100.0f * static_cast<float>(fighter.Identity.slotIndex), 500};
  }
  std::optional<engine::ui::Vec2> ScreenPointOf(const Prop&) const override {
    return engine::ui::Vec2{1200, 600};
  }
};

// The battle scene with its managers, alerts and a fake controller, and the whole HUD built from the real
// layout files. Nothing is built until Start, so that a test can set up the battle record first.
class HudTest : public ShellTest {
 protected:
  HudTest() {
    texts["ui:message_give_up"] = "Give up?";
    texts["ui:message_2x_battle_speed_restriction"] = "From level {0}";
    ReloadTexts();
    world.RegisterScene(std::string(kBattleScene), [this](engine::World& w) {
      w.CreateNode("UI Manager").AddComponent<UIManager>();
      battle = &w.CreateNode("Controller").AddComponent<FakeHudBattle>();
    });
    world.LoadScene(kBattleScene);
    world.RunFrame(0);
  }

  void Start() {
    // A second Start replaces the views, so references taken from the earlier hud must not be used
    // after it.
    hud.emplace(BuildBattleHudViews(world, loader, *battle));
    world.RunFrame(0);
  }

  static FighterPtr Hero(std::string id, int slot, int hp = 1000) {
    auto fighter = std::make_shared<Fighter>();
    fighter->Identity.CharacterId = std::move(id);
    fighter->Identity.slotIndex = slot;
    fighter->Identity.isAlly = true;
    // The maximum stays at 1000 whatever hp is passed, so an hp of 400 makes a wounded hero.
    fighter->Identity.MaxHP = 1000;
    fighter->Identity.HP = hp;
    std::vector<SkillInfoModel> skills(3);
    for (int i = 0; i < 3; ++i) {
      skills[static_cast<std::size_t>(i)].SkillId = "skill_" + std::to_string(i);
      // The cost equals the slot: 0, 1 and 2.
      skills[static_cast<std::size_t>(i)].SP = i;
      skills[static_cast<std::size_t>(i)].Cooldown = 10;
    }
    fighter->Action.Init(std::move(skills));
    return fighter;
  }

  // The alert that is open, or nullptr.
  UIPopupAlert* OpenAlert() const {
    for (UIPopupAlert* alert : world.FindComponents<UIPopupAlert>())
      if (alert->IsOpen()) return alert;
    return nullptr;
  }

  // Steps real frames until a fixed step has run.
  void UntilFixedStep() {
    const auto before = world.Time().fixedStepCount;
    // Short frames let the loop stop close after the step. It gives up after ten of them, 0.05
    // seconds in all, so it ends even if no step comes.
    for (int i = 0; i < 10 && world.Time().fixedStepCount == before; ++i) world.RunFrame(0.005f);
  }

  // Set when the scene is built; the component belongs to its node, not to the fixture.
  FakeHudBattle* battle = nullptr;
  std::optional<BattleHudViews> hud;
};

}  // namespace lumenfort
