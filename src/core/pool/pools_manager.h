#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/pool/pool.h"
#include "core/pool/singleton.h"
#include "engine/scene/component.h"

namespace lumenfort::pool {

// An engine template by its path, to spawn from the pool that copies it.
struct TemplateRef {
  std::string_view path;
};

// The battle's effects, projectiles and hit effects come from here, so that a battle makes no objects:
// the pools are made when the scene starts and hand out and take back their copies. A spawn that finds no
// pool, or an empty pool that may not grow, gives nothing and the battle does without the effect.
class PoolsManager : public engine::Component, public Singleton<PoolsManager> {
 public:
  static constexpr std::string_view kFullName = "lumenfort::pool::PoolsManager";

  explicit PoolsManager(std::vector<Pool> configured = {}) : pools(std::move(configured)) {}

  // The manager of the loaded scenes; one named "Pool manager" is made when there is none.
  static PoolsManager* Instance();

  // The first pool of that name, or none.
  Pool* Item(std::string_view name);
  std::vector<std::string> Templates() const;

  engine::Node* Spawn(TemplateRef templateRef, engine::Vec3 position, float rotation);
  engine::Node* Spawn(std::string_view name, engine::Vec3 position, float rotation);
  // The object hears "OnDespawn" before it is returned and again after.
  void Despawn(engine::Node& target);
  void DespawnAll();

  std::vector<Pool> pools;
  bool debugMessages = true;
  bool spawnDespawnMessages = true;

 protected:
  void OnStarted() override;

 private:
  engine::Node* Place(engine::Node* object, engine::Vec3 position, float rotation);
};

}  // namespace lumenfort::pool
