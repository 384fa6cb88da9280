/*
 * Exercises the node tree: transforms, parents, sibling order, path look-ups, inherited activity
 * and component searches by type. Tests build small trees in the world that the fixture supplies,
 * change them through the nodes and compare what later queries return. Nodes are held by
 * reference, as the world owns them. Results of searches depend on tree order and on which nodes
 * are active, so several tests change one of these and ask again.
 */
#include "engine/scene/node.h"

#include <gtest/gtest.h>

#include "engine/world_fixture.h"

namespace lumenfort::engine {
namespace {

using NodeTest = WorldTest;

// Compares by component with a small tolerance, since rotation and scaling leave rounding errors
// that an exact comparison would trip over.
void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Lists the direct children only, in sibling order.
std::vector<std::string> Names(const Node& parent) {
  std::vector<std::string> names;
  for (const Node* child : parent.Children()) names.push_back(child->Name());
  return names;
}

TEST_F(NodeTest, ComposesTransformsDownTheTree) {
  Node& parent = world.CreateNode("Parent");
  parent.SetLocalPosition({10, 0, 5});
  parent.SetLocalRotation(90);
  parent.SetLocalScale({2, 2, 1});
  Node& child = world.CreateNode("Child", &parent);
  child.SetLocalPosition({1, 0, 1});

  // A local point is scaled, then turned, then moved: (1, 0, 1) becomes (2, 0, 1), a quarter turn
  // makes it (0, 2, 1), and adding (10, 0, 5) gives (10, 2, 6).
  ExpectNear(child.Position(), {10, 2, 6});
  ExpectNear(child.WorldScale(), {2, 2, 1});
  EXPECT_FLOAT_EQ(child.WorldRotation(), 90);
  ExpectNear(parent.WorldToLocal(child.Position()), child.LocalPosition());
  // The way back undoes those steps in reverse: the offset (0, 4, 0) from the parent turns back to
  // (4, 0, 0) and halves to (2, 0, 0).
  child.SetPosition({10, 4, 5});
  ExpectNear(child.LocalPosition(), {2, 0, 0});
}

TEST_F(NodeTest, ReparentingKeepsTheWorldTransformOrTheLocalOne) {
  Node& left = world.CreateNode("Left");
  left.SetLocalPosition({-5, 0, 0});
  Node& right = world.CreateNode("Right");
  right.SetLocalPosition({5, 0, 0});
  right.SetLocalScale({2, 2, 2});
  Node& item = world.CreateNode("Item", &left);
  item.SetLocalPosition({1, 1, 0});

  // By default the world transform is kept. The item stays at (-4, 1, 0), so its local position
  // under right becomes (-9, 1, 0) / 2, and its scale 0.5 to cancel the parent's 2.
  item.SetParent(&right);
  ExpectNear(item.Position(), {-4, 1, 0});
  ExpectNear(item.LocalScale(), {0.5f, 0.5f, 0.5f});
  EXPECT_EQ(item.Parent(), &right);
  EXPECT_EQ(left.ChildCount(), 0);

  // With false the local values are kept instead, so the item jumps: (-4.5, 0.5, 0) plus left's
  // (-5, 0, 0).
  item.SetParent(&left, false);
  ExpectNear(item.LocalPosition(), {-4.5f, 0.5f, 0});
  ExpectNear(item.Position(), {-9.5f, 0.5f, 0});

  // Without a parent the node becomes a root of the scene it was in, and again keeps its place in
  // the world.
  item.SetParent(nullptr);
  EXPECT_EQ(item.Parent(), nullptr);
  EXPECT_EQ(item.GetScene(), left.GetScene());
  ExpectNear(item.Position(), {-9.5f, 0.5f, 0});
  // A node as its own parent would make a loop in the tree, so this throws.
  EXPECT_THROW(left.SetParent(&left), std::logic_error);
}

TEST_F(NodeTest, SiblingIndexOrdersChildren) {
  Node& list = world.CreateNode("List");
  for (const char* name : {"a", "b", "c", "d"}) world.CreateNode(name, &list);
  Node& c = *list.Find("c");
  EXPECT_EQ(c.SiblingIndex(), 2);
  c.SetSiblingIndex(0);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"c", "a", "b", "d"}));
  // An index past the end puts the node last.
  c.SetSiblingIndex(99);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"a", "b", "d", "c"}));
  // The index counts places after the node has been taken out: without a the list is b, d, c, and
  // place 2 lies between d and c.
  list.Find("a")->SetSiblingIndex(2);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"b", "d", "a", "c"}));
}

