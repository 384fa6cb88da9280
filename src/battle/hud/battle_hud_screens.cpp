/*
 * Sets up sample scenes of the battle HUD for the screen registry, with one component playing both
 * the battle's host and the cached player state. Each entry makes a SampleBattle through
 * StartBattle, builds and fills the real HUD over it in ShowFight, then adds what sets that screen
 * apart. ShowFight reads the battle's flags while it fills the HUD, so they must be set before it
 * runs. Host calls that would change a real battle do nothing here, except that the speed is kept
 * in memory.
 */
#include <memory>
#include <string>
#include <vector>

#include "battle/combat/fighter.h"
#include "battle/combat/prop.h"
#include "battle/hud/battle_controls.h"
#include "battle/hud/battle_hud_host.h"
#include "battle/hud/battle_hud_views.h"
#include "battle/hud/hud_rules.h"
#include "battle/hud/ui_view_fixed_hud.h"
#include "battle/hud/ui_view_floating_hud.h"
#include "battle/hud/ui_view_loading_hud.h"
#include "battle/hud/ui_view_popup_hud.h"
#include "battle/stage/mode_settings.h"
#include "core/managers/scene_controllers.h"
#include "core/ui/popup_stack.h"
#include "core/ui/screen_registry.h"
#include "core/ui/shell_services.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "rules/battle/battle_model.h"

namespace lumenfort {

namespace {

// A battle as the HUD sees it, with no fight behind it: four heroes part-way through a wave, and enemies
// standing where the stage would put them. It also stands in for the cached player state.
class SampleBattle : public engine::Component, public BattleHudHost, public GatewayState {
 public:
  BattleModel battle;
  std::vector<FighterPtr> allies;
  std::vector<FighterPtr> enemies;
  // Set by the raid screen alone; in the others it stays null.
  PropPtr boss;
  PopupStack popups;
  int speed = hud::kSpeedFast;

  const BattleModel& BattleData() const override { return battle; }
  int GetBattleSpeed() override { return speed; }
  void AdjustBattleSpeed(int value, bool) override { speed = value; }
  void OnAutoSkill(bool) override {}
  void OnSkillSelect(Fighter&, int) override {}
  bool IsBattleEnded() const override { return false; }
  bool IsCountdownRunning() const override { return true; }
  void GiveUp() override {}
  void OnQuit(bool) override {}
  PopupStack& Popups() override { return popups; }
  void ShowToast(std::string_view, bool) override {}
  int SummonLevel() const override { return 12; }
  int DailyThirty() const override { return 0; }

  // Allies stand left of the middle, enemies right, in two staggered lines.
  std::optional<engine::ui::Vec2> ScreenPointOf(const Fighter& fighter) const override {
    // On a 1920 by 1080 screen the ally in slot 1 stands at x = 960 - (172.8 + 144) = 643.2 and y
    // = 1080 * 0.40 = 432, and the enemy in slot 0 at x = 1132.8 and y = 496.8. Odd slots form the
    // lower line.
    const float width = Width();
    const int slot = fighter.Identity.slotIndex;
    const float depth = static_cast<float>(slot % 2);
    const float x =
        width / 2 + (fighter.Identity.isAlly ? -1.0f : 1.0f) * (width * 0.09f + slot * width * 0.075f);
    return engine::ui::Vec2{x, Height() * (0.46f - 0.06f * depth)};
  }
  std::optional<engine::ui::Vec2> ScreenPointOf(const Prop&) const override {
    return engine::ui::Vec2{Width() * 0.7f, Height() * 0.52f};
  }

  int TutorialProgress() const override { return 6; }
  void UpdateTutorialProgress(int) override {}
  int AdventureGroupLevel() const override { return 12; }
  std::optional<TempleListModel> TempleData() const override {
    TempleListModel temples;
    for (int type = 0; type < 5; ++type)
      temples.TempleList.push_back({.IsLocked = false,
                                    .TempleId = "",
                                    .TempleTypeIndex = type,
                                    .Level = type == 3 ? 0 : 4 + type * 3,
                                    .TryCount = 0});
    return temples;
  }
  int GuildLevel() const override { return 7; }

