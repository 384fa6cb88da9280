/*
 * Checks the shop's rules as plain functions: each test builds its catalog, inventory or amounts
 * by hand, calls a rule and compares what comes back. A few small helpers make packages, heroes
 * and piece needs, and one turns the package listing into a map, so the order of the listing is
 * checked on the raw vector instead. Tests share no state, but within a test the inventory is
 * often changed in place and the rule asked again, so those steps depend on their order.
 */
#include "screens/shop/shop_rules.h"

#include <gtest/gtest.h>

#include <map>

namespace lumenfort {
namespace {

NormalPackageModel Package(std::string id, bool isSpecial = false) {
  // Designated initializers must follow the order in which the fields are declared, and rewards
  // left out here keep their defaults. Packages start out available, so a test that wants one
  // hidden has to clear the flag itself.
  return {.Id = std::move(id), .Name = "Package", .IsSpecial = isSpecial, .IsAvailable = true};
}

CharacterPtr Hero(const std::string& id, int star) {
  auto hero = std::make_shared<CharacterInstanceModel>();
  hero->CharacterId = id;
  hero->SetCharacterStar(star);
  return hero;
}

// Reduces the listing to id and enabled flag. A missing key means that the package is not listed,
// which is different from listed but disabled; two entries with one id would collapse into one.
std::map<std::string, bool> Listed(const CatalogModel& catalog, const InventoryModel& inventory,
                                   const PackageWindows& windows = {}) {
  std::map<std::string, bool> listed;
  for (const ListedPackage& entry : ListedNormalPackages(catalog, inventory, windows))
    listed[entry.package->Id] = entry.isAvailable;
  return listed;
}

TEST(ShopRulesTest, NormalPackagesAreListedSortedAndEnabledByTheirFamily) {
  CatalogModel catalog;
  // Nine packages go in, counting the hidden one, and six come out: the special _5, the purchased
  // one and the unavailable one drop out. The family is given out of order and after the starter,
  // so the expected order cannot come from insertion order.
  catalog.NormalPackageList = {Package("bundle_package_starter"),
                               Package("bundle_package_first_purchase_4"),
                               Package("bundle_package_first_purchase"),
                               Package("bundle_package_first_purchase_2"),
                               Package("bundle_package_first_purchase_3"),
                               Package("bundle_package_first_purchase_9"),
                               Package("bundle_package_first_purchase_5", true),
                               Package("bundle_package_gone")};
  NormalPackageModel hidden = Package("bundle_package_hidden");
  hidden.IsAvailable = false;
  catalog.NormalPackageList.push_back(hidden);
  InventoryModel inventory;
  inventory.FirstPackagePurchaseToken = 0;
  inventory.PurchasedNormalPackageList = {"bundle_package_gone"};
  // The 3600 still to run keeps _2 disabled, while -5 and 0 leave _3 and _4 enabled: a window that
  // has reached zero already counts as passed.
  const PackageWindows windows{.weekly = 3600, .weeklyBooster = -5, .monthly = 0};

  const std::vector<ListedPackage> listed = ListedNormalPackages(catalog, inventory, windows);
  std::vector<std::string> order;
  order.reserve(listed.size());
  for (const ListedPackage& entry : listed) order.push_back(entry.package->Id);
  EXPECT_EQ(order,
            (std::vector<std::string>{"bundle_package_first_purchase", "bundle_package_first_purchase_2",
                                      "bundle_package_first_purchase_3", "bundle_package_first_purchase_4",
                                      "bundle_package_first_purchase_9", "bundle_package_starter"}));
  // Reading with at() throws for an id that is not listed, so each check below also requires the
  // package to be in the listing, even where it expects it disabled.
  const std::map<std::string, bool> enabled = Listed(catalog, inventory, windows);
  EXPECT_FALSE(enabled.at("bundle_package_first_purchase"));    // no first-purchase token
  EXPECT_FALSE(enabled.at("bundle_package_first_purchase_2"));  // the week has not passed
  EXPECT_TRUE(enabled.at("bundle_package_first_purchase_3"));
  EXPECT_TRUE(enabled.at("bundle_package_first_purchase_4"));
  EXPECT_FALSE(enabled.at("bundle_package_first_purchase_9"));  // of the family, but no window of its own
  // Outside the family neither the token, which is 0 here, nor a window holds a package back.
  EXPECT_TRUE(enabled.at("bundle_package_starter"));

  inventory.FirstPackagePurchaseToken = 1;
  // Only the token has changed since the first listing, so it alone switches this package on.
  EXPECT_TRUE(Listed(catalog, inventory, windows).at("bundle_package_first_purchase"));
}

TEST(ShopRulesTest, TheHeroOfTheMonthGoesOnceBoughtByNameOrOnceItsHeroIsOwned) {
  CatalogModel catalog;
  NormalPackageModel hero = Package("bundle_package_monthly_hero");
  // Name and id differ on purpose, because the purchase of this package is looked up by name,
  // while bundle_package_gone in the test above is found by its id.
  hero.Name = "Hero of the Month";
  hero.CharacterReward = "character_032";
  catalog.NormalPackageList = {hero};
  InventoryModel inventory;
  EXPECT_EQ(Listed(catalog, inventory).size(), 1u);
  inventory.PurchasedNormalPackageList = {"bundle_package_monthly_hero"};  // the id alone does not count
  EXPECT_EQ(Listed(catalog, inventory).size(), 1u);
  inventory.PurchasedNormalPackageList = {"Hero of the Month"};
  EXPECT_TRUE(Listed(catalog, inventory).empty());
  // The purchase is cleared first, so that the owned hero is the only thing left that can hide the
  // package. One star is enough.
  inventory.PurchasedNormalPackageList.clear();
  inventory.PurchasedCharacterList = {Hero("character_032", 1)};
  EXPECT_TRUE(Listed(catalog, inventory).empty());
}

TEST(ShopRulesTest, GrowthAndSubscriptionPackages) {
  CatalogModel catalog;
  // Three go in and one comes out: growth_2 is already purchased and growth_3 is not available.
  catalog.GrowthPackageList = {{.Id = "growth_1", .IsSpecial = true, .IsAvailable = true},
                               {.Id = "growth_2", .IsAvailable = true},
                               {.Id = "growth_3", .IsAvailable = false}};
  catalog.SubscriptionPackageList = {{.Id = "daily_30", .IsAvailable = true},
                                     {.Id = "off", .IsAvailable = false}};
  InventoryModel inventory;
  inventory.PurchasedGrowthPackageList = {"growth_2"};
  const auto growth = ListedGrowthPackages(catalog, inventory);
  // Stops the test on a wrong size, since growth[0] on an empty list would be undefined behaviour.
  ASSERT_EQ(growth.size(), 1u);
  EXPECT_EQ(growth[0]->Id, "growth_1");  // special plays no part for growth packages
  EXPECT_EQ(ListedSubscriptionPackages(catalog, inventory).size(), 1u);
  // The available subscription was listed while DailyThirty had its default; at 12 it leaves the
  // list, although the catalog has not changed.
  inventory.DailyThirty = 12;
  EXPECT_TRUE(ListedSubscriptionPackages(catalog, inventory).empty());
}

TEST(ShopRulesTest, TheSecondRewardIsTheHeroOrTheFirstItemGiven) {
  struct Case {
    NormalPackageModel package;
    // An empty id marks a row that expects an item; otherwise the row expects a hero.
    std::string characterId;
    SecondReward::Icon icon;
    int amount;
    std::string_view key;
  };
  // The rows pin down which reward wins. A hero beats 500 gold, 500 feathers beat 3 skip tickets
  // once gold is zero, and 4 skip tickets beat 2 gacha tickets. Booster tickets are shown times
  // ten, so 3 becomes 30.
  const Case cases[] = {
      {{.GoldReward = 500, .CharacterReward = "character_010"},
       "character_010",
       SecondReward::Icon::Gold,
       0,
       ""},
      {{.GoldReward = 0, .SkipTicketReward = 3, .FeatherReward = 500},
       "",
       SecondReward::Icon::Feather,
       500,
       "item_feather"},
      {{.SkipTicketReward = 4, .GachaTicketReward = 2},
       "",
       SecondReward::Icon::SkipTicket,
       4,
       "skip_ticket_count"},
      {{.GachaTicketReward = 2}, "", SecondReward::Icon::GachaTicket, 2, "skip_ticket_count"},
      {{.BoosterTicketReward = 3}, "", SecondReward::Icon::BoosterTicket, 30, "skip_ticket_count"},
  };
  for (const Case& c : cases) {
    const std::optional<SecondReward> reward = SecondRewardOf(c.package);
    ASSERT_TRUE(reward) << c.key;
    EXPECT_EQ(reward->characterId, c.characterId);
    // With a hero, the icon, amount and key of the row are only fillers, so they are not compared.
    if (!c.characterId.empty()) continue;
    EXPECT_EQ(reward->icon, c.icon) << c.key;
    EXPECT_EQ(reward->amount, c.amount) << c.key;
    EXPECT_EQ(reward->textKey, c.key);
  }
  // Gems do not count as a second reward, so a package with gems alone gives an empty result, not
  // a zero amount.
  EXPECT_FALSE(SecondRewardOf({.GemReward = 300}));
}

TEST(ShopRulesTest, PurchaseLimitLinesAndCards) {
  const PackageWindows windows{.weekly = 3600, .weeklyBooster = 0, .monthly = -1};
  const auto first = PurchaseLimitLineOf("bundle_package_first_purchase", 0, windows);
  // The optional must be checked before it is dereferenced; a failed ASSERT leaves the test here.
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->isOpen);
  EXPECT_EQ(first->arguments, (std::vector<int>{1, 1, 0, 1}));
  const auto weekly = PurchaseLimitLineOf("bundle_package_first_purchase_2", 0, windows);
  ASSERT_TRUE(weekly);
  EXPECT_EQ(weekly->arguments, (std::vector<int>{0, 1}));
  EXPECT_EQ(weekly->icon, PurchaseLimitLine::Icon::Weekly);
  const auto monthly = PurchaseLimitLineOf("bundle_package_first_purchase_4", 0, windows);
  ASSERT_TRUE(monthly);
  // The monthly window is -1, which counts as passed, so the line is open.
  EXPECT_TRUE(monthly->isOpen);
  EXPECT_EQ(monthly->textKey, "monthly_limited_package_info");
  EXPECT_EQ(monthly->icon, PurchaseLimitLine::Icon::Monthly);
  // The id belongs to the family but has no limit line, even with a token in hand.
  EXPECT_FALSE(PurchaseLimitLineOf("bundle_package_first_purchase_9", 1, windows));
  // The index is one below the number in the id, so _3 gives 2 and _4 gives 3, but it stops at 3:
  // _9 does not give 8.
  EXPECT_EQ(PackageBackgroundIndex("bundle_package_first_purchase_3"), 2);
  EXPECT_EQ(PackageBackgroundIndex("bundle_package_first_purchase_4"), 3);
  EXPECT_EQ(PackageBackgroundIndex("bundle_package_first_purchase_9"), 3);
}

TEST(ShopRulesTest, PricesAndCountdowns) {
  // Only the currency sign is exchanged and the digits stay, so this is no conversion of the
  // amount. A price without a sign passes through unchanged.
  EXPECT_EQ(DisplayedPrice("$4.99"), "¥4.99");
  EXPECT_EQ(DisplayedPrice("30.00"), "30.00");
  // 3725 is 1 * 3600 + 2 * 60 + 5.
  EXPECT_EQ(ConvertedTimeText(3725), "01:02:05");
  // Hours do not roll over into days: 360000 / 3600 gives 100, and the field grows to three
  // digits.
  EXPECT_EQ(ConvertedTimeText(360000), "100:00:00");
  EXPECT_EQ(ConvertedTimeText(0), "00:00:00");
}

// Stars 4 and 5 need 20 and 30 pieces.
int Pieces(int star) {
  // The 10 for other stars would show up if the rule counted a star already reached: the
  // three-star hero would then need 60, and the row with 50 held would fail.
  return star == 4 ? 20 : star == 5 ? 30 : 10;
}

TEST(ShopRulesTest, AMemoryPieceHelpsUntilFiveStarsArePaidFor) {
  InventoryModel inventory;
  inventory.PurchasedCharacterList = {Hero("character_003", 3), Hero("character_005", 5),
                                      Hero("character_004", 4)};
  struct Case {
    std::string id;
    int held;
    // Pieces counted on top of those held. For the four-star hero 28 + 2 reaches the 30 needed, so
    // another piece is no help, while 28 or 29 alone fall short.
    int extra;
    bool available;
  };
  const Case cases[] = {
      {"character_099", 0, 0, true},                                     // not owned
      {"ingredient_01_01", 0, 0, true}, {"character_005", 0, 0, false},  // five stars
      {"character_003", 50, 0, false},  // holds what stars 4 and 5 need together
      {"character_003", 49, 0, true},   {"character_004", 28, 0, true},  // four stars: 30 needed
      {"character_004", 28, 2, false},  {"character_004", 29, 0, true},
  };
  for (const Case& c : cases) {
    // Replaces the whole list, so that pieces from an earlier row cannot count in this one.
    inventory.OwnedMemoryPieceInfo.MemoryPieceList = {{c.id, c.held}};
    EXPECT_EQ(IsAvailableTokenItem(c.id, inventory, Pieces, c.extra), c.available) << c.id << " " << c.held;
  }
}

TEST(ShopRulesTest, TheSummonTokenAmountFollowsTokensAndNeed) {
  // Price 10 and 25 tokens: two pieces are paid for, three are not.
  PieceAmount amount = FirstPieceAmount(10, 25, true);
  // One piece is the floor, so minus is closed; a second brings the cost to 20, within the 25
  // tokens, so plus is open.
  EXPECT_TRUE(amount.plusEnabled);
  EXPECT_FALSE(amount.minusEnabled);
  amount = MorePieces(amount, 10, 25, true);
  EXPECT_EQ(amount.amount, 2);
  // A third piece would bring the cost to 30, above the 25 tokens, so plus closes although the
  // flag passed is still true.
  EXPECT_FALSE(amount.plusEnabled);
  EXPECT_TRUE(amount.minusEnabled);
  // Going down takes no flag about the need, and plus opens again because the second piece is
  // still paid for.
  amount = FewerPieces(amount, 10, 25);
  EXPECT_EQ(amount.amount, 1);
  EXPECT_TRUE(amount.plusEnabled);
  EXPECT_FALSE(amount.minusEnabled);

  // Tokens enough, but the second piece completes the need.
  amount = MorePieces(FirstPieceAmount(10, 1000, true), 10, 1000, false);
  EXPECT_EQ(amount.amount, 2);
  // With 1000 tokens the price cannot be the limit, so it is the false flag that closes plus.
  EXPECT_FALSE(amount.plusEnabled);

  const PieceAmount locked = FirstPieceAmount(10, 0, false);
  EXPECT_TRUE(locked.plusEnabled);
  EXPECT_TRUE(locked.minusEnabled);
}

TEST(ShopRulesTest, ReceivedItemRows) {
  EXPECT_EQ(ReceivedItemRowOf("booster", 2).icon, 5);
  // Boosters count ten to one here as well, so 2 received show as 20, while the 3 ingredients
  // below stay 3.
  EXPECT_EQ(ReceivedItemRowOf("booster", 2).count, 20);
  EXPECT_EQ(ReceivedItemRowOf("gem", 30).icon, 0);
  EXPECT_EQ(ReceivedItemRowOf("gacha", 1).icon, 4);
  EXPECT_FALSE(ReceivedItemRowOf("ingredient_01_01", 3).icon);
  EXPECT_EQ(ReceivedItemRowOf("ingredient_01_01", 3).count, 3);
}

}  // namespace
}  // namespace lumenfort
