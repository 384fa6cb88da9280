#pragma once

#include <array>
#include <bitset>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "base/clock.h"
#include "base/random.h"
#include "engine/device/input.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/time/frame_time.h"
#include "engine/time/routines.h"

namespace lumenfort::engine {

// Builds the content of a scene: the top-level nodes it makes with CreateNode belong to that scene.
using SceneBuilder = std::function<void(World&)>;
// Fills a new node made from a template; the node is named after the last part of the template's path.
using TemplateBuilder = std::function<void(Node&)>;

// Additive loads and background unloads take effect at the end of the frame this many frames after the
// request.
inline constexpr int kBackgroundSceneFrames = 2;

// Everything that lives in the game's scenes, and the frame that moves it. The clocks and the generator
// are handed in, so that tests and the scripted driver decide them.
//
// One frame (RunFrame) goes: input; the fixed steps that fit into the game time that has passed (the
// components' fixed step, then routines waiting for a step); updates; routines waiting for a frame or for
// seconds; pose; late updates; draw; end of frame (the components' hook, then routines waiting for it);
// then the destruction of what was destroyed during the frame, and last the scene changes.
class World {
 public:
  World(const Clock& wallClock, Random& random);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world most recently made and not yet gone, for code that has no node at hand.
  static World* Current();

  const Clock& WallClock() const { return wallClock_; }
  Random& Generator() { return random_; }

  // --- Nodes ---
  // A new node under `parent`, or at the top level of the scene being built (else the active scene).
  Node& CreateNode(std::string name, Node* parent = nullptr);
  // A copy of a live node with its sub-tree: names, active flags, transforms and copied components.
  // Throws std::logic_error when one of its components cannot be copied.
  Node& Instantiate(const Node& original, Node* parent = nullptr);
  void RegisterTemplate(std::string path, TemplateBuilder builder);
  // A new node from the template of that path (letter case ignored); nullptr when there is none.
  Node* InstantiateTemplate(std::string_view path, Node* parent = nullptr);
  // Moves a top-level node (or the top-level ancestor of this one) out of its scene, so that it survives
  // every scene load until it is destroyed.
  void KeepAcrossScenes(Node& node);

  // Look-ups over the active nodes of all loaded scenes, persistent ones included.
  Node* FindNode(std::string_view name) const;
  // A path of names from a top-level node, "Canvas/Popup/Title", through inactive nodes as well.
  Node* FindPath(std::string_view path) const;
  // The answer for a type is kept until the tree of nodes changes, so that asking every frame costs a
  // look-up rather than a walk over the whole world.
  template <typename T>
  T* FindComponent() const {
    FoundOfType& memo = Found(TypeSlot<T>());
    if (!memo.firstKnown) {
      memo.isOne = &IsOne<T>;
      memo.firstKnown = true;
      memo.first = nullptr;
      for (Component* component : ActiveComponents())
        if (T* typed = ComponentCast<T>(component)) {
          memo.first = typed;
          break;
        }
    }
    return static_cast<T*>(memo.first);
  }
  template <typename T>
  std::vector<T*> FindComponents() const {
    FoundOfType& memo = Found(TypeSlot<T>());
    if (!memo.allKnown) {
      memo.isOne = &IsOne<T>;
      memo.allKnown = true;
      memo.all.clear();
      for (Component* component : ActiveComponents())
        if (T* typed = ComponentCast<T>(component)) memo.all.push_back(typed);
    }
    std::vector<T*> found;
    found.reserve(memo.all.size());
    for (void* typed : memo.all) found.push_back(static_cast<T*>(typed));
    return found;
  }

  // --- Scenes ---
  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  // Replaces every loaded scene at the end of this frame; the new one becomes the active scene.
  void LoadScene(std::string_view name);
  // Adds a scene beside the loaded ones some frames later; it never becomes the active scene.
  void LoadSceneAdditive(std::string_view name);
  // Removes a scene loaded additively, some frames later.
  void UnloadScene(std::string_view name);
  const std::string& ActiveSceneName() const;
  std::vector<const Scene*> LoadedScenes() const;
  // Runs with a scene's name once its nodes are gone, so that what only it used can be let go.
  void SetSceneUnloadedHook(std::function<void(const std::string&)> hook) {
    sceneUnloadedHook_ = std::move(hook);
  }

  // --- Time and the frame ---
  void RunFrame(float realSecondsElapsed, const InputEvents& input = {});
  const FrameTime& Time() const { return time_; }
  // 0 stops game time and the fixed steps; frames, input and real-time routines go on.
  void SetTimeScale(float scale);
  // However long a frame took, it moves game time by no more than this: kMaxFrameSeconds, or more for a
  // frame that a still screen slept through on purpose.
  void SetLongestFrame(float seconds) { longestFrame_ = seconds; }
  // Real seconds until the world next has something to do by itself: a routine's wait ends, or a scene
  // loads; 0 when it has something to do every frame.
  double SecondsUntilDue() const;
  // Frames per second that the window loop aims at.
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

  // Moves on whenever which nodes are active, their order or their components change, so that what was
  // found in the tree can be kept until then.
  std::uint64_t TreeVersion() const { return treeVersion_; }

