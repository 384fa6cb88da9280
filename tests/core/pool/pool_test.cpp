/*
 * Tests the object pool through a real scene: objects go out by Pop or Spawn and come back by
 * Push, Despawn or the end of their lifetime. Start loads a battle scene whose manager owns one
 * pool of sparks, and the tests then work on that pool or through the manager. The sparks report
 * messages and sound calls to the fixture's shared counts, and time moves only when a test runs
 * frames.
 */
#include "core/pool/pool.h"

#include <gtest/gtest.h>

#include "base/clock.h"
#include "base/log.h"
#include "base/random.h"
#include "core/pool/despawn_in.h"
#include "core/pool/pools_manager.h"
#include "engine/scene/world.h"

namespace lumenfort::pool {
namespace {

constexpr std::string_view kSpark = "Effects/spark";

// Counts the pool's messages and its sound's starts and stops.
struct Counts {
  int spawns = 0;
  int despawns = 0;
  int plays = 0;
  int stops = 0;
};

class Listener : public engine::Component, public SpawnListener {
 public:
  explicit Listener(Counts& counts) : counts_(counts) {}
  void OnSpawn() override { ++counts_.spawns; }
  void OnDespawn() override { ++counts_.despawns; }

 private:
  Counts& counts_;
};

class Sound : public Playback {
 public:
  explicit Sound(Counts& counts) : counts_(counts) {}
  Kind PlaybackKind() const override { return Kind::kAudio; }
  void Play() override { ++counts_.plays; }
  void Stop() override { ++counts_.stops; }

 private:
  Counts& counts_;
};

Pool Made(int size, bool allowGrowth = true, DespawnMode mode = DespawnMode::Deactivate, bool audio = false) {
  Pool pool;
  pool.size = size;
  pool.allowGrowth = allowGrowth;
  pool.mode = mode;
  pool.Audio = audio;
  return pool;
}

class PoolTest : public ::testing::Test {
 protected:
  PoolTest() {
    // The builder runs for each spark made and reads lifetime at that moment, so a test must set
    // lifetime before Start fills the pool. The sound sits on a child node, so playing it means
    // looking below the spark itself.
    world.RegisterTemplate(std::string(kSpark), [this](engine::Node& node) {
      node.AddComponent<Listener>(counts);
      node.GetWorld().CreateNode("Voice", &node).AddComponent<Sound>(counts);
      if (lifetime) node.AddComponent<DespawnIn>(*lifetime);
    });
  }

  // A battle scene whose manager holds this one pool.
  PoolsManager& Start(Pool pool) {
    pool.templatePath = std::string(kSpark);
    world.RegisterScene("Battle", [pool](engine::World& w) {
      w.CreateNode("Pools").AddComponent<PoolsManager>(std::vector<Pool>{pool});
    });
    world.LoadScene("Battle");
    Frames(2);
    return *PoolsManager::Instance();
  }
  void Frames(int count, float seconds = 0.02f) {
    for (int i = 0; i < count; ++i) world.RunFrame(seconds);
  }

