/*
 * Finds the pool that has a name, a template path or an object, and leaves the lists to that pool.
 * Both ways to spawn end in Place, which positions the object before its listeners hear OnSpawn.
 * The pools can make copies only after OnStarted has initialised them.
 */
#include "core/pool/pools_manager.h"

#include "base/log.h"
#include "engine/scene/world.h"

namespace lumenfort::pool {

// Hides the Singleton version, which would only report a missing manager; this one makes it, and
// gives nullptr when no world is current.
PoolsManager* PoolsManager::Instance() {
  if (PoolsManager* found = cache_.Get()) return found;
  engine::World* world = engine::World::Current();
  if (!world) return nullptr;
  world->CreateNode("Pool manager").AddComponent<PoolsManager>();
  return cache_.Get();
}

void PoolsManager::OnStarted() {
  for (Pool& pool : pools) pool.Initialize(*this);
}

// Templates that share the last part of their path share a name, and the earlier pool wins;
// spawning by TemplateRef compares whole paths and tells them apart.
Pool* PoolsManager::Item(std::string_view name) {
  for (Pool& pool : pools)
    if (pool.poolName() == name) return &pool;
  return nullptr;
}

std::vector<std::string> PoolsManager::Templates() const {
  std::vector<std::string> templates;
  for (const Pool& pool : pools) templates.push_back(pool.Template());
  return templates;
}

engine::Node* PoolsManager::Place(engine::Node* object, engine::Vec3 position, float rotation) {
  if (!object) return nullptr;
  object->SetPosition(position);
  object->SetLocalRotation(rotation);
  if (spawnDespawnMessages) SendSpawnMessage(*object, &SpawnListener::OnSpawn);
  return object;
}

engine::Node* PoolsManager::Spawn(TemplateRef templateRef, engine::Vec3 position, float rotation) {
  // The first pool with this path decides: when it has nothing to give, later ones are not tried.
  for (Pool& pool : pools)
    if (pool.Template() == templateRef.path) return Place(pool.Pop(), position, rotation);
  return nullptr;
}

engine::Node* PoolsManager::Spawn(std::string_view name, engine::Vec3 position, float rotation) {
  Pool* pool = Item(name);
  if (!pool) return nullptr;
  engine::Node* object = pool->Pop();
  if (!object && debugMessages) Log::Warning("No such object left");
  return Place(object, position, rotation);
}

void PoolsManager::Despawn(engine::Node& target) {
  // Sent before the search, so an object that no pool has handed out hears it too.
  if (spawnDespawnMessages) SendSpawnMessage(target, &SpawnListener::OnDespawn);
  for (Pool& pool : pools)
    if (pool.HasSpawned(target)) {
      pool.Despawn(target);
      return;
    }
}

void PoolsManager::DespawnAll() {
  for (Pool& pool : pools) pool.DespawnAll();
}

}  // namespace lumenfort::pool
