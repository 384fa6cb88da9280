// The request convention and the readers, against canned backend answers.
#include <gmock/gmock.h>

#include "base/clock.h"
#include "base/json.h"
#include "base/log.h"
#include "base/random.h"
#include "engine/scene/world.h"
#include "net/backend_client.h"
#include "net/gateway/account_requests.h"
#include "net/gateway/catalog_reader.h"
#include "net/gateway/gateway_fixture.h"
#include "net/gateway/login_data_reader.h"
#include "net/gateway/script_request.h"
#include "net/gateway/sign_in_requests.h"

namespace lumenfort {
namespace {

// Answers every request at once with what the test has put in.
class CannedTransport final : public Transport {
 public:
  // The answer is given while Send is still running, so a test must set it before making the
  // request. The outcome is then read after DeliverAnswers, through which the client hands the
  // answers on.
  void Send(HttpRequest request, Done done) override {
    sent.push_back(request);
    done(answer);
  }
  HttpResponse answer{.status = 200, .body = "{}"};
  // Kept in the order of sending, so front() is the first request of a test.
  std::vector<HttpRequest> sent;
};

// A real gateway and a real client run on a transport that never leaves the process, so a test
// chooses the status and body and sees how the gateway takes them.
class ConventionTest : public ::testing::Test {
 protected:
  // The gateway is a component on a scene node, as Instance() looks for it in the loaded scenes.
  // The world owns it, and gateway_ only points to it.
  ConventionTest() {
    node_ = &world_.CreateNode("Managers");
    gateway_ = &node_->AddComponent<ServerNetworkManager>(client_, services_, "lumenfort");
  }

  // The outcome of a script answered by this body: "" for success, else the reason.
  std::string Outcome(int status, const std::string& body) {
    // Set before RunScript, because the transport answers with whatever it holds at the moment of
    // sending.
    transport_.answer = {.status = status, .body = body};
    std::optional<std::string> outcome;
    RunScript(
        *gateway_, {.script = "tryIt", .entryLine = "ServerNetworkManager.TryIt", .label = "Try It"},
        [&](const ScriptResult& result) {
          // Reading count is what lets a wrongly typed result fail: with "many" the read breaks
          // off before the outcome is set, and the failure callback reports "unknown". A missing
          // count does no harm.
          result.Int("count");
          outcome = "";
        },
        [&](const std::string& reason) { outcome = reason; });
    client_.DeliverAnswers();
    return outcome.value_or("no answer");
  }

