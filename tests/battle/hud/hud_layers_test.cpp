#include "battle/hud/floating_hud_items.h"
#include "battle/hud/hud_fixture.h"
#include "core/managers/option_manager.h"
#include "core/ui/aspect_ratio_modifier.h"
#include "core/ui/shell_services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_pass.h"
#include "engine/ui/ui_rect.h"

namespace lumenfort {
namespace {

using HudLayersTest = HudTest;

TEST_F(HudLayersTest, TheCoverBlocksTheKeyFromItsFadeInToTheEndOfItsFadeOut) {
  Start();
  UIViewLoadingHUD& cover = hud->loading;
  cover.ShowLoadingPageImmediate();
  EXPECT_FALSE(cover.IsLoadingShowing());
  cover.ShowLoadingPage();
  Seconds(0.5f);
  EXPECT_NEAR(cover.Opacity(), 0.5f, 0.03f);
  EXPECT_TRUE(cover.IsLoadingShowing());
  Seconds(0.6f);
  cover.HideLoadingPage();
  Seconds(0.9f);
  EXPECT_TRUE(cover.IsLoadingShowing());
  EXPECT_TRUE(cover.loadingCover->IsActiveSelf());
  Seconds(0.2f);
  EXPECT_FALSE(cover.IsLoadingShowing());
  EXPECT_FALSE(cover.loadingCover->IsActiveSelf());
}

TEST_F(HudLayersTest, TheCoverShowsThePublishersLoadingLogoWhateverTheLanguage) {
  // Without the publisher's panel the layout's logo stays, in English as in any language.
  Start();
  EXPECT_EQ(hud->loading.logo->picture, "ui/logo_zh");

  ShellServices shell = Shell();
  std::vector<bool> asked;
  shell.setPublisherLogo = [&asked](engine::ui::Image& target, bool isBig) {
    asked.push_back(isBig);
    target.picture = "publisher";
  };
  SetShell(shell);
  Start();
  EXPECT_EQ(hud->loading.logo->picture, "publisher");
  EXPECT_EQ(asked, std::vector<bool>{false});
}

TEST_F(HudLayersTest, AutoRetryLeavesANormalDungeonByItself) {
  OptionManager::Instance()->IsAutoRetry = true;
  Start();
  hud->result.ShowResultPage(true);
  Seconds(0.26f);
  EXPECT_NEAR(hud->result.resultGroup->alpha, 0.5f, 0.05f);
  hud->result.OnConfirmButtonClicked();
  Seconds(1.6f);
  EXPECT_TRUE(battle->quits.empty());
  Seconds(0.2f);
  EXPECT_EQ(battle->quits, std::vector<bool>{false});
}

TEST_F(HudLayersTest, TheResultPageWaitsForConfirmOutsideAutoRetry) {
  const struct {
    const char* name;
    bool BattleModel::*mode;
    bool autoRetry;
  } cases[] = {{"no auto-retry", nullptr, false},
               {"hard dungeon", &BattleModel::IsHard, true},
               {"champion arena, full result", &BattleModel::IsChampionArena, true}};
  for (const auto& c : cases) {
    battle->battle = {};
    if (c.mode) battle->battle.*c.mode = true;
    battle->quits.clear();
    Start();
    // The HUD's own set-up clears the flag outside normal dungeons; a flag set later still does nothing.
    OptionManager::Instance()->IsAutoRetry = c.autoRetry;
    hud->result.ShowResultPage(false);
    Seconds(3);
    EXPECT_TRUE(battle->quits.empty()) << c.name;
    OptionManager::Instance()->IsAutoRetry = false;
    hud->result.OnConfirmButtonClicked();
    EXPECT_EQ(battle->quits, std::vector<bool>{false}) << c.name;
  }
}

TEST_F(HudLayersTest, AChampionBoutScoreGoesOnToTheNextBout) {
  battle->battle.IsChampionArena = true;
  texts["ui:arena_defense_win"] = "{0} won";
  texts["ui:arena_defense_lose"] = "{0} lost";
  ReloadTexts();
  Start();
  hud->result.ShowResultPage(1, 0);
  EXPECT_EQ(hud->result.resultText->text, "1 won 0 lost");
  Seconds(1.9f);
  EXPECT_TRUE(battle->quits.empty());
  Seconds(0.2f);
  EXPECT_EQ(battle->quits, std::vector<bool>{false});
}

class FloatingHudTest : public HudTest {
 protected:
  UIViewFloatingHUD& Floating() { return hud->floating; }

