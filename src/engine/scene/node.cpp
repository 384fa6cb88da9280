/*
 * Walks and edits a tree in which a parent owns its children and a scene owns the top-level nodes.
 * Questions about world transform, activity or scene climb the parent_ links; searches for names
 * and components go down children_. World transforms are computed on request, so a change to one
 * node shows at once in its sub-tree. Changes of structure or activity are reported to the World,
 * which drops its cached look-ups and then runs the components' hooks.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "base/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace lumenfort::engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

Vec3 Rotated(Vec3 v, float degrees) {
  if (degrees == 0) return v;
  const float c = std::cos(degrees * kRadiansPerDegree);
  const float s = std::sin(degrees * kRadiansPerDegree);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// A zero scale cannot be undone; the axis is then taken as 0.
float Divided(float value, float by) {
  return by == 0 ? 0 : value / by;
}

}  // namespace

Node::Node(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

Node::~Node() = default;

bool Node::ActiveInHierarchy() const {
  for (const Node* node = this; node; node = node->parent_)
    if (!node->isActive_) return false;
  return IsAlive();
}

void Node::SetActive(bool active) {
  if (isActive_ == active) return;
  isActive_ = active;
  // Look-ups are dropped first, because the hooks that RefreshLife runs may already search the
  // tree.
  world_->TreeChanged(*this);
  if (IsAlive()) world_->RefreshLife(*this);
}

// Each level scales, then rotates, then shifts, from this node outwards. With position (10, 0),
// rotation 90 and scale 2, local (1, 0) becomes (2, 0), then (0, 2), then (10, 2) in the parent's
// space.
Vec3 Node::LocalToWorld(Vec3 local) const {
  Vec3 point = local;
  for (const Node* node = this; node; node = node->parent_) {
    const Vec3 scaled{point.x * node->scale_.x, point.y * node->scale_.y, point.z * node->scale_.z};
    point = Rotated(scaled, node->rotation_) + node->position_;
  }
  return point;
}

Vec3 Node::WorldToLocal(Vec3 world) const {
  // The recursion climbs to the outermost ancestor before anything is computed, since its
  // transform was applied last. Each node then undoes LocalToWorld backwards: shift, rotation,
  // scale.
  const Vec3 outer = parent_ ? parent_->WorldToLocal(world) : world;
  const Vec3 unrotated = Rotated(outer - position_, -rotation_);
  return {Divided(unrotated.x, scale_.x), Divided(unrotated.y, scale_.y), Divided(unrotated.z, scale_.z)};
}

Vec3 Node::Position() const {
  return parent_ ? parent_->LocalToWorld(position_) : position_;
}

void Node::SetPosition(Vec3 position) {
  position_ = parent_ ? parent_->WorldToLocal(position) : position;
}

Vec3 Node::WorldScale() const {
  Vec3 scale = scale_;
  for (const Node* node = parent_; node; node = node->parent_)
    scale = {scale.x * node->scale_.x, scale.y * node->scale_.y, scale.z * node->scale_.z};
  return scale;
}

float Node::WorldRotation() const {
  float degrees = 0;
  for (const Node* node = this; node; node = node->parent_) degrees += node->rotation_;
  return degrees;
}

void Node::SetParent(Node* parent, bool keepWorldTransform) {
  // A null parent passes even for a top-level node, which then moves to the end of its scene's top
  // level.
  if (parent == parent_ && parent) return;
  if (parent && (parent == this || parent->IsDescendantOf(*this)))
    throw std::logic_error("node \"" + name_ + "\" cannot be moved under itself");
  if (!IsAlive() || (parent && !parent->IsAlive())) return;
  // Read before Reparent, since all three depend on the parent_ link that it replaces.
  const Vec3 position = Position();
  const Vec3 scale = WorldScale();
  const float rotation = WorldRotation();
  world_->Reparent(*this, parent);
  if (keepWorldTransform) {
    const Vec3 parentScale = parent ? parent->WorldScale() : Vec3{1, 1, 1};
    // A world rotation of 90 under a parent at 30 gives a local 60; a world scale of 2 under a
    // parent's 4 gives 0.5.
    rotation_ = rotation - (parent ? parent->WorldRotation() : 0);
    scale_ = {Divided(scale.x, parentScale.x), Divided(scale.y, parentScale.y),
              Divided(scale.z, parentScale.z)};
    SetPosition(position);
  }
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

std::vector<std::unique_ptr<Node>>* Node::Siblings() const {
  // A node in the tree has either parent_ or scene_ set, not both. World::Destroy clears both on
  // the node it removes, which then has no list.
  return parent_ ? &parent_->children_ : scene_ ? &scene_->roots_ : nullptr;
}

int Node::SiblingIndex() const {
  const auto* siblings = Siblings();
  if (!siblings) return 0;
  const auto found = std::find_if(siblings->begin(), siblings->end(),
                                  [&](const auto& sibling) { return sibling.get() == this; });
  return found == siblings->end() ? 0 : static_cast<int>(found - siblings->begin());
}

void Node::SetSiblingIndex(int index) {
  auto* siblings = Siblings();
  if (!siblings || siblings->empty()) return;
  const int from = SiblingIndex();
  const int to = std::clamp(index, 0, static_cast<int>(siblings->size()) - 1);
  auto begin = siblings->begin();
  // Only the nodes between the two places shift by one. In a b c d, moving a to index 2 gives b c
  // a d; moving d to index 1 gives a d b c.
  if (from < to)
    std::rotate(begin + from, begin + from + 1, begin + to + 1);
  else if (to < from)
    std::rotate(begin + to, begin + from, begin + from + 1);
  if (from != to) world_->TreeChanged(*this);
}

Node* Node::Find(std::string_view path) const {
  if (path.empty()) return nullptr;
  const Node* node = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // The first child with the name is taken at each level, without going back to a later namesake
    // when the rest of the path fails.
    const auto found = std::find_if(node->children_.begin(), node->children_.end(),
                                    [&](const auto& child) { return child->name_ == name; });
    if (found == node->children_.end()) return nullptr;
    node = found->get();
  }
  return const_cast<Node*>(node);
}

std::vector<Component*> Node::Components() const {
  std::vector<Component*> components;
  components.reserve(components_.size());
  for (const auto& component : components_) components.push_back(component.get());
  return components;
}

bool Node::VisitComponents(bool includeInactive, const std::function<bool(Component&)>& visit) const {
  // The ancestors are asked once here; VisitTree then needs only each child's own switch on the
  // way down.
  if (!includeInactive && !ActiveInHierarchy()) return false;
  return VisitTree(includeInactive, visit);
}

bool Node::VisitTree(bool includeInactive, const std::function<bool(Component&)>& visit) const {
  for (const auto& component : components_)
    if (visit(*component)) return true;
  for (const auto& child : children_)
    if ((includeInactive || (child->isActive_ && child->IsAlive())) &&
        child->VisitTree(includeInactive, visit))
      return true;
  return false;
}

Scene* Node::GetScene() const {
  const Node* node = this;
  while (node->parent_) node = node->parent_;
  return IsAlive() ? node->scene_ : nullptr;
}

Node& Node::Root() {
  Node* node = this;
  while (node->parent_) node = node->parent_;
  return *node;
}

bool Node::IsDescendantOf(const Node& ancestor) const {
  for (const Node* node = parent_; node; node = node->parent_)
    if (node == &ancestor) return true;
  return false;
}

void Node::Destroy() {
  if (IsAlive()) world_->Destroy(*this);
}

void Node::Attach(std::unique_ptr<Component> component) {
  Component& attached = *component;
  // The back link, the kind and the place in components_ are all set before RefreshLife, because
  // OnCreated may run inside it and ask for its node or look itself up.
  attached.node_ = this;
  attached.kind_ = Component::KindNumber(typeid(attached));
  components_.push_back(std::move(component));
  world_->TreeChanged(attached);
  if (IsAlive()) world_->RefreshLife(attached);
}

RoutineHandle Node::StartRoutine(Routine routine) {
  if (!ActiveInHierarchy()) {
    Log::Warning("A routine was not started: node \"{}\" is inactive or destroyed", name_);
    return {};
  }
  return world_->GetRoutines().Start(std::move(routine), *this);
}

void Node::StopRoutine(RoutineHandle routine) {
  world_->GetRoutines().Stop(routine);
}

void Node::StopAllRoutines() {
  world_->GetRoutines().StopAll(*this);
}

}  // namespace lumenfort::engine
