#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/record.h"
#include "rules/models/character_instance_model.h"
#include "rules/models/items_and_mail.h"

namespace lumenfort {

// The player's holdings: currencies, tickets, tokens, potions, bought packages, owned characters, memory
// pieces and ingredients. Each inventory read builds a new one; requests adjust single fields between reads.
struct InventoryModel {
  int Gold = 0;                         // "GD"
  int Gem = 0;                          // "GE"
  int Feather = 0;                      // "FE", spent to enter dungeons
  int FeatherRecharingTicket = 0;       // "FR"
  double FeatherRecharingLeftTime = 0;  // when feathers next recharge, seconds since 1970 on the local clock
  int MaxFeather = 0;
  int DailyRewardTicket = 0;          // "DR"
  int FirstPackagePurchaseToken = 0;  // "FP"
  int ArenaToken = 0;
  int GachaToken = 0;
  int GuildToken = 0;
  int DailyThirty = 0;                // "DT"; above 0 while the 30-day pass runs
  int AdTicket = 0;                   // "AD"
  int GachaPoint = 0;                 // "GP"
  ConsumableItemModel SkipTicket;     // "ticket_skip"
  ConsumableItemModel GachaTicket;    // "ticket_gacha"
  ConsumableItemModel BoosterTicket;  // "ticket_booster"
  int SmallExpPotion = 0;
  int NormalExpPotion = 0;
  int BigExpPotion = 0;
  std::vector<std::string> PurchasedNormalPackageList;
  std::vector<std::string> PurchasedGrowthPackageList;
  Characters PurchasedCharacterList;  // one per character id
  MemoryPieceListModel OwnedMemoryPieceInfo;
  IngredientListModel OwnedIngredientInfo;
  RECORD(InventoryModel, Gold, Gem, Feather, FeatherRecharingTicket, FeatherRecharingLeftTime, MaxFeather,
         DailyRewardTicket, FirstPackagePurchaseToken, ArenaToken, GachaToken, GuildToken, DailyThirty,
         AdTicket, GachaPoint, SkipTicket, GachaTicket, BoosterTicket, SmallExpPotion, NormalExpPotion,
         BigExpPotion, PurchasedNormalPackageList, PurchasedGrowthPackageList, PurchasedCharacterList,
         OwnedMemoryPieceInfo, OwnedIngredientInfo)

  // The first owned character with exactly this id, or none.
  CharacterPtr GetPurchasedCharacterInfo(std::string_view characterId) const;
};

}  // namespace lumenfort
