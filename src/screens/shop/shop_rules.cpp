/*
 * Decides what the shop offers and how it is worded, as plain functions over the catalogue, the
 * inventory and the time windows. The listing functions pick the packages and say which can be
 * bought, and the others work out a card's second reward, limit line and background, or the piece
 * counter of a token shop. Nothing is stored between calls, so callers pass in the current state
 * each time. Listed packages are pointers into the given catalogue and hold only while its lists
 * stay unchanged.
 */
#include "screens/shop/shop_rules.h"

#include <algorithm>

#include "base/format.h"

namespace lumenfort {

namespace {

// The family is matched as a part of the id and the single packages by equality. The weekly,
// booster and monthly ids all contain this text, so changing it would take them out of the family.
constexpr std::string_view kFirstPurchaseFamily = "bundle_package_first_purchase";
constexpr std::string_view kFirstPurchase = "bundle_package_first_purchase";
constexpr std::string_view kWeekly = "bundle_package_first_purchase_2";
constexpr std::string_view kWeeklyBooster = "bundle_package_first_purchase_3";
constexpr std::string_view kMonthly = "bundle_package_first_purchase_4";
constexpr std::string_view kMonthlyHero = "bundle_package_monthly_hero";
constexpr int kTopStar = 5;
constexpr int kBoosterRunsPerTicket = 10;

bool Holds(const std::vector<std::string>& list, std::string_view value) {
  return std::ranges::find(list, value) != list.end();
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

bool OwnsHero(const InventoryModel& inventory, std::string_view characterId) {
  return std::ranges::any_of(inventory.PurchasedCharacterList, [&](const CharacterPtr& hero) {
    return hero && hero->CharacterId == characterId;
  });
}

// Whether the buy button of a package of the first-purchase family works now.
bool FirstPurchaseFamilyOpen(std::string_view id, const InventoryModel& inventory,
                             const PackageWindows& windows) {
  // The first package depends on a token count, the others on the time left in their window: 0 or
  // less means open, and 7200 seconds left means closed.
  if (id == kFirstPurchase) return inventory.FirstPackagePurchaseToken > 0;
  if (id == kWeekly) return windows.weekly <= 0;
  if (id == kWeeklyBooster) return windows.weeklyBooster <= 0;
  if (id == kMonthly) return windows.monthly <= 0;
  // A family id without a rule here is still listed, but with its button off.
  return false;
}

}  // namespace

// Only the currency sign is exchanged and the digits stay, so "$5" becomes "¥5". The new sign is
// appended as a string because it takes more than one byte in UTF-8.
std::string DisplayedPrice(std::string_view realMoneyPrice) {
  std::string shown;
  for (const char c : realMoneyPrice) {
    if (c == '$')
      shown += "¥";
    else
      shown += c;
  }
  return shown;
}

// Takes a time of zero or more in seconds. 3725 gives 1 hour, then 125 / 60 = 2 minutes and 5
// seconds, shown as "01:02:05". Hours are not wrapped into days, so 90000 shows "25:00:00".
std::string ConvertedTimeText(int timeLeft) {
  const int hours = timeLeft / 3600;
  const int minutes = (timeLeft - 3600 * hours) / 60;
  const int seconds = timeLeft - 3600 * hours - 60 * minutes;
  const auto part = [](int value) { return (value <= 9 ? "0" : "") + std::to_string(value); };
  return Format("{0}:{1}:{2}", part(hours), part(minutes), part(seconds));
}

std::vector<ListedPackage> ListedNormalPackages(const CatalogModel& catalog, const InventoryModel& inventory,
                                                const PackageWindows& windows) {
  std::vector<const NormalPackageModel*> sorted;
  for (const NormalPackageModel& package : catalog.NormalPackageList)
    if (package.IsAvailable && !package.IsSpecial) sorted.push_back(&package);
  // Sorts pointers, so the catalogue keeps its own order. Ids compare as text, which puts the
  // first-purchase package before those that extend its id with a number; equal ids keep their
  // catalogue order.
  std::ranges::stable_sort(sorted, {}, &NormalPackageModel::Id);
  std::vector<ListedPackage> listed;
  for (const NormalPackageModel* package : sorted) {
    const std::string& id = package->Id;
    // Must come before the purchased check below: family packages can be bought again, so they
    // stay listed while closed, with the flag false. Other packages leave the list once bought.
    if (Contains(id, kFirstPurchaseFamily)) {
      listed.push_back({package, FirstPurchaseFamilyOpen(id, inventory, windows)});
    } else if (id == kMonthlyHero) {
      // The inventory records this package under the name of what was bought.
      if (!Holds(inventory.PurchasedNormalPackageList, package->Name) &&
          !OwnsHero(inventory, package->CharacterReward))
        listed.push_back({package, true});
    } else if (!Holds(inventory.PurchasedNormalPackageList, id)) {
      listed.push_back({package, true});
    }
  }
  return listed;
}

// Unlike the normal packages, these keep the catalogue's order.
std::vector<const GrowthPackageModel*> ListedGrowthPackages(const CatalogModel& catalog,
                                                            const InventoryModel& inventory) {
  std::vector<const GrowthPackageModel*> listed;
  for (const GrowthPackageModel& package : catalog.GrowthPackageList)
    if (package.IsAvailable && !Holds(inventory.PurchasedGrowthPackageList, package.Id))
      listed.push_back(&package);
  return listed;
}

std::vector<const SubscriptionPackageModel*> ListedSubscriptionPackages(const CatalogModel& catalog,
                                                                        const InventoryModel& inventory) {
  std::vector<const SubscriptionPackageModel*> listed;
  // One running subscription hides all the subscription offers, not just its own.
  if (inventory.DailyThirty != 0) return listed;
  for (const SubscriptionPackageModel& package : catalog.SubscriptionPackageList)
    if (package.IsAvailable) listed.push_back(&package);
  return listed;
}

// A package may hold several rewards, but a card has room for one. A hero wins, then the first
// item in table order with an amount of at least 1: with 3 skip tickets and 2 booster tickets the
// card shows the 3 skip tickets.
std::optional<SecondReward> SecondRewardOf(const NormalPackageModel& package) {
  if (!package.CharacterReward.empty()) return SecondReward{.characterId = package.CharacterReward};
  struct Item {
    int amount;
    SecondReward::Icon icon;
    std::string_view textKey;
    bool amountFirst;
    // Factor from the stored amount to the shown one: 2 booster tickets appear as 2 * 10 = 20,
    // while the other items count as 1 each.
    int shownPerItem;
  };
  const Item items[] = {
      {package.GoldReward, SecondReward::Icon::Gold, "item_gold", true, 1},
      {package.FeatherReward, SecondReward::Icon::Feather, "item_feather", true, 1},
      {package.SkipTicketReward, SecondReward::Icon::SkipTicket, "skip_ticket_count", false, 1},
      {package.GachaTicketReward, SecondReward::Icon::GachaTicket, "skip_ticket_count", false, 1},
      {package.BoosterTicketReward, SecondReward::Icon::BoosterTicket, "skip_ticket_count", false,
       kBoosterRunsPerTicket},
  };
  for (const Item& item : items)
    if (item.amount >= 1)
      return SecondReward{.icon = item.icon,
                          .amount = item.amount * item.shownPerItem,
                          .textKey = item.textKey,
                          .amountFirst = item.amountFirst};
  return std::nullopt;
}

std::optional<PurchaseLimitLine> PurchaseLimitLineOf(std::string_view packageId,
                                                     int firstPackagePurchaseToken,
                                                     const PackageWindows& windows) {
  if (packageId == kFirstPurchase)
    return PurchaseLimitLine{PurchaseLimitLine::Icon::FirstPurchase,
                             firstPackagePurchaseToken >= 1,
                             "daily_limited_package_info",
                             {1, 1, firstPackagePurchaseToken, 1}};
  struct Window {
    std::string_view id;
    // A pointer to member lets the loop below read the right window for each row, so another timed
    // package needs only a new row here and its rule in FirstPurchaseFamilyOpen.
    double PackageWindows::*left;
    PurchaseLimitLine::Icon icon;
    std::string_view textKey;
  };
  constexpr Window kWindows[] = {
      {kWeekly, &PackageWindows::weekly, PurchaseLimitLine::Icon::Weekly, "weekly_limited_package_info"},
      {kWeeklyBooster, &PackageWindows::weeklyBooster, PurchaseLimitLine::Icon::Weekly,
       "weekly_limited_package_info"},
      {kMonthly, &PackageWindows::monthly, PurchaseLimitLine::Icon::Monthly, "monthly_limited_package_info"},
  };
  for (const Window& window : kWindows) {
    if (packageId != window.id) continue;
    // Uses the same limit as FirstPurchaseFamilyOpen, so that text and button agree. The arguments
    // are purchases left and the maximum: {1, 1} when open, {0, 1} while time remains.
    const bool isOpen = windows.*(window.left) <= 0;
    return PurchaseLimitLine{window.icon, isOpen, window.textKey, {isOpen ? 1 : 0, 1}};
  }
  return std::nullopt;
}

int PackageBackgroundIndex(std::string_view packageId) {
  constexpr std::string_view kOwnCards[] = {kFirstPurchase, kWeekly, kWeeklyBooster};
  for (int index = 0; index < 3; ++index)
    if (packageId == kOwnCards[index]) return index;
  // The last background is shared by all other packages, the monthly one included.
  return 3;
}

// Tells whether further pieces of a hero still help. If star 4 takes 50 pieces and star 5 takes
// 100, an owned 3-star hero needs 150: with 140 held, 9 extra pieces give true and 10 give false.
bool IsAvailableTokenItem(std::string_view itemId, const InventoryModel& inventory,
                          const StarPieces& starPieces, int extraPieces) {
  const auto hero = std::ranges::find_if(inventory.PurchasedCharacterList, [&](const CharacterPtr& owned) {
    return owned && owned->CharacterId == itemId;
  });
  // An id that matches no owned hero is available without any count of pieces.
  if (hero == inventory.PurchasedCharacterList.end()) return true;
  const int star = (*hero)->CharacterStar();
  if (star > kTopStar - 1) return false;
  int needed = 0;
  // Adds up the steps from the next star to the top one. Without a lookup the sum is 0, so the
  // item counts as unavailable for any held amount of zero or more.
  for (int next = star + 1; next <= kTopStar; ++next) needed += starPieces ? starPieces(next) : 0;
  int held = 0;
  for (const MemoryPieceModel& piece : inventory.OwnedMemoryPieceInfo.MemoryPieceList)
    if (piece.Id == itemId) held = piece.Count;
  return held + extraPieces < needed;
}

PieceAmount FirstPieceAmount(int price, int tokens, bool isAvailable) {
  if (!isAvailable) return {.amount = 1, .minusEnabled = true, .plusEnabled = true};
  // Plus needs tokens for a second piece: at a price of 30 it is on with 60 tokens and off with
  // 59.
  return {.amount = 1, .minusEnabled = false, .plusEnabled = tokens >= 2 * price};
}

PieceAmount MorePieces(const PieceAmount& current, int price, int tokens, bool oneMoreHelps) {
  PieceAmount next = current;
  ++next.amount;
  if (next.amount > 1) next.minusEnabled = true;
  // Looks one piece ahead of the new amount. Going from 1 to 2 at a price of 30, the third piece
  // needs 90 tokens, so 89 switch plus off. The caller tells through oneMoreHelps whether another
  // piece is of use.
  if (!oneMoreHelps || tokens < price * (next.amount + 1)) next.plusEnabled = false;
  return next;
}

// Expects an amount above 1, since there is no lower bound here; switching minus off at 1 is what
// keeps the counter from going below it.
PieceAmount FewerPieces(const PieceAmount& current, int price, int tokens) {
  PieceAmount next = current;
  --next.amount;
  if (next.amount == 1) next.minusEnabled = false;
  if (tokens >= price * (next.amount + 1)) next.plusEnabled = true;
  return next;
}

ReceivedItemRow ReceivedItemRowOf(std::string_view itemId, int count) {
  constexpr std::string_view kIcons[] = {"gem", "gold", "skip", "feather", "gacha", "booster"};
  // Has to match the place of "booster" in kIcons, because the returned icon is that index. 3
  // booster tickets give icon 5 and a count of 30; an unknown id gives no icon and its count
  // unchanged.
  constexpr int kBooster = 5;
  for (int icon = 0; icon < 6; ++icon)
    if (itemId == kIcons[icon]) return {icon, icon == kBooster ? count * kBoosterRunsPerTicket : count};
  return {std::nullopt, count};
}

}  // namespace lumenfort