 private:
  float Width() const {
    const engine::ui::Canvas* canvas = GetWorld().FindComponent<engine::ui::Canvas>();
    // The canvas size is in canvas units; times the scale factor it gives the pixels that
    // ScreenPointOf must answer in. Without a canvas a screen of 1920 by 1080 is assumed.
    return canvas ? canvas->Size().x * canvas->ScaleFactor() : 1920;
  }
  float Height() const {
    const engine::ui::Canvas* canvas = GetWorld().FindComponent<engine::ui::Canvas>();
    return canvas ? canvas->Size().y * canvas->ScaleFactor() : 1080;
  }
};

SkillInfoModel Skill(std::string id, std::string type, int sp, float cooldown) {
  SkillInfoModel skill;
  skill.SkillId = std::move(id);
  skill.Type = std::move(type);
  skill.SP = sp;
  skill.Cooldown = cooldown;
  return skill;
}

struct SampleHero {
  std::string id;
  std::string skills;  // whose skills it uses
  std::string skill1Type;
  int skill1Cost;
  std::string skill2Type;
  int skill2Cost;
  float hp;  // of the maximum
  float skillPoint;
  int shield = 0;
};

FighterPtr MakeFighter(const SampleHero& hero, int slot, bool isAlly) {
  // Shared ownership, because the floating items follow a fighter through a weak handle: the
  // sample's lists are what keep it alive.
  auto fighter = std::make_shared<Fighter>();
  CharacterIdentity& identity = fighter->Identity;
  identity.CharacterId = hero.id;
  identity.slotIndex = slot;
  identity.isAlly = isAlly;
  identity.MaxHP = 4200;
  // The fraction becomes whole points: 1 gives 4200, and 0 gives 0, which the HP bar takes as
  // fallen.
  identity.HP = static_cast<int>(hero.hp * static_cast<float>(identity.MaxHP));
  identity.AdditionalHP = hero.shield;
  const std::string& number = hero.skills;
  // Index 0 is the free basic attack with cooldown 4; indices 1 and 2 are the hero's own two, with
  // cooldowns 12 and 16. The skill indices in ShowFight count in this order.
  fighter->Action.Init({Skill("skill_" + number + "_1", "Attack", 0, 4),
                        Skill("skill_" + number + "_2", hero.skill1Type, hero.skill1Cost, 12),
                        Skill("skill_" + number + "_3", hero.skill2Type, hero.skill2Cost, 16)});
  fighter->Action.skillPoint = hero.skillPoint;
  return fighter;
}

// Order matters, as ShowFight picks heroes by position. The last has no HP and is the fallen one,
// so the raid, which takes only the first three, shows none fallen.
const std::vector<SampleHero> kHeroes = {
    {"character_002", "002", "AttackDebuffATK", 1, "Attack", 2, 0.86f, 500, 0},
    {"character_003", "003", "Shield", 2, "AttackStun", 2, 0.55f, 240, 900},
    {"character_005", "005", "AttackFire", 2, "Heal", 3, 0.31f, 130, 0},
    {"character_008", "008", "BuffCRI", 1, "AttackIce", 3, 0, 0, 0},
};
// ShowFight reaches up to index 2, so this list needs at least three entries.
const std::vector<SampleHero> kEnemies = {
    {"character_101", "004", "Attack", 1, "Attack", 2, 0.7f, 200, 0},
    {"character_102", "006", "AttackPoison", 1, "Attack", 2, 1, 100, 0},
    {"character_103", "007", "AttackCurse", 2, "Attack", 2, 0.4f, 350, 0},
};

enum class Sample { Dungeon, Raid, Arena };

// Makes the sample a component in the stage's world, so it lives on after the callback that asked
// for it and the HUD can keep pointing to it. The number of heroes may run from 0 to 4, the length
// of kHeroes, as the lookup is not checked.
SampleBattle& StartBattle(const ScreenStage& stage, Sample kind, int heroes) {
  engine::Node& node = stage.world.CreateNode("Sample Battle");
  SampleBattle& sample = node.AddComponent<SampleBattle>();
  BattleModel& battle = sample.battle;
  // An arena battle is fought on the first arena ground, as the game's own arena battles are.
  battle.DungeonIndex = kind == Sample::Arena ? 1 : 2;
  battle.FloorIndex = 7;
  battle.IsGuildRaid = kind == Sample::Raid;
  battle.IsArena = kind == Sample::Arena;
  battle.AllyGuildBuffPower = 7;
  for (int i = 0; i < heroes; ++i)
    sample.allies.push_back(MakeFighter(kHeroes[static_cast<std::size_t>(i)], i, true));
  if (kind != Sample::Raid)
    for (std::size_t i = 0; i < kEnemies.size(); ++i)
      sample.enemies.push_back(MakeFighter(kEnemies[i], static_cast<int>(i), false));
  return sample;
}

// The HUD of a sample battle in the middle of a wave: skills cooling, a hero busy, one fallen, numbers in
// the air and the skill just used named at the side.
BattleHudViews ShowFight(const ScreenStage& stage, SampleBattle& sample, bool namesSkills = true) {
  BattleHudViews hud = BuildBattleHudViews(stage.world, stage.loader, sample);
  // Called by hand because Init follows at once, before the view's own start has had a chance to
  // run.
  hud.fixed.SetUp();
  const BattleModel& battle = sample.battle;
  hud.fixed.Init(sample.allies, battle.ConvertedDungeonId(), battle.IsGuildRaid ? 99 : battle.FloorIndex);
  hud.fixed.RefreshWave(battle.IsGuildRaid || battle.IsArena ? -1 : 2);
  hud.fixed.RefreshLeftTime(battle.IsGuildRaid ? 41 : 67);
  for (const FighterPtr& ally : sample.allies) {
    hud.floating.AddAllyHPBar(ally);
    hud.floating.AddAllySPBar(ally);
  }
  for (const FighterPtr& enemy : sample.enemies) {
    hud.floating.AddEnemyHPBar(enemy);
    hud.floating.AddEnemySPBar(enemy);
  }
  if (!sample.allies.empty()) {
    Fighter& first = *sample.allies[0];
    first.Action.coolPassed[2] = 9;
    first.Action.CurrentTargetSkillIndex = 1;
    first.Identity.RecieveBuff(BuffType::ATK, 20, 6);
    first.Identity.RecieveBuff(BuffType::PDEF, -10, 6);
    if (namesSkills) hud.fixed.ShowSkillInfo(first, 2);
  }
  if (sample.allies.size() > 2) sample.allies[2]->Action.coolPassed[1] = 4.5f;
  // StartBattle adds either all three enemies or none, so index 2 holds once the list is not
  // empty. Ally 1 must exist too, which means at least two heroes in a battle with enemies.
  if (!sample.enemies.empty()) {
    if (namesSkills) hud.fixed.ShowSkillInfo(*sample.enemies[2], 1);
    hud.floating.AddDamage(1284, false, false, *sample.enemies[0]);
    // A damage item writes -1 as MISS.
    hud.floating.AddDamage(-1, false, false, *sample.enemies[1]);
    hud.floating.AddDamage(312, false, true, *sample.allies[1]);
  }
  if (sample.allies.size() > 2) hud.floating.AddDamage(655, true, false, *sample.allies[2]);
  // An HP bar starts full and takes the fighter's real HP in its Refresh, which also hides the bar
  // of a fallen one, so this follows the changes above.
  hud.floating.Refresh();
  // The wave is under way: the cover has long gone.
  if (hud.loading.loadingCover) hud.loading.loadingCover->SetActive(false);
  return hud;
}

}  // namespace

void AddBattleHudScreens(ScreenRegistry& registry) {
  registry.Add("Battle HUD",
               [](const ScreenStage& stage) { ShowFight(stage, StartBattle(stage, Sample::Dungeon, 4)); });
  registry.Add("Battle HUD Announce", [](const ScreenStage& stage) {
    // The wave's start: no skill has been used yet, and the announcement has faded in.
    SampleBattle& sample = StartBattle(stage, Sample::Dungeon, 4);
    BattleHudViews hud = ShowFight(stage, sample, false);
    hud.fixed.ShowAnnounce(AnnouncementText(
        sample.battle, 2, [](std::string_view key) { return ShellText(LanguageDataType::VANTORIC, key); }));
    hud.fixed.announceGroup->alpha = 1;
  });
  registry.Add("Battle HUD Raid", [](const ScreenStage& stage) {
    SampleBattle& sample = StartBattle(stage, Sample::Raid, 3);
    sample.boss = std::make_shared<Prop>(PropType::BOSS, 2'400'000, 1'530'000);
    // The damage agrees with the two amounts above: 2,400,000 - 1,530,000 = 870,000.
    sample.boss->Damage = 870'000;
    BattleHudViews hud = ShowFight(stage, sample);
    // No fight reports the boss here, so its prop and HP are handed to the views directly, once
    // ShowFight has built them.
    hud.floating.enemyProp = sample.boss;
    hud.fixed.OnBossHPUpdate(sample.boss->HP, sample.boss->MaxHP);
    hud.floating.AddDamage(48'211, false, false, *sample.boss);
  });
  registry.Add("Battle HUD Arena",
               [](const ScreenStage& stage) { ShowFight(stage, StartBattle(stage, Sample::Arena, 4)); });
  registry.Add("Battle Give Up", [](const ScreenStage& stage) {
    // The question stops the battle's time, so nothing is left sliding.
    BattleHudViews hud = ShowFight(stage, StartBattle(stage, Sample::Dungeon, 4), false);
    // Goes the real way through Back: the sample has no open popup and its battle never ends, so
    // the question can be asked. ShowFight has put the cover away first, since a click under it
    // would be ignored.
    hud.controls.OnBackButtonClicked();
  });
  registry.Add("Battle Loading", [](const ScreenStage& stage) {
    BattleHudViews hud = ShowFight(stage, StartBattle(stage, Sample::Dungeon, 4), false);
    hud.loading.ShowLoadingPageImmediate();
  });
  registry.Add("Battle Result Win", [](const ScreenStage& stage) {
    BattleHudViews hud = ShowFight(stage, StartBattle(stage, Sample::Dungeon, 4));
    hud.result.ShowResultPage(true);
  });
  registry.Add("Battle Result Lose", [](const ScreenStage& stage) {
    BattleHudViews hud = ShowFight(stage, StartBattle(stage, Sample::Dungeon, 4));
    hud.result.ShowResultPage(false);
  });
  registry.Add("Battle Result Bouts", [](const ScreenStage& stage) {
    SampleBattle& sample = StartBattle(stage, Sample::Arena, 4);
    // Starting as an arena keeps its ground and enemies; the flags are switched before ShowFight
    // hands the battle to the HUD.
    sample.battle.IsArena = false;
    sample.battle.IsChampionArena = true;
    BattleHudViews hud = ShowFight(stage, sample);
    hud.result.ShowResultPage(1, 0);
  });
}

}  // namespace lumenfort