  // Lays the HUD out as the battle builds its canvases for a screen of this shape.
  void LayOutFor(engine::ui::Vec2 screen) {
    const engine::ui::LayoutPass layout([](const engine::ui::Label&, float) { return engine::ui::Vec2{}; });
    int drawIndex = 0;
    for (std::string_view canvas : {hud_canvases::kFixed, hud_canvases::kFloating, hud_canvases::kNumbers}) {
      engine::Node& node = *world.FindNode(canvas);
      node.GetComponent<engine::ui::Canvas>()->scaler.match =
          screen.x / screen.y >= AspectRatioModifier::kMatchHeightRatio ? 1 : 0;
      layout.LayOutCanvas(node, screen, drawIndex);
    }
  }
};

TEST_F(FloatingHudTest, APoolOfTwentyFiveNumbers) {
  Start();
  const FighterPtr target = Hero("character_001", 0);
  const engine::Node& numbers = *Floating().listOfDamage[0]->GetNode().Parent();
  const std::size_t made = numbers.ChildCount();
  for (int i = 0; i < 26; ++i) Floating().AddDamage(100 + i, false, false, *target);
  EXPECT_EQ(Floating().VisibleNumbers(), UIViewFloatingHUD::kPoolSize);
  EXPECT_EQ(numbers.ChildCount(), made);
  EXPECT_EQ(made, static_cast<std::size_t>(UIViewFloatingHUD::kPoolSize));
  // Each is hidden a second after it popped, and free again.
  Seconds(1.05f);
  EXPECT_EQ(Floating().VisibleNumbers(), 0);
}

// A number rising out of a tall fighter passes the time panel and the skill plates: it is drawn over them,
// and it fades with the rest of the HUD under the result page.
TEST_F(FloatingHudTest, NumbersRiseOverTheFixedHudAndFadeUnderTheResultPage) {
  Start();
  auto canvasOf = [](const engine::Node& node) {
    const engine::Node* at = &node;
    while (at && !at->GetComponent<engine::ui::Canvas>()) at = at->Parent();
    return at ? at->GetComponent<engine::ui::Canvas>() : nullptr;
  };
  const engine::ui::Canvas* numbers = canvasOf(Floating().listOfDamage[0]->GetNode());
  const engine::ui::Canvas* fixed = canvasOf(hud->fixed.GetNode());
  ASSERT_TRUE(numbers && fixed);
  EXPECT_GT(numbers->order, fixed->order);
  EXPECT_LT(numbers->order, canvasOf(hud->result.GetNode())->order);
  EXPECT_FLOAT_EQ(UnitsPerPixelOf(Floating().listOfDamage[0]->GetNode()),
                  UnitsPerPixelOf(Floating().GetNode()));
  const FighterPtr target = Hero("character_001", 0);
  Floating().AddDamage(120, false, false, *target);
  hud->result.ShowResultPage(true);
  Seconds(0.6f);
  float shown = 1;
  for (const engine::Node* at = &Floating().listOfDamage[0]->GetNode(); at; at = at->Parent())
    if (const auto* group = at->GetComponent<engine::ui::GroupOpacity>()) shown *= group->alpha;
  EXPECT_FLOAT_EQ(shown, 0);
}

TEST_F(FloatingHudTest, AMissOnAShieldReadsMissInTheShieldsColourHigherUp) {
  Start();
  const FighterPtr target = Hero("character_001", 0);
  Floating().AddDamage(350, false, false, *target);
  Floating().AddDamage(-1, false, true, *target);
  const FloatingHUDItemDamage& plain = *Floating().listOfDamage[0];
  const FloatingHUDItemDamage& miss = *Floating().listOfDamage[1];
  EXPECT_EQ(plain.text->text, "350");
  EXPECT_EQ(plain.text->tint, plain.hpDamageColor);
  EXPECT_EQ(miss.text->text, "MISS");
  EXPECT_EQ(miss.text->tint, miss.additionalHpDamageColor);
  const float unitsPerPixel = 1 / world.FindComponent<engine::ui::Canvas>()->ScaleFactor();
  EXPECT_FLOAT_EQ(miss.rect->rect.anchoredPosition.y - plain.rect->rect.anchoredPosition.y,
                  UIViewFloatingHUD::kShieldRaise);
  EXPECT_NEAR(plain.rect->rect.anchoredPosition.y, 500 * unitsPerPixel, 0.01f);
  // It rises, then stands.
  Seconds(0.8f);
  EXPECT_NEAR(plain.rect->rect.anchoredPosition.y - 500 * unitsPerPixel, FloatingHUDItemDamage::kRiseHeight,
              15);
}

TEST_F(FloatingHudTest, ACriticalHitStandsLargerInItsOwnColour) {
  Start();
  const engine::ui::Vec2 at{400, 300};
  Floating().AddDamageAt(350, false, false, at);
  Floating().AddDamageAt(700, false, false, at, /*isCritical=*/true);
  // Only a blow's damage can be critical: a heal or a hit on a shield keeps its own look.
  Floating().AddDamageAt(90, true, false, at, true);
  Floating().AddDamageAt(40, false, true, at, true);
  const auto& items = Floating().listOfDamage;
  // It pops as a picture of its text at the size it settles to, enlarged, and settles to that text itself.
  EXPECT_FLOAT_EQ(items[1]->text->magnify, FloatingHUDItemDamage::kPopScale);
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(items[1]->text->magnify, 1);
  EXPECT_EQ(items[1]->text->tint, items[1]->criticalColor);
  EXPECT_FLOAT_EQ(items[1]->GetNode().LocalScale().x,
                  FloatingHUDItemDamage::kCriticalScale * items[0]->GetNode().LocalScale().x);
  EXPECT_EQ(items[2]->text->tint, items[2]->healColor);
  EXPECT_EQ(items[3]->text->tint, items[3]->additionalHpDamageColor);
  for (int plain : {0, 2, 3}) EXPECT_FLOAT_EQ(items[plain]->GetNode().LocalScale().x, 1);
}

// A hit on a head high in the view, plain or critical, rises only until the number stands under the pieces
// of the top HUD above it (the buffs, the clock, the raid boss's bar, the controls and auto retry), or at the
// top of the screen between them, at every shape of screen; one struck higher still comes down under them;
// one lower down rises its full height.
TEST_F(FloatingHudTest, NumbersStruckHighInTheViewStandWhollyUnderThePiecesOfTheTopHud) {
  const char* pieces[] = {"Place Plate", "Buff Row",       "Clock Plate", "Boss Skull", "Boss HP",
                          "Auto Retry",  "Speed Button 0", "Auto Button", "Back Button"};
  struct Number {
    int damage;
    float x;      // from the centre of the canvas, as a share of its width
    float below;  // pixels below the top of the screen where the blow is struck
    bool critical;
  };
  const Number numbers[] = {{350, -0.42f, 300, false},
                            {48211, 0, 300, false},
                            {700, 0.08f, 20, true},
                            {80, 0.47f, 300, false},
                            {655, 0.25f, 20, false}};
  Start();
  hud->fixed.bossBar->SetActive(true);
  hud->fixed.autoRetryObject->SetActive(true);
  // One of the player's lasting buffs shows at the top left.
  engine::Node& buff = *world.FindNode("Buff List")->Find("Buff Row");
  buff.SetActive(true);
  buff.Find("Buff Icon")->GetComponent<engine::ui::Image>()->picture = "ui/battle/buff";
  buff.Find("Buff Text")->GetComponent<engine::ui::Label>()->text = "12";
  for (const engine::ui::Vec2 screen : {engine::ui::Vec2{1920, 1080}, {2400, 1080}, {1440, 1080}}) {
    SCOPED_TRACE(screen.x);
    LayOutFor(screen);
    const float unitsPerPixel = UnitsPerPixelOf(Floating().listOfDamage[0]->GetNode());
    for (const Number& number : numbers)
      Floating().AddDamageAt(number.damage, false, false,
                             engine::ui::Vec2{screen.x * (0.5f + number.x), screen.y - number.below},
                             number.critical);
    Floating().AddDamageAt(90, false, false, engine::ui::Vec2{800, 100});
    // Once it has popped, as it rises, and where it stands.
    for (float seconds : {0.2f, 0.6f}) {
      Seconds(seconds);
      for (std::size_t i = 0; i < std::size(numbers); ++i) {
        const FloatingHUDItemDamage& item = *Floating().listOfDamage[i];
        const float scale = item.GetNode().LocalScale().y;
        const float top = item.rect->rect.anchoredPosition.y + item.rect->rect.sizeDelta.y * scale;
        // The digits' span: a character about 32 units wide at the number's size.
        const float x = item.rect->rect.anchoredPosition.x;
        const float half = static_cast<float>(item.text->text.size()) * 16 * scale;
        // The lowest piece above it, or the top of the screen where none is.
        float lowest = CanvasHeightOf(item.GetNode());
        for (const char* piece : pieces) {
          const engine::ui::Box box = world.FindNode(piece)->GetComponent<engine::ui::UiRect>()->ShownBox();
          if (x + half > box.x && x - half < box.x + box.width) lowest = std::min(lowest, box.y);
        }
        EXPECT_LE(top, lowest) << item.text->text << " " << seconds;
        if (seconds > 0.5f) {
          EXPECT_GT(top, lowest - 40) << item.text->text;
        }
      }
    }
    EXPECT_NEAR(
        Floating().listOfDamage[std::size(numbers)]->rect->rect.anchoredPosition.y - 100 * unitsPerPixel,
        FloatingHUDItemDamage::kRiseHeight, 15);
    Seconds(1);
  }
}

// A piece that shows only once a number has begun to rise, as a raid boss's bar after the first blow, moves
// the number that is still rising down under it.
TEST_F(FloatingHudTest, ARisingNumberComesDownUnderAPieceShownAfterItPopped) {
  Start();
  const engine::ui::Vec2 screen{1920, 1080};
  engine::Node& bossBar = *hud->fixed.bossBar;
  const auto boxOf = [&](std::string_view piece) {
    return bossBar.Find(piece)->GetComponent<engine::ui::UiRect>()->ShownBox();
  };
  // Where the bar stands once it shows.
  bossBar.SetActive(true);
  LayOutFor(screen);
  const engine::ui::Box bar = boxOf("Boss HP");
  bossBar.SetActive(false);
  LayOutFor(screen);
  const float unitsPerPixel = UnitsPerPixelOf(Floating().listOfDamage[0]->GetNode());
  Floating().AddDamageAt(350, false, false,
                         engine::ui::Vec2{(bar.x + bar.width / 2) / unitsPerPixel, screen.y - 20});
  const FloatingHUDItemDamage& item = *Floating().listOfDamage[0];
  const auto top = [&] {
    return item.rect->rect.anchoredPosition.y + item.rect->rect.sizeDelta.y * item.GetNode().LocalScale().y;
  };
  Seconds(0.1f);
  ASSERT_GT(top(), bar.y);
  bossBar.SetActive(true);
  LayOutFor(screen);
  Seconds(0.1f);
  EXPECT_LE(top(), bar.y);
}

TEST_F(FloatingHudTest, BarsMadeWithTheSceneStandOverTheirFighterOnASmallerScreen) {
  // The battle adds its bars in the frame that builds the HUD, before the canvas is first scaled.
  hud.emplace(BuildBattleHudViews(world, loader, *battle));
  const FighterPtr hero = Hero("character_001", 1);
  Floating().AddAllyHPBar(hero);
  const engine::ui::LayoutPass layout([](const engine::ui::Label&, float) { return engine::ui::Vec2{}; });
  int drawIndex = 0;
  layout.LayOutCanvas(*world.FindNode(hud_canvases::kFloating), {1280, 720}, drawIndex);
  Seconds(1);
  const float unitsPerPixel = UnitsPerPixelOf(Floating().GetNode());
  ASSERT_FLOAT_EQ(unitsPerPixel, 1.5f);
  const engine::ui::Vec2 head = *battle->ScreenPointOf(*hero);
  const FloatingHUDItemHP& bar = *Floating().allyHPBarList[0];
  EXPECT_NEAR(bar.Position().x, head.x * unitsPerPixel, 1);
  EXPECT_NEAR(bar.Position().y, head.y * unitsPerPixel + bar.YOffset, 1);
}

TEST_F(FloatingHudTest, BarsFollowHpSkillPointsAndShield) {
  Start();
  const FighterPtr hero = Hero("character_001", 0, 400);
  hero->Action.skillPoint = 220;
  Floating().AddAllyHPBar(hero);
  Floating().AddAllySPBar(hero);
  FloatingHUDItemHP& hp = *Floating().allyHPBarList[0];
  // Full until the first refresh, whatever the HP.
  EXPECT_EQ(hp.slider->Value(), 1000);
  EXPECT_EQ(Floating().allySPBarList[0]->slider->Value(), 220);
  Floating().Refresh();
  EXPECT_EQ(hp.slider->Value(), 400);
  EXPECT_FALSE(hp.shieldTransform->IsActiveSelf());
  hero->Identity.AdditionalHP = 300;
  Floating().Refresh();
  EXPECT_TRUE(hp.shieldTransform->IsActiveSelf());
  EXPECT_EQ(hp.shieldText->text, "300");
  hero->Identity.AdditionalHP = 0;
  Floating().Refresh();
  EXPECT_FALSE(hp.shieldTransform->IsActiveSelf());
  hero->Identity.AdditionalHP = 300;
  Floating().Refresh();
  EXPECT_EQ(hp.shieldText->text, "300");
  hero->Identity.HP = 0;
  Floating().Refresh();
  EXPECT_FALSE(hp.GetNode().IsActiveSelf());
  EXPECT_FALSE(Floating().allySPBarList[0]->GetNode().IsActiveSelf());
}

TEST_F(FloatingHudTest, EnemyBarsAreReplacedEachWave) {
  Start();
  std::vector<FighterPtr> wave = {Hero("character_101", 0), Hero("character_102", 1)};
  for (const FighterPtr& enemy : wave) Floating().AddEnemyHPBar(enemy);
  Floating().ClearEnemyHPBars();
  // The wave's enemies are gone; refreshing their old bars must not reach them.
  wave.clear();
  Floating().AddEnemyHPBar(Hero("character_103", 0));
  Frames(2);
  Floating().Refresh();
  EXPECT_EQ(Floating().enemyHPBarList.size(), 1u);
}

TEST_F(FloatingHudTest, TheRaidsDamagePanelShowsFromTheFirstFrame) {
  battle->battle.IsGuildRaid = true;
  Start();
  auto boss = std::make_shared<Prop>(PropType::BOSS, 100000, 100000);
  Floating().enemyProp = boss;
  Frames(1);
  ASSERT_NE(Floating().propDamage, nullptr);
  EXPECT_EQ(Floating().propDamage->damageText->text, "0");
  EXPECT_FALSE(Floating().propDamage->followProp.expired());
  boss->ReceiveDamage(4200);
  Frames(1);
  EXPECT_EQ(Floating().propDamage->damageText->text, "4200");
}

// Over a boss that stands high in the view, the panel of the damage dealt comes down under the boss's bar
// and the controls rather than slide under them, on wide screens too, leaving room above it for a row of
// numbers: those rising out of the boss stand there, over neither the bar nor the panel.
TEST_F(FloatingHudTest, TheRaidsDamagePanelStandsUnderTheTopOfTheScreen) {
  battle->battle.IsGuildRaid = true;
  Start();
  hud->fixed.bossBar->SetActive(true);
  auto boss = std::make_shared<Prop>(PropType::BOSS, 100000, 100000);
  Floating().enemyProp = boss;
  for (const engine::ui::Vec2 screen : {engine::ui::Vec2{1920, 1080}, {2400, 1080}}) {
    SCOPED_TRACE(screen.x);
    LayOutFor(screen);
    boss->ReceiveDamage(100);
    Frames(1);
    FloatingHUDItemPropDamage& panel = *Floating().propDamage;
    // Its place over the boss would put its top 300 units higher than the boss's point, in the bar.
    panel.YOffset = 300;
    Seconds(1);
    const engine::ui::LayoutRect& placed = panel.GetNode().GetComponent<engine::ui::UiRect>()->rect;
    const float top = placed.anchoredPosition.y + placed.sizeDelta.y;
    const float bar = world.FindNode("Boss Skull")->GetComponent<engine::ui::UiRect>()->ShownBox().y;
    Floating().AddDamage(9999, false, false, *boss);
    Floating().AddDamageAt(9999, false, false, battle->ScreenPointOf(*boss), /*isCritical=*/true);
    Seconds(0.6f);
    float lowest = bar;
    for (int i = 0; i < 2; ++i) {
      const FloatingHUDItemDamage& number = *Floating().listOfDamage[i];
      const float bottom = number.rect->rect.anchoredPosition.y;
      EXPECT_LE(bottom + number.rect->rect.sizeDelta.y * number.GetNode().LocalScale().y, bar);
      lowest = std::min(lowest, bottom);
    }
    EXPECT_LE(top, lowest);
    EXPECT_GT(top, bar - 200);
  }
}

}  // namespace
}  // namespace lumenfort
