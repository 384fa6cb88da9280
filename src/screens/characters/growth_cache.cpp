/*
 * Gathers the gateway's cached state into one GrowthCache for the character screens, and plays a
 * hero's key voice through the links they hold.
 */
#include "screens/characters/growth_cache.h"

#include "core/managers/option_manager.h"
#include "net/gateway/server_network_manager.h"

namespace lumenfort {

// Apart from the copied adventure group level, the result only points into the gateway, so it must
// not outlive the gateway or the data it points to. A part the gateway doesn't hold comes through
// as null.
GrowthCache GatewayGrowthCache(ServerNetworkManager& gateway) {
  return {.inventory = gateway.inventory.get(),
          .user = gateway.user.get(),
          .catalog = gateway.catalog.get(),
          .setting = gateway.setting.get(),
          .tables = &gateway.Services().Balance(),
          .adventureGroupLevel = gateway.adventureGroup.Level,
          .temples = gateway.templeData.get(),
          .templeBuffValues = gateway.templeBalanceInfo.BuffValueTable,
          .hiddenCharacters = &gateway.HiddenCharacter().HiddenCharacterList,
          .dungeonRewards = &gateway.DungeonRewardList()};
}

void PlayCharacterKeyVoice(const GrowthLinks& links, const BalanceTables& tables,
                           const std::string& characterId) {
  // Without an OptionManager the voice is not skipped.
  if (OptionManager* options = OptionManager::Instance(); options && options->IsVASkip()) return;
  const CharacterVisualInfoModel* visual = tables.GetCharacterVisual(characterId);
  if (!visual || !links.playVoice) return;
  links.playVoice("Voices/" + characterId + "_" + std::to_string(visual->KeyVoice));
}

}  // namespace lumenfort
