#include "battle/hud/ingame_hud.h"

#include "battle/hud/battle_controls.h"
#include "battle/hud/list_item_skill.h"
#include "battle/hud/ui_view_fixed_hud.h"
#include "battle/hud/ui_view_floating_hud.h"
#include "battle/hud/ui_view_loading_hud.h"
#include "battle/hud/ui_view_popup_hud.h"
#include "battle/stage/stage_fixture.h"
#include "core/ui/shell_templates.h"
#include "core/ui/ui_manager.h"
#include "core/ui/ui_popup_alert.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/theme.h"

namespace lumenfort::testing {
namespace {

const std::vector<std::string> kHeroes = {"character_001", "character_002", "character_009", "character_010"};

// The battle scene with the real HUD in place of a recording one, and the alerts the HUD asks with.
class IngameHudTest : public StageTest {
 protected:
  IngameHudTest() {
    RegisterShellTemplates(world, loader);
    BattleSceneKit kit;
    kit.resourceText = [this](std::string_view path) { return Text(path); };
    kit.preferences = preferences.get();
    kit.facts = [this] { return facts; };
    kit.sceneBase = [this](engine::World& w) {
      w.CreateNode("UI Manager").AddComponent<UIManager>();
      hud = &w.CreateNode("HUD").AddComponent<IngameHud>(loader,
                                                         [this] { return std::exchange(backKey, false); });
    };
    RegisterBattleScenes(world, kit);
    handOver->BattleData = BattleModel{.DungeonIndex = 1, .FloorIndex = 1};
    handOver->BattleData.CharacterList = {Team(kHeroes, 30, 5)};
    handOver->BattleData.BuildEnemyLists(balance->Tables());
    SetAuto(true);
  }

  // Runs frames until the fight of the first wave is on.
  void UntilFighting() {
    world.LoadScene(kBattleSceneName);
    for (int frame = 0; frame < 600; ++frame) {
      world.RunFrame(kFrame);
      controller = IngameController::Instance();
      if (controller && controller->HasField() && controller->Field().IsFighting()) return;
    }
    FAIL() << "the fight never began";
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.RunFrame(kFrame);
  }
  UIPopupAlert* OpenAlert() const {
    for (UIPopupAlert* alert : world.FindComponents<UIPopupAlert>())
      if (alert->IsOpen()) return alert;
    return nullptr;
  }

  engine::ui::Theme theme = engine::ui::Theme::Load(AssetFolder() / "layouts/theme.xml");
  engine::ui::LayoutLoader loader{world, theme, AssetFolder() / "layouts",
                                  [](std::string_view) { return "x"; }};
  IngameHud* hud = nullptr;
  bool backKey = false;
};

TEST_F(IngameHudTest, ABattleRunsOnTheHudToItsResultPage) {
  UntilFighting();
  ASSERT_TRUE(hud->Views());
  const BattleHudViews& views = *hud->Views();
  for (const ListItemSkillSelection* row : views.fixed.skillSelectionItemList) EXPECT_TRUE(row->isInited);
  EXPECT_FALSE(views.loading.IsLoadingShowing());
  EXPECT_EQ(views.floating.allyHPBarList.size(), kHeroes.size());
  EXPECT_FALSE(views.floating.enemyHPBarList.empty());
  for (int frame = 0; frame < 600 * 60 && !views.result.IsShowing(); ++frame) world.RunFrame(kFrame);
  EXPECT_TRUE(views.result.IsShowing());
  EXPECT_TRUE(handOver->BattleResult.didWin);
  Frames(60);
  EXPECT_FALSE(views.fixed.buttonAuto->IsInteractable());
}

TEST_F(IngameHudTest, GivingUpFromTheHudLosesAndLeaves) {
  UntilFighting();
  hud->Views()->fixed.OnBackButtonClicked();
  Frames(20);
  ASSERT_NE(OpenAlert(), nullptr);
  EXPECT_EQ(world.Time().timeScale, 0);
  OpenAlert()->OnAcceptButton();
  Frames(20);
  EXPECT_TRUE(controller->IsBattleEnded());
  EXPECT_FALSE(handOver->BattleResult.didWin);
  EXPECT_TRUE(handOver->BattleResult.validCompletion);
  EXPECT_EQ(world.Time().timeScale, 1);
  // The cover comes down as the scene is left, and a back press under it asks nothing.
  EXPECT_TRUE(hud->Views()->loading.IsLoadingShowing());
  backKey = true;
  Frames(5);
  EXPECT_EQ(OpenAlert(), nullptr);
}

TEST_F(IngameHudTest, TheBackKeyAsksOnlyOnceTheWaveIsUnderWay) {
  world.LoadScene(kBattleSceneName);
  Frames(2);
  // At the scene's start the cover shows and the clock has not begun: the key does nothing.
  backKey = true;
  Frames(5);
  EXPECT_EQ(OpenAlert(), nullptr);
  UntilFighting();
  backKey = true;
  Frames(20);
  ASSERT_NE(OpenAlert(), nullptr);
  // The key again closes the question as a cancel, at the speed in force.
  OpenAlert()->Close();
  Frames(20);
  EXPECT_EQ(OpenAlert(), nullptr);
  EXPECT_GT(world.Time().timeScale, 0);
  EXPECT_FALSE(controller->IsBattleEnded());
}

}  // namespace
}  // namespace lumenfort::testing
