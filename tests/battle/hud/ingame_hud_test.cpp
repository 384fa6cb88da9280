#include "battle/hud/ingame_hud.h"

#include "battle/hud/battle_controls.h"
#include "battle/hud/floating_hud_items.h"
#include "battle/hud/list_item_skill.h"
#include "battle/hud/list_item_skill_information.h"
#include "battle/hud/ui_view_fixed_hud.h"
#include "battle/hud/ui_view_floating_hud.h"
#include "battle/hud/ui_view_loading_hud.h"
#include "battle/hud/ui_view_popup_hud.h"
#include "battle/stage/stage_fixture.h"
#include "core/ui/aspect_ratio_modifier.h"
#include "core/ui/shell_templates.h"
#include "core/ui/ui_manager.h"
#include "core/ui/ui_popup_alert.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/layout_pass.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui_rect.h"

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

// The real HUD over a real fight, filmed and laid out for a screen of another shape.
class HudFramingTest : public IngameHudTest, public ::testing::WithParamInterface<ScreenShape> {
 protected:
  HudFramingTest() {
    BattleSceneKit kit = SceneKit();
    kit.aspect = [] { return GetParam().Aspect(); };
    kit.sceneBase = [this](engine::World& w) {
      w.CreateNode("UI Manager").AddComponent<UIManager>();
      hud = &w.CreateNode("HUD").AddComponent<IngameHud>(loader, [] { return false; });
    };
    RegisterBattleScenes(world, kit);
  }

  void LayOut() {
    const engine::ui::LayoutPass pass([](const engine::ui::Label&, float) { return engine::ui::Vec2{}; });
    const engine::ui::Vec2 screen{static_cast<float>(GetParam().width),
                                  static_cast<float>(GetParam().height)};
    int drawIndex = 0;
    for (std::string_view name : {hud_canvases::kFloating, hud_canvases::kFixed}) {
      engine::Node& canvas = *world.FindNode(name);
      canvas.GetComponent<engine::ui::Canvas>()->scaler.match =
          screen.x / screen.y >= AspectRatioModifier::kMatchHeightRatio ? 1 : 0;
      pass.LayOutCanvas(canvas, screen, drawIndex);
    }
  }
};

bool Meet(const engine::ui::Box& a, const engine::ui::Box& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

engine::ui::Box BoxOf(const engine::Node& node) {
  return node.GetComponent<engine::ui::UiRect>()->ShownBox();
}

// Through the fight, the plates that name the skills just used, where they stand once slid in, cover no
// fighter's HP or skill-point bar and none of the pieces at the top of the screen, whoever fights and
// whatever the shape of the screen. The rearmost heroes' bars stand highest on the widest screens.
TEST_P(HudFramingTest, TheSkillPlatesCoverNoBarAndNoPieceOfTheTopHud) {
  const std::vector<std::vector<std::string>> teams = {
      {"character_001", "character_009", "character_017", "character_002"},
      {"character_003", "character_010", "character_018", "character_032"},
      {"character_005", "character_013", "character_023", "character_007"},
      {"character_004", "character_016", "character_019", "character_022"}};
  for (const std::vector<std::string>& team : teams) {
    SCOPED_TRACE(team[2]);
    handOver->BattleData.CharacterList = {Team(team, 30, 5)};
    UntilFighting();
    const BattleHudViews& views = *hud->Views();
    int looked = 0;
    for (int frame = 0; frame < 20 * 60 && controller->Field().IsFighting(); ++frame) {
      world.RunFrame(kFrame);
      if (frame % 15 != 0) continue;
      // A plate at rest off its edge is switched off; it is measured switched on.
      std::vector<engine::Node*> plates;
      for (const auto* side : {&views.fixed.skillInformationLeft, &views.fixed.skillInformationRight})
        for (ListItemSkillInformation* plate : *side) plates.push_back(&plate->GetNode());
      std::vector<bool> wasOn;
      for (engine::Node* plate : plates) {
        wasOn.push_back(plate->IsActiveSelf());
        plate->SetActive(true);
      }
      LayOut();
      for (std::size_t i = 0; i < plates.size(); ++i) plates[i]->SetActive(wasOn[i]);

      std::vector<std::pair<std::string, engine::ui::Box>> covered;
      for (const char* piece : {"Place Plate", "Buff List", "Clock Plate", "Controls", "Auto Retry"})
        covered.emplace_back(piece, BoxOf(*world.FindNode(piece)));
      for (const auto* bars : {&views.floating.allyHPBarList, &views.floating.enemyHPBarList})
        for (const auto& bar : *bars)
          if (bar->GetNode().ActiveInHierarchy())
            covered.emplace_back("the HP bar of a fighter", BoxOf(bar->slider->GetNode()));
      for (const auto& bar : views.floating.allySPBarList)
        if (bar->GetNode().ActiveInHierarchy())
          covered.emplace_back("the skill-point bar of a hero", BoxOf(bar->slider->GetNode()));
      for (const engine::Node* plate : plates) {
        engine::ui::Box box = BoxOf(*plate);
        box.x -= plate->GetComponent<engine::ui::UiRect>()->rect.anchoredPosition.x;
        for (const auto& [what, other] : covered) {
          EXPECT_FALSE(Meet(box, other)) << plate->Name() << " over " << what << " at " << other.x << ", "
                                         << other.y << ", at frame " << frame;
          ++looked;
        }
      }
    }
    EXPECT_GT(looked, 0);
    controller->OnQuit(false);
    Frames(10);
  }
}

INSTANTIATE_TEST_SUITE_P(AtEveryShape, HudFramingTest, ::testing::ValuesIn(kScreenShapes),
                         [](const auto& info) { return std::string("Screen") + info.param.name; });

}  // namespace
}  // namespace lumenfort::testing