TEST_F(NodeTest, PathsPassThroughInactiveNodesButActivityIsInherited) {
  Node& canvas = world.CreateNode("Canvas");
  Node& popup = world.CreateNode("Popup", &canvas);
  Node& title = world.CreateNode("Title", &popup);
  popup.SetActive(false);

  EXPECT_EQ(canvas.Find("Popup/Title"), &title);
  EXPECT_EQ(world.FindPath("Canvas/Popup/Title"), &title);
  EXPECT_EQ(canvas.Find("Popup/Missing"), nullptr);
  // Unlike a path, a look-up by bare name skips nodes that are inactive, here through their
  // parent.
  EXPECT_EQ(world.FindNode("Title"), nullptr);
  EXPECT_TRUE(title.IsActiveSelf());
  EXPECT_FALSE(title.ActiveInHierarchy());

  popup.SetActive(true);
  EXPECT_EQ(world.FindNode("Title"), &title);
  EXPECT_TRUE(title.ActiveInHierarchy());
}

// The number tells instances apart in the results; the default 0 is what OtherMarker carries.
struct Marker : Component {
  explicit Marker(int number = 0) : number(number) {}
  int number;
};
// Derived, so that a search for Marker must also find it.
struct OtherMarker : Marker {};

TEST_F(NodeTest, FindsComponentsByTypeOverActiveNodes) {
  Node& root = world.CreateNode("Root");
  Node& shown = world.CreateNode("Shown", &root);
  Node& hidden = world.CreateNode("Hidden", &root);
  hidden.SetActive(false);
  shown.AddComponent<Marker>(1);
  hidden.AddComponent<Marker>(2);
  hidden.AddComponent<OtherMarker>();
  auto& disabled = shown.AddComponent<OtherMarker>();
  disabled.SetEnabled(false);

  // GetComponent looks at the node itself and not at its children.
  EXPECT_EQ(root.GetComponent<Marker>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Marker>()->number, 1);
  // The two on Shown. A disabled component still counts; an inactive node hides its components
  // unless true is passed, which adds the two on Hidden.
  EXPECT_EQ(root.GetComponentsInChildren<Marker>().size(), 2u);
  EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 4u);
  // Asked on the node directly, an inactive node still gives its components, kept in the order
  // they were added.
  EXPECT_EQ(hidden.GetComponent<OtherMarker>(), hidden.Components()[1]);
  EXPECT_EQ(world.FindComponent<OtherMarker>(), &disabled);
  EXPECT_EQ(world.FindComponents<Marker>().size(), 2u);
}

// A look-up by kind is asked once before each change, so that an answer kept from before the change would
// show.
TEST_F(NodeTest, LookUpsByTypeFollowEveryChangeOfTheTree) {
  Node& root = world.CreateNode("Root");
  Node& first = world.CreateNode("First", &root);
  Node& second = world.CreateNode("Second", &root);
  Node& shelf = world.CreateNode("Shelf");
  shelf.SetActive(false);
  const auto numbers = [&] {
    std::vector<int> found;
    for (const Marker* marker : world.FindComponents<Marker>()) found.push_back(marker->number);
    return found;
  };
  // Gives 0 when no marker is found, so the markers added in this test directly carry other
  // numbers.
  const auto firstNumber = [&] {
    const Marker* marker = world.FindComponent<Marker>();
    return marker ? marker->number : 0;
  };
  EXPECT_EQ(firstNumber(), 0);

  second.AddComponent<Marker>(2);
  EXPECT_EQ(firstNumber(), 2);
  // Added after the marker on Second, yet found before it: results follow the order of the tree,
  // not of creation.
  Marker& one = first.AddComponent<Marker>(1);
  EXPECT_EQ(numbers(), (std::vector<int>{1, 2}));
  EXPECT_EQ(firstNumber(), 1);
  second.SetSiblingIndex(0);
  EXPECT_EQ(numbers(), (std::vector<int>{2, 1}));
  EXPECT_EQ(firstNumber(), 2);
  second.SetActive(false);
  EXPECT_EQ(numbers(), (std::vector<int>{1}));
  second.SetActive(true);
  EXPECT_EQ(numbers(), (std::vector<int>{2, 1}));
  // Shelf is inactive, so the marker moved under it drops out although its own node is still
  // active.
  second.SetParent(&shelf);
  EXPECT_EQ(numbers(), (std::vector<int>{1}));
  one.Destroy();
  EXPECT_EQ(numbers(), std::vector<int>{});
  EXPECT_EQ(firstNumber(), 0);
  // The marker numbered 2 now lives under Shelf and comes back with it.
  shelf.SetActive(true);
  EXPECT_EQ(firstNumber(), 2);
  world.CreateNode("Third", &root).AddComponent<Marker>(3);
  // Destroying a node takes its whole subtree out of the searches at once.
  shelf.Destroy();
  EXPECT_EQ(numbers(), (std::vector<int>{3}));
  // A change counts for every type that what changed is one of, not only for its own.
  Node& other = world.CreateNode("Other", &root);
  other.SetActive(false);
  other.AddComponent<OtherMarker>();
  EXPECT_EQ(numbers(), (std::vector<int>{3}));
  other.SetActive(true);
  EXPECT_EQ(numbers(), (std::vector<int>{3, 0}));
}

}  // namespace
}  // namespace lumenfort::engine
