/*
 * Turns the backend's flat list of items into the shop model. ReadCatalog wraps each backend item
 * in an Item, walks the table from Families from the top, and hands the item to the reader of the
 * first row whose test accepts its id. The reader pulls amounts, prices and custom data through
 * Item, which throws on a missing value, and then appends an offer to a list of the CatalogModel
 * or sets a single field. Many tests are substring matches, so the order of the rows and the
 * exclusions in them decide where an item lands.
 */
#include "net/gateway/catalog_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "base/json.h"
#include "base/text.h"
#include "net/gateway/script_request.h"

namespace lumenfort {
namespace {

constexpr float kHundredths = 100.0f;
// Matched at the start of the id only: "bundle_exp_potion_5" contains this text but does not begin
// with it, so a bundle cannot pass for a single potion, whatever the order of the two rows.
constexpr std::string_view kPotionPrefix = "exp_potion";

// One catalogue item with the look-ups its family makes. A value that the family needs and the item
// lacks is a DataFault.
class Item {
 public:
  // Keeps a reference, not a copy, so the backend item must outlive this object; ReadCatalog makes
  // one per loop pass over an element of its input.
  explicit Item(const BackendCatalogItem& item) : item_(item) {}

  const std::string& Id() const { return item_.itemId; }
  const std::string& Name() const { return item_.displayName; }

  // Readers ask this first where a currency is optional, since Bundle throws on a code that the
  // item lacks.
  bool HasBundle(const std::string& code) const { return item_.bundleCurrencies.contains(code); }
  int Bundle(const std::string& code) const {
    return Amount(item_.bundleCurrencies, code, "bundle currency");
  }
  bool HasPrice(const std::string& code) const { return item_.prices.contains(code); }
  int Price(const std::string& code) const { return Amount(item_.prices, code, "price"); }
  std::string PriceText() const { return RealMoneyPriceText(Price("RM")); }

  // The bundle lists an item once per piece, so the amount is the number of equal entries:
  // "ticket_skip" listed three times gives 3, and an absent id gives 0.
  int Count(std::string_view bundleItem) const {
    return static_cast<int>(std::count(item_.bundleItems.begin(), item_.bundleItems.end(), bundleItem));
  }
  // Takes the first match in list order; further characters in the bundle are not reported, and a
  // bundle without one gives an empty string.
  std::string FirstCharacter() const {
    for (const std::string& id : item_.bundleItems) {
      if (Contains(id, "character_")) return id;
    }
    return "";
  }

  // Visits the pairs of the custom data, whose text every family that reads it must carry.
  void VisitCustomData(const std::function<void(const std::string&, const std::string&)>& visit) const {
    // Empty text is refused before the JSON is parsed, so even a reader with a fallback for its
    // key throws when the item has no custom data at all.
    if (item_.customData.empty()) throw DataFault(Id() + " has no custom data");
    // The map yields its pairs in key order, not in the order of the text, so a visitor must not
    // rely on one key arriving before another.
    for (const auto& [key, value] : FromJsonText<std::map<std::string, std::string>>(item_.customData))
      visit(key, value);
  }

 private:
  int Amount(const AmountMap& amounts, const std::string& code, std::string_view kind) const {
    const auto found = amounts.find(code);
    if (found == amounts.end()) throw DataFault(fmt::format("{} has no {} \"{}\"", Id(), kind, code));
    return static_cast<int>(found->second);  // the backend's unsigned amounts, kept as they come
  }