  // The order of these members matters. The client refers to the transport and the world to the
  // clock and the random source, so those come first; the world goes first on destruction, while
  // what its gateway uses still exists.
  ManualClock clock_;
  Random random_{1};
  CannedTransport transport_;
  BackendClient client_{transport_};
  TestServices services_;
  engine::World world_{clock_, random_};
  engine::Node* node_ = nullptr;
  ServerNetworkManager* gateway_ = nullptr;
};

TEST_F(ConventionTest, AScriptFailsOnNoResultAnErrorFlagOrABackendErrorAndOnlyThen) {
  struct Case {
    int status;
    std::string body;
    std::string outcome;
  };
  // An empty result object is a success, while an answer without any result is a failure. A reason
  // is passed on only if the script gave one; the backend's own error code "broken" reaches the
  // caller as "unknown".
  const std::vector<Case> cases = {
      {200, R"({"result": {"error": false}})", ""},
      {200, R"({"result": {}})", ""},
      {200, R"({"result": {"error": true, "reasonOfError": "left_cooldown"}})", "left_cooldown"},
      {200, R"({"result": {"error": true}})", "unknown"},
      {200, R"({"log": ["nothing returned"]})", "unknown"},
      {200, R"({"result": {"count": "many"}})", "unknown"},
      {500, R"({"error": {"code": "broken", "message": "it broke"}})", "unknown"},
  };
  for (const Case& test : cases) EXPECT_EQ(Outcome(test.status, test.body), test.outcome) << test.body;
}

TEST_F(ConventionTest, AScriptAnswerIsLoggedWithTheServerLinesAndTheResult) {
  // The capture has to exist before the first call, or its lines would be missed.
  Log::Capture capture;
  Outcome(200, R"({"result": {"count": 2}, "log": ["first", "second"]})");
  // An answer without a result, sent only for the line it leaves in the log; its outcome is of no
  // interest here.
  Outcome(200, R"({"log": []})");
  EXPECT_THAT(capture.Text(),
              ::testing::HasSubstr("ServerNetworkManager.TryIt\n   >>>>>> first\n   >>>>>> second\n"
                                   "   >>>>>> Try It Result: {\"count\":2}\n"));
  EXPECT_THAT(capture.Text(), ::testing::HasSubstr("ServerNetworkManager.TryIt: No json result exists"));
  const Json sent = ParseJson(transport_.sent.front().body);
  // The default is false, so a request that leaves record out fails as well.
  EXPECT_TRUE(sent.value("record", false)) << "every script call is noted in the event stream";
  EXPECT_FALSE(sent.contains("args"));
}

TEST_F(ConventionTest, AJoinSucceedsOnceAfterBothFollowUps) {
  int successes = 0;
  // The same step is handed to both follow-ups, so it counts calls and does not care which of them
  // ends first.
  const auto step = JoinOfTwo([&] { ++successes; });
  step();
  EXPECT_EQ(successes, 0);
  step();
  EXPECT_EQ(successes, 1);
}

TEST_F(ConventionTest, TheInstanceIsFoundInTheLoadedScenesAndIsNoneWithout) {
  EXPECT_EQ(ServerNetworkManager::Instance(), gateway_);
  node_->Destroy();
  // The node is gone only once a frame has run after Destroy, so the lookup is tested behind it.
  // From here on node_ and gateway_ must not be used.
  world_.RunFrame(0.02f);
  EXPECT_EQ(ServerNetworkManager::Instance(), nullptr);
}

TEST_F(ConventionTest, ComputedPropertiesFollowTheClockAndTheHeldTickets) {
  // The setter only stores the wish; the getter also asks for a ticket in stock. The wish
  // survives, so adding one ticket turns the answer to true without setting it again.
  gateway_->SetIsUseRewardBoosterTicket(true);
  EXPECT_FALSE(gateway_->IsUseRewardBoosterTicket());
  gateway_->inventory->BoosterTicket.Count = 1;
  EXPECT_TRUE(gateway_->IsUseRewardBoosterTicket());

  gateway_->setting = std::make_shared<SettingModel>();
  // The last box was taken 100 seconds ago, so the period less 100 is left.
  gateway_->lastSupplyBoxTimeStamp = static_cast<int>(clock_.Seconds()) - 100;
  EXPECT_EQ(gateway_->SupplyBoxLeftSecond(), gateway_->setting->SupplyBoxPeriod - 100);
  // Now the period plus 100 seconds have passed. The remainder would be -100 but is held at 0,
  // unlike the monthly package's time below, which does go negative.
  clock_.Advance(gateway_->setting->SupplyBoxPeriod);
  EXPECT_EQ(gateway_->SupplyBoxLeftSecond(), 0);
  EXPECT_LT(gateway_->LeftAvailableMonthlyPackageTimeSeconds(), 0);
}

TEST_F(ConventionTest, TheTitleCheckPutsMaintenanceBeforeAnOldVersion) {
  // The first case meets both conditions and must report maintenance. The next two place the
  // running app at 1.0.0 or above but below 1.0.1. A missing minimum lets the player in, and a
  // failed request is "network".
  const std::vector<std::pair<HttpResponse, std::string>> cases = {
      {{.status = 200, .body = R"({"data": {"min_version": "2.0", "in_maintenance": "1"}})"},
       "in_maintenance"},
      {{.status = 200, .body = R"({"data": {"min_version": "1.0.0", "in_maintenance": "0"}})"}, ""},
      {{.status = 200, .body = R"({"data": {"min_version": "1.0.1"}})"}, "below_min_version"},
      {{.status = 200, .body = R"({"data": {}})"}, ""},
      {{.status = 500, .body = "{}"}, "network"},
  };
  for (const auto& [answer, outcome] : cases) {
    transport_.answer = answer;
    // Emptied for each case, so a request that never answers compares unequal even to the empty
    // text of success.
    std::optional<std::string> got;
    gateway_->Account().GetTitleData([&] { got = ""; }, [&](const std::string& reason) { got = reason; });
    client_.DeliverAnswers();
    EXPECT_EQ(got, outcome) << answer.body;
  }
}

// Parts are compared as numbers: 1.10 is above 1.2.0 because 10 is above 2, where comparing text
// would say the opposite. Even a zero counts as present, which puts 1.2 below 1.2.0.
TEST(DottedVersions, CompareByTheirPartsWithAMissingPartBelowAnyPresentOne) {
  EXPECT_LT(CompareDottedVersions("1.2", "1.2.0"), 0);
  EXPECT_EQ(CompareDottedVersions("1.2.0", "1.2.0"), 0);
  EXPECT_GT(CompareDottedVersions("1.10", "1.2.0"), 0);
  EXPECT_LT(CompareDottedVersions("0.9.9.9", "1.0"), 0);
  // Fewer than two parts, more than four, an empty part, a letter or a minus sign give no result
  // at all, so a caller must handle the empty optional before it looks at the sign.
  for (const char* broken : {"", "1", "1.2.3.4.5", "1.x", "1..2", "-1.0"})
    EXPECT_EQ(CompareDottedVersions(broken, "1.0"), std::nullopt) << broken;
}

// The price comes in whole hundredths: 648 is 6 and 48 hundredths. Decimals vanish when they are
// zero, as for 600, but the zero of 30 belongs to the number and stays.
TEST(PriceText, ShowsTheHundredthsAsAPriceWithoutTrailingZeros) {
  EXPECT_EQ(RealMoneyPriceText(648), "¥6.48");
  EXPECT_EQ(RealMoneyPriceText(600), "¥6");
  EXPECT_EQ(RealMoneyPriceText(99), "¥0.99");
  EXPECT_EQ(RealMoneyPriceText(3000), "¥30");
}

TEST(RewardIngredient, TakesThePatternsIngredientAndTheTierInTwoDigits) {
  DungeonRewardPatternInfoModel row;
  row.IG1 = "01";
  row.IG2 = "07";
  EXPECT_EQ(ServerNetworkManager::GetRewardIngredientId(row, "IG2", 3), "ingredient_07_03");
  // The tier is padded to two digits, not cut to them: 3 becomes 03 and 12 stays 12. IG1 gives
  // tier 01 here although 12 is asked for, and a column that names no ingredient leaves only the
  // tier's part.
  EXPECT_EQ(ServerNetworkManager::GetRewardIngredientId(row, "IG2", 12), "ingredient_07_12");
  EXPECT_EQ(ServerNetworkManager::GetRewardIngredientId(row, "IG1", 12), "ingredient_01_01");
  EXPECT_EQ(ServerNetworkManager::GetRewardIngredientId(row, "GOLD", 4), "_04");
}

// The defaults let each case spell out only what it tests. Custom data of {} is a readable object
// without fields.
BackendCatalogItem CatalogItem(std::string id, std::string customData = "{}", AmountMap bundle = {},
                               AmountMap prices = {}, std::vector<std::string> bundleItems = {}) {
  return {.itemId = std::move(id),
          .displayName = "Shown name",
          .customData = std::move(customData),
          .bundleItems = std::move(bundleItems),
          .bundleCurrencies = std::move(bundle),
          .prices = std::move(prices)};
}

// The order in which families are tried decides: bundle_package_character_007 also begins like a
// package but must land among the characters, and in no other list.
TEST(CatalogReader, SortsItemsIntoTheFirstFamilyTheirIdNames) {
  // The flags arrive as text in either case, so TRUE has to be read like true.
  const std::string package = R"({"package_value":"300%","is_new":"TRUE","is_special":"false"})";
  const std::vector<BackendCatalogItem> items = {
      CatalogItem("bundle_package_character_007"),
      CatalogItem("bundle_package_daily_30", package, {{"GE", 300}, {"DT", 30}}, {{"RM", 3000}}),
      CatalogItem("bundle_package_growth_1", package, {}, {{"RM", 648}}),
      CatalogItem("bundle_package_starter", package, {{"GD", 100}}, {{"RM", 600}},
                  {"ticket_skip", "character_003", "ticket_skip", "ticket_booster"}),
      CatalogItem("bundle_exp_potion_01", R"({"ItemCount":"5"})", {}, {{"GD", 900}}),
      CatalogItem("exp_potion_small", R"({"exp":"120"})", {}, {{"GD", 10}}),
      CatalogItem("exp_potio"),
      CatalogItem("bundle_skip_01", R"({"SkipTicket":"10"})", {{"GD", 5}}, {{"FE", 60}}),
      CatalogItem("bundle_gacha_normal_01", "", {}, {{"GD", 1}}),
      CatalogItem("ticket_nickname_change", "", {}, {{"GD", 700}, {"GE", 70}}),
  };
  CatalogModel catalog;
  ReadCatalog(items, catalog,
              [](std::string_view id) { return std::make_shared<CharacterInstanceModel>(std::string(id)); });

  ASSERT_EQ(catalog.CharacterList.size(), 1u);
  EXPECT_EQ(catalog.CharacterList[0]->CharacterId, "bundle_package_character_007");
  ASSERT_EQ(catalog.SubscriptionPackageList.size(), 1u);
  EXPECT_EQ(catalog.SubscriptionPackageList[0].SubscriptionDays, 30);
  ASSERT_EQ(catalog.GrowthPackageList.size(), 1u);
  EXPECT_EQ(catalog.GrowthPackageList[0].RealMoneyPrice, "¥6.48");
  ASSERT_EQ(catalog.NormalPackageList.size(), 1u);
  const NormalPackageModel& starter = catalog.NormalPackageList[0];
  // Item rewards are counted from the bundle's list: ticket_skip stands there twice and gives 2,
  // ticket_booster once and gives 1, and a ticket not listed gives 0.
  EXPECT_EQ(starter.SkipTicketReward, 2);
  EXPECT_EQ(starter.BoosterTicketReward, 1);
  EXPECT_EQ(starter.GachaTicketReward, 0);
  EXPECT_EQ(starter.CharacterReward, "character_003");
  // The bundle holds only GD, so gold is 100 and gems fall to 0 instead of raising a fault.
  EXPECT_EQ(starter.GemReward, 0);
  EXPECT_EQ(starter.GoldReward, 100);
  EXPECT_TRUE(starter.IsNew);
  EXPECT_EQ(starter.PackageValue, "300%");
  EXPECT_EQ(starter.RealMoneyPrice, "¥6");
  ASSERT_EQ(catalog.ExpPotionBundleList.size(), 1u);
  EXPECT_EQ(catalog.ExpPotionBundleList[0].GivingAmount, 5);
  ASSERT_EQ(catalog.PotionList.size(), 1u) << "an id shorter than ten letters is no potion";
  EXPECT_EQ(catalog.PotionList[0].GivingExp, 120);
  ASSERT_EQ(catalog.SkipTicketBundleList.size(), 1u);
  // The custom data names SkipTicket, not the ItemCount that the potion bundle carries. The amount
  // then reads as 0 and the item is still kept.
  EXPECT_EQ(catalog.SkipTicketBundleList[0].GivingAmount, 0);
  // A price in FE is shown as the type FREE, yet its amount of 60 is kept.
  EXPECT_EQ(catalog.SkipTicketBundleList[0].PriceType, GoodsPriceType::FREE);
  EXPECT_EQ(catalog.SkipTicketBundleList[0].Price, 60);
  EXPECT_EQ(catalog.NormalGachaPrice, 0) << "a summon priced without gems";
  // The ticket is priced in both GD and GE; the 700 of GD is the one taken.
  EXPECT_EQ(catalog.NicknameChangeTicketPrice, 700);
}

TEST(CatalogReader, StopsAtAnItemItCannotRead) {
  // Knows a single hero and gives null for any other id, which is what makes character_099 a
  // fault.
  const auto make = [](std::string_view id) -> CharacterPtr {
    return id == "character_001" ? std::make_shared<CharacterInstanceModel>(std::string(id)) : nullptr;
  };
  for (const BackendCatalogItem& faulty :
       {CatalogItem("character_099"), CatalogItem("bundle_gold_01", "{}", {}, {{"GE", 10}}),
        CatalogItem("bundle_gem_01", "", {{"GE", 10}}, {{"RM", 100}}),
        CatalogItem("bundle_package_x", R"({"is_new":"perhaps"})", {}, {{"RM", 100}})}) {
    CatalogModel catalog;
    // The faulty item stands between two good ones. A reader that skipped it and went on would
    // leave two characters in the list, and one that undid its work would leave none.
    EXPECT_THROW(
        ReadCatalog({CatalogItem("character_001"), faulty, CatalogItem("character_001")}, catalog, make),
        DataFault)
        << faulty.itemId;
    EXPECT_EQ(catalog.CharacterList.size(), 1u) << "the items before the fault stay";
  }
}

TEST_F(ConventionTest, TheLoginReaderTakesTheServerAndPushFromTheProfileTags) {
  struct Case {
    std::vector<std::string> tags;
    std::string serverId;
    bool isPushOff;
  };
  // The server's id is whatever follows Server in the tag, so a bare Server gives an empty id. The
  // push tag is found inside a longer text, as xPushOffx shows.
  const std::vector<Case> cases = {{{"Server03"}, "03", false},
                                   {{"Server"}, "", false},
                                   {{}, "", false},
                                   {{"Server02", "xPushOffx"}, "02", true}};
  for (const Case& test : cases) {
    gateway_->user = std::make_shared<UserModel>();
    gateway_->guild = std::make_shared<GuildModel>();
    // Set to the opposite of what is expected, so the reader has to write the flag both ways: a
    // profile without the tag must turn it back to false.
    services_.isPushOff = !test.isPushOff;
    ReadPlayerData(*gateway_, "PLAYER", {.tags = test.tags});
    EXPECT_EQ(gateway_->user->ServerId, test.serverId);
    EXPECT_EQ(services_.isPushOff, test.isPushOff);
  }
}

TEST_F(ConventionTest, TheLoginReaderFillsDefaultsAndFallsBackToTheTitlesTemples) {
  gateway_->user = std::make_shared<UserModel>();
  gateway_->guild = std::make_shared<GuildModel>();
  // Two quests share the id q1 to show that stored progress goes to the first match only. The
  // progress for zz belongs to no quest and is passed over.
  gateway_->dailyQuestList = {{.QuestId = "q1"}, {.QuestId = "q1"}, {.QuestId = "q2"}};
  const std::string temples = R"({"TempleList":[{"Level":2},{"Level":3}]})";
  ReadPlayerData(
      *gateway_, "PLAYER",
      {.readOnlyData =
           {{"guild_id", "G1"},
            {"daily_quest_progress",
             R"({"DailyProgressList":[{"Id":"q1","CurrentValue":4},{"Id":"zz","CurrentValue":9}]})"}},
       .titleData = {{"default_temple_data", temples}}});
  const UserModel& user = *gateway_->user;
  EXPECT_EQ(user.Level, 1);
  EXPECT_EQ(user.SummonLevel, 1);
  EXPECT_EQ(gateway_->tutorialProgress, 1);
  // No master is stored, so the login takes the guild's id for the master's.
  EXPECT_EQ(gateway_->guild->GuildMasterId, "G1");
  EXPECT_EQ(gateway_->dailyQuestList[0].QuestProgressInfo.CurrentValue, 4);
  EXPECT_EQ(gateway_->dailyQuestList[1].QuestProgressInfo.CurrentValue, 0) << "only the first quest of an id";
  ASSERT_NE(gateway_->TempleData(), nullptr);
  EXPECT_EQ(gateway_->TempleData()->TempleList.size(), 2u);

  // The smaller re-read changes the guild's id but not the master, who keeps the value derived at
  // login.
  ReadPlayerInfo(*gateway_, {{"guild_id", "G2"}, {"level", "7"}});
  EXPECT_EQ(gateway_->guild->GuildId, "G2");
  EXPECT_EQ(gateway_->guild->GuildMasterId, "G1");
  EXPECT_EQ(gateway_->user->Level, 7);

  // A login without temple data clears the temples read before instead of keeping them.
  ReadPlayerData(*gateway_, "PLAYER", {});
  EXPECT_EQ(gateway_->TempleData(), nullptr) << "no temples anywhere";
  EXPECT_THROW(ReadPlayerData(*gateway_, "PLAYER", {.readOnlyData = {{"level", "high"}}}), DataFault);
}

TEST_F(ConventionTest, AReReadKeepsTheTeamsItIsNotSentWhereTheLoginEmptiesThem) {
  gateway_->user = std::make_shared<UserModel>();
  gateway_->guild = std::make_shared<GuildModel>();
  UserModel& user = *gateway_->user;
  const CharacterSlotModel arranged{.Slot1 = "character_004", .Slot2 = "character_017"};
  // Three teams start out alike; only the dungeon team is then sent, so the other two show what
  // happens to a team that is not.
  user.ArenaGuildSlotInfo = arranged;
  user.MineSlot2Info = arranged;
  user.DungeonSlotInfo = arranged;

  ReadPlayerInfo(*gateway_, {{"character_slot_dungeon", R"({"Slot1":"character_001"})"}});
  EXPECT_EQ(user.DungeonSlotInfo.Slot1, "character_001") << "a team that came is read";
  // A team that came replaces the old one as a whole: Slot2 is missing from the text and becomes
  // empty, not left at character_017.
  EXPECT_EQ(user.DungeonSlotInfo.Slot2, "");
  EXPECT_EQ(user.ArenaGuildSlotInfo.Slot2, "character_017") << "a team never stored stays as arranged";
  EXPECT_EQ(user.MineSlot2Info.Slot1, "character_004");

  // The same lack of data has the opposite effect at login, where a team not sent is emptied.
  ReadPlayerData(*gateway_, "PLAYER", {});
  EXPECT_EQ(user.ArenaGuildSlotInfo.Slot1, "") << "the login's teams are what the backend holds";
  EXPECT_EQ(user.MineSlot2Info.Slot1, "");
}

TEST_F(ConventionTest, TheTitleDataNeedsItsSettingsWithFiveMineFloors) {
  // Missing settings are a fault and not a case for defaults, and so is a mine with two sizes
  // instead of five.
  EXPECT_THROW(ReadTitleData(*gateway_, {}), DataFault);
  EXPECT_THROW(ReadTitleData(*gateway_, {{"setting_json", R"({"MineSize":[1,2]})"}}), DataFault);
  ReadTitleData(*gateway_,
                {{"setting_json", R"({"MineSize":[5,4,3,2,1]})"}, {"price_refresh_token_shop", "50"}});
  ASSERT_EQ(gateway_->MineFloorList.size(), 5u);
  // Sizes go to the floors in order, so the fifth floor, at index 4, takes the last number of
  // [5,4,3,2,1].
  EXPECT_EQ(gateway_->MineFloorList[4].MaxAllowedTeamNumber, 1);
  EXPECT_EQ(gateway_->TokenShopRefreshPrice(), 50);
  // Absent balance texts raise no fault: the settings and the price above are read all the same.
  EXPECT_FALSE(services_.balance.IsLoaded()) << "the balance tables load only when all six texts came";
}

}  // namespace
}  // namespace lumenfort
