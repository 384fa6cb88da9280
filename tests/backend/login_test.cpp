/*
 * Sends requests through the backend and checks what a login key opens, what a session token
 * allows and what an account keeps. A login answers with a player id, a session token and the
 * account's payload; the calls after it carry the token. Several tests log in a second time with
 * the same key, to see what was stored rather than what a single answer said. Each test runs on a
 * fixture of its own, so keys such as "p" can be used again without meeting an older account.
 */
#include <gmock/gmock.h>

#include "backend/backend_fixture.h"
#include "base/files.h"

namespace lumenfort::backend {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

using Login = BackendTest;

TEST_F(Login, CreatesTheAccountOnceAndOpensItAgainWithTheSameKey) {
  const Answer first =
      Call("/login", R"({"deviceId": "phone-7", "deviceModel": "Pixel", "os": "Android 14"})");
  // Leaves out the model and the system, so the account has to be found by the device id alone.
  const Answer again = Call("/login", R"({"deviceId": "phone-7"})");
  const Answer custom = Call("/login", R"({"customId": "phone-7"})");
  ASSERT_EQ(first.status, 200);
  EXPECT_TRUE(first.body["newlyCreated"].get<bool>());
  EXPECT_FALSE(again.body["newlyCreated"].get<bool>());
  EXPECT_EQ(again.body["playerId"], first.body["playerId"]);
  EXPECT_NE(again.body["sessionToken"], first.body["sessionToken"]);
  // A custom id and a device id are keys of different kinds, even with the same text.
  EXPECT_NE(custom.body["playerId"], first.body["playerId"]);
  EXPECT_GE(first.body["playerId"].get<std::string>().size(), 11u);

  // With createAccount false an unknown key is an error and makes no account.
  const Answer refused = Call("/login", R"({"customId": "nobody", "createAccount": false})");
  EXPECT_EQ(refused.status, 404);
}

TEST_F(Login, GivesTheWholePayloadOfTheAccount) {
  const Json payload = Call("/login", R"({"customId": "p"})").body["payload"];
  for (const char* key :
       {"displayName", "currencies", "items", "playerData", "readOnlyData", "titleData", "tags"}) {
    EXPECT_TRUE(payload.contains(key)) << key;
  }
  // Title data travels as strings: the price compares with "50", not 50, and the JSON value must
  // arrive as its exact text.
  EXPECT_EQ(payload["titleData"]["price_refresh_token_shop"], "50");
  EXPECT_EQ(payload["titleData"]["balance_gacha_bonus_json"], R"({"FeatherChargeSpeed":[300,240,180]})");
}

TEST_F(Login, EveryOtherCallNeedsTheSessionTokenAndNotThePlayerId) {
  const Answer login = Call("/login", R"({"customId": "p"})");
  const std::string token = login.body["sessionToken"];
  EXPECT_EQ(Call("/inventory", "{}", token).status, 200);
  // The wrong tokens are none at all, the player id, a made-up one of 64 characters, and the real
  // one shifted by a character, which keeps its length.
  for (const std::string& wrong : {std::string(), login.body["playerId"].get<std::string>(),
                                   std::string(64, 'a'), token.substr(1) + "g"}) {
    EXPECT_EQ(Call("/inventory", "{}", wrong).status, 401) << wrong;
  }
  // The token itself is right but stands bare in the header, with no scheme before it, and is
  // refused all the same.
  HttpRequest noScheme{.path = "/inventory", .headers = {{"authorization", token}}};
  EXPECT_EQ(backend_->Handle(noScheme).status, 401);
}

TEST_F(Login, KeepsNeitherKeysNorTokensInTheClear) {
  const std::string key = "secret-login-key-123";
  const std::string token = SignIn(key);
  // The token must still work after reopening, so the backend has to keep something of the session
  // on disk; the search below shows that it is not the token's own text.
  Reopen();
  EXPECT_EQ(Call("/inventory", "{}", token).status, 200);
  // The backend is gone before its files are read.
  backend_.reset();
  std::string stored;
  // Takes in each file of the folder, not just the database, so text left in a side file would be
  // found too.
  for (const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
    stored += *ReadFile(entry.path());
  EXPECT_THAT(stored, Not(HasSubstr(key)));
  EXPECT_THAT(stored, Not(HasSubstr(token)));
}

TEST_F(Login, AnswersMalformedRequestsWithAnError) {
  // The two 413 bodies are too long: the second exceeds kMaxRequestBytes by the 16 characters
  // around the key. The last body is 10,000 characters of well-formed JSON, 5000 arrays deep; it
  // gets 400 and not 413, so it is refused for its content and not its length.
  const struct {
    std::string path;
    std::string method;
    std::string body;
    int status;
  } cases[] = {
      {"/nowhere", "POST", "{}", 404},
      {"/login", "GET", "{}", 405},
      {"/login", "POST", "{\"customId\": ", 400},
      {"/login", "POST", "[1, 2]", 400},
      {"/login", "POST", std::string(100'000, '['), 413},
      {"/login", "POST", "{\"customId\": \"" + std::string(kMaxRequestBytes, 'k') + "\"}", 413},
      {"/login", "POST", std::string(5000, '[') + std::string(5000, ']'), 400},
  };
  for (const auto& test : cases) {
    const HttpResponse response =
        backend_->Handle({.method = test.method, .path = test.path, .body = test.body});
    EXPECT_EQ(response.status, test.status) << test.path << " " << test.body.substr(0, 30);
    // A refusal is still a JSON object with an "error" member, whichever step turned the request
    // down.
    EXPECT_TRUE(ParseJson(response.body).contains("error"));
  }
}

TEST_F(Login, LinksAndUnlinksFurtherKeys) {
  const std::string token = SignIn("first");
  const std::string playerId = Call("/login", R"({"customId": "first"})").body["playerId"];
  EXPECT_EQ(Call("/link", R"({"kind": "custom", "id": "second"})", token).status, 200);
  EXPECT_EQ(Call("/login", R"({"customId": "second"})").body["playerId"], playerId);

  SignIn("other");
  // The key already opens the account made on the line above, so a plain link is refused; takeOver
  // moves the key to the caller's account.
  EXPECT_EQ(Call("/link", R"({"kind": "custom", "id": "other"})", token).body["error"]["code"],
            "linked_to_another_account");
  EXPECT_EQ(Call("/link", R"({"kind": "custom", "id": "other", "takeOver": true})", token).status, 200);
  EXPECT_EQ(Call("/login", R"({"customId": "other"})").body["playerId"], playerId);

  EXPECT_EQ(Call("/unlink", R"({"kind": "services"})", token).body["error"]["code"], "not_linked");
  // Unlinking names a kind, not a single key. The account now holds "first", "second" and "other",
  // all custom, so dropping the kind would leave no way to log in. The login below shows that the
  // refusal left the keys in place.
  EXPECT_EQ(Call("/unlink", R"({"kind": "custom"})", token).body["error"]["code"], "last_login_key");
  EXPECT_EQ(Call("/login", R"({"customId": "first"})").body["playerId"], playerId);
}

TEST_F(Login, AppendsATailThatKeepsDisplayNamesApart) {
  const std::string one = SignIn("one");
  const std::string two = SignIn("two");
  const std::string first = Call("/display-name", R"({"name": "Aria"})", one).body["displayName"];
  const std::string second = Call("/display-name", R"({"name": "Aria"})", two).body["displayName"];
  EXPECT_EQ(first.substr(0, 4), "Aria");
  // Four letters of "Aria" and a tail of four characters.
  EXPECT_EQ(first.size(), 8u);
  EXPECT_NE(first, second);
  EXPECT_EQ(Call("/login", R"({"customId": "one"})").body["payload"]["displayName"], first);
}

TEST_F(Login, LetsTheGameWriteOnlyItsTutorialStep) {
  const std::string token = SignIn();
  EXPECT_EQ(Call("/player-data/update", R"({"data": {"tutorial_progress": "6"}})", token).status, 200);
  EXPECT_EQ(Call("/player-data", "{}", token).body["data"]["tutorial_progress"], "6");
  // The update call is open to the tutorial step, but a player must not set a level through it.
  EXPECT_EQ(Call("/player-data/update", R"({"data": {"level": "60"}})", token).status, 403);
}

TEST_F(Login, KeepsTheServerAndPushSwitchAsProfileTags) {
  const std::string token = SignIn();
  EXPECT_EQ(Script(token, "updateVirtualServer", {{"serverId", "02"}})["serverId"], "02");
  Script(token, "pushNotificationSetting", {{"isPushOff", true}});
  // The inner parentheses keep the comma between the braces from splitting the macro's arguments.
  EXPECT_EQ(Call("/login", R"({"customId": "player-one"})").body["payload"]["tags"],
            (Json{"Server02", "PushOff"}));
  // An empty server id does not drop the tag but leaves "Server" with nothing after it, while
  // switching push back on removes "PushOff" altogether.
  Script(token, "updateVirtualServer", {{"serverId", ""}});
  Script(token, "pushNotificationSetting", {{"isPushOff", false}});
  EXPECT_EQ(Call("/login", R"({"customId": "player-one"})").body["payload"]["tags"], (Json{"Server"}));
}

TEST_F(Login, ServesTheNewsNewestFirst) {
  const Json news = Call("/news", R"({"count": 2})", SignIn()).body["news"];
  // An ASSERT, because indexing a const Json array past its end is undefined.
  ASSERT_EQ(news.size(), 2u);
  EXPECT_EQ(news[0]["id"], "n2");
  EXPECT_EQ(news[1]["id"], "n3");
}

}  // namespace
}  // namespace lumenfort::backend
