/*
 * Checks moves between menu, battle and map scenes: what is reloaded, what is counted and what
 * outlives the change. The managers persist, so their records must pass from one scene to the
 * next, while the scene's own content node is replaced. A request to SceneChangeManager takes
 * effect in later frames, which is why the tests run frames before they look at the world. Some
 * effects, such as the keep-awake setting, are already visible when the call returns.
 */
#include "core/managers/scene_change_manager.h"

#include "core/core_fixture.h"

namespace lumenfort {
namespace {

class SceneChangeTest : public CoreTest {
 protected:
  void SetUp() override { Load(kMenuSceneName); }

  // Dereferences the instance, so it may be called only while a managers' node exists.
  SceneChangeManager& Scenes() { return *SceneChangeManager::Instance(); }
  // The handle turns empty once its node is destroyed, even if a new node with the same name has
  // appeared.
  engine::Handle<engine::Node> Content(std::string_view scene) {
    return world.FindNode(std::string(scene) + " Content");
  }
};

TEST_F(SceneChangeTest, ManagersAndTheirRecordsSurviveMenuBattleMenu) {
  InterSceneManager* handOver = InterSceneManager::Instance();
  ASSERT_NE(handOver, nullptr);
  EXPECT_EQ(handOver->BattleData.FloorIndex, 0);
  EXPECT_FALSE(handOver->BattleResult.validCompletion);
  OptionManager::Instance()->SetBGMVolume(0.5f);
  gateway->adventureGroupLevel = 7;
  // Enemy group level 3 becomes power 6 and the player's 7 becomes 14; both must still be there
  // after the change to the battle scene.
  handOver->BuildArenaBattle({}, {}, 3, std::nullopt);

  Scenes().LoadInGame(false, false);
  Frames(2);
  EXPECT_EQ(world.ActiveSceneName(), kBattleSceneName);
  EXPECT_FALSE(Content(kMenuSceneName));
  EXPECT_TRUE(Content(kBattleSceneName));
  // The same address proves that the manager itself survived and was not rebuilt with equal data.
  EXPECT_EQ(InterSceneManager::Instance(), handOver);
  EXPECT_TRUE(handOver->BattleData.IsArena);
  EXPECT_EQ(handOver->BattleData.AllyAdventureGroupBuffPower, 14);
  EXPECT_EQ(handOver->BattleData.EnemyAdventureGroupBuffPower, 6);
  handOver->BattleResult.didWin = true;
  handOver->BattleResult.validCompletion = true;

  Scenes().LoadOutGame(false, false);
  Frames(2);
  EXPECT_EQ(world.ActiveSceneName(), kMenuSceneName);
  EXPECT_TRUE(Content(kMenuSceneName));
  EXPECT_EQ(managersMade, 1);
  EXPECT_EQ(InterSceneManager::Instance(), handOver);
  EXPECT_TRUE(handOver->BattleResult.validCompletion);
  EXPECT_FLOAT_EQ(OptionManager::Instance()->BGMVolume(), 0.5f);
  EXPECT_EQ(Scenes().NumberOfSceneChanges(), 2);
  EXPECT_EQ(Scenes().PreviousSceneName(), kBattleSceneName);
}

TEST_F(SceneChangeTest, DestroyedManagersAreMadeAfreshByTheNextLoad) {
  Scenes().LoadInGame(false, false);
  Frames(2);
  ASSERT_EQ(Scenes().NumberOfSceneChanges(), 1);
  world.FindNode(kManagersName)->Destroy();
  // Destruction needs a frame to take effect; after it the instance is null until the next load
  // creates new managers with fresh counters.
  Frames(1);
  EXPECT_EQ(SceneChangeManager::Instance(), nullptr);
  Load(kMenuSceneName);
  EXPECT_EQ(managersMade, 2);
  EXPECT_EQ(Scenes().NumberOfSceneChanges(), 0);
  EXPECT_EQ(InterSceneManager::Instance()->BattleData.FloorIndex, 0);
}

TEST_F(SceneChangeTest, MenuLoadsCountAndRestartOnlyAsAsked) {
  struct Case {
    bool forceRestart;
    bool forceCount;
    bool reloads;
    int count;
  };
  // The menu is already active, so without forceRestart nothing happens, and forceCount alone adds
  // nothing either. A forced reload counts only when both flags are set.
  for (const Case& c : {Case{false, false, false, 0}, Case{false, true, false, 0}, Case{true, false, true, 0},
                        Case{true, true, true, 1}}) {
    SCOPED_TRACE(testing::Message() << c.forceRestart << c.forceCount);
    // The cases share one manager and its running total, so each compares the difference.
    const int before = Scenes().NumberOfSceneChanges();
    const engine::Handle<engine::Node> content = Content(kMenuSceneName);
    screen.resolutions.clear();
    Scenes().LoadOutGame(c.forceRestart, c.forceCount);
    Frames(2);
    EXPECT_EQ(!content, c.reloads);
    // A reload also resets the resolution, which leaves an entry in the list cleared above; a
    // skipped load must leave it empty.
    EXPECT_EQ(!screen.resolutions.empty(), c.reloads);
    EXPECT_EQ(Scenes().NumberOfSceneChanges() - before, c.count);
  }
}

TEST_F(SceneChangeTest, MapsLoadBesideTheBattleAndReplaceEachOther) {
  // The menu is active here, and a map requested outside the battle must not appear.
  Scenes().LoadMap("Forest", 1);
  Frames(engine::kBackgroundSceneFrames + 1);
  EXPECT_EQ(world.FindNode("Forest_01 Map"), nullptr);

  Scenes().LoadInGame(false, false);
  Frames(2);
  Scenes().LoadMap("Forest", 3);
  // Maps load in the background over kBackgroundSceneFrames frames; the extra one lets the
  // finished scene show up.
  Frames(engine::kBackgroundSceneFrames + 1);
  EXPECT_NE(world.FindNode("Forest_03 Map"), nullptr);
  EXPECT_EQ(Scenes().PreviousMapName(), "Forest_03");
  Scenes().LoadMap("Forest", 1);
  Frames(engine::kBackgroundSceneFrames + 1);
  EXPECT_EQ(world.FindNode("Forest_03 Map"), nullptr);
  EXPECT_NE(world.FindNode("Forest_01 Map"), nullptr);

  // The next bout reloads the battle without counting, and its first map unloads nothing.
  const int count = Scenes().NumberOfSceneChanges();
  Scenes().LoadInGame(true, false);
  // Checked before any frame runs: the request itself forgets the map, since the reload takes the
  // old map scene away.
  EXPECT_FALSE(Scenes().PreviousMapName().has_value());
  Frames(2);
  EXPECT_EQ(Scenes().NumberOfSceneChanges(), count);
  // The index is padded to two digits, so 3 gives "Forest_03" and 12 stays "Forest_12".
  EXPECT_EQ(MapSceneName("Forest", 12), "Forest_12");
}

TEST_F(SceneChangeTest, TheScreenMayTurnOffOnlyWhenTheOptionAllowsIt) {
  // The restart is forced because a plain request for the active menu would do nothing.
  Scenes().LoadOutGame(true, false);
  EXPECT_EQ(screen.keepAwake, true);
  OptionManager::Instance()->SetIsPreventScreenTurnOff(false);
  Scenes().LoadInGame(false, false);
  EXPECT_EQ(screen.keepAwake, false);
}

TEST_F(CoreTest, ALoaderBesideAnObjectNamedManagersMakesNone) {
  world.RegisterScene("Other", [](engine::World& w) {
    // The loader decides by this name alone. The node does not persist, so it leaves with its
    // scene and the menu's loader then makes the real managers, which the battle's loader finds
    // and reuses.
    w.CreateNode(std::string(kManagersName));
    w.CreateNode("Loader").AddComponent<ManagerLoader>(std::string(kManagersTemplate));
  });
  Load("Other");
  EXPECT_EQ(managersMade, 0);
  Load(kMenuSceneName);
  Load(kBattleSceneName);
  EXPECT_EQ(managersMade, 1);
}

}  // namespace
}  // namespace lumenfort