  // Letter keys held down as this frame's input left them.
  bool IsKeyHeld(char key) const { return heldKeys_.test(static_cast<unsigned char>(key)); }

  void SetInputHandler(std::function<void(const InputEvents&)> handler) {
    inputHandler_ = std::move(handler);
  }
  void SetPoseHandler(std::function<void()> handler) { poseHandler_ = std::move(handler); }
  void SetDrawHandler(std::function<void()> handler) { drawHandler_ = std::move(handler); }

  Routines& GetRoutines() { return routines_; }

 private:
  friend class Node;
  friend class Component;

  struct SceneRequest {
    std::string name;
    std::int64_t dueFrame = 0;
    bool isUnload = false;
  };

  // Node and component life, kept here so that the order of hooks lives in one place.
  void Destroy(Node& node);
  void Destroy(Component& component);
  void Reparent(Node& node, Node* parent);
  void RefreshLife(Node& node);
  void RefreshLife(Component& component);
  void Created(Component& component);
  void FlushCreated();
  void FlushStarts();
  void DestroyPending();
  void ChangeScenes();
  void BuildScene(std::unique_ptr<Scene> scene, const SceneBuilder& builder, bool isActive);
  void UnloadNodes(Scene& scene);
  Scene& TargetScene();
  // Calls the live components, in tree order, that were live when the call began.
  void ForEachLive(const std::function<void(Component&)>& call, bool onlyStarted = true);
  // Calls one frame hook of the live, started components that use it, as ForEachLive does.
  void RunFrameHook(std::uint8_t hook, void (Component::*call)());
  // Every component of an active node, in tree order, as of now.
  const std::vector<Component*>& ActiveComponents() const;
  // Whatever changes which nodes are active, their order or their components calls this, naming the
  // sub-tree or the component that came, went or moved where there is one: what was found for a type of
  // which it holds nothing still holds, so that a number or an effect shown in a fight leaves the battle's
  // look-ups alone.
  void TreeChanged();
  void TreeChanged(const Node& subtree);
  void TreeChanged(const Component& component);
  // Whether anything is still known for any type once what was found for the component's is forgotten.
  bool ForgetFoundFor(const Component& component);
  template <typename T>
  static bool IsOne(const Component* component) {
    return ComponentCast<T>(component) != nullptr;
  }
  // What FindComponent and FindComponents found for one type; typed pointers held as void*.
  struct FoundOfType {
    bool (*isOne)(const Component*) = nullptr;  // whether a component is of the type
    bool firstKnown = false;
    bool allKnown = false;
    void* first = nullptr;
    std::vector<void*> all;
  };
  // Each type that is looked up has a number of its own, the same in every world, so that what was found
  // for it is one read away.
  static std::size_t NextTypeSlot();
  template <typename T>
  static std::size_t TypeSlot() {
    static const std::size_t slot = NextTypeSlot();
    return slot;
  }
  FoundOfType& Found(std::size_t slot) const;
  std::vector<Scene*> AllScenes() const;

  const Clock& wallClock_;
  Random& random_;
  FrameTime time_;
  double nextFixedTime_ = 0;
  int targetFrameRate_ = 60;
  float longestFrame_ = kMaxFrameSeconds;
  Routines routines_{time_};

  std::map<std::string, SceneBuilder, std::less<>> sceneBuilders_;
  struct Template {
    std::string path;
    TemplateBuilder builder;
  };
  std::map<std::string, Template, std::less<>> templates_;  // by lower-case path
  std::vector<std::unique_ptr<Scene>> scenes_;              // in load order
  Scene* activeScene_ = nullptr;
  std::unique_ptr<Scene> persistent_;
  std::vector<Scene*> building_;

  int buildDepth_ = 0;
  std::vector<Handle<Component>> pendingCreated_;
  std::vector<Handle<Component>> pendingStarts_;
  std::vector<std::unique_ptr<Node>> destroyedNodes_;
  std::vector<std::unique_ptr<Component>> destroyedComponents_;
  std::string pendingSingleLoad_;
  bool hasPendingSingleLoad_ = false;
  std::vector<SceneRequest> backgroundRequests_;

  std::uint64_t treeVersion_ = 0;
  mutable std::uint64_t activeVersion_ = ~std::uint64_t{0};
  mutable std::vector<Component*> activeComponents_;
  // For each frame hook, the active components not known to leave it unused, as of `version`.
  struct HookUsers {
    std::uint64_t version = ~std::uint64_t{0};
    std::vector<Component*> components;
  };
  std::array<HookUsers, 4> hookUsers_;
  mutable std::vector<FoundOfType> found_;  // by type slot

  std::function<void(const InputEvents&)> inputHandler_;
  std::bitset<256> heldKeys_;
  std::function<void(const std::string&)> sceneUnloadedHook_;
  std::function<void()> poseHandler_;
  std::function<void()> drawHandler_;
  // How many components the last pass over the live ones met, to size the next one.
  std::size_t liveCount_ = 0;
};

}  // namespace lumenfort::engine
