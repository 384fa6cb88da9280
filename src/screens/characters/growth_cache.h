#pragma once

#include <functional>
#include <span>
#include <string>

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

// Where a character screen reads from, and how it speaks: the game hands it the gateway's cache and
// the voice player of the menu scene, whose voice stops what it played before.
struct GrowthLinks {
  std::function<GrowthCache()> cache;
  std::function<void(const std::string& clip)> playVoice;
  std::function<void()> stopVoice;
};

GrowthCache GatewayGrowthCache(ServerNetworkManager& gateway);

// The hero's key voice, "Voices/" + id + "_" + the voice number of its looks; nothing while the
// options skip voices or the hero has no looks.
void PlayCharacterKeyVoice(const GrowthLinks& links, const BalanceTables& tables,
                           const std::string& characterId);

}  // namespace lumenfort
