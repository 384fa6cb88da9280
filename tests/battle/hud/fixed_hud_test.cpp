/*
 * Checks the fixed part of the HUD: the buff text, the skill buttons, the skill plates, auto
 * retry, the boss bar and the wave label. Most tests set the battle record, call Start to build
 * the HUD, hand it a team through Init, and then compare widgets with the fighters' state. The
 * skill buttons follow the fighters frame by frame, so a changed gauge or cooldown shows only
 * after a frame has run. A click comes back as a pick recorded by the fake controller.
 */
#include "battle/hud/ui_view_fixed_hud.h"

#include "battle/combat/skill_influence.h"
#include "battle/hud/hud_fixture.h"
#include "battle/hud/hud_rules.h"
#include "battle/hud/list_item_skill.h"
#include "battle/hud/list_item_skill_information.h"
#include "core/managers/option_manager.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"

namespace lumenfort {
namespace {

TEST(AppliedBuffTextTest, SumsEachKindAndPutsTheLastMetOnTop) {
  const auto buff = [](BuffType type, int power) { return SkillInfluence::Buff(type, power, 5); };
  // Buffs of one kind add up in the place where the kind was first met, and later kinds go above
  // earlier ones: CRI 5, HIT 3, CRI 7 gives HIT 3 over CRI 12. The sign is written apart from the
  // size, and a sum of 0, as from 4 and -4, takes the minus. A shield blessing adds no line.
  const struct {
    std::vector<SkillInfluence> influences;
    std::string text;
  } cases[] = {
      {{buff(BuffType::ATK, 20), buff(BuffType::PDEF, -10)}, "物理防御 - 10\n物理攻击 + 20"},
      {{buff(BuffType::CRI, 5), buff(BuffType::HIT, 3), buff(BuffType::CRI, 7)}, "命中 + 3\n暴击 + 12"},
      {{buff(BuffType::FLEE, 4), buff(BuffType::FLEE, -4)}, "闪避 - 0"},
      {{SkillInfluence::Bless(BlessType::SHIELD, 300, 5), buff(BuffType::SPRE, 1)}, "法力 + 1"},
      {{}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(hud::AppliedBuffText(c.influences), c.text);
}

class FixedHudTest : public HudTest {
 protected:
  UIViewFixedHUD& Fixed() { return hud->fixed; }
  // Both indices count from 0, but the button's index is not the skill slot: button 1 stands for
  // slot 2 of the fighter.
  ListItemSkill& Item(int row, int skill) {
    return *Fixed()
                .skillSelectionItemList[static_cast<std::size_t>(row)]
                ->skillList[static_cast<std::size_t>(skill)];
  }
  static int ShownCostIcons(const ListItemSkill& item) {
    int shown = 0;
    // Only the icon's own flag counts, so the result does not depend on whether the row around it
    // is shown.
    for (const auto& icon : item.spIconList) shown += icon->GetNode().IsActiveSelf() ? 1 : 0;
    return shown;
  }
  std::vector<FighterPtr> Team(int size) {
    std::vector<FighterPtr> team;
    team.reserve(size);
    // Ids count from 1 and slots from 0: the first hero is character_001 in slot 0.
    for (int i = 0; i < size; ++i) team.push_back(Hero("character_00" + std::to_string(i + 1), i));
    return team;
  }
};

TEST_F(FixedHudTest, ATeamOfThreeHidesTheFourthRow) {
  Start();
  const std::vector<FighterPtr> team = Team(3);
  Fixed().Init(team, "dungeon_01", 3);
  for (int row = 0; row < 4; ++row)
    EXPECT_EQ(Fixed().skillSelectionItemList[static_cast<std::size_t>(row)]->GetNode().IsActiveSelf(),
              row < 3);
}

TEST_F(FixedHudTest, ASkillOpensWhenTheGaugeHoldsItsCostAndItHasCooledDown) {
  Start();
  std::vector<FighterPtr> team = Team(1);
  Fighter& hero = *team[0];
  // The cost is raised from the fixture's 2 before Init, which then shows three icons for it.
  hero.Action.skillModelList[2].SP = 3;
  Fixed().Init(team, "dungeon_01", 3);
  ListItemSkill& costly = Item(0, 1);
  EXPECT_EQ(ShownCostIcons(costly), 3);
  // Each button shows the skill's own icon, not one for its kind.
  EXPECT_EQ(costly.skillIcon->picture, "Skills/skill_2");
  // One point of SP costs 100 on the gauge, so a cost of 3 needs 300: 299 stays closed and 300
  // opens. The fixture's cooldown is 10, so with 4 passed the button stays closed even at 300.
  const struct {
    float skillPoint;
    float cooled;
    bool open;
  } steps[] = {{299, 10, false}, {300, 10, true}, {300, 4, false}, {450, 10, true}};
  for (const auto& step : steps) {
    hero.Action.skillPoint = step.skillPoint;
    hero.Action.coolPassed[2] = step.cooled;
    // The button is brought up to date by the frame, not by the assignments above.
    Frames(1);
    EXPECT_EQ(costly.button->IsInteractable(), step.open) << step.skillPoint << " " << step.cooled;
  }
  // The player's pick goes to the controller with the hero and the slot.
  costly.button->Click();
  EXPECT_EQ(battle->picks, (std::vector<std::pair<std::string, int>>{{"character_001", 2}}));
}

TEST_F(FixedHudTest, SkillsAreNeverPickedByHandInTheArena) {
  battle->battle.IsArena = true;
  Start();
  std::vector<FighterPtr> team = Team(1);
  // This is far more than the skill costs, so the gauge is not what keeps the button closed.
  team[0]->Action.skillPoint = 500;
  Fixed().Init(team, "arena_01", -1);
  Frames(1);
  EXPECT_FALSE(Item(0, 0).button->IsInteractable());
  EXPECT_FALSE(Fixed().buttonAuto->IsInteractable());
  EXPECT_FALSE(Fixed().dungeonFloorText->GetNode().IsActiveSelf());
}

TEST_F(FixedHudTest, SkillPlatesTakeTurnsAndEachSideHasItsOwn) {
  Start();
  const std::vector<FighterPtr> team = Team(3);
  FighterPtr enemy = Hero("character_101", 0);
  // Hero makes allies; this flag is what sends the plate to the right-hand pair.
  enemy->Identity.isAlly = false;
  Fixed().Init(team, "dungeon_01", 3);
  // Tells for the two plates of one side which of them are still moving or shown.
  const auto busy = [](const std::array<ListItemSkillInformation*, 2>& panels) {
    return std::pair{panels[0]->IsAnimating(), panels[1]->IsAnimating()};
  };
  Fixed().ShowSkillInfo(*team[0], 1);
  EXPECT_EQ(Fixed().lastSkillLeftInfoIndex, 0);
  EXPECT_EQ(Fixed().skillInformationLeft[0]->skillImage->picture, "Skills/skill_1");
  Fixed().ShowSkillInfo(*team[1], 1);
  EXPECT_EQ(Fixed().lastSkillLeftInfoIndex, 1);
  // The third skill comes while both plates are busy and takes plate 0 over again: the index runs
  // 0, 1, 0.
  Fixed().ShowSkillInfo(*team[2], 2);
  EXPECT_EQ(Fixed().lastSkillLeftInfoIndex, 0);
  EXPECT_EQ(busy(Fixed().skillInformationLeft), std::pair(true, true));
  Fixed().ShowSkillInfo(*enemy, 1);
  // The enemy's plate starts at the first place of its own side, whatever the left side has used.
  EXPECT_EQ(busy(Fixed().skillInformationRight), std::pair(true, false));
  // In, shown, out: four seconds of battle time, then the plate is free again.
  Seconds(4.1f);
  EXPECT_EQ(busy(Fixed().skillInformationLeft), std::pair(false, false));
}

TEST_F(FixedHudTest, AutoRetryOnlyInNormalDungeons) {
  const struct {
    const char* name;
    bool BattleModel::*mode;
    bool shown;
  } cases[] = {{"normal", nullptr, true},
               {"hard", &BattleModel::IsHard, false},
               {"special", &BattleModel::IsSpecial, false},
               {"tower", &BattleModel::IsTowerBattle, false},
               {"raid", &BattleModel::IsGuildRaid, false}};
  for (const auto& c : cases) {
    battle->battle = {};
    if (c.mode) battle->battle.*c.mode = true;
    // Set again for each row, because the option outlives the HUD and Start clears it outside
    // normal dungeons.
    OptionManager::Instance()->IsAutoRetry = true;
    Start();
    EXPECT_EQ(Fixed().autoRetryObject->IsActiveSelf(), c.shown) << c.name;
    EXPECT_EQ(OptionManager::Instance()->IsAutoRetry, c.shown) << c.name;
    EXPECT_EQ(Fixed().autoRetryToggle->IsOn(), c.shown) << c.name;
  }
}

TEST_F(FixedHudTest, BossBarAndWaveLabels) {
  battle->battle.IsGuildRaid = true;
  Start();
  EXPECT_TRUE(Fixed().bossBar->IsActiveSelf());
  // HP below zero empties the slider but is still written as it is, so the text reads -50.
  Fixed().OnBossHPUpdate(-50, 1000);
  EXPECT_EQ(Fixed().bossHpSlider->Value(), 0);
  EXPECT_EQ(Fixed().bossHpValueText->text, "(-50/1000)");
  Fixed().OnBossHPUpdate(250, 1000);
  EXPECT_FLOAT_EQ(Fixed().bossHpSlider->Value(), 0.25f);
  // Without a wave number the time takes the wave label's place.
  Fixed().RefreshWave(-1);
  EXPECT_FALSE(Fixed().waveInfoText->GetNode().IsActiveSelf());
  EXPECT_EQ(Fixed().leftTimeText->GetNode().GetComponent<engine::ui::UiRect>()->rect.anchoredPosition,
            Fixed().waveInfoText->GetNode().GetComponent<engine::ui::UiRect>()->rect.anchoredPosition);
}

}  // namespace
}  // namespace lumenfort