  const BackendCatalogItem& item_;
};

// The badges and flags that packages share.
template <typename Package>
void ReadPackageCustomData(const Item& item, Package& package) {
  // Keys that match none of these names are skipped, and a key that is absent leaves the package's
  // field as it was.
  item.VisitCustomData([&](const std::string& key, const std::string& value) {
    if (key == "package_value") package.PackageValue = value;
    if (key == "is_new") package.IsNew = FlagOfText(key, value);
    if (key == "is_hot") package.IsHot = FlagOfText(key, value);
    if (key == "is_available") package.IsAvailable = FlagOfText(key, value);
    // The requires checks are settled at compile time for each Package type: a model without the
    // member simply drops the branch. That lets one template serve the three package models.
    if constexpr (requires { package.IsSpecial; }) {
      if (key == "is_special") package.IsSpecial = FlagOfText(key, value);
    }
    if constexpr (requires { package.DailyGemReward; }) {
      if (key == "daily_gem_reward") package.DailyGemReward = IntOfText(key, value);
    }
    if constexpr (requires { package.GrowthRewardList; }) {
      if (key == "growth_reward_list")
        package.GrowthRewardList = FromJsonText<std::vector<GrowthRewardModel>>(value);
    }
  });
}

// Keeps two kinds of absence apart: custom data without the wanted key gives the fallback, while
// an item with no custom data still throws from VisitCustomData. With {"SkipTicket":"5"}, asking
// for "SkipTicket" gives 5 and asking for "exp" gives the fallback.
int IntOfCustomData(const Item& item, const std::string& wanted, int fallback) {
  int result = fallback;
  item.VisitCustomData([&](const std::string& key, const std::string& value) {
    if (key == wanted) result = IntOfText(key, value);
  });
  return result;
}

struct Family {
  std::function<bool(const std::string& id)> test;
  std::function<void(const Item&, CatalogModel&, const DefaultCharacterMaker&)> read;
};

auto IdContains(std::string part) {
  return [part = std::move(part)](const std::string& id) { return Contains(id, part); };
}
auto IdEquals(std::string whole) {
  return [whole = std::move(whole)](const std::string& id) { return id == whole; };
}

// An item without a GE price leaves the model's price untouched instead of throwing.
void ReadSummonPrice(const Item& item, int& price) {
  if (item.HasPrice("GE")) price = item.Price("GE");
}

// The families in the order they are tested; the first that holds takes the item.
const std::vector<Family>& Families() {
  // Built on the first call and shared by later ones; the readers capture nothing, so no state
  // passes from one item to the next. A new row must stand above any row whose test would also
  // accept its ids.
  static const std::vector<Family> families = {
      {IdContains("character"),
       [](const Item& item, CatalogModel& catalog, const DefaultCharacterMaker& make) {
         // The check comes before the push, so a null character never enters CharacterList.
         CharacterPtr character = make(item.Id());
         if (!character) throw DataFault(item.Id() + " has no growth row");
         catalog.CharacterList.push_back(std::move(character));
       }},
      {IdContains("bundle_skip_"),
       [](const Item& item, CatalogModel& catalog, const DefaultCharacterMaker&) {
         catalog.SkipTicketBundleList.push_back({.ItemId = item.Id(),
                                                 .SkipTicketAmount = IntOfCustomData(item, "SkipTicket", 0),
                                                 .GivingAmount = 0,
                                                 .Price = item.Price("FE")});
       }},
      {IdContains("bundle_feather_"),
       [](const Item& item, CatalogModel& catalog, const DefaultCharacterMaker&) {
         catalog.FeatherBundleList.push_back({.ItemId = item.Id(),
                                              .GivingAmount = item.Bundle("FE"),
                                              .PriceType = GoodsPriceType::GEM,
                                              .Price = item.Price("GE")});
       }},
      {IdContains("bundle_gold_"),
       [](const Item& item, CatalogModel& catalog, const DefaultCharacterMaker&) {
         catalog.GoldBundleList.push_back({.ItemId = item.Id(),
                                           .SkipTicketAmount = IntOfCustomData(item, "SkipTicket", 0),
                                           .GivingAmount = item.Bundle("GD"),
                                           .PriceType = GoodsPriceType::GEM,
                                           .Price = item.Price("GE")});
       }},
      {IdContains("bundle_gem_"),
       [](const Item& item, CatalogModel& catalog, const DefaultCharacterMaker&) {
         GemPackageModel offer{.ItemId = item.Id(), .PriceType = GoodsPriceType::CASH};
         item.VisitCustomData([&](const std::string& key, const std::string& value) {
           if (key == "content") offer.Content = value;
         });
         offer.GivingAmount = item.Bundle("GE");
         offer.RealMoneyPrice = item.PriceText();
         catalog.GemPackageList.push_back(offer);
       }},
      {[](const std::string& id) {
         // The daily and growth ids contain "bundle_package_" too, and their rows stand further
         // down, so this test must turn them away itself. For "bundle_package_daily_30" the first
         // condition holds and the second fails, and the search goes on to the subscription row.
         return Contains(id, "bundle_package_") && !Contains(id, "bundle_package_daily_30") &&
                !Contains(id, "bundle_package_growth_");
       },
       [](const Item& item, CatalogModel& catalog, const DefaultCharacterMaker&) {
         NormalPackageModel package{.Id = item.Id(), .Name = item.Name()};
         ReadPackageCustomData(item, package);
         // Each currency is optional in a normal package and keeps its default when absent; the
         // custom data and the real-money price are not optional.
         if (item.HasBundle("GE")) package.GemReward = item.Bundle("GE");
         if (item.HasBundle("GD")) package.GoldReward = item.Bundle("GD");
         if (item.HasBundle("FE")) package.FeatherReward = item.Bundle("FE");
         package.SkipTicketReward = item.Count("ticket_skip");
         package.GachaTicketReward = item.Count("ticket_gacha");
         package.BoosterTicketReward = item.Count("ticket_booster");
         package.CharacterReward = item.FirstCharacter();
         package.PriceType = GoodsPriceType::CASH;
         package.RealMoneyPrice = item.PriceText();
         catalog.NormalPackageList.push_back(package);
       }},
      {IdContains("bundle_package_daily_30"),
       [](const Item& item, CatalogModel& catalog, const DefaultCharacterMaker&) {
         SubscriptionPackageModel package{.Id = item.Id()};
         // The GE and DT amounts below are read without asking first, so a subscription that lacks
         // either one throws.
         ReadPackageCustomData(item, package);
         package.GemReward = item.Bundle("GE");
         package.SubscriptionDays = item.Bundle("DT");
         package.PriceType = GoodsPriceType::CASH;
         package.RealMoneyPrice = item.PriceText();
         catalog.SubscriptionPackageList.push_back(package);
       }},
      {IdContains("bundle_package_growth_"),
       [](const Item& item, CatalogModel& catalog, const DefaultCharacterMaker&) {
         GrowthPackageModel package{.Id = item.Id(), .Name = item.Name()};
         ReadPackageCustomData(item, package);
         if (item.HasBundle("GE")) package.GemReward = item.Bundle("GE");
         package.PriceType = GoodsPriceType::CASH;
         package.RealMoneyPrice = item.PriceText();
         catalog.GrowthPackageList.push_back(package);
       }},
      {IdContains("bundle_exp_potion"),
       [](const Item& item, CatalogModel& catalog, const DefaultCharacterMaker&) {
         catalog.ExpPotionBundleList.push_back({.ItemId = item.Id(),
                                                .GivingAmount = IntOfCustomData(item, "ItemCount", 0),
                                                .PriceType = GoodsPriceType::GOLD,
                                                .Price = item.Price("GD")});
       }},
      {[](const std::string& id) { return id.starts_with(kPotionPrefix); },
       [](const Item& item, CatalogModel& catalog, const DefaultCharacterMaker&) {
         catalog.PotionList.push_back({.ItemId = item.Id(),
                                       .GivingExp = IntOfCustomData(item, "exp", 0),
                                       .PriceType = GoodsPriceType::GOLD,
                                       .Price = item.Price("GD")});
       }},
      {IdEquals("free_gem_ad"),
       [](const Item& item, CatalogModel& catalog, const DefaultCharacterMaker&) {
         catalog.FreeGemRewardAmount = item.Bundle("GE");
       }},
      {IdEquals("bundle_gacha_normal_01"),
       [](const Item& item, CatalogModel& catalog, const DefaultCharacterMaker&) {
         ReadSummonPrice(item, catalog.NormalGachaPrice);
       }},
      {IdEquals("bundle_gacha_normal_10"),
       [](const Item& item, CatalogModel& catalog, const DefaultCharacterMaker&) {
         ReadSummonPrice(item, catalog.NormalGacha10Price);
       }},
      {IdEquals("bundle_gacha_special_01"),
       [](const Item& item, CatalogModel& catalog, const DefaultCharacterMaker&) {
         ReadSummonPrice(item, catalog.SpecialGachaPrice);
       }},
      {IdEquals("bundle_gacha_special_10"),
       [](const Item& item, CatalogModel& catalog, const DefaultCharacterMaker&) {
         ReadSummonPrice(item, catalog.SpecialGacha10Price);
       }},
      {IdEquals("ticket_nickname_change"),
       [](const Item& item, CatalogModel& catalog, const DefaultCharacterMaker&) {
         // GD is tried first, so an item priced in both takes its GD amount; with neither, the
         // price already in the model stays.
         if (item.HasPrice("GD")) {
           catalog.NicknameChangeTicketPrice = item.Price("GD");
         } else if (item.HasPrice("GE")) {
           catalog.NicknameChangeTicketPrice = item.Price("GE");
         }
       }},
  };
  return families;
}

}  // namespace

std::string RealMoneyPriceText(std::int64_t hundredths) {
  // Seven significant digits hide the rounding noise of a float, and the g format drops trailing
  // zeros: 1999 gives 19.99 and 1250 gives 12.5. Longer prices are rounded to fit: 12345678 gives
  // 123456.8.
  const float price = static_cast<float>(static_cast<double>(hundredths)) / kHundredths;
  return fmt::format("¥{:.7g}", price);
}

// Appends to the model's lists without clearing them, so reading a catalogue twice into the same
// model lists its offers twice.
void ReadCatalog(const std::vector<BackendCatalogItem>& items, CatalogModel& catalog,
                 const DefaultCharacterMaker& makeCharacter) {
  for (const BackendCatalogItem& backendItem : items) {
    const Item item(backendItem);
    const auto family = std::find_if(Families().begin(), Families().end(),
                                     [&](const Family& candidate) { return candidate.test(item.Id()); });
    if (family != Families().end()) family->read(item, catalog, makeCharacter);
  }
}

}  // namespace lumenfort
