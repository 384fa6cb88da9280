/*
 * Gives the backend tests a small title held in the source, so that their expected numbers do not
 * move with the built tables. TestTitle parses the four texts through ReadTitle. In the title data
 * some values are JSON text inside a string and others are plain objects.
 */
#pragma once

#include <string>

#include "backend/title/title.h"

namespace lumenfort::backend {

// A small title: five heroes, a summoning level whose feathers recharge every 5 minutes, and a shop with
// one entry of each kind the tests buy.
inline const std::string kTestTitleData = R"({
  "setting_json": "{\"MaxLevel\":60,\"VirtualServerCount\":2}",
  "balance_growth_json": "{\"CharacterGrowthInfo\":[{\"Id\":\"001\",\"SS\":1},{\"Id\":\"002\",\"SS\":2},{\"Id\":\"003\",\"SS\":1},{\"Id\":\"004\",\"SS\":3},{\"Id\":\"005\",\"SS\":1}],\"LevelUpInfo\":[{\"C\":120},{\"C\":300}]}",
  "balance_gacha_bonus_json": {"FeatherChargeSpeed": [300, 240, 180]},
  "price_refresh_token_shop": "50"
})";

// The ids, prices and contents are relied on by tests elsewhere, such as the skip bundle's two
// tickets.
inline const std::string kTestCatalog = R"([
  {"itemId": "bundle_gold_01", "displayName": "Gold pouch", "customData": "{\"SkipTicket\":\"0\"}",
   "bundleCurrencies": {"GD": 1000}, "prices": {"GE": 100}},
  {"itemId": "bundle_skip_01", "displayName": "Skip tickets", "customData": "{\"SkipTicket\":\"2\"}",
   "bundleItems": ["ticket_skip", "ticket_skip"], "prices": {"FE": 10}},
  {"itemId": "ticket_skip", "displayName": "Skip ticket", "uses": 1},
  {"itemId": "bundle_package_first_purchase_2", "displayName": "Weekly package", "lifetimeSeconds": 604800,
   "bundleItems": ["character_005"], "bundleCurrencies": {"GE": 300}, "prices": {"GD": 500}},
  {"itemId": "character_005", "displayName": "Fifth hero"}
])";

// Listed out of time order: newest first would be n2, n3, n1, so sorted news differs from file
// order.
inline const std::string kTestNews = R"([
  {"id": "n1", "time": 100, "title": "Old", "body": "a"},
  {"id": "n2", "time": 300, "title": "New", "body": "b"},
  {"id": "n3", "time": 200, "title": "Middle", "body": "c"}
])";

inline const std::string kTestCoupons =
    R"([{"code": "WELCOME", "items": ["ticket_skip"], "currencies": {"GE": 50}}])";

// Parses afresh on every call, so a test may change the title it gets without touching another's.
inline Title TestTitle() {
  return ReadTitle(kTestTitleData, kTestCatalog, kTestNews, kTestCoupons, std::nullopt);
}

}  // namespace lumenfort::backend
