#pragma once

#include <string>
#include <vector>

#include "base/record.h"
#include "rules/models/character_instance_model.h"

// The catalogue: packages, currency offers, potions, the three token shops and the summon prices.
namespace lumenfort {

enum class GoodsPriceType { FREE = 0, CASH = 1, GEM = 2, GOLD = 3 };

// A bundle sold once or repeatedly, with its badges and contents.
struct NormalPackageModel {
  std::string Id;
  std::string Name;
  std::string PackageValue;  // value badge text
  bool IsHot = false;
  bool IsNew = false;
  bool IsSpecial = false;
  bool IsAvailable = false;
  int GemReward = 0;
  int GoldReward = 0;
  int SkipTicketReward = 0;
  int GachaTicketReward = 0;
  int BoosterTicketReward = 0;
  int FeatherReward = 0;
  std::string CharacterReward;  // a character id, or empty
  std::string RealMoneyPrice;   // price text as shown
  GoodsPriceType PriceType = GoodsPriceType::FREE;
  RECORD(NormalPackageModel, Id, Name, PackageValue, IsHot, IsNew, IsSpecial, IsAvailable, GemReward,
         GoldReward, SkipTicketReward, GachaTicketReward, BoosterTicketReward, FeatherReward, CharacterReward,
         RealMoneyPrice, PriceType)
};

// Gems at purchase and then every day for a number of days.
struct SubscriptionPackageModel {
  std::string Id;
  std::string PackageValue;
  bool IsHot = false;
  bool IsNew = false;
  bool IsAvailable = false;
  int GemReward = 0;
  int DailyGemReward = 0;
  int SubscriptionDays = 0;
  std::string RealMoneyPrice;
  GoodsPriceType PriceType = GoodsPriceType::FREE;
  RECORD(SubscriptionPackageModel, Id, PackageValue, IsHot, IsNew, IsAvailable, GemReward, DailyGemReward,
         SubscriptionDays, RealMoneyPrice, PriceType)
};

// One reward of a growth-support step.
struct GrowthRewardModel {
  std::string ItemId;
  int Amount = 0;
  RECORD(GrowthRewardModel, ItemId, Amount)
};

struct GrowthPackageModel {
  std::string Id;
  std::string Name;
  std::string PackageValue;
  bool IsHot = false;
  bool IsNew = false;
  bool IsSpecial = false;
  bool IsAvailable = false;
  int GemReward = 0;
  std::vector<GrowthRewardModel> GrowthRewardList;
  std::string RealMoneyPrice;
  GoodsPriceType PriceType = GoodsPriceType::FREE;
  RECORD(GrowthPackageModel, Id, Name, PackageValue, IsHot, IsNew, IsSpecial, IsAvailable, GemReward,
         GrowthRewardList, RealMoneyPrice, PriceType)
};

struct GemPackageModel {
  std::string ItemId;
  std::string Content;
  int GivingAmount = 0;
  GoodsPriceType PriceType = GoodsPriceType::FREE;
  int Price = 0;
  std::string RealMoneyPrice;
  RECORD(GemPackageModel, ItemId, Content, GivingAmount, PriceType, Price, RealMoneyPrice)
};

// A gold offer, or a skip-ticket offer that also names its tickets.
struct GoldBundleModel {
  std::string ItemId;
  int SkipTicketAmount = 0;
  int GivingAmount = 0;
  GoodsPriceType PriceType = GoodsPriceType::FREE;
  int Price = 0;
  RECORD(GoldBundleModel, ItemId, SkipTicketAmount, GivingAmount, PriceType, Price)
};

// A feather or potion offer.
struct GoodsBundleModel {
  std::string ItemId;
  int GivingAmount = 0;
  GoodsPriceType PriceType = GoodsPriceType::FREE;
  int Price = 0;
  RECORD(GoodsBundleModel, ItemId, GivingAmount, PriceType, Price)
};

// An experience potion and the character experience one gives.
struct PotionModel {
  std::string ItemId;
  int GivingExp = 0;
  GoodsPriceType PriceType = GoodsPriceType::FREE;
  int Price = 0;
  RECORD(PotionModel, ItemId, GivingExp, PriceType, Price)
};

struct TokenShopItemModel {
  std::string Id;
  int Price = 0;      // in the shop's token
  bool Used = false;  // already bought in this refresh period
  RECORD(TokenShopItemModel, Id, Price, Used)
};

// A token shop's current offers.
struct TokenShopInfoModel {
  std::vector<TokenShopItemModel> ItemList;
  RECORD(TokenShopInfoModel, ItemList)
};

// Everything the shop and the summoning screens sell. The refresh times count seconds down to each token
// shop's next refresh.
struct CatalogModel {
  std::vector<NormalPackageModel> NormalPackageList;
  std::vector<SubscriptionPackageModel> SubscriptionPackageList;
  std::vector<GrowthPackageModel> GrowthPackageList;
  std::vector<GemPackageModel> GemPackageList;
  std::vector<GoodsBundleModel> FeatherBundleList;
  std::vector<GoldBundleModel> GoldBundleList;
  std::vector<GoodsBundleModel> ExpPotionBundleList;
  std::vector<GoldBundleModel> SkipTicketBundleList;
  TokenShopInfoModel ArenaTokenShopInfo;
  double ArenaTokenShopNextRefreshTime = 0;
  TokenShopInfoModel GachaTokenShopInfo;
  double GachaTokenShopNextRefreshTime = 0;
  TokenShopInfoModel GuildTokenShopInfo;
  double GuildTokenShopNextRefreshTime = 0;
  std::vector<PotionModel> PotionList;
  Characters CharacterList;  // each listed character as its default instance
  int FreeGemRewardAmount = 0;
  int NicknameChangeTicketPrice = 0;
  int NormalGachaPrice = 0;
  int NormalGacha10Price = 0;
  int SpecialGachaPrice = 0;
  int SpecialGacha10Price = 0;
  RECORD(CatalogModel, NormalPackageList, SubscriptionPackageList, GrowthPackageList, GemPackageList,
         FeatherBundleList, GoldBundleList, ExpPotionBundleList, SkipTicketBundleList, ArenaTokenShopInfo,
         ArenaTokenShopNextRefreshTime, GachaTokenShopInfo, GachaTokenShopNextRefreshTime, GuildTokenShopInfo,
         GuildTokenShopNextRefreshTime, PotionList, CharacterList, FreeGemRewardAmount,
         NicknameChangeTicketPrice, NormalGachaPrice, NormalGacha10Price, SpecialGachaPrice,
         SpecialGacha10Price)
};

}  // namespace lumenfort
