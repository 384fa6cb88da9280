/*
 * Checks the life cycle that the world gives to nodes, components, scenes and templates. Recorder
 * components and the scene and template builders write to a shared log, and the tests compare that
 * log with the exact order expected. Much of the work is put off: scene loads and the final
 * destruction of nodes wait for the end of a frame, so the tests run frames between a request and
 * the check of its outcome. Clearing the log marks where the next stretch of checking begins.
 */
#include "engine/scene/world.h"

#include <gmock/gmock.h>

#include "engine/world_fixture.h"

namespace lumenfort::engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(WorldTest, HooksComeInOrderFromCreationToDestruction) {
  world.RegisterScene("Town", [&](World& w) {
    Node& node = w.CreateNode("Gate");
    node.AddComponent<Recorder>(log, "gate");
    log.push_back("built");
  });
  // Only asks for the scene. The next frame makes it after its updates are over, which is why the
  // first frame logs no start or update for the new node.
  world.LoadScene("Town");
  Frames(1);
  // The builder logs its line after adding the component, yet before that component is created:
  // hooks wait until the builder has returned.
  EXPECT_THAT(log, ElementsAre("built", "gate:created", "gate:enabled", "gate:loaded Town"));
  log.clear();

  Frames(1);
  EXPECT_THAT(log, ElementsAre("gate:started", "gate:fixed", "gate:update", "gate:late", "gate:end"));
  log.clear();

  // The disabled hook runs inside Destroy, while the destroyed hook waits for the end of the
  // frame. No update comes in between.
  world.FindNode("Gate")->Destroy();
  EXPECT_THAT(log, ElementsAre("gate:disabled"));
  Frames(1);
  EXPECT_THAT(log, ElementsAre("gate:disabled", "gate:destroyed"));
}

TEST_F(WorldTest, ActiveAndEnabledAreSeparateStates) {
  Node& node = world.CreateNode("Panel");
  node.SetActive(false);
  auto& recorder = node.AddComponent<Recorder>(log, "panel");
  EXPECT_THAT(log, IsEmpty());  // created only once its node is active

  node.SetActive(true);
  EXPECT_THAT(log, ElementsAre("panel:created", "panel:enabled"));
  // Once disabled, the component ignores its node going off and on: the log gains no second
  // enabled or disabled entry. It has not started either, as no frame ran while it was live.
  recorder.SetEnabled(false);
  node.SetActive(false);
  node.SetActive(true);
  Frames(1);
  EXPECT_THAT(log, ElementsAre("panel:created", "panel:enabled", "panel:disabled"));
  EXPECT_TRUE(node.ActiveInHierarchy());
  EXPECT_FALSE(recorder.IsLive());

  log.clear();
  // The start held back until now comes in the first frame in which the component is live, before
  // its first step and update.
  recorder.SetEnabled(true);
  Frames(1);
  EXPECT_THAT(log, ElementsAre("panel:enabled", "panel:started", "panel:fixed", "panel:update", "panel:late",
                               "panel:end"));
}

// A row that destroys itself in its own click, as list rows do.
class SelfDestroying : public Component {
 protected:
  void OnUpdate() override { GetNode().Destroy(); }
};

TEST_F(WorldTest, DestroyedNodesLeaveAtOnceAndAreFreedAtTheEndOfTheFrame) {
  Node& list = world.CreateNode("List");
  Node& row = world.CreateNode("Row", &list);
  world.CreateNode("Label", &row).AddComponent<Recorder>(log, "label");
  world.CreateNode("Next", &list);
  // Handles notice when their target goes, unlike the plain references above, which must not be
  // used once the node is freed.
  const Handle<Node> rowHandle(row);
  const Handle<Recorder> labelHandle(row.GetComponentInChildren<Recorder>());

  // Destroying Row also takes Label below it out of look-ups and disables its recorder, so both
  // handles empty before any frame has run.
  row.Destroy();
  EXPECT_FALSE(rowHandle);
  EXPECT_FALSE(labelHandle);
  EXPECT_EQ(list.ChildCount(), 1);
  EXPECT_EQ(world.FindNode("Label"), nullptr);
  EXPECT_EQ(world.FindComponent<Recorder>(), nullptr);
  // Next moves up into the place that Row left.
  EXPECT_EQ(list.Child(0).SiblingIndex(), 0);
  EXPECT_THAT(log, ElementsAre("label:created", "label:enabled", "label:disabled"));
  // Reading through an empty handle throws instead of reaching the destroyed node.
  EXPECT_THROW(*rowHandle, std::logic_error);
  Frames(1);
  EXPECT_THAT(log, ElementsAre("label:created", "label:enabled", "label:disabled", "label:destroyed"));

  // Destroyed during the update of every live component: the others still get theirs.
  for (int i = 0; i < 3; ++i) world.CreateNode("Row", &list).AddComponent<SelfDestroying>();
  Frames(1);
  // All three rows are gone and only Next is left.
  EXPECT_EQ(list.ChildCount(), 1);
}

