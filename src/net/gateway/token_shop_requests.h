#pragma once

#include <string>

#include "net/gateway/reply.h"

namespace lumenfort {

class ServerNetworkManager;

// The three token shops ("Arena", "Gacha" and "Guild" tokens): their offers and refresh times, kept in the
// cached catalogue, a purchase, which adds bought memory pieces or an ingredient to the cached inventory,
// and a refresh paid with gems.
class TokenShopRequests {
 public:
  explicit TokenShopRequests(ServerNetworkManager& gateway) : gateway_(gateway) {}

  void GetTokenShopItemList(const std::string& tokenId, Reply<> onSuccess, Reply<> onFailure);
  void GetGachaTokenShopItemList(Reply<> onSuccess, Reply<> onFailure);
  void PurchaseTokenShopItem(const std::string& tokenId, const std::string& itemId, int itemAmount,
                             Reply<> onSuccess, Reply<> onFailure);
  void RefreshTokenShopItemList(const std::string& tokenId, Reply<> onSuccess, Reply<> onFailure);

 private:
  ServerNetworkManager& gateway_;
};

}  // namespace lumenfort
