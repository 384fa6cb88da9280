#include <gmock/gmock.h>

#include <cstdlib>

#include "battle/stage/battle_view.h"
#include "battle/stage/map_backdrop.h"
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

TEST_F(BattleViewTest, FightersAndEffectsAreDrawnThroughoutAFight) {
  SetAuto(true);
  handOver->BattleData = BattleModel{.DungeonIndex = 2, .FloorIndex = 2};
  handOver->BattleData.CharacterList = {
      Team({"character_001", "character_006", "character_018", "character_017"}, 20, 4)};
  handOver->BattleData.BuildEnemyLists(balance->Tables());
  int shots = 0;
  onFrame = [&](int frame) {
    if (frame % 90 != 45 || shots >= 12) return;
    const engine::Image image = Shot("moment_" + std::to_string(shots++));
    // The fighters show in colour on the lower half of the frame, where the field is.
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

}  // namespace
}  // namespace lumenfort::testing
