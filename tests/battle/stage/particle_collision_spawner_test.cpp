/*
 * Follows effects that leave other effects behind: a spawner struck by particles, particles
 * falling to the ground, and a projectile at the end of its flight. The fixture registers pooled
 * templates in which dust and spark carry a Recorder, so each splash taken from a pool adds an
 * entry to the shared landings list, and the tests read that list. Landings build up within a test
 * unless it clears them.
 */
#include "battle/stage/particle_collision_spawner.h"

#include <gmock/gmock.h>

#include "base/clock.h"
#include "base/random.h"
#include "battle/stage/effect_visual.h"
#include "core/pool/pools_manager.h"
#include "engine/scene/world.h"

namespace lumenfort::testing {
namespace {

// Where and how each splash came out of its pool.
struct Landing {
  std::string effect;
  engine::Vec3 at;
  float yaw;
};

class Recorder : public engine::Component, public pool::SpawnListener {
 public:
  Recorder(std::string effect, std::vector<Landing>& landings)
      : effect_(std::move(effect)), landings_(landings) {}
  // Position and rotation are read at the moment of the spawn, so the pool has to place the node
  // before it tells its listeners.
  void OnSpawn() override { landings_.push_back({effect_, GetNode().Position(), GetNode().LocalRotation()}); }

 private:
  std::string effect_;
  std::vector<Landing>& landings_;
};

class ParticleCollisionSpawnerTest : public ::testing::Test {
 protected:
  ParticleCollisionSpawnerTest() {
    std::vector<pool::Pool> pools;
    for (std::string name : {"dust", "spark", "arrow"}) {
      const std::string path = "EffectParts/" + name;
      // The name is captured by value because the template is used after this loop's variable is
      // gone.
      world.RegisterTemplate(path, [this, name](engine::Node& node) {
        if (name == "arrow") {
          node.AddComponent<Projectile>("dust", 0.5f);
        } else {
          node.AddComponent<Recorder>(name, landings);
        }
      });
      pool::Pool made;
      made.templatePath = path;
      // The id is the whole path while the tests ask for bare names, so "arrow" has to lead the
      // pools to "EffectParts/arrow".
      made.id = path;
      made.size = 40;
      // Without growth, the 40 copies of a template are all that a test can have out at once.
      made.allowGrowth = false;
      pools.push_back(std::move(made));
    }
    world.RegisterScene("Battle", [pools](engine::World& w) {
      w.CreateNode("Pools").AddComponent<pool::PoolsManager>(pools);
    });
    world.LoadScene("Battle");
    for (int frame = 0; frame < 2; ++frame) world.RunFrame(0.02f);
  }

