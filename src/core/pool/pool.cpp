/*
 * Makes copies of a template under one root node and moves their handles between the idle and the
 * handed-out list. Spawn takes a copy through Pop, places it, sends OnSpawn and starts its
 * playbacks; Despawn returns it through Push, then sends OnDespawn and stops them. Pop and Push
 * themselves send no message and touch no playback. Initialize has to come first, since no copy
 * can be made without a manager and a root.
 */
#include "core/pool/pool.h"

#include <algorithm>

#include "base/log.h"
#include "core/pool/pools_manager.h"
#include "engine/scene/world.h"

namespace lumenfort::pool {
namespace {

constexpr std::string_view kInstancesName = "Instances";
constexpr std::string_view kRootSuffix = "_Root";

// The predicate keeps a reference to `object`, so it must not outlive it. A handle whose node is
// gone reads as null and never matches.
auto Holding(const engine::Node& object) {
  return [&object](const engine::Handle<engine::Node>& held) { return held.Get() == &object; };
}

}  // namespace

void SendSpawnMessage(engine::Node& object, void (SpawnListener::*message)()) {
  // SpawnListener is not a component type itself, so the cast picks out the components that also
  // implement it.
  for (engine::Component* component : object.Components())
    if (auto* listener = dynamic_cast<SpawnListener*>(component)) (listener->*message)();
}

void ForEachPlayback(engine::Node& object, Playback::Kind kind, void (Playback::*call)()) {
  for (Playback* playback : object.GetComponentsInChildren<Playback>(true))
    if (playback->PlaybackKind() == kind) (playback->*call)();
}

std::string Pool::poolName() const {
  if (templatePath.empty()) return "None";
  // Keeps what follows the last slash: "Effects/Hit" gives "Hit", and a path without a slash stays
  // whole.
  const std::size_t slash = templatePath.rfind('/');
  return slash == std::string::npos ? templatePath : templatePath.substr(slash + 1);
}

int Pool::Type() const {
  if (Audio) return 1;
  if (Particles) return 2;
  return 0;
}

bool Pool::HasSpawned(const engine::Node& object) const {
  return std::any_of(spawned.begin(), spawned.end(), Holding(object));
}

bool Pool::Logs() const {
  return debugMessages && manager_ && manager_->debugMessages;
}

engine::Node* Pool::MakeObject() {
  engine::Node* root = root_.Get();
  if (!manager_ || !root) return nullptr;
  engine::Node* object = manager_->GetWorld().InstantiateTemplate(templatePath, root);
  if (!object) return nullptr;
  object->SetLocalPosition({});
  object->SetLocalRotation(0);
  // The copy counts as idle from here on; the caller still has to switch it off or park it, and
  // name it.
  despawned.emplace_back(object);
  return object;
}

void Pool::Initialize(PoolsManager& manager) {
  manager_ = &manager;
  if (templatePath.empty()) return;
  // Initialising again keeps the root. The roots of the pools share one "Instances" node, made by
  // the first pool that does not find it.
  if (!root_) {
    engine::World& world = manager.GetWorld();
    engine::Node* instances = world.FindNode(kInstancesName);
    if (!instances) instances = &world.CreateNode(std::string(kInstancesName));
    root_ = &world.CreateNode(poolName() + std::string(kRootSuffix), instances);
  }
  for (int i = 0; i < size; ++i) {
    if (totalCount() > size) break;
    engine::Node* object = MakeObject();
    if (!object) break;
    if (mode == DespawnMode::Move)
      object->SetPosition(despawnPos);
    else
      object->SetActive(false);
    object->SetName(poolName());
  }
}

void Pool::AddNewObject() {
  // Grows only a pool with no idle copy left, so calling this while one is waiting changes
  // nothing.
  if (!Empty() || !allowGrowth) return;
  engine::Node* object = MakeObject();
  if (!object) return;
  object->SetActive(false);
  object->SetName(poolName());
  if (Logs()) Log::Warning("New object of {}added", poolName());
}

engine::Node* Pool::Pop() {
  // An idle object destroyed from outside would otherwise stand first in line for ever.
  std::erase_if(despawned, [](const engine::Handle<engine::Node>& held) { return !held; });
  if (Empty()) {
    if (!allowGrowth) return nullptr;
    AddNewObject();
    ++size;
    // Making the copy can fail, for instance before Initialize, and front() below needs a list
    // that is not empty.
    if (Empty()) return nullptr;
  }
  // Takes the object that has been idle longest, so one just returned waits behind the others
  // before it is used again.
  engine::Node* object = despawned.front().Get();
  despawned.erase(despawned.begin());
  spawned.emplace_back(object);
  // Objects made on demand wait switched off in either mode.
  object->SetActive(true);
  return object;
}

void Pool::Park(engine::Node& object) {
  if (mode == DespawnMode::Move)
    object.SetPosition(despawnPos);
  else
    object.SetActive(false);
  // Brings back an object that was moved elsewhere in the scene while in use; DespawnIn, for one,
  // detaches it before returning it.
  if (engine::Node* root = root_.Get()) object.SetParent(root);
}

void Pool::Push(engine::Node& object) {
  const auto found = std::find_if(spawned.begin(), spawned.end(), Holding(object));
  // An object that is not handed out is ignored, so returning it twice cannot list it as idle
  // twice.
  if (found == spawned.end()) return;
  spawned.erase(found);
  despawned.emplace_back(&object);
  Park(object);
}

engine::Node* Pool::Spawn(engine::Vec3 position, float rotation) {
  engine::Node* object = Pop();
  if (!object) {
    if (manager_ && manager_->debugMessages) Log::Warning("No such object left");
    return nullptr;
  }
  object->SetPosition(position);
  object->SetLocalRotation(rotation);
  // Sent once the object is switched on and placed, so that a listener's OnSpawn can read the new
  // position.
  if (manager_ && manager_->spawnDespawnMessages) SendSpawnMessage(*object, &SpawnListener::OnSpawn);
  // Needs both the flag's bit and the pool's Audio mark: a handling of 2 holds only stopOnDespawn,
  // 2 & 1 is 0, and nothing starts here.
  if ((audioSourceHandling & playOnSpawn) && Audio)
    ForEachPlayback(*object, Playback::Kind::kAudio, &Playback::Play);
  if ((particleSystemHandling & playOnSpawn) && Particles)
    ForEachPlayback(*object, Playback::Kind::kParticles, &Playback::Play);
  return object;
}

void Pool::Despawn(engine::Node& target) {
  // Push guards only the lists; without this check a second return would still send OnDespawn and
  // stop the playbacks.
  if (!HasSpawned(target)) return;
  Push(target);
  if (manager_ && manager_->spawnDespawnMessages) SendSpawnMessage(target, &SpawnListener::OnDespawn);
  if ((audioSourceHandling & stopOnDespawn) && Audio)
    ForEachPlayback(target, Playback::Kind::kAudio, &Playback::Stop);
  if ((particleSystemHandling & stopOnDespawn) && Particles)
    ForEachPlayback(target, Playback::Kind::kParticles, &Playback::Stop);
}

void Pool::DespawnAll() {
  // Push removes the front handle, and a dead one is erased here, so each pass shortens the list
  // and the loop ends. Listeners hear nothing.
  while (!spawned.empty()) {
    engine::Node* object = spawned.front().Get();
    if (object) {
      Push(*object);
    } else {
      spawned.erase(spawned.begin());
    }
  }
}

void Pool::ClearAndDestroy() {
  // Only idle copies are destroyed; those handed out stay in `spawned` and can still be returned.
  for (const engine::Handle<engine::Node>& held : despawned)
    if (engine::Node* object = held.Get()) object->Destroy();
  despawned.clear();
}

}  // namespace lumenfort::pool