TEST_F(WorldTest, HandlesToComponentsEmptyWhenTheComponentGoes) {
  Node& node = world.CreateNode("Node");
  auto& recorder = node.AddComponent<Recorder>(log, "r");
  Handle<Component> handle(recorder);
  EXPECT_EQ(handle.Get(), &recorder);
  // Destroying a component leaves its node alive, as the last check shows.
  recorder.Destroy();
  EXPECT_FALSE(handle);
  EXPECT_EQ(node.GetComponent<Recorder>(), nullptr);
  EXPECT_TRUE(Handle<Node>(node));
}

// Registers four scenes, each with one recording root node, and keeps the order in which their
// builders ran. Registering makes nothing; a builder runs when its scene arrives.
class SceneTest : public WorldTest {
 protected:
  SceneTest() {
    for (const char* name : {"Menu", "Battle", "Map_01", "Map_02"})
      world.RegisterScene(name, [this, name](World& w) {
        // The name is captured by value because the builder runs long after the loop has ended.
        w.CreateNode(std::string(name) + " Root").AddComponent<Recorder>(log, name);
        loads.push_back(name);
      });
  }

  std::vector<std::string> SceneNames() const {
    std::vector<std::string> names;
    for (const Scene* scene : world.LoadedScenes()) names.push_back(scene->Name());
    return names;
  }

  std::vector<std::string> loads;
};

TEST_F(SceneTest, SingleLoadsReplaceEverythingAfterTheFrameButPersistentNodesStay) {
  world.LoadScene("Menu");
  EXPECT_EQ(world.ActiveSceneName(), "");
  Frames(1);
  EXPECT_EQ(world.ActiveSceneName(), "Menu");
  Node& managers = world.CreateNode("Managers");
  // Parent leads from the new Options node back to Managers, so it is Managers that is kept, with
  // Options below it.
  world.KeepAcrossScenes(*world.CreateNode("Options", &managers).Parent());
  managers.AddComponent<Recorder>(log, "managers");

  world.LoadScene("Battle");
  // Until the frame ends the old scene is still active and its nodes can be found.
  EXPECT_EQ(world.ActiveSceneName(), "Menu");
  EXPECT_NE(world.FindNode("Menu Root"), nullptr);
  log.clear();
  Frames(1);
  EXPECT_EQ(world.ActiveSceneName(), "Battle");
  EXPECT_THAT(SceneNames(), ElementsAre("Battle"));
  EXPECT_EQ(world.FindNode("Menu Root"), nullptr);
  EXPECT_EQ(world.FindPath("Managers/Options"), managers.Find("Options"));
  // The old scene is gone before the new one is made; persistent components hear of the load.
  const auto unloaded = std::find(log.begin(), log.end(), "Menu:disabled");
  // Compares from the moment the old scene goes, leaving out what the frame logged before the
  // swap.
  EXPECT_THAT(std::vector(unloaded, log.end()),
              ElementsAre("Menu:disabled", "Menu:destroyed", "Battle:created", "Battle:enabled",
                          "Battle:loaded Battle", "managers:loaded Battle"));
}

