/*
 * Gathers pointers to the gateway's current models without copying the models, so the result owns
 * nothing and is valid only while the gateway keeps them.
 */
#include "net/gateway/server_network_manager.h"
#include "screens/guild/guild_links.h"

namespace lumenfort {

GuildCache GuildCacheOf(ServerNetworkManager& gateway) {
  // Entries taken with get() can be null; the leaderboard, balance and quest pointers cannot.
  return {.guild = gateway.guild.get(),
          .config = gateway.guildConfig.get(),
          .setting = gateway.setting.get(),
          .user = gateway.user.get(),
          .inventory = gateway.inventory.get(),
          .leaderboard = &gateway.leaderboard,
          .balance = &gateway.Services().Balance(),
          .adventureGroupLevel = gateway.adventureGroup.Level,
          .temples = gateway.templeData.get(),
          .templeBuffValues = gateway.templeBalanceInfo.BuffValueTable,
          .dailyQuests = &gateway.dailyQuestList};
}

}  // namespace lumenfort
