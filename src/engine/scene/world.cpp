/*
 * Runs the life of the scenes, nodes and components: it creates and copies nodes, calls the hooks
 * in order and frees what was destroyed. RunFrame drives it all and leaves freeing and scene
 * changes to its end, so that pointers collected during a frame stay valid. RefreshLife brings a
 * component's state in line with its node and its enabled flag; builds hold OnCreated back until
 * the outermost one ends. Changes to the tree go through TreeChanged, whose version number tells
 * the cached component lists when to rebuild.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <stdexcept>
#include <variant>

#include "base/log.h"

namespace lumenfort::engine {
namespace {

// The world constructed last. Destroying that one leaves nullptr, even if an earlier world still
// exists.
World* current = nullptr;

// Lowers only A to Z and leaves other bytes alone, so the result does not depend on the locale.
std::string Lowered(std::string_view text) {
  std::string lowered(text);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
  return lowered;
}

// Keeps the world's count of nested builds right, also when a builder throws.
class BuildScope {
 public:
  BuildScope(int& depth, const std::function<void()>& onEnd) : depth_(depth), onEnd_(onEnd) { ++depth_; }
  ~BuildScope() {
    // Only the outermost build runs onEnd_; a template instantiated inside a scene builder ends at
    // depth 1 and leaves its components waiting for the rest.
    if (--depth_ == 0) onEnd_();
  }
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;

 private:
  int& depth_;
  const std::function<void()>& onEnd_;
};

// A routine may be owned by a node or by a component; both lead to a node, whose ancestors can
// then be checked.
const Node* OwnerNode(const Tracked& owner) {
  if (const auto* node = dynamic_cast<const Node*>(&owner)) return node;
  if (const auto* component = dynamic_cast<const Component*>(&owner)) return &component->GetNode();
  return nullptr;
}

}  // namespace

World::World(const Clock& wallClock, Random& random)
    : wallClock_(wallClock), random_(random), persistent_(std::make_unique<Scene>("")) {
  // A scene exists from the start, so activeScene_ has a target for nodes made before the first
  // load.
  scenes_.push_back(std::make_unique<Scene>(""));
  activeScene_ = scenes_.back().get();
  current = this;
}

World::~World() {
  // Whatever the hook would let go goes with its owner, who may already be gone.
  sceneUnloadedHook_ = nullptr;
  // Nodes go while the members are still whole, because OnDisabled and OnDestroyed run here and
  // may call back into the world.
  for (Scene* scene : AllScenes()) UnloadNodes(*scene);
  if (current == this) current = nullptr;
}

World* World::Current() {
  return current;
}

// --- Nodes ---

Node& World::CreateNode(std::string name, Node* parent) {
  std::unique_ptr<Node> node(new Node(*this, std::move(name)));
  Node& made = *node;
  if (parent && parent->IsAlive()) {
    made.parent_ = parent;
    parent->children_.push_back(std::move(node));
  } else {
    // Without a living parent the node goes to the top level of the scene being built, or else of
    // the active one.
    Scene& scene = TargetScene();
    made.scene_ = &scene;
    scene.roots_.push_back(std::move(node));
  }
  TreeChanged(made);
  return made;
}

Node& World::Instantiate(const Node& original, Node* parent) {
  const std::function<void()> flush = [this] { FlushCreated(); };
  // The scope refers to flush and calls it in its destructor, so flush must be declared first to
  // outlive it.
  const BuildScope scope(buildDepth_, flush);
  // Made apart and moved in last, so that copying a node into its own sub-tree reads a settled original.
  Node& copy = CreateNode(original.name_);
  const std::function<void(const Node&, Node&)> copyInto = [&](const Node& from, Node& to) {
    // Written directly, without SetActive, since the node has no components yet that would need to
    // hear of it.
    to.isActive_ = from.isActive_;
    to.position_ = from.position_;
    to.scale_ = from.scale_;
    to.rotation_ = from.rotation_;
    for (const auto& component : from.components_) {
      std::unique_ptr<Component> cloned = component->Clone();
      if (!cloned) {
        // The half-made copy is taken out before the throw; its components waiting in
        // pendingCreated_ then read as empty and get no OnCreated.
        Destroy(copy);
        throw std::logic_error("a component of node \"" + from.name_ + "\" cannot be copied");
      }
      to.Attach(std::move(cloned));
    }
    for (const auto& child : from.children_) copyInto(*child, CreateNode(child->name_, &to));
  };
  copyInto(original, copy);
  TreeChanged(copy);
  // The local transform is kept as copied, so the copy sits under the new parent as the original
  // sits under its own.
  if (parent) copy.SetParent(parent, false);
  return copy;
}

void World::RegisterTemplate(std::string path, TemplateBuilder builder) {
  std::string key = Lowered(path);
  templates_[std::move(key)] = {std::move(path), std::move(builder)};
}

Node* World::InstantiateTemplate(std::string_view path, Node* parent) {
  const auto found = templates_.find(Lowered(path));
  if (found == templates_.end()) return nullptr;
  const std::function<void()> flush = [this] { FlushCreated(); };
  const BuildScope scope(buildDepth_, flush);
  const std::string& name = found->second.path;
  // The node is named after the last part of the path in its registered spelling: "Ui/Fade" gives
  // "Fade". Without a slash, rfind gives npos, and adding 1 wraps to 0, which takes the whole
  // path.
  Node& node = CreateNode(name.substr(name.rfind('/') + 1), parent);
  found->second.builder(node);
  return &node;
}

void World::KeepAcrossScenes(Node& node) {
  // Only top-level nodes belong to a scene directly, so the whole tree around the node moves with
  // it.
  Node& root = node.Root();
  if (!root.IsAlive() || root.scene_ == persistent_.get()) return;
  auto& roots = root.scene_->roots_;
  const auto found =
      std::find_if(roots.begin(), roots.end(), [&](const auto& held) { return held.get() == &root; });
  persistent_->roots_.push_back(std::move(*found));
  roots.erase(found);
  root.scene_ = persistent_.get();
  TreeChanged(root);
}

Node* World::FindNode(std::string_view name) const {
  const std::function<Node*(Node&)> search = [&](Node& node) -> Node* {
    // An inactive node hides its whole sub-tree from this search, unlike FindPath, which does not
    // look at the switch.
    if (!node.isActive_) return nullptr;
    if (node.name_ == name) return &node;
    for (const auto& child : node.children_)
      if (Node* found = search(*child)) return found;
    return nullptr;
  };
  for (Scene* scene : AllScenes())
    for (const auto& root : scene->roots_)
      if (Node* found = search(*root)) return found;
  return nullptr;
}

Node* World::FindPath(std::string_view path) const {
  if (path.starts_with('/')) path.remove_prefix(1);
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (Scene* scene : AllScenes())
    for (const auto& root : scene->roots_) {
      // Several top-level nodes may share a name, so a failed search below one goes on to the
      // next. "/Panel/Row" looks for Row under each top-level Panel.
      if (root->name_ != first) continue;
      if (slash == std::string_view::npos) return root.get();
      if (Node* found = root->Find(path.substr(slash + 1))) return found;
    }
  return nullptr;
}

const std::vector<Component*>& World::ActiveComponents() const {
  // The list is rebuilt only after treeVersion_ has moved. It holds disabled components too, so
  // callers must still test isLive_.
  if (activeVersion_ == treeVersion_) return activeComponents_;
  activeComponents_.clear();
  const std::function<void(const Node&)> collect = [&](const Node& node) {
    for (const auto& component : node.components_) activeComponents_.push_back(component.get());
    for (const auto& child : node.children_)
      if (child->isActive_) collect(*child);
  };
  for (Scene* scene : AllScenes())
    for (const auto& root : scene->roots_)
      if (root->isActive_ && root->IsAlive()) collect(*root);
  activeVersion_ = treeVersion_;
  return activeComponents_;
}

void World::TreeChanged() {
  ++treeVersion_;
  for (FoundOfType& memo : found_) memo = {};
}

void World::TreeChanged(const Node& subtree) {
  ++treeVersion_;
  // The walk stops as soon as no remembered answer is left, since the remaining components then
  // have nothing to clear.
  subtree.VisitTree(true, [&](const Component& component) { return !ForgetFoundFor(component); });
}

void World::TreeChanged(const Component& component) {
  ++treeVersion_;
  ForgetFoundFor(component);
}

bool World::ForgetFoundFor(const Component& component) {
  bool anyKnown = false;
  for (FoundOfType& memo : found_) {
    // An answer for a type is dropped when a component of that type is involved, whether or not it
    // was the one remembered, since a new one could come earlier in the tree.
    if (memo.isOne && memo.isOne(&component)) memo = {};
    anyKnown = anyKnown || memo.isOne;
  }
  return anyKnown;
}

std::size_t World::NextTypeSlot() {
  // Worlds on several threads may meet a new type at once.
  static std::atomic<std::size_t> next{0};
  return next++;
}

World::FoundOfType& World::Found(std::size_t slot) const {
  if (slot >= found_.size()) found_.resize(slot + 1);
  return found_[slot];
}

// --- Scenes ---

void World::RegisterScene(std::string name, SceneBuilder builder) {
  sceneBuilders_[std::move(name)] = std::move(builder);
}

bool World::HasScene(std::string_view name) const {
  return sceneBuilders_.contains(name);
}

void World::LoadScene(std::string_view name) {
  if (!HasScene(name)) {
    Log::Error("There is no scene named \"{}\"", name);
    return;
  }
  // Only noted here; ChangeScenes acts on it at the end of the frame. A second call before then
  // replaces the first.
  pendingSingleLoad_ = name;
  hasPendingSingleLoad_ = true;
}

void World::LoadSceneAdditive(std::string_view name) {
  if (!HasScene(name)) {
    Log::Error("There is no scene named \"{}\"", name);
    return;
  }
  // Due by frame number: a request made in frame 10 is carried out at the end of frame 10 +
  // kBackgroundSceneFrames.
  backgroundRequests_.push_back({std::string(name), time_.frameCount + kBackgroundSceneFrames, false});
}

void World::UnloadScene(std::string_view name) {
  backgroundRequests_.push_back({std::string(name), time_.frameCount + kBackgroundSceneFrames, true});
}

const std::string& World::ActiveSceneName() const {
  return activeScene_->name_;
}

std::vector<const Scene*> World::LoadedScenes() const {
  std::vector<const Scene*> loaded;
  for (const auto& scene : scenes_) loaded.push_back(scene.get());
  return loaded;
}

void World::ChangeScenes() {
  if (hasPendingSingleLoad_) {
    hasPendingSingleLoad_ = false;
    // A single load replaces everything except the persistent scene, which is not in scenes_, and
    // cancels background requests still waiting.
    backgroundRequests_.clear();
    for (const auto& scene : scenes_) UnloadNodes(*scene);
    scenes_.clear();
    TreeChanged();
    const auto builder = sceneBuilders_.find(pendingSingleLoad_);
    BuildScene(std::make_unique<Scene>(pendingSingleLoad_), builder->second, true);
  }
  std::vector<SceneRequest> due;
  // Due requests are moved to their own list first, because building a scene may add new ones to
  // backgroundRequests_.
  std::erase_if(backgroundRequests_, [&](const SceneRequest& request) {
    if (request.dueFrame > time_.frameCount) return false;
    due.push_back(request);
    return true;
  });
  for (const SceneRequest& request : due) {
    if (!request.isUnload) {
      BuildScene(std::make_unique<Scene>(request.name), sceneBuilders_.find(request.name)->second, false);
      continue;
    }
    const auto found = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& scene) {
      // The active scene is never unloaded this way; a request that names only it is passed over.
      return scene->name_ == request.name && scene.get() != activeScene_;
    });
    if (found == scenes_.end()) continue;
    UnloadNodes(**found);
    scenes_.erase(found);
    TreeChanged();
  }
}

void World::BuildScene(std::unique_ptr<Scene> made, const SceneBuilder& builder, bool isActive) {
  Scene& scene = *made;
  scenes_.push_back(std::move(made));
  TreeChanged();
  if (isActive) activeScene_ = &scene;
  {
    // The locals end in reverse order: the scene leaves building_, then the scope flushes.
    // OnCreated therefore runs when the builder is done, and a node it makes without a parent goes
    // to the active scene.
    const std::function<void()> flush = [this] { FlushCreated(); };
    building_.push_back(&scene);
    const BuildScope scope(buildDepth_, flush);
    struct PopBuilding {
      std::vector<Scene*>& building;
      ~PopBuilding() { building.pop_back(); }
    } pop{building_};
    builder(*this);
  }
  // Goes to live components of all scenes, also those not started yet, as OnSceneLoaded comes
  // before OnStarted.
  ForEachLive([&](Component& component) { component.OnSceneLoaded(scene); }, false);
  DestroyPending();
}

void World::UnloadNodes(Scene& scene) {
  // Roots returns a copy, as Destroy takes nodes out of roots_. A root already destroyed by
  // another's OnDisabled is still held in destroyedNodes_, so its pointer stays valid.
  for (Node* root : scene.Roots()) Destroy(*root);
  DestroyPending();
  if (sceneUnloadedHook_) sceneUnloadedHook_(scene.Name());
}

Scene& World::TargetScene() {
  return building_.empty() ? *activeScene_ : *building_.back();
}

std::vector<Scene*> World::AllScenes() const {
  std::vector<Scene*> all;
  for (const auto& scene : scenes_) all.push_back(scene.get());
  all.push_back(persistent_.get());
  return all;
}

// --- The frame ---

void World::SetTimeScale(float scale) {
  // Negative scales become 0, which stops game time; NaN and infinity become 1.
  time_.timeScale = std::isfinite(scale) ? std::max(scale, 0.0f) : 1.0f;
}

double World::SecondsUntilDue() const {
  // Scene changes wait for the end of a frame, so the next frame is wanted at once while one is
  // pending.
  if (hasPendingSingleLoad_ || !backgroundRequests_.empty()) return 0;
  return routines_.SecondsUntilDue();
}

void World::RunFrame(float realSecondsElapsed, const InputEvents& input) {
  const float real = std::isfinite(realSecondsElapsed) ? std::max(realSecondsElapsed, 0.0f) : 0.0f;
  time_.realDelta = real;
  time_.realTime += real;
  // The cap applies after scaling and only to game time; realDelta and realTime keep the full
  // length.
  time_.delta = std::min(real * time_.timeScale, longestFrame_);
  time_.time += time_.delta;
  ++time_.frameCount;

  for (const InputEvent& event : input)
    if (const auto* key = std::get_if<KeyChanged>(&event))
      heldKeys_.set(static_cast<unsigned char>(key->key), key->down);
  if (inputHandler_) inputHandler_(input);
  FlushStarts();
  // The steps fall at fixed points of game time; a frame runs those it has reached.
  while (time_.delta > 0 && nextFixedTime_ <= time_.time) {
    // With the next step due at 0.04 and steps 0.02 apart, a frame that takes game time from 0.03
    // to 0.07 runs those at 0.04 and 0.06. At time scale 0 none run.
    ++time_.fixedStepCount;
    FlushStarts();
    RunFrameHook(Component::kFixedStepHook, &Component::OnFixedStep);
    routines_.ResumeFixedStep();
    nextFixedTime_ += kFixedStepSeconds;
  }
  // Repeated before each group of hooks, so that a component enabled by the previous group gets
  // OnStarted before its first frame hook.
  FlushStarts();
  RunFrameHook(Component::kUpdateHook, &Component::OnUpdate);
  routines_.ResumeFrame();
  if (poseHandler_) poseHandler_();
  FlushStarts();
  RunFrameHook(Component::kLateUpdateHook, &Component::OnLateUpdate);
  FlushStarts();
  if (drawHandler_) drawHandler_();
  RunFrameHook(Component::kEndOfFrameHook, &Component::OnEndOfFrame);
  routines_.ResumeEndOfFrame();
  DestroyPending();
  ChangeScenes();
}

void World::ForEachLive(const std::function<void(Component&)>& call, bool onlyStarted) {
  // Plain pointers are safe here: whatever is destroyed during the calls is only freed at the end of the
  // frame, and reads as dead until then.
  std::vector<Component*> live;
  live.reserve(liveCount_);
  for (Component* component : ActiveComponents())
    if (component->isLive_ && (component->isStarted_ || !onlyStarted)) live.push_back(component);
  liveCount_ = live.size();
  for (Component* component : live)
    if (component->IsAlive() && component->isLive_) call(*component);
}

void World::RunFrameHook(std::uint8_t hook, void (Component::*call)()) {
  // The hook's bit gives the index of its list: 1, 2, 4 and 8 become 0, 1, 2 and 3.
  HookUsers& users = hookUsers_[std::countr_zero(hook)];
  if (users.version != treeVersion_) {
    users.components.clear();
    for (Component* component : ActiveComponents())
      if (!(component->unusedHooks_ & hook)) users.components.push_back(component);
    users.version = treeVersion_;
  }
  // A hook may change the tree or the live flags, so the calls run over a copy; a component added
  // meanwhile waits for the next run.
  std::vector<Component*> live;
  live.reserve(users.components.size());
  for (Component* component : users.components)
    if (component->isLive_ && component->isStarted_) live.push_back(component);
  bool foundUnused = false;
  for (Component* component : live) {
    if (!component->IsAlive() || !component->isLive_) continue;
    (component->*call)();
    foundUnused = foundUnused || (component->unusedHooks_ & hook) != 0;
  }
  // Those that turned out not to use the hook are left out from the next frame on.
  if (foundUnused) users.version = ~std::uint64_t{0};
}

// --- Life of nodes and components ---

void World::RefreshLife(Component& component) {
  if (!component.IsAlive()) return;
  const bool isActive = component.node_->ActiveInHierarchy();
  if (isActive && !component.isCreated_) {
    // Held back during a build so that OnCreated finds the whole sub-tree; FlushCreated comes back
    // here later.
    if (buildDepth_ > 0) {
      pendingCreated_.emplace_back(&component);
      return;
    }
    // Being enabled is not needed for OnCreated, only an active node. The flag is set first so
    // that a nested refresh cannot call it twice.
    component.isCreated_ = true;
    component.OnCreated();
    if (!component.IsAlive()) return;
  }
  // The node is asked again, because OnCreated may have deactivated it.
  const bool isLive = component.isCreated_ && component.isEnabled_ && component.node_->ActiveInHierarchy();
  if (isLive == component.isLive_) return;
  // Set before the hook runs, so that a refresh from inside it compares against the new state. A
  // component that disables itself in OnEnabled gets OnDisabled at once, and FlushStarts later
  // passes it over.
  component.isLive_ = isLive;
  if (!isLive) {
    component.OnDisabled();
    return;
  }
  component.OnEnabled();
  if (!component.isStarted_ && !component.isStartQueued_) {
    component.isStartQueued_ = true;
    pendingStarts_.emplace_back(&component);
  }
}

void World::RefreshLife(Node& node) {
  if (!node.ActiveInHierarchy()) {
    routines_.StopIf([&](const Tracked& owner) {
      const Node* owning = OwnerNode(owner);
      return owning && (owning == &node || owning->IsDescendantOf(node));
    });
  }
  // Handles, not pointers, because a hook may destroy components further on in the list or change
  // components_ itself.
  std::vector<Handle<Component>> components;
  for (const auto& component : node.components_) components.emplace_back(component.get());
  for (const Handle<Component>& component : components)
    if (component) RefreshLife(*component);
  // Taken after the components' hooks, so children added by them are included.
  std::vector<Handle<Node>> children;
  for (const auto& child : node.children_) children.emplace_back(child.get());
  for (const Handle<Node>& child : children)
    if (child) RefreshLife(*child);
}

void World::FlushCreated() {
  while (!pendingCreated_.empty()) {
    // The queue is emptied before the hooks run, so whatever they add lands in a fresh list for
    // the next round. A component queued twice is harmless, as the second refresh finds nothing
    // changed.
    const std::vector<Handle<Component>> created = std::move(pendingCreated_);
    pendingCreated_.clear();
    for (const Handle<Component>& component : created)
      if (component) RefreshLife(*component);
  }
}

void World::FlushStarts() {
  while (!pendingStarts_.empty()) {
    const std::vector<Handle<Component>> starting = std::move(pendingStarts_);
    pendingStarts_.clear();
    for (const Handle<Component>& component : starting) {
      if (!component) continue;
      // Cleared even when the start is skipped, so a component disabled before its first frame can
      // be queued again when it is next enabled.
      component->isStartQueued_ = false;
      if (!component->isLive_ || component->isStarted_) continue;
      component->isStarted_ = true;
      component->OnStarted();
    }
  }
}

void World::Reparent(Node& node, Node* parent) {
  const bool wasActive = node.ActiveInHierarchy();
  auto* siblings = node.Siblings();
  const auto found =
      std::find_if(siblings->begin(), siblings->end(), [&](const auto& held) { return held.get() == &node; });
  std::unique_ptr<Node> moved = std::move(*found);
  siblings->erase(found);
  // Read while parent_ still leads to the old top level: a node moved to a null parent stays in
  // the scene it came from.
  Scene* scene = node.Root().scene_;
  node.scene_ = nullptr;
  node.parent_ = parent;
  if (parent) {
    parent->children_.push_back(std::move(moved));
  } else {
    node.scene_ = scene;
    scene->roots_.push_back(std::move(moved));
  }
  TreeChanged(node);
  // Moving between two active parents disturbs no component; hooks run only when the move switches
  // the node on or off.
  if (wasActive != node.ActiveInHierarchy()) RefreshLife(node);
}

void World::Destroy(Node& node) {
  // Components that go out of play hear of it while the tree is still whole.
  std::vector<Handle<Component>> live;
  node.VisitComponents(true, [&](Component& component) {
    if (component.isLive_) live.emplace_back(&component);
    return false;
  });
  liveCount_ = live.size();
  // The list was gathered first because OnDisabled may change the tree, which would upset a walk
  // in progress.
  for (const Handle<Component>& component : live) {
    if (!component || !component->isLive_) continue;
    component->isLive_ = false;
    component->OnDisabled();
  }
  // One of the OnDisabled calls may have destroyed this node already.
  if (!node.IsAlive()) return;
  const std::function<void(Node&)> kill = [&](Node& dying) {
    dying.MarkDead();
    for (const auto& component : dying.components_) {
      component->isLive_ = false;
      component->MarkDead();
    }
    for (const auto& child : dying.children_) kill(*child);
  };
  kill(node);
  auto* siblings = node.Siblings();
  const auto found =
      std::find_if(siblings->begin(), siblings->end(), [&](const auto& held) { return held.get() == &node; });
  destroyedNodes_.push_back(std::move(*found));
  siblings->erase(found);
  // The sub-tree below the node is still intact here, so remembered answers that point into it can
  // be found and dropped. The node's own links are cleared last because Siblings needed them.
  TreeChanged(node);
  node.parent_ = nullptr;
  node.scene_ = nullptr;
  // Routines of dead owners end now.
  routines_.StopIf([](const Tracked&) { return false; });
}

void World::Destroy(Component& component) {
  if (component.isLive_) {
    component.isLive_ = false;
    component.OnDisabled();
  }
  // OnDisabled may have destroyed the component or its node, in which case it has already been
  // dealt with.
  if (!component.IsAlive()) return;
  component.MarkDead();
  auto& components = component.node_->components_;
  const auto found = std::find_if(components.begin(), components.end(),
                                  [&](const auto& held) { return held.get() == &component; });
  destroyedComponents_.push_back(std::move(*found));
  components.erase(found);
  TreeChanged(component);
  routines_.StopIf([](const Tracked&) { return false; });
}

void World::DestroyPending() {
  // Repeats because OnDestroyed may destroy more. Each round's objects are freed when its local
  // lists go out of scope, after all its hooks have run.
  while (!destroyedComponents_.empty() || !destroyedNodes_.empty()) {
    const std::vector<std::unique_ptr<Component>> components = std::move(destroyedComponents_);
    destroyedComponents_.clear();
    for (const auto& component : components)
      if (component->isCreated_) component->OnDestroyed();
    const std::vector<std::unique_ptr<Node>> nodes = std::move(destroyedNodes_);
    destroyedNodes_.clear();
    // Inactive descendants are visited too, since a component may have been created before its
    // node was switched off.
    for (const auto& node : nodes)
      node->VisitComponents(true, [](Component& component) {
        if (component.isCreated_) component.OnDestroyed();
        return false;
      });
  }
}

}  // namespace lumenfort::engine
