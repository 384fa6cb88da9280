// The backend on the title data that the build makes from the designers' tables: it must start, and a new
// account must start as those tables say.
#include <gmock/gmock.h>

#include "backend/backend.h"
#include "base/installation.h"
#include "base/json.h"
#include "support/temporary_folder.h"

namespace lumenfort::backend {
namespace {

// Sends one request straight to the backend, without a network, and returns the parsed answer. An
// empty token leaves the session header out, as login needs.
Json Call(Backend& backend, const std::string& path, const Json& body, const std::string& token = "") {
  HttpRequest request{.path = path, .body = DumpJson(body)};
  if (!token.empty()) request.headers[std::string(kSessionHeader)] = "Bearer " + token;
  const HttpResponse response = backend.Handle(request);
  // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
  // After a wrong status the body is still parsed.
  EXPECT_EQ(response.status, 200) << path << ": " << response.body;
  return ParseJson(response.body);
}

TEST(BuiltTitle, StartsANewAccountAsTheTablesSay) {
  TemporaryFolder folder;
  ManualClock clock;
  const Title title = LoadTitle(AssetFolder() / "title");
  Backend backend(folder.Path() / "world.db", title, clock);

  const std::string token = Call(backend, "/login", {{"customId", "newcomer"}})["sessionToken"];
  // Login alone does not finish a new account; the checks below describe it after this script has
  // run.
  const Json result = Call(backend, "/script", {{"name", "defaultPlayerSetting"}}, token)["result"];
  EXPECT_FALSE(result.value("error", false)) << result.dump();

  const Json inventory = Call(backend, "/inventory", Json::object(), token);
  EXPECT_EQ(inventory["currencies"]["GD"], 5000);
  EXPECT_EQ(inventory["currencies"]["FP"], 1);
  EXPECT_EQ(inventory["currencies"]["DR"], 1);
  std::vector<std::string> heroes;
  // The inventory may hold other things too, so only ids with the hero prefix are collected, and
  // their order does not matter.
  for (const Json& item : inventory["items"]) {
    const std::string id = item["itemId"];
    if (id.starts_with("character_")) heroes.push_back(id);
  }
  EXPECT_THAT(heroes, testing::UnorderedElementsAre("character_001", "character_002", "character_009",
                                                    "character_017"));

  EXPECT_FALSE(title.news.empty());
  EXPECT_GT(title.news.front().time, 0);
  // The code is taken from the title itself, so the test survives a change of coupons but needs at
  // least one.
  const Json coupon = Call(backend, "/coupon", {{"code", title.coupons.front().code}}, token);
  EXPECT_FALSE(coupon["items"].empty());
}

// What the shop sells for gold arrives: a bundle of ten potions adds ten uses of its potion.
TEST(BuiltTitle, PotionBundlesHoldTheirPotions) {
  TemporaryFolder folder;
  ManualClock clock;
  const Title title = LoadTitle(AssetFolder() / "title");
  Backend backend(folder.Path() / "world.db", title, clock);
  const std::string token = Call(backend, "/login", {{"customId", "buyer"}})["sessionToken"];
  // This leaves the account with gold: 5000 GD by the test above, enough for the price of 2700.
  Call(backend, "/script", {{"name", "defaultPlayerSetting"}}, token);
  // Fetches the inventory anew on each call and returns the uses of the first matching item, or 0
  // if there is none.
  const auto uses = [&](const std::string& potion) {
    const Json inventory = Call(backend, "/inventory", Json::object(), token);
    for (const Json& item : inventory["items"])
      if (item["itemId"] == potion) return item.value("uses", 0);
    return 0;
  };
  // Compared as a difference, since a new account may already own some of these potions.
  const int before = uses("exp_potion_small");
  const Json bought = Call(backend, "/purchase",
                           {{"itemId", "bundle_exp_potion_01"}, {"currency", "GD"}, {"price", 2700}}, token);
  EXPECT_FALSE(bought.value("error", false)) << bought.dump();
  EXPECT_EQ(uses("exp_potion_small"), before + 10);
}

}  // namespace
}  // namespace lumenfort::backend
