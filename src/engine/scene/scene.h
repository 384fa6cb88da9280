#pragma once

#include <memory>
#include <string>
#include <vector>

namespace lumenfort::engine {

class Node;

// One loaded scene: a name and the top-level nodes that belong to it. Scenes are built by the functions
// registered with the world and replaced or unloaded only through it.
class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  std::vector<Node*> Roots() const;

 private:
  friend class Node;
  friend class World;

  std::string name_;
  std::vector<std::unique_ptr<Node>> roots_;
};

}  // namespace lumenfort::engine
