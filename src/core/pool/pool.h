#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/node.h"
#include "engine/scene/vec3.h"

namespace lumenfort::pool {

class PoolsManager;

// How an idle object waits: switched off, or left on and parked out of sight.
enum class DespawnMode { Deactivate = 0, Move = 1 };

// What spawn and despawn do with an object's sounds and particles.
enum ComponentHandlingType : unsigned { playOnSpawn = 1, stopOnDespawn = 2 };
inline constexpr unsigned kBothHandlings = playOnSpawn | stopOnDespawn;

// Receives the pool's messages: after an object is handed out, and when it is returned.
class SpawnListener {
 public:
  virtual ~SpawnListener() = default;
  virtual void OnSpawn() {}
  virtual void OnDespawn() {}
};

// A sound or a particle system on a pooled object, which a pool may start on spawn and stop on despawn.
class Playback : public engine::Component {
 public:
  enum class Kind { kAudio, kParticles };
  virtual Kind PlaybackKind() const = 0;
  virtual void Play() = 0;
  virtual void Stop() = 0;
};

// Ready-made copies of one effect template. An object is either idle (in `despawned`, switched off or
// parked) or handed out (in `spawned`), never both; the pool grows by one object when it runs dry, if it
// may. Idle objects destroyed from outside are skipped, and every object handed out is switched on.
class Pool {
 public:
  std::string templatePath;  // the engine template the pool copies
  std::string id;            // a label for the reader
  DespawnMode mode = DespawnMode::Deactivate;
  engine::Vec3 despawnPos{-100, -100, -100};
  bool allowGrowth = true;
  bool debugMessages = true;
  unsigned audioSourceHandling = kBothHandlings;
  unsigned particleSystemHandling = kBothHandlings;
  int size = 0;  // made at initialisation; grows with each object made on demand
  bool Audio = false;
  bool Particles = false;

  const std::string& Template() const { return templatePath; }
  // The template's name, or "None".
  std::string poolName() const;
  int spawnedCount() const { return static_cast<int>(spawned.size()); }
  int leftCount() const { return static_cast<int>(despawned.size()); }
  int totalCount() const { return spawnedCount() + leftCount(); }
  bool Empty() const { return despawned.empty(); }
  // 0 plain, 1 with a sound, 2 with particles and no sound.
  int Type() const;
  engine::Node* Root() const { return root_.Get(); }

  void Initialize(PoolsManager& manager);
  void AddNewObject();
  engine::Node* Pop();
  void Push(engine::Node& object);
  engine::Node* Spawn(engine::Vec3 position, float rotation);
  void Despawn(engine::Node& target);
  void ClearAndDestroy();
  void DespawnAll();

  bool HasSpawned(const engine::Node& object) const;

  std::vector<engine::Handle<engine::Node>> despawned;  // in the order they became idle
  std::vector<engine::Handle<engine::Node>> spawned;    // in the order they were handed out

 private:
  engine::Node* MakeObject();
  void Park(engine::Node& object);
  bool Logs() const;

  PoolsManager* manager_ = nullptr;
  engine::Handle<engine::Node> root_;
};

// Sends one of the pool's messages to every listener among the object's components.
void SendSpawnMessage(engine::Node& object, void (SpawnListener::*message)());
// Starts or stops every playback of that kind in the object and its children.
void ForEachPlayback(engine::Node& object, Playback::Kind kind, void (Playback::*call)());

}  // namespace lumenfort::pool
