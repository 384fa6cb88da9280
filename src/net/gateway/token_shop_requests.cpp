/*
 * Reads, refreshes and buys from the token shops by script and mirrors the answers in the cached
 * catalogue and inventory. A handler looks up its shop in kShops, whose member pointers say where
 * the values live, and StoreShop writes the offers and refresh time there. The caches are updated
 * before onSuccess runs, so a caller can redraw from them at once.
 */
#include "net/gateway/token_shop_requests.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "base/json.h"
#include "base/text.h"
#include "net/gateway/inventory_requests.h"
#include "net/gateway/script_request.h"
#include "net/gateway/server_network_manager.h"

namespace lumenfort {
namespace {

// Where each shop's offers, refresh time and tokens are kept.
struct Shop {
  std::string_view tokenId;
  // Pointers to members name the fields without an object; they are applied to whatever catalogue
  // or inventory is current when the answer arrives.
  TokenShopInfoModel CatalogModel::*offers;
  double CatalogModel::*refreshTime;
  int InventoryModel::*tokens;
};
constexpr std::array<Shop, 3> kShops = {{
    {"Arena", &CatalogModel::ArenaTokenShopInfo, &CatalogModel::ArenaTokenShopNextRefreshTime,
     &InventoryModel::ArenaToken},
    {"Gacha", &CatalogModel::GachaTokenShopInfo, &CatalogModel::GachaTokenShopNextRefreshTime,
     &InventoryModel::GachaToken},
    {"Guild", &CatalogModel::GuildTokenShopInfo, &CatalogModel::GuildTokenShopNextRefreshTime,
     &InventoryModel::GuildToken},
}};

const Shop* FindShop(std::string_view tokenId) {
  const auto shop = std::ranges::find(kShops, tokenId, &Shop::tokenId);
  // Null for an id outside the table, in which case the handlers store no offers, time or balance
  // but still report success.
  return shop == kShops.end() ? nullptr : &*shop;
}

// Stores the offers and the refresh time that the answer carries; `withTime` false ignores the time.
void StoreShop(ServerNetworkManager& gateway, const Shop* shop, const ScriptResult& result, bool withTime) {
  // Both values are read before either is written, so if reading one of them throws, the cached
  // offers and time stay as they were together.
  std::optional<TokenShopInfoModel> offers;
  if (const auto text = result.Nested("shopItemList")) offers = FromJsonText<TokenShopInfoModel>(*text);
  std::optional<double> leftSeconds;
  if (withTime && result.Has("leftSeconds")) leftSeconds = result.Number("leftSeconds");
  if (!shop) return;
  // A value absent from the answer leaves the cached one alone; a present one needs
  // gateway.catalog to be loaded.
  if (offers) (*gateway.catalog).*(shop->offers) = std::move(*offers);
  if (leftSeconds) (*gateway.catalog).*(shop->refreshTime) = *leftSeconds;
}

template <typename Entry>
void AddToList(std::vector<Entry>& list, const std::string& id, int count) {
  // Keeps one entry per id: with 3 owned, adding 5 makes 8 in the same entry, while an id not yet
  // in the list gets a new entry of 5.
  const auto entry = std::ranges::find(list, id, &Entry::Id);
  if (entry == list.end()) {
    list.push_back({.Id = id, .Count = count});
  } else {
    entry->Count += count;
  }
}

}  // namespace

void TokenShopRequests::GetTokenShopItemList(const std::string& tokenId, Reply<> onSuccess,
                                             Reply<> onFailure) {
  RunScript(
      gateway_,
      {.script = "tokenShopList",
       .arguments = DumpJson(Json{{"tokenId", tokenId}}),
       .entryLine = "ServerNetworkManager.GetTokenShopItemList." + tokenId,
       .label = "Get Token Shop Item List",
       .noResultLine = "ServerNetworkManager.GetTokenShopItemList: No json result exists"},
      [this, tokenId, onSuccess = std::move(onSuccess)](const ScriptResult& result) {
        StoreShop(gateway_, FindShop(tokenId), result, true);
        onSuccess();
      },
      DropReason(std::move(onFailure)));
}

void TokenShopRequests::GetGachaTokenShopItemList(Reply<> onSuccess, Reply<> onFailure) {
  RunScript(
      gateway_,
      {.script = "gachaTokenShopList",
       .entryLine = "ServerNetworkManager.GetGachaTokenShopItemList",
       .label = "Get Gacha Token Shop Item List",
       .noResultLine = "ServerNetworkManager.GetGachaTokenShopItemList: No json result exists"},
      [this, onSuccess = std::move(onSuccess)](const ScriptResult& result) {
        // This script takes no token id, so the shop is fixed, and the cached refresh time is left
        // alone.
        StoreShop(gateway_, FindShop("Gacha"), result, false);
        onSuccess();
      },
      DropReason(std::move(onFailure)));
}

void TokenShopRequests::PurchaseTokenShopItem(const std::string& tokenId, const std::string& itemId,
                                              int itemAmount, Reply<> onSuccess, Reply<> onFailure) {
  RunScript(
      gateway_,
      {.script = "tokenShopPurchaseItem",
       .arguments = DumpJson(Json{{"tokenId", tokenId}, {"itemId", itemId}, {"itemAmount", itemAmount}}),
       .entryLine = fmt::format("ServerNetworkManager.PurchaseTokenShopItem.{}({}, Amount: {})", tokenId,
                                itemId, itemAmount),
       .label = "Purchase Token Shop Item",
       .noResultLine = "ServerNetworkManager.PurchaseTokenShopItem: No json result exists"},
      [this, tokenId, itemAmount, onSuccess = std::move(onSuccess)](const ScriptResult& result) {
        const Shop* shop = FindShop(tokenId);
        // The optional keeps a missing balance apart from a balance of 0, which must be stored
        // when the last token is spent.
        const std::optional<int> tokens =
            result.Has("currentTokens") ? std::optional(result.Int("currentTokens")) : std::nullopt;
        const std::string bought = result.Text("boughtItemId");
        StoreShop(gateway_, shop, result, false);
        InventoryModel& inventory = *gateway_.inventory;
        if (shop && tokens) inventory.*(shop->tokens) = *tokens;
        // A word in the id tells the kind of item, with "character" tested first; an id with
        // neither word changes no list. Buying 5 adds 5 memory pieces, and ApplySubStars runs once
        // the new count is in place.
        if (Contains(bought, "character")) {
          AddToList(inventory.OwnedMemoryPieceInfo.MemoryPieceList, bought, itemAmount);
          gateway_.Stock().ApplySubStars();
        } else if (Contains(bought, "ingredient")) {
          AddToList(inventory.OwnedIngredientInfo.IngredientList, bought, 1);
        }
        onSuccess();
      },
      DropReason(std::move(onFailure)));
}

void TokenShopRequests::RefreshTokenShopItemList(const std::string& tokenId, Reply<> onSuccess,
                                                 Reply<> onFailure) {
  RunScript(
      gateway_,
      {.script = "tokenShopRefresh",
       .arguments = DumpJson(Json{{"tokenId", tokenId}}),
       .entryLine = "ServerNetworkManager.RefreshTokenShopItemList." + tokenId,
       .label = "Get Token Shop Item List",
       .noResultLine = "ServerNetworkManager.RefreshTokenShopItemList: No json result exists"},
      [this, tokenId, onSuccess = std::move(onSuccess)](const ScriptResult& result) {
        StoreShop(gateway_, FindShop(tokenId), result, true);
        // The new gem balance is not taken from the answer: the price comes off the cached gems,
        // 500 becoming 450 at a price of 50. A failed script does not get here, so it costs
        // nothing locally.
        gateway_.inventory->Gem -= gateway_.tokenShopRefreshPrice;
        onSuccess();
      },
      DropReason(std::move(onFailure)));
}

}  // namespace lumenfort
