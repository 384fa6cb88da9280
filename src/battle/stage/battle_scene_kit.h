#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumenfort::engine {
class Preferences;
class World;
}  // namespace lumenfort::engine

namespace lumenfort {

// The facts of the player's cached state that a battle reads when it starts, gathered by whoever puts
// the game together; a battle started on its own fights with these defaults.
struct BattleFacts {
  int accountLevel = 2;
  int guildRaidBossTier = 1;
  int guildRaidTimeDecrement = 0;
  std::vector<int> templeBuffValueTable;
};

// What the battle scene is built from. Every part may be left empty.
struct BattleSceneKit {
  std::function<BattleFacts()> facts;
  // A text of the publisher's table ("ready", "battle", "wave_big"); the key itself when absent.
  std::function<std::string(std::string_view key)> vantoricText;
  // Loads the text of a resource ("Dummy Data/dummy_data", "Effects/Slash"); nothing when absent.
  std::function<std::optional<std::string>(std::string_view path)> resourceText;
  // Adds what every scene of the game holds (the managers' loader, the views) before the battle's own.
  std::function<void(engine::World&)> sceneBase;
  // Width over height of the screen the battle is filmed for.
  std::function<float()> aspect;
  // Shakes the device in the player's hand; nothing when absent.
  std::function<void()> vibrate;
  // Where the battle speed and the automatic switch are kept.
  engine::Preferences* preferences = nullptr;
};

}  // namespace lumenfort