  Counts counts;
  std::optional<float> lifetime;
  ManualClock clock;
  Random random{5};
  // Declared last because it takes the clock and random by reference. It is also destroyed first,
  // while the counts that its components refer to still exist.
  engine::World world{clock, random};
};

TEST_F(PoolTest, ADryPoolGrowsByOneOnlyWhenAllowed) {
  for (const bool allowGrowth : {true, false}) {
    SCOPED_TRACE(allowGrowth);
    PoolsManager& manager = Start(Made(2, allowGrowth));
    Pool& pool = *manager.Item("spark");
    EXPECT_EQ(pool.leftCount(), 2);
    // Captured only after the pool is filled, so the log holds just what the three Pops write.
    const Log::Capture log;
    ASSERT_NE(pool.Pop(), nullptr);
    ASSERT_NE(pool.Pop(), nullptr);
    engine::Node* third = pool.Pop();
    EXPECT_EQ(third != nullptr, allowGrowth);
    EXPECT_EQ(pool.size, allowGrowth ? 3 : 2);
    EXPECT_EQ(log.Text().find("New object of sparkadded") != std::string::npos, allowGrowth);
  }
}

// In Move mode an idle object is parked at -100 on each axis and stays active. The pool holds one
// object, so the second Pop has to make the one under test.
TEST_F(PoolTest, AnObjectMadeOnDemandInAMovePoolIsHandedOutVisible) {
  Pool& pool = *Start(Made(1, true, DespawnMode::Move)).Item("spark");
  ASSERT_TRUE(pool.Pop()->IsActiveSelf());
  engine::Node* grown = pool.Pop();
  ASSERT_NE(grown, nullptr);
  EXPECT_TRUE(grown->IsActiveSelf());
  pool.Push(*grown);
  EXPECT_TRUE(grown->IsActiveSelf());
  EXPECT_EQ(grown->Position(), (engine::Vec3{-100, -100, -100}));
}

TEST_F(PoolTest, AnIdleObjectDestroyedFromOutsideIsSkipped) {
  // Growth is off, so no new object can stand in for the destroyed one: of two, one Pop succeeds
  // and the next gives null.
  Pool& pool = *Start(Made(2, false)).Item("spark");
  pool.despawned.front()->Destroy();
  Frames(1);
  EXPECT_NE(pool.Pop(), nullptr);
  EXPECT_EQ(pool.Pop(), nullptr);
}

TEST_F(PoolTest, PushingTwiceOrAStrangerChangesTheListsOnce) {
  Pool& pool = *Start(Made(2)).Item("spark");
  engine::Node* object = pool.Pop();
  pool.Push(*object);
  pool.Push(*object);
  // A second Push of the same object, or one of a node the pool never made, would raise the count
  // above 2 if it were taken in.
  pool.Push(world.CreateNode("stranger"));
  EXPECT_EQ(pool.leftCount(), 2);
  EXPECT_EQ(pool.spawnedCount(), 0);
  EXPECT_FALSE(object->IsActiveSelf());
  EXPECT_EQ(object->Parent(), pool.Root());
}

TEST_F(PoolTest, DespawningThroughTheManagerSendsTheMessageTwiceAndStopsTheSound) {
  PoolsManager& manager = Start(Made(1, true, DespawnMode::Deactivate, true));
  Pool& pool = *manager.Item("spark");
  engine::Node* object = pool.Spawn({3, 4, 0}, 0);
  EXPECT_EQ(object->Position(), (engine::Vec3{3, 4, 0}));
  EXPECT_EQ(counts.spawns, 1);
  EXPECT_EQ(counts.plays, 1);
  manager.Despawn(*object);
  // One Despawn through the manager delivers OnDespawn twice, while the sound stops once.
  EXPECT_EQ(counts.despawns, 2);
  EXPECT_EQ(counts.stops, 1);
  manager.Despawn(world.CreateNode("stranger"));
  EXPECT_EQ(pool.leftCount(), 1);

  manager.spawnDespawnMessages = false;
  // With messages off neither half of this round trip reaches the listener, so the counts keep
  // their earlier values.
  manager.Despawn(*manager.Spawn("spark", {}, 0));
  EXPECT_EQ(counts.spawns, 1);
  EXPECT_EQ(counts.despawns, 2);
  EXPECT_EQ(manager.Spawn(TemplateRef{"Effects/none"}, {}, 0), nullptr);
}

TEST_F(PoolTest, DespawnAllReturnsEveryObjectQuietly) {
  PoolsManager& manager = Start(Made(5));
  for (int i = 0; i < 5; ++i) manager.Spawn(TemplateRef{kSpark}, {}, 0);
  manager.DespawnAll();
  EXPECT_EQ(manager.Item("spark")->leftCount(), 5);
  EXPECT_EQ(counts.despawns, 0);
}

TEST_F(PoolTest, AnObjectLivesItsTimeFromEachSpawn) {
  lifetime = 0.5f;
  // One object without growth, so every life below runs on the same DespawnIn.
  PoolsManager& manager = Start(Made(1, false));
  Pool& pool = *manager.Item("spark");
  // A sixteenth of a second is exact in a float, so eight frames add up to 0.5 without rounding:
  // the object is still out after seven and back after the eighth.
  constexpr float kFrame = 0.0625f;
  Frames(1, kFrame);  // the frame of the spawn counts
  manager.Spawn("spark", {}, 0);
  Frames(7, kFrame);
  EXPECT_EQ(pool.spawnedCount(), 1);
  Frames(1, kFrame);
  EXPECT_EQ(pool.spawnedCount(), 0);

  // Cut short by hand, the next life is whole again.
  engine::Node* object = manager.Spawn("spark", {}, 0);
  Frames(3, kFrame);
  object->GetComponent<DespawnIn>()->DespawnImmediate();
  manager.Spawn("spark", {}, 0);
  // If the three frames of the life cut short were carried over, the object would be back after
  // five frames and the check after seven would fail.
  Frames(7, kFrame);
  EXPECT_EQ(pool.spawnedCount(), 1);
  Frames(1, kFrame);
  EXPECT_EQ(pool.spawnedCount(), 0);
}

}  // namespace
}  // namespace lumenfort::pool
