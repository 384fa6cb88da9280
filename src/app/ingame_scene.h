#pragma once

#include "app/scenes.h"

namespace lumenfort {

struct BattleFacts;
class ServerNetworkManager;

// The battle scene "Ingame": what every scene of the game holds (the managers, the interface manager,
// the battle's popups with the toast and the tutorial's dialogue, the fade), the battle's music, its
// heads-up display with the device's back key, and the battle itself on the player's stored speed and
// automatic switch, with the facts of the cached player state it fights by.
void BuildIngameScene(engine::World& world, const SceneKit& kit);

// The facts of the gateway's cached state that a battle reads when it starts; the defaults before login.
BattleFacts FactsOf(const ServerNetworkManager& gateway);

}  // namespace lumenfort
