#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/models/inventory_model.h"
#include "rules/models/shop_models.h"

namespace lumenfort {

// The shop's decisions, kept apart from its widgets: which offers it lists and enables, what each cell
// says, and when a token-shop item may still be bought.

// A real-money price as the player reads it: every "$" becomes "¥".
std::string DisplayedPrice(std::string_view realMoneyPrice);

// Hours, minutes and seconds of a countdown, each part at least two digits: 3725 reads 01:02:05.
std::string ConvertedTimeText(int timeLeft);

// Seconds until the weekly, weekly-booster and monthly packages may be bought again (0 or less: now).
struct PackageWindows {
  double weekly = 0;
  double weeklyBooster = 0;
  double monthly = 0;
};

// A normal package as the shop lists it, and whether its buy button works.
struct ListedPackage {
  const NormalPackageModel* package = nullptr;
  bool isAvailable = false;
};

// The normal packages of the package tab in ascending id order: neither special nor unavailable ones,
// nor those already bought (the hero of the month by its name, or once its hero is owned).
std::vector<ListedPackage> ListedNormalPackages(const CatalogModel& catalog, const InventoryModel& inventory,
                                                const PackageWindows& windows);

// The growth packages still on sale, in catalogue order.
std::vector<const GrowthPackageModel*> ListedGrowthPackages(const CatalogModel& catalog,
                                                            const InventoryModel& inventory);

// The subscription packages that get a VIP cell: none while a 30-day pass runs.
std::vector<const SubscriptionPackageModel*> ListedSubscriptionPackages(const CatalogModel& catalog,
                                                                        const InventoryModel& inventory);

// The second reward of a package cell: a hero's face, or one of the item icons with its text.
struct SecondReward {
  enum class Icon { Gold = 0, Feather = 1, SkipTicket = 2, GachaTicket = 3, BoosterTicket = 4 };
  // Set for a hero reward; then the icon and the amount are unused.
  std::string characterId;
  Icon icon = Icon::Gold;
  // The amount shown (ten times the booster tickets), and the screen text it goes with: after the
  // number for gold and feathers ("{0} " and the item's name), as the text's own format otherwise.
  int amount = 0;
  std::string_view textKey;
  bool amountFirst = false;
};

// None when the package gives neither a hero nor any item beside its gems.
std::optional<SecondReward> SecondRewardOf(const NormalPackageModel& package);

// The purchase-limit line of the first-purchase family; none for every other package.
struct PurchaseLimitLine {
  enum class Icon { FirstPurchase = 0, Weekly = 1, Monthly = 2 };
  Icon icon = Icon::FirstPurchase;
  bool isOpen = false;
  std::string_view textKey;
  std::vector<int> arguments;
};
std::optional<PurchaseLimitLine> PurchaseLimitLineOf(std::string_view packageId,
                                                     int firstPackagePurchaseToken,
                                                     const PackageWindows& windows);

// The card picture of a package: the first three of the first-purchase family have their own.
int PackageBackgroundIndex(std::string_view packageId);

// The gold bundle that the publisher limits to a few purchases a day.
inline constexpr std::string_view kLimitedGoldBundle = "bundle_gold_01";

// Memory pieces a hero needs to climb from `star` to the next star; 0 when unknown.
using StarPieces = std::function<int(int star)>;

// Whether a token-shop item still helps: always for an ingredient or a hero not owned; for an owned
// hero while, with `extraPieces` more, the pieces held stay below what five stars need.
bool IsAvailableTokenItem(std::string_view itemId, const InventoryModel& inventory,
                          const StarPieces& starPieces, int extraPieces = 0);

// The amount chooser of a summoning-token cell: how many pieces, and which of its buttons work.
struct PieceAmount {
  int amount = 1;
  bool minusEnabled = false;
  bool plusEnabled = false;
};
// Fresh cell: one piece; plus while the tokens pay for two (an item that no longer helps is left free).
PieceAmount FirstPieceAmount(int price, int tokens, bool isAvailable);
// One more piece; plus stays on while one more still helps and is paid for.
PieceAmount MorePieces(const PieceAmount& current, int price, int tokens, bool oneMoreHelps);
// One piece fewer.
PieceAmount FewerPieces(const PieceAmount& current, int price, int tokens);

// A row of the received-items list: which of its six icons it shows (none: the template's) and the count.
struct ReceivedItemRow {
  std::optional<int> icon;
  int count = 0;
};
ReceivedItemRow ReceivedItemRowOf(std::string_view itemId, int count);

}  // namespace lumenfort
