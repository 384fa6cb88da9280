#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_cast.h"
#include "engine/scene/handle.h"
#include "engine/scene/vec3.h"
#include "engine/time/routine.h"

namespace lumenfort::engine {

class Scene;
class World;

// A named thing in a scene: a transform, the children it owns (their order is the order in which they are
// drawn and hit, the last on top) and the components that give it behaviour. Nodes are made by the world
// (World::CreateNode, a template, or a copy) and destroyed with Destroy, which takes the node out of its
// parent, of every look-up and of every handle at once and frees it at the end of the frame.
//
// Active is the node's own switch; ActiveInHierarchy also asks the ancestors. Components' enabled flags
// are a separate matter.
class Node : public Tracked {
 public:
  ~Node() override;
  Node(const Node&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  bool IsActiveSelf() const { return isActive_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  // The transform, relative to the parent: rotation in degrees about the z axis, counter-clockwise.
  Vec3 LocalPosition() const { return position_; }
  void SetLocalPosition(Vec3 position) { position_ = position; }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalScale(Vec3 scale) { scale_ = scale; }
  float LocalRotation() const { return rotation_; }
  void SetLocalRotation(float degrees) { rotation_ = degrees; }
  // The same in world terms.
  Vec3 Position() const;
  void SetPosition(Vec3 position);
  Vec3 WorldScale() const;
  float WorldRotation() const;
  Vec3 LocalToWorld(Vec3 local) const;
  Vec3 WorldToLocal(Vec3 world) const;

  Node* Parent() const { return parent_; }
  // Moves the node under `parent`, last among its children, or to the top level of its scene when
  // `parent` is nullptr. Keeping the world transform recomputes the local one.
  void SetParent(Node* parent, bool keepWorldTransform = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const { return *children_.at(index); }
  std::vector<Node*> Children() const;
  int SiblingIndex() const;
  // Clamped into the range of siblings.
  void SetSiblingIndex(int index);
  // A descendant by a path of names, "Panel/Row/Label", active or not; nullptr when there is none.
  Node* Find(std::string_view path) const;

  template <typename T, typename... Arguments>
  T& AddComponent(Arguments&&... arguments) {
    auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }
  // The first component of that type, enabled or not; nullptr when there is none.
  template <typename T>
  T* GetComponent() const {
    for (const auto& component : components_)
      if (auto* found = ComponentCast<T>(component.get())) return found;
    return nullptr;
  }
  // The same over this node and its descendants, depth first, skipping inactive ones unless asked.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitComponents(includeInactive, [&](Component& component) {
      found = ComponentCast<T>(&component);
      return found != nullptr;
    });
    return found;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    VisitComponents(includeInactive, [&](Component& component) {
      if (auto* typed = ComponentCast<T>(&component)) found.push_back(typed);
      return false;
    });
    return found;
  }
  std::vector<Component*> Components() const;
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  Component& ComponentAt(int index) const { return *components_.at(index); }

  World& GetWorld() const { return *world_; }
  // The scene the node belongs to, through its top-level ancestor; nullptr once it is destroyed.
  Scene* GetScene() const;
  // The node's ancestor at the top level of its scene, or itself.
  Node& Root();
  bool IsDescendantOf(const Node& ancestor) const;

  void Destroy();

  // Starts a routine owned by this node; see Component::StartRoutine.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle routine);
  void StopAllRoutines();

 private:
  friend class World;
  friend class Component;
  friend class Scene;

  Node(World& world, std::string name);
  void Attach(std::unique_ptr<Component> component);
  // The list that holds this node: its parent's children or its scene's top level.
  std::vector<std::unique_ptr<Node>>* Siblings() const;
  // Stops at the first component for which `visit` returns true.
  bool VisitComponents(bool includeInactive, const std::function<bool(Component&)>& visit) const;
  // The same below a node already known to be active in the hierarchy (or when inactive ones count).
  bool VisitTree(bool includeInactive, const std::function<bool(Component&)>& visit) const;

  World* world_;
  std::string name_;
  bool isActive_ = true;
  Vec3 position_;
  Vec3 scale_{1, 1, 1};
  float rotation_ = 0;
  Node* parent_ = nullptr;
  Scene* scene_ = nullptr;  // set on top-level nodes only
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace lumenfort::engine
