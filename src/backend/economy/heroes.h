#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/storage/player_store.h"
#include "rules/models/character_instance_model.h"

namespace lumenfort::backend {

// An owned hero as the growth rules see it, with the item instance that stores its growth.
struct OwnedHero {
  std::string instanceId;
  CharacterInstanceModel character;
};

std::optional<OwnedHero> FindOwnedHero(PlayerStore& player, const std::string& characterId, std::int64_t now);
// As FindOwnedHero; refuses "hero_not_owned".
OwnedHero RequireOwnedHero(PlayerStore& player, const std::string& characterId, std::int64_t now);
// Writes the hero's growth, gear and skill levels back as the item's custom data.
void SaveHero(PlayerStore& player, const OwnedHero& hero);

}  // namespace lumenfort::backend
