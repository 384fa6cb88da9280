#include <gmock/gmock.h>

#include <cstdlib>

#include "battle/stage/battle_view.h"
#include "battle/stage/camera_controller.h"
#include "battle/stage/character_animation.h"
#include "battle/stage/map_backdrop.h"
#include "battle/stage/prop_view.h"
#include "core/managers/option_manager.h"
#include "engine/animation/rig.h"
#include "engine/device/window.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_store.h"
#include "stage_fixture.h"

namespace lumenfort::testing {
namespace {

constexpr std::string_view kPng[] = {".png"};

// Draws moments of a fight headless; with BATTLE_SHOT_DIR set, each frame is also kept as a picture.
class BattleViewTest : public StageTest {
 protected:
  engine::Image Shot(std::string_view name) {
    engine::Renderer& renderer = window.GetRenderer();
    renderer.Clear(engine::kBlack);
    DrawBattle(world, renderer, textures);
    engine::Image image = renderer.ReadPixels();
    if (const char* folder = std::getenv("BATTLE_SHOT_DIR"))
      engine::SavePng(image, std::filesystem::path(folder) / (std::string(name) + ".png"));
    return image;
  }

  engine::Window window{{.size = {1280, 720}, .headless = true}};
  engine::TextureStore textures{window.GetRenderer(), [this](std::string_view path) {
                                  if (path.ends_with(".png")) path.remove_suffix(4);
                                  return assets.Find(path, kPng);
                                }};
};

// A team in a place: melee, ranged, area, healing and the special objects each come up in some of them.
struct Outing {
  int dungeon;
  std::vector<std::string> team;
};
const Outing kOutings[] = {
    {2, {"character_001", "character_006", "character_018", "character_017"}},
    {4, {"character_005", "character_019", "character_023", "character_017"}},
    {6, {"character_008", "character_014", "character_032", "character_010"}},
    {8, {"character_003", "character_011", "character_016", "character_020"}},
};

class BattleMomentsTest : public BattleViewTest, public ::testing::WithParamInterface<Outing> {};

TEST_P(BattleMomentsTest, FightersAndEffectsAreDrawnThroughoutAFight) {
  SetAuto(true);
  const Outing& outing = GetParam();
  handOver->BattleData = BattleModel{.DungeonIndex = outing.dungeon, .FloorIndex = 2};
  handOver->BattleData.CharacterList = {Team(outing.team, 20, 4)};
  handOver->BattleData.BuildEnemyLists(balance->Tables());
  const std::string place = "dungeon_" + std::to_string(outing.dungeon) + "_";
  int shots = 0;
  onFrame = [&](int frame) {
    // With a folder for the pictures, a frame sequence is kept as well, to watch the blows unfold.
    if (std::getenv("BATTLE_SHOT_DIR") && frame % 8 == 0 && frame < 8 * 150)
      Shot(place + "frame_" + std::to_string(10000 + frame).substr(1));
    if (frame % 90 != 45 || shots >= 12) return;
    const engine::Image image = Shot(place + "moment_" + std::to_string(shots++));
    // The fighters and their effects stand out from the map on the lower half of the frame, where the
    // field is: the map's colours stay below full brightness.
    int lit = 0;
    for (int y = image.height / 2; y < image.height; y += 4)
      for (int x = 0; x < image.width; x += 4) {
        const engine::Color c = image.At(x, y);
        lit += c.r + c.g + c.b > 240;
      }
    EXPECT_GT(lit, 200) << "moment " << shots;
  };
  RunToMenu();
  EXPECT_EQ(shots, 12);
  // Every skin, effect, status mark and map picture is found.
  EXPECT_THAT(textures.Missing(), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(InFourPlaces, BattleMomentsTest, ::testing::ValuesIn(kOutings),
                         [](const ::testing::TestParamInfo<Outing>& info) {
                           return "Dungeon" + std::to_string(info.param.dungeon);
                         });

// Heroes stand a fifth of the screen's height and each raid boss half of it, on a wide screen and a small
// one, and the team stays in view once the camera has taken the wide middle view.
TEST_F(BattleViewTest, FiguresFillTheirShareOfTheScreen) {
  SetAuto(true);
  const engine::Rig giant = engine::ReadRig(*Text("Rigs/giant"));
  for (const char* bossId : {"boss_001", "boss_002", "boss_003"}) {
    SCOPED_TRACE(bossId);
    handOver->BattleData = BattleModel{.DungeonIndex = 7, .FloorIndex = 1, .IsGuildRaid = true};
    handOver->BattleData.CharacterList = {
        Team({"character_001", "character_006", "character_018", "character_017"}, 30, 4)};
    handOver->BattleData.BossId = bossId;
    handOver->BattleData.BossMaxHP = 5'000'000;
    handOver->BattleData.BossHP = 4'000'000;
    int measured = 0;
    onFrame = [&](int frame) {
      if (frame % 30 == 0 && frame < 900)
        Shot(std::string("raid_") + bossId + "_" + std::to_string(frame / 30));
      const CameraController* camera = CameraController::Instance();
      const BattleView* view = world.FindComponent<BattleView>();
      if (measured > 0 || !camera || !view || std::abs(camera->PathPosition() - 0.5f) > 0.01f || frame < 200)
        return;
      for (engine::Size screen : {engine::Size{1280, 720}, engine::Size{1920, 1080}}) {
        const float height = static_cast<float>(screen.height);
        auto share = [&](engine::Vec3 feet, engine::Vec3 top) {
          return (view->WorldToScreen(feet, screen).y - view->WorldToScreen(top, screen).y) / height;
        };
        for (const PropView* boss : world.FindComponents<PropView>()) {
          EXPECT_GT(share(boss->GetNode().Position(), boss->TopPosition()), 0.42f);
          EXPECT_LT(share(boss->GetNode().Position(), boss->TopPosition()), 0.6f);
        }
        for (const CharacterAnimation* hero : world.FindComponents<CharacterAnimation>()) {
          const engine::Vec3 feet = hero->GetNode().Position();
          EXPECT_GT(share(feet, hero->TopPosition()), 0.16f) << hero->GetNode().Name();
          EXPECT_LT(share(feet, hero->TopPosition()), 0.3f) << hero->GetNode().Name();
          const float x = view->WorldToScreen(feet, screen).x;
          EXPECT_GT(x, 0) << hero->GetNode().Name();
          EXPECT_LT(x, static_cast<float>(screen.width)) << hero->GetNode().Name();
        }
      }
      ++measured;
    };
    RunToMenu();
    EXPECT_EQ(measured, 1);
    // Its skin is laid out for the giant's frame that it is drawn on, here and on the guild's raid tab.
    const engine::Texture skin = textures.Get(std::string("Skins/") + bossId, "battle");
    EXPECT_EQ(skin.width, giant.atlasWidth);
    EXPECT_EQ(skin.height, giant.atlasHeight);
  }
  EXPECT_THAT(textures.Missing(), ::testing::IsEmpty());
}

// The wave rule takes a variation from the floor in every mode, and an arena fight carries its opponent
// there: a place drawn at one hour still shows for any floor.
TEST_F(BattleViewTest, AnArenaShowsWhateverFloorCarriesTheOpponent) {
  for (int floor : {1, 3, 5}) {
    handOver->BattleData = BattleModel{.DungeonIndex = 2, .FloorIndex = floor, .IsArena = true};
    handOver->BattleData.CharacterList = {Team({"character_001", "character_006"}, 40, 5)};
    handOver->BattleData.BuildEnemyLists(Team({"character_005", "character_013"}, 5, 1));
    std::string shown;
    onFrame = [&](int frame) {
      if (frame != 60) return;
      if (const MapBackdrop* map = world.FindComponent<MapBackdrop>()) shown = map->Layers().front().texture;
      Shot("arena_floor_" + std::to_string(floor));
    };
    RunToMenu();
    EXPECT_EQ(shown, "maps/Arena_02/sky_01") << "floor " << floor;
  }
  EXPECT_THAT(textures.Missing(), ::testing::IsEmpty());
}

// Each map scene has its four layers, each drawn as wide as the view stretches it, so that no layer is
// squeezed and no edge comes into view while the camera travels.
TEST_F(BattleViewTest, EveryMapHasItsLayersAtTheirWidths) {
  const std::vector<std::string> names = MapSceneNames();
  ASSERT_EQ(names.size(), 30u);
  for (const std::string& name : names) {
    const MapBackdrop map(name.substr(0, name.size() - 3), std::stoi(name.substr(name.size() - 2)));
    ASSERT_EQ(map.Layers().size(), 4u);
    for (const MapBackdrop::Layer& layer : map.Layers()) {
      const engine::Texture texture = textures.Get(layer.texture, "battle");
      ASSERT_GT(texture.height, 0) << layer.texture;
      const float aspect = static_cast<float>(texture.width) / static_cast<float>(texture.height);
      EXPECT_NEAR(aspect, layer.widthShare * 16 / 9, 0.01f) << layer.texture;
    }
  }
  EXPECT_THAT(textures.Missing(), ::testing::IsEmpty());
}

// Each fighter darkens the ground beside its feet with its shadow: the same moment drawn without a fighter
// is brighter there.
TEST_F(BattleViewTest, FightersCastShadowsOnTheGround) {
  handOver->BattleData = BattleModel{.DungeonIndex = 1, .FloorIndex = 1, .IsArena = true};
  handOver->BattleData.CharacterList = {Team({"character_001", "character_006"}, 40, 5)};
  handOver->BattleData.BuildEnemyLists(Team({"character_005", "character_013"}, 5, 1));
  int checked = 0;
  onFrame = [&](int frame) {
    if (frame != 90) return;
    const BattleView* view = world.FindComponent<BattleView>();
    const engine::Size screen{1280, 720};
    const engine::Image with = Shot("shadows_on");
    for (CharacterAnimation* fighter : world.FindComponents<CharacterAnimation>()) {
      SCOPED_TRACE(fighter->GetNode().Name());
      const engine::Vec3 feet = fighter->GetNode().Position();
      const float unit = view->PixelsPerUnit(feet.z, screen) * fighter->Scale;
      const engine::Point ground = view->WorldToScreen(feet, screen);
      fighter->GetNode().SetActive(false);
      const engine::Image without = Shot("shadows_off");
      fighter->GetNode().SetActive(true);
      // Beside the feet, on both sides, where the figure itself does not stand.
      int darker = 0;
      for (float side : {-0.55f, 0.55f}) {
        const int x = static_cast<int>(ground.x + side * unit);
        const int y = static_cast<int>(ground.y) + 2;
        const engine::Color a = with.At(x, y);
        const engine::Color b = without.At(x, y);
        darker += (a.r + a.g + a.b) * 10 < (b.r + b.g + b.b) * 9;
      }
      EXPECT_GE(darker, 1);
      ++checked;
    }
  };
  RunToMenu(5);
  EXPECT_EQ(checked, 4);
}

// With post effects off in the options the battle is drawn without its vignette: the corners of the same
// moment come out brighter.
TEST_F(BattleViewTest, PostEffectsOffLeaveTheVignetteOut) {
  auto& options = world.FindNode("Managers")->AddComponent<OptionManager>(services);
  std::vector<int> corners;
  for (bool on : {true, false}) {
    options.SetIsPostEffectOn(on);
    handOver->BattleData = BattleModel{.DungeonIndex = 1, .FloorIndex = 1, .IsArena = true};
    handOver->BattleData.CharacterList = {Team({"character_001", "character_006"}, 40, 5)};
    handOver->BattleData.BuildEnemyLists(Team({"character_005", "character_013"}, 5, 1));
    onFrame = [&](int frame) {
      if (frame != 90) return;
      EXPECT_EQ(world.FindComponent<BattleView>()->postEffects, on);
      const engine::Image image = Shot(on ? "post_effects_on" : "post_effects_off");
      const engine::Color c = image.At(4, 4);
      corners.push_back(c.r + c.g + c.b);
    };
    RunToMenu(5);
  }
  ASSERT_EQ(corners.size(), 2u);
  EXPECT_LT(corners[0] + 30, corners[1]);
}

}  // namespace
}  // namespace lumenfort::testing
