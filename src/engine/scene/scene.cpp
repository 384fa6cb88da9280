/*
 * Builds and frees scenes where Node is a complete type, and lists their top-level nodes as
 * non-owning pointers.
 */
#include "engine/scene/scene.h"

#include "engine/scene/node.h"

namespace lumenfort::engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() = default;

std::vector<Node*> Scene::Roots() const {
  std::vector<Node*> roots;
  for (const auto& root : roots_) roots.push_back(root.get());
  return roots;
}

}  // namespace lumenfort::engine
