#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/record.h"
#include "rules/balance/balance_tables.h"
#include "rules/balance/title_tables.h"
#include "rules/models/dungeon_models.h"
#include "rules/models/setting_model.h"

namespace lumenfort::backend {

// One thing the shop sells, as the game's catalogue reader sees it, with two rules for the backend alone:
// `uses` makes it a consumable whose held instances stack that many uses per unit, and `lifetimeSeconds`
// makes a held instance expire.
struct CatalogEntry {
  std::string itemId;
  std::string displayName;
  std::string customData;  // the text of a JSON object whose values are texts
  std::vector<std::string> bundleItems;
  std::map<std::string, std::int64_t> bundleCurrencies;
  std::map<std::string, std::int64_t> prices;
  int uses = 0;
  std::int64_t lifetimeSeconds = 0;
  RECORD(CatalogEntry, itemId, displayName, customData, bundleItems, bundleCurrencies, prices, uses,
         lifetimeSeconds)
};

struct NewsEntry {
  std::string id;
  std::int64_t time = 0;  // seconds since 1970-01-01 UTC
  std::string title;
  std::string body;
  RECORD(NewsEntry, id, time, title, body)
};

// A code that each player may redeem once.
struct CouponEntry {
  std::string code;
  std::vector<std::string> items;
  std::map<std::string, std::int64_t> currencies;
  std::int64_t until = 0;  // the last second it can be redeemed, in seconds since 1970-01-01 UTC; 0 for ever
  RECORD(CouponEntry, code, items, currencies, until)
};

// What a new account starts with, and how far feathers recharge.
struct AccountRules {
  std::vector<std::string> startHeroes;  // empty: the first four heroes of the growth table
  std::map<std::string, std::int64_t> startCurrencies = {{"FP", 1}, {"DR", 1}};
  std::map<std::string, int> startItems;  // catalogue item id -> how many
  int featherLimitBase = 60;              // the recharge limit at account level 1 ...
  int featherLimitPerLevel = 1;           // ... and what each further level adds
  RECORD(AccountRules, startHeroes, startCurrencies, startItems, featherLimitBase, featherLimitPerLevel)
};

// A hero of the growth table.
struct HeroRow {
  std::string characterId;  // with its "character_" prefix
  int startStar = 1;
};

// The title as the backend serves it: the title data texts, the catalogue, the news and the coupons, and
// the few balance values that the backend's own rules need.
struct Title {
  std::map<std::string, std::string> data;
  std::vector<CatalogEntry> catalog;
  std::vector<NewsEntry> news;
  std::vector<CouponEntry> coupons;
  AccountRules accountRules;

  std::vector<HeroRow> heroes;
  std::vector<int> levelUpExp;            // entry L-1: experience that account level L needs
  std::vector<int> featherChargeSeconds;  // entry L-1: seconds per feather at summoning level L
  int virtualServerCount = 1;             // from the settings
  // Whether purchases reported by the platform's store are granted. The catalogue files never set it: the
  // program that runs the backend decides (the game's own world always, a shared one only as a sandbox).
  bool grantsStorePurchases = false;
  // What the reward scripts hand out (attendance, token shops, one-time rewards, progression, ads): the
  // JSON text of each optional content file by its name without ".json"; a file left out is absent.
  std::map<std::string, std::string> content;

  // The balance tables, loaded only when the title data carries all six of their texts, and the other
  // tables that dungeons, growth and summons follow.
  BalanceTables balance;
  SettingModel settings;
  SummonLevelBenefitModel summonLevels;
  std::vector<HotTimeEventInfoModel> hotTimeEvents;
  std::vector<std::string> hiddenHeroes;  // never summoned
  int pickupPrice = 0;                    // summoning points for the pick-up hero
  std::vector<int> accountNextExp;        // entry L-1: experience from account level L to L+1

  const CatalogEntry* FindItem(const std::string& itemId) const;
  const HeroRow* FindHero(const std::string& characterId) const;
};

class TitleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The files under `folder`: title_data.json (an object from title-data key to text) and catalog.json (a
// list of entries) are required; news.json, coupons.json, account_rules.json, progression.json (the
// account's "AccountNextExp") and the content files may be left out.
// Throws TitleError naming the file and the fault, and also when the title breaks one of the rules that the
// game relies on (title_rules.h): a backend never starts on such a title.
Title LoadTitle(const std::filesystem::path& folder);

// The same without the rules, for a partial title.
Title LoadTitleFiles(const std::filesystem::path& folder);

// The same from texts; an empty optional text stands for a file that is left out.
Title ReadTitle(const std::string& titleData, const std::string& catalog,
                const std::optional<std::string>& news, const std::optional<std::string>& coupons,
                const std::optional<std::string>& accountRules);

}  // namespace lumenfort::backend