TEST_F(SceneTest, AdditiveScenesArriveSomeFramesLaterAndNeverBecomeActive) {
  world.LoadScene("Battle");
  Frames(1);
  world.LoadSceneAdditive("Map_01");
  // One frame short of the arrival, so the scene must not be there yet.
  Frames(kBackgroundSceneFrames - 1);
  EXPECT_THAT(SceneNames(), ElementsAre("Battle"));
  Frames(1);
  EXPECT_THAT(SceneNames(), ElementsAre("Battle", "Map_01"));
  EXPECT_EQ(world.ActiveSceneName(), "Battle");

  // Leaves the additive scene out of the list checked below, and its root can no longer be found.
  world.UnloadScene("Map_01");
  world.LoadSceneAdditive("Map_02");
  world.UnloadScene("Battle");  // the active scene stays
  Frames(kBackgroundSceneFrames);
  EXPECT_THAT(SceneNames(), ElementsAre("Battle", "Map_02"));
  EXPECT_EQ(world.FindNode("Map_01 Root"), nullptr);

  // A single load drops additive loads that have not arrived yet.
  world.LoadSceneAdditive("Map_01");
  world.LoadScene("Menu");
  // Runs one frame past the point where Map_01 would have arrived, so a load that was not dropped
  // would show.
  Frames(kBackgroundSceneFrames + 1);
  EXPECT_THAT(SceneNames(), ElementsAre("Menu"));
  // Map_01 was asked for twice but built once, before the dropped request.
  EXPECT_THAT(loads, ElementsAre("Battle", "Map_01", "Map_02", "Menu"));
}

TEST_F(SceneTest, NodesDestroyedInAFrameAreGoneBeforeTheNextSceneIsMade) {
  world.LoadScene("Menu");
  Frames(1);
  world.FindNode("Menu Root")->Destroy();
  world.LoadScene("Battle");
  // Drops the disabled entry that Destroy has already written, leaving only what the frame itself
  // does.
  log.clear();
  // A frame of no length still finishes pending destruction first and then loads the scene.
  world.RunFrame(0);
  EXPECT_THAT(log, ElementsAre("Menu:destroyed", "Battle:created", "Battle:enabled", "Battle:loaded Battle"));
}

TEST_F(WorldTest, TemplatesAndCopiesMakeNewSubTrees) {
  world.RegisterTemplate("Popup Back", [&](Node& root) {
    world.CreateNode("Dim", &root).AddComponent<Recorder>(log, "dim");
    log.push_back("filled");
  });
  Node& canvas = world.CreateNode("Canvas");
  // Templates are found in any letter case, and the new node takes the name as registered.
  Node* back = world.InstantiateTemplate("popup back", &canvas);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Name(), "Popup Back");
  EXPECT_EQ(back->Parent(), &canvas);
  // Canvas is active, but the components still wait for the template to be filled before their
  // hooks run.
  EXPECT_THAT(log, ElementsAre("filled", "dim:created", "dim:enabled"));
  // An unknown template gives null and does not throw.
  EXPECT_EQ(world.InstantiateTemplate("Whitecard"), nullptr);

  back->Find("Dim")->SetLocalPosition({3, 4, 0});
  back->SetActive(false);
  log.clear();
  // Copies the whole subtree with its local transforms and its inactive state.
  Node& copy = world.Instantiate(*back, &canvas);
  EXPECT_THAT(log, IsEmpty());  // an inactive copy is created when first activated
  EXPECT_EQ(copy.Find("Dim")->LocalPosition(), (Vec3{3, 4, 0}));
  EXPECT_EQ(canvas.ChildCount(), 2);
  copy.SetActive(true);
  EXPECT_THAT(log, ElementsAre("dim:created", "dim:enabled"));
  EXPECT_NE(copy.Find("Dim")->GetComponent<Recorder>(), back->Find("Dim")->GetComponent<Recorder>());

  // The copy goes inside the very tree being copied. It must hold that tree as it was before the
  // call; if it took in its own new nodes, the copying would not end.
  Node& nested = world.Instantiate(copy, copy.Find("Dim"));
  EXPECT_EQ(copy.Find("Dim/Popup Back/Dim")->Parent(), &nested);
  EXPECT_EQ(copy.Find("Dim/Popup Back/Dim/Popup Back"), nullptr);

  // A component of the plain base type cannot be copied, so Instantiate throws.
  world.CreateNode("Plain", &copy).AddComponent<Component>();
  EXPECT_THROW(world.Instantiate(copy), std::logic_error);
  // Canvas is still the only root: the failed copy leaves no half-made node behind.
  EXPECT_EQ(world.LoadedScenes().front()->Roots().size(), 1u);
}

}  // namespace
}  // namespace lumenfort::engine
