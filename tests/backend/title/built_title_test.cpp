// The backend on the title data that the build makes from the designers' tables: it must start, and a new
// account must start as those tables say.
#include <gmock/gmock.h>

#include "backend/backend.h"
#include "base/installation.h"
#include "base/json.h"
#include "support/temporary_folder.h"

namespace lumenfort::backend {
namespace {

Json Call(Backend& backend, const std::string& path, const Json& body, const std::string& token = "") {
  HttpRequest request{.path = path, .body = DumpJson(body)};
  if (!token.empty()) request.headers[std::string(kSessionHeader)] = "Bearer " + token;
  const HttpResponse response = backend.Handle(request);
  EXPECT_EQ(response.status, 200) << path << ": " << response.body;
  return ParseJson(response.body);
}

TEST(BuiltTitle, StartsANewAccountAsTheTablesSay) {
  TemporaryFolder folder;
  ManualClock clock;
  const Title title = LoadTitle(AssetFolder() / "title");
  Backend backend(folder.Path() / "world.db", title, clock);

  const std::string token = Call(backend, "/login", {{"customId", "newcomer"}})["sessionToken"];
  const Json result = Call(backend, "/script", {{"name", "defaultPlayerSetting"}}, token)["result"];
  EXPECT_FALSE(result.value("error", false)) << result.dump();

  const Json inventory = Call(backend, "/inventory", Json::object(), token);
  EXPECT_EQ(inventory["currencies"]["GD"], 5000);
  EXPECT_EQ(inventory["currencies"]["FP"], 1);
  EXPECT_EQ(inventory["currencies"]["DR"], 1);
  std::vector<std::string> heroes;
  for (const Json& item : inventory["items"]) {
    const std::string id = item["itemId"];
    if (id.starts_with("character_")) heroes.push_back(id);
  }
  EXPECT_THAT(heroes, testing::UnorderedElementsAre("character_001", "character_002", "character_009",
                                                    "character_017"));

  EXPECT_FALSE(title.news.empty());
  EXPECT_GT(title.news.front().time, 0);
  const Json coupon = Call(backend, "/coupon", {{"code", title.coupons.front().code}}, token);
  EXPECT_FALSE(coupon["items"].empty());
}

}  // namespace
}  // namespace lumenfort::backend