  ManualClock clock;
  Random random{3};
  engine::World world{clock, random};
  std::vector<Landing> landings;
};

TEST_F(ParticleCollisionSpawnerTest, EveryStrikeLeavesEachEffectLiftedOffTheSurfaceAndTurned) {
  struct Case {
    const char* name;
    bool useFirePointRotation;
    engine::Vec3 normal;
    float yaw;
  };
  // The emitter stands at (-3, 2, 0); the strike is at (1, 0, 2).
  const Case cases[] = {
      {"away from the ground", false, {0, 1, 0}, 0},
      {"away from a wall facing right", false, {1, 0, 0}, 90},
      {"towards the emitter", true, {0, 1, 0}, -90},
  };
  for (const Case& c : cases) {
    landings.clear();
    engine::Node& emitter = world.CreateNode("Emitter");
    // The emitter shares z = 2 with the strikes, so the way back from (1, 0, 2) runs straight
    // along negative x, which is a yaw of -90.
    emitter.SetPosition({-3, 2, 2});
    auto& spawner = emitter.AddComponent<ParticleCollisionSpawner>(std::vector<std::string>{"dust", "spark"},
                                                                   0.5f, c.useFirePointRotation);
    const ParticleCollisionEvent events[] = {{{1, 0, 2}, c.normal}, {{4, 0, 2}, c.normal}};
    spawner.OnParticleCollision(events);
    ASSERT_EQ(landings.size(), 4u) << c.name;
    const char* order[] = {"dust", "spark", "dust", "spark"};
    for (std::size_t i = 0; i < landings.size(); ++i) {
      // Both effects of one strike come before those of the next, so landings 0 and 1 belong to
      // the first event and 2 and 3 to the second. With the wall's normal the first pair is
      // expected at x = 1 + 0.5 = 1.5.
      const engine::Vec3 expected = events[i / 2].intersection + c.normal * 0.5f;
      EXPECT_EQ(landings[i].effect, order[i]) << c.name;
      EXPECT_FLOAT_EQ(landings[i].at.x, expected.x) << c.name;
      EXPECT_FLOAT_EQ(landings[i].at.y, expected.y) << c.name;
    }
    EXPECT_NEAR(landings[0].yaw, c.yaw, 0.01f) << c.name;
  }
}

// Shards thrown by an effect fall back and strike the ground once each; falling rain strikes it again and
// again while it lasts.
TEST_F(ParticleCollisionSpawnerTest, ParticlesThatReachTheGroundStrikeIt) {
  for (const char* look : {"shard", "rain"}) {
    landings.clear();
    engine::Node& emitter = world.CreateNode(look);
    emitter.SetPosition({2, 1.5f, 0});
    emitter.AddComponent<ParticleCollisionSpawner>(std::vector<std::string>{"dust"}, 0.05f, false);
    auto& visual =
        emitter.AddComponent<EffectVisual>(EffectLook{.look = look, .size = 1, .life = 3, .particles = 6});
    // This node was made directly rather than taken from a pool, so the spawn call is made by
    // hand.
    visual.OnSpawn();
    // 150 frames of 0.02 seconds cover the effect's whole life of 3 seconds.
    for (int frame = 0; frame < 150; ++frame) world.RunFrame(0.02f);
    if (std::string_view(look) == "shard")
      EXPECT_EQ(landings.size(), 6u);
    else
      EXPECT_GT(landings.size(), 6u);
    // The ground lies at height 0, which leaves just the spawner's lift of 0.05.
    for (const Landing& landing : landings) EXPECT_FLOAT_EQ(landing.at.y, 0.05f) << look;
  }
}

// An arrow aimed 10 units away flies there in its half second, and its impact shows once a flight although
// the pool tells it twice that it is taken back; the next flight has an impact of its own.
TEST_F(ParticleCollisionSpawnerTest, AProjectileFliesItsWayAndStrikesOnceAFlight) {
  pool::PoolsManager& pools = *pool::PoolsManager::Instance();
  for (int flight = 1; flight <= 2; ++flight) {
    engine::Node* arrow = pools.Spawn("arrow", {-5, 1, 0}, 0);
    ASSERT_NE(arrow, nullptr);
    Projectile& projectile = *arrow->GetComponent<Projectile>();
    // The arguments are the distances to cover, not speeds: over the flight time of 0.5 seconds,
    // 10 becomes 20 a second and -1 becomes -2.
    projectile.SetSpeed(10, -1);
    EXPECT_FLOAT_EQ(projectile.xSpeed, 20);
    EXPECT_FLOAT_EQ(projectile.zSpeed, -2);
    // 25 frames of 0.02 seconds make up the half second, taking x from -5 to -5 + 20 * 0.5 = 5.
    for (int frame = 0; frame < 25; ++frame) world.RunFrame(0.02f);
    EXPECT_NEAR(arrow->Position().x, 5, 0.01f);
    EXPECT_NEAR(arrow->Position().y, 1, 0.01f);
    pools.Despawn(*arrow);
    world.RunFrame(0.02f);
    // The list is not cleared between flights, so its size equals the flight number only if each
    // flight added exactly one impact.
    ASSERT_EQ(landings.size(), static_cast<std::size_t>(flight));
    EXPECT_EQ(landings.back().effect, "dust");
    EXPECT_NEAR(landings.back().at.x, 5, 0.01f);
  }
}

}  // namespace
}  // namespace lumenfort::testing
