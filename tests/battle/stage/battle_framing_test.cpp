#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "base/files.h"
#include "base/installation.h"
#include "battle/stage/battle_view.h"
#include "battle/stage/character_animation.h"
#include "battle/stage/effect_controller.h"
#include "battle/stage/effect_visual.h"
#include "battle/stage/ingame_controller.h"
#include "battle/stage/skill_effect.h"
#include "battle/stage/spawn_controller.h"
#include "stage_fixture.h"

namespace lumenfort::testing {
namespace {

// Heroes who fight close up, so that two of them strike the same target together.
const std::vector<std::string> kMelee = {"character_001", "character_002", "character_003", "character_004"};
const std::vector<std::string> kRivals = {"character_005", "character_013", "character_018", "character_017"};

// Field units a figure reaches out to each side of its feet.
constexpr float kHalfFigure = 1.2f;
// The raid bosses' closing blow: its size, and the share of it to each side where its sparks start.
constexpr float kBossBlowSize = 4.8f;
constexpr float kBlowSpread = 0.3f;

// The battle filmed for screens of another shape.
class BattleFramingTest : public StageTest, public ::testing::WithParamInterface<ScreenShape> {
 protected:
  BattleFramingTest() {
    BattleSceneKit kit = SceneKit();
    kit.aspect = [] { return GetParam().Aspect(); };
    kit.sceneBase = [this](engine::World& w) { w.CreateNode("HUD").AddComponent<RecordingHud>(log); };
    RegisterBattleScenes(world, kit);
    SetAuto(true);
  }
  engine::Size Screen() const { return {GetParam().width, GetParam().height}; }
};

TEST_P(BattleFramingTest, EveryArenaFighterStandsWhollyOnScreenThroughTheFight) {
  handOver->BattleData = BattleModel{.DungeonIndex = 1, .FloorIndex = 1, .IsArena = true};
  handOver->BattleData.CharacterList = {Team(kMelee, 40, 5)};
  handOver->BattleData.BuildEnemyLists(Team(kRivals, 30, 4));
  int looked = 0;
  onFrame = [&](int frame) {
    if (frame % 30 != 0 || !controller || !controller->HasField() || !controller->Field().IsFighting())
      return;
    const BattleView* view = world.FindComponent<BattleView>();
    ASSERT_NE(view, nullptr);
    for (bool ally : {true, false}) {
      for (const FighterPtr& fighter : controller->Field().Side(ally)) {
        const CharacterAnimation* animation = controller->AnimationOf(*fighter);
        if (!fighter->IsUp() || animation == nullptr) continue;
        const engine::Vec3 feet = animation->GetNode().Position();
        const float reach = kHalfFigure * animation->Scale;
        const float left = view->WorldToScreen(feet - engine::Vec3{reach, 0, 0}, Screen()).x;
        const float right = view->WorldToScreen(feet + engine::Vec3{reach, 0, 0}, Screen()).x;
        const float top = view->WorldToScreen(animation->TopPosition(), Screen()).y;
        EXPECT_GE(left, 0) << fighter->Identity.CharacterId << " at frame " << frame;
        EXPECT_LE(right, Screen().width) << fighter->Identity.CharacterId << " at frame " << frame;
        EXPECT_GE(top, 0) << fighter->Identity.CharacterId << " at frame " << frame;
        ++looked;
      }
    }
  };
  RunToMenu();
  EXPECT_GT(looked, 0);
}

// A raid lost on time ends with the boss's blow over the whole team: its cloud stands among the heroes,
// not behind the rearmost, and in view on every shape of screen.
TEST_P(BattleFramingTest, TheRaidBossClosingBlowLandsAmongTheHeroesInView) {
  for (const char* bossId : {"boss_001", "boss_002", "boss_003"}) {
    SCOPED_TRACE(bossId);
    handOver->BattleData = BattleModel{.DungeonIndex = 1, .FloorIndex = 1, .IsGuildRaid = true};
    handOver->BattleData.CharacterList = {Team(kMelee, 20, 3)};
    handOver->BattleData.BossId = bossId;
    handOver->BattleData.BossMaxHP = 5'000'000;
    handOver->BattleData.BossHP = 4'000'000;
    int clouds = 0;
    onFrame = [&](int) {
      if (!controller || !controller->HasField() || !controller->IsBattleEnded()) return;
      const BattleView* view = world.FindComponent<BattleView>();
      ASSERT_NE(view, nullptr);
      float rear = std::numeric_limits<float>::max();
      float front = std::numeric_limits<float>::lowest();
      for (const FighterPtr& ally : controller->Field().allies) {
        if (const CharacterAnimation* animation = controller->AnimationOf(*ally)) {
          rear = std::min(rear, animation->GetNode().Position().x);
          front = std::max(front, animation->GetNode().Position().x);
        }
      }
      for (const EffectVisual* cloud : world.FindComponents<EffectVisual>()) {
        // The blow is the one effect of the boss's own size, just out.
        if (!cloud->GetNode().ActiveInHierarchy() || cloud->Look().size < kBossBlowSize ||
            cloud->Age() > 0.1f)
          continue;
        ++clouds;
        const engine::Vec3 at = cloud->GetNode().Position();
        EXPECT_GE(at.x, rear);
        EXPECT_LE(at.x, front);
        const float spread = kBlowSpread * cloud->Look().size;
        EXPECT_GE(view->WorldToScreen(at - engine::Vec3{spread, 0, 0}, Screen()).x, 0);
        EXPECT_LE(view->WorldToScreen(at + engine::Vec3{spread, 0, 0}, Screen()).x, Screen().width);
      }
    };
    RunToMenu();
    EXPECT_GT(clouds, 0) << "the boss never struck";
  }
}

TEST_F(StageTest, MeleeHeroesStrikingTogetherStandApart) {
  SetAuto(true);
  handOver->BattleData = BattleModel{.DungeonIndex = 1, .FloorIndex = 1};
  handOver->BattleData.CharacterList = {Team(kMelee, 30, 5)};
  handOver->BattleData.BuildEnemyLists(balance->Tables());
  int together = 0;
  onFrame = [&](int) {
    if (!controller || !controller->HasField()) return;
    std::vector<engine::Vec3> striking;
    for (const FighterPtr& ally : controller->Field().allies) {
      const CharacterAnimation* animation = controller->AnimationOf(*ally);
      if (ally->IsUp() && animation && animation->HasRunTarget() && animation->IsSkillAnimationPlaying())
        striking.push_back(animation->GetNode().Position());
    }
    for (std::size_t a = 0; a < striking.size(); ++a)
      for (std::size_t b = a + 1; b < striking.size(); ++b) {
        ++together;
        const float apart = std::hypot(striking[a].x - striking[b].x, striking[a].z - striking[b].z);
        EXPECT_GT(apart, 0.6f) << "two heroes strike from one spot";
      }
  };
  RunToMenu();
  EXPECT_GT(together, 0) << "no two heroes ever struck at once";
}

// Whichever fighters have fallen on either side, the first standing ones of the two teams keep apart: each
// side's anchor steps up by what the other side lost, onto the spot of its own first standing fighter.
TEST(BattleFormation, TheFrontsNeverCloseInWhoeverFalls) {
  const SpawnController spawner;
  const auto front = [&](int ownFallen, int otherFallen, const float* forward) {
    return forward[otherFallen] + spawner.idlePositionList[static_cast<std::size_t>(ownFallen)].x;
  };
  for (int allyFallen = 0; allyFallen < 4; ++allyFallen) {
    for (int enemyFallen = 0; enemyFallen < 4; ++enemyFallen) {
      const float ally = front(allyFallen, enemyFallen, IngameController::kForwardPosition);
      for (const float* enemyForward :
           {IngameController::kForwardPosition, IngameController::kForwardPositionForGuildArena}) {
        const float enemy = -front(enemyFallen, allyFallen, enemyForward);
        EXPECT_GE(enemy - ally, 2 * kHalfFigure)
            << allyFallen << " allies and " << enemyFallen << " enemies down";
      }
    }
  }
}

// A fixed-spot area effect bursts over the team it strikes, between that team's rearmost and foremost battle
// spots, rather than on the ground behind it; the spot mirrors for the other side, and so does the team.
TEST(BattleFormation, FixedSpotAreaEffectsBurstOverTheTeamTheyStrike) {
  const SpawnController spawner;
  float rear = std::numeric_limits<float>::max();
  float front = std::numeric_limits<float>::lowest();
  for (const SpawnController::Spot& spot : spawner.idlePositionList) {
    rear = std::min(rear, spot.x);
    front = std::max(front, spot.x);
  }
  int fixed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(AssetFolder() / "Effects")) {
    if (entry.path().extension() != ".json") continue;
    const std::optional<std::string> text = ReadFile(entry.path());
    ASSERT_TRUE(text) << entry.path();
    const auto asset = FromJsonText<SkillEffectAsset>(*text);
    // A special object (a ship, a creature) keeps a place of its own.
    if (!asset.isXFixed || asset.specialObject) continue;
    ++fixed;
    const float spot = -EffectController::kFixedSpotGap - asset.xOffset;  // from the struck side's anchor
    EXPECT_GE(spot, rear) << entry.path().stem();
    EXPECT_LE(spot, front) << entry.path().stem();
  }
  EXPECT_GT(fixed, 0);
}

INSTANTIATE_TEST_SUITE_P(AtEveryShape, BattleFramingTest, ::testing::ValuesIn(kScreenShapes),
                         [](const auto& info) { return std::string("Screen") + info.param.name; });

}  // namespace
}  // namespace lumenfort::testing
