#pragma once

#include <functional>
#include <span>

#include "rules/balance/balance_tables.h"
#include "rules/models/dungeon_models.h"
#include "rules/models/inventory_model.h"
#include "rules/models/setting_model.h"
#include "rules/models/shop_models.h"
#include "rules/models/temple_model.h"
#include "rules/models/user_model.h"

namespace lumenfort {

class ServerNetworkManager;

// The part of the cached server state that the character screens draw: the held heroes and goods, the
// player, the catalogue's potions, the balance tables and the buffs that count in a hero's power. Any
// part may be missing; the screens then draw nothing of it.
struct GrowthCache {
  const InventoryModel* inventory = nullptr;
  const UserModel* user = nullptr;
  const CatalogModel* catalog = nullptr;
  const SettingModel* setting = nullptr;
  const BalanceTables* tables = nullptr;
  int adventureGroupLevel = 0;
  const TempleListModel* temples = nullptr;
  std::span<const int> templeBuffValues;
  // The heroes the roster leaves out, and the floors that drop each reward.
  const std::vector<std::string>* hiddenCharacters = nullptr;
  const std::vector<DungeonRewardCacheModel>* dungeonRewards = nullptr;
};

// Where a character screen reads from; the game hands it the gateway's cache.
struct GrowthLinks {
  std::function<GrowthCache()> cache;
};

GrowthCache GatewayGrowthCache(ServerNetworkManager& gateway);

}  // namespace lumenfort
