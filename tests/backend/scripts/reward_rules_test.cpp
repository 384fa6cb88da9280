// The rules of the reward scripts on the title that the build makes: limits, chances, the turn of the day
// and claims that pay once.
#include <gmock/gmock.h>

#include "backend/backend_fixture.h"
#include "base/installation.h"

namespace lumenfort::backend {
namespace {

// Runs the reward scripts for one logged-in player on the title from the asset folder, not on one
// made up for the test. Accounts are brought into the wanted state by writing to the database
// between two openings of the backend; the session token stays in use across them.
class RewardRules : public BackendTest {
 protected:
  RewardRules() {
    OpenBuiltTitle();
    const Answer login = Call("/login", R"({"customId": "player-one"})");
    token_ = login.body["sessionToken"];
    id_ = login.body["playerId"];
    Script(token_, "defaultPlayerSetting");
  }
  void OpenBuiltTitle() {
    // Closes the old backend first. Assignment alone would build the new one on the same file
    // while the old one was still open.
    backend_.reset();
    backend_ = std::make_unique<Backend>(File(), LoadTitle(AssetFolder() / "title"), clock_);
  }
  // Writes the stored account directly, as play elsewhere would have left it.
  void Store(const std::string& sql) {
    // The backend lets go of the file before the raw connection opens it, and the inner block
    // closes that connection before the backend opens again. So the backend reads the change from
    // the file.
    backend_.reset();
    {
      SQLite::Database raw(File().string(), SQLite::OPEN_READWRITE);
      raw.exec(sql);
    }
    OpenBuiltTitle();
  }
  // Adds the row or overwrites it. Key and value are placed between single quotes as they stand,
  // so neither may contain one; the JSON used here has only double quotes.
  void StoreReadOnly(const std::string& key, const std::string& value) {
    Store("INSERT INTO read_only_data VALUES('" + id_ + "', '" + key + "', '" + value +
          "') ON CONFLICT(player_id, key) DO UPDATE SET value = excluded.value");
  }
  void StoreCurrency(const std::string& code, int amount) {
    Store("INSERT INTO currencies VALUES('" + id_ + "', '" + code + "', " + std::to_string(amount) +
          ") ON CONFLICT(player_id, code) DO UPDATE SET amount = excluded.amount");
  }
  Json Run(const std::string& name, const Json& args = nullptr) { return Script(token_, name, args); }
  // Values are stored as JSON text and parsed here. A missing key gives a JSON null instead of
  // failing.
  Json ReadOnly(const std::string& key) {
    const Json data = Call("/read-only-data", "{}", token_).body["data"];
    return ParseJson(data.value(key, std::string("null")));
  }

  std::string token_;
  std::string id_;
};

TEST_F(RewardRules, APrayerSucceedsAtTheLatestWhenTheTriesHaveMadeItCertain) {
  EXPECT_EQ(Run("templeLevelUp", {{"templeId", "temple_hp"}})["reasonOfError"], "temple_locked");
  StoreCurrency("GE", 100'000);
  // From level L the chance is (table[L + 1] + tries x bonus[L + 1]) / 10000: from level 1, 8000 + 500 per
  // failed try, so the fifth try is certain; from level 2, 6500 + 500 per try, so the eighth.
  const std::vector<int> mostTries = {1, 5, 8};
  for (int level = 0; level < 3; ++level) {
    int tries = 0;
    Json answer;
    // Ends because the chance grows with each failure until it is certain. A refusal stops the
    // test instead of looping on.
    do {
      answer = Run("templeLevelUp", {{"templeId", "temple_patk"}});
      ASSERT_FALSE(answer.value("error", false)) << answer.dump();
      ++tries;
    } while (!answer["isLevelUp"].get<bool>());
    EXPECT_LE(tries, mostTries[static_cast<std::size_t>(level)]) << "from level " << level;
    EXPECT_EQ(answer["level"], level + 1);
  }
  const Json statue = ReadOnly("temple_data")["TempleList"][0];
  // Success clears the failed tries, so the next level starts from its own base chance.
  EXPECT_EQ(statue["TryCount"], 0);
  const std::int64_t spent = 100'000 - Currencies(token_)["GE"].get<std::int64_t>();
  EXPECT_EQ(spent % 50, 0) << "each prayer costs the same";

  // Skips the levels in between by editing the stored text. The pattern must match it exactly,
  // without spaces, and relies on the three level-ups above.
  Store(
      "UPDATE read_only_data SET value = replace(value, '\"Level\":3', '\"Level\":10') WHERE key = "
      "'temple_data' AND player_id = '" +
      id_ + "'");
  const std::string before = StoredState();
  EXPECT_EQ(Run("templeLevelUp", {{"templeId", "temple_patk"}})["reasonOfError"], "max_level");
  EXPECT_EQ(StoredState(), before);
}

TEST_F(RewardRules, AFeatherAttachmentWaitsWhileTheFeathersHaveNoRoom) {
  const std::string mail =
      R"({"MailList":[{"Id":1,"Message":"m","AttachedItem":{"ItemId":"feather","ItemCode":"FE","Count":50},"ExpiredTime":9999999999},)"
      R"({"Id":2,"Message":"m","AttachedItem":{"ItemId":"gem","ItemCode":"GE","Count":20},"ExpiredTime":9999999999},)"
      R"({"Id":3,"Message":"m","AttachedItem":{"ItemId":"gold","ItemCode":"GD","Count":9},"ExpiredTime":1}]})";
  StoreReadOnly("inbox", mail);
  // 990 + 50 feathers go over what the account may hold, while the gems of mail 2 have no such
  // obstacle.
  StoreCurrency("FE", 990);
  const std::string before = StoredState();
  EXPECT_EQ(Run("requestAttachedItem", {{"mailId", 1}}), (Json{{"isFeatherLimit", true}}));
  EXPECT_EQ(Run("requestAttachedItem", {{"mailId", 3}})["reasonOfError"], "mail_expired");
  // Neither refusal may change anything: the mails stay and no currency moves.
  EXPECT_EQ(StoredState(), before);

  // Collecting all does not stop at a mail it cannot pay: it takes the gems and leaves the
  // feathers and the expired gold in the inbox.
  const Json all = Run("requestAttachedItemAll");
  EXPECT_TRUE(all["isFeatherLimit"].get<bool>());
  EXPECT_EQ(ParseJson(all["receiveItemList"].get<std::string>())["ItemList"],
            ParseJson(R"([{"ItemId":"gem","ItemCode":"GE","Count":20}])"));
  std::vector<int> left;
  // Kept in a variable because the loop runs over a part of it; a part of a temporary would be
  // gone before the first pass.
  const Json inbox = ReadOnly("inbox");
  for (const Json& mail : inbox["MailList"]) left.push_back(mail["Id"]);
  EXPECT_THAT(left, testing::ElementsAre(1, 3));
  EXPECT_EQ(Currencies(token_)["FE"], 990);
}

TEST_F(RewardRules, TheDayTurnsAtMidnightWithOneTicketAndThePassesDays) {
  StoreCurrency("DT", 3);
  StoreCurrency("FP", 0);
  StoreReadOnly("daily_quest_progress", R"({"DailyProgressList":[{"QuestId":"quest_001","Progress":3}]})");
  // Whole days so far, plus one: at second 90000 that is 90000 / 86400 = 1, so the next midnight
  // is 172800.
  const std::int64_t midnight = (clock_.Seconds() / kSecondsPerDay + 1) * kSecondsPerDay;
  clock_.Advance(static_cast<double>(midnight - clock_.Seconds() - 1));
  EXPECT_EQ(Currencies(token_)["FP"], 0) << "a second before midnight";
  // One second reaches midnight and two more days pass two further midnights, the last one
  // exactly. The next call has to make up for all three.
  clock_.Advance(1 + 2 * kSecondsPerDay);  // three turns of the day, seen at once
  const Json held = Currencies(token_);
  EXPECT_EQ(held["DR"], 1) << "daily-reward tickets do not pile up";
  EXPECT_EQ(held["FP"], 1);
  EXPECT_EQ(held["DT"], 0);
  EXPECT_EQ(ReadOnly("daily_quest_progress")["DailyProgressList"], Json::array()) << "a new day's quests";
  std::vector<std::string> mail;
  const Json inbox = ReadOnly("inbox");
  for (const Json& entry : inbox["MailList"])
    mail.push_back(entry["AttachedItem"]["ItemId"].get<std::string>() + " " +
                   entry["AttachedItem"]["Count"].dump());
  // The gems come once for each of the three days, while the skip item comes only once. The order
  // of the mails is left open.
  EXPECT_THAT(mail, testing::UnorderedElementsAre("gem 100", "gem 100", "gem 100", "skip 3"));
}

TEST_F(RewardRules, TheCalendarGoesRoundAndTurnsUselessPiecesIntoSummonTickets) {
  // Day five gives pieces of character_002, which the account owns.
  StoreReadOnly("daily_reward_count", "3");
  Json claim = Run("requestDailyReward", {{"isMemoryPieceFull", true}});
  EXPECT_EQ(claim["itemId"], "memoryPiece") << "the backend decides whether the pieces are of use";
  EXPECT_EQ(ReadOnly("owned_memory_piece_list")["MemoryPieceList"][0]["Count"], 10);

  StoreReadOnly("daily_reward_count", "3");
  // With 1000 pieces already held, more are of no use, so the claim gives tickets although the
  // caller says the pieces are not full.
  StoreReadOnly("owned_memory_piece_list", R"({"MemoryPieceList":[{"Id":"character_002","Count":1000}]})");
  // Each claim spends one daily-reward ticket, so another is needed before claiming again.
  StoreCurrency("DR", 1);
  claim = Run("requestDailyReward", {{"isMemoryPieceFull", false}});
  EXPECT_EQ(claim["itemId"], "gacha");
  EXPECT_EQ(claim["count"], 5);

  // The count runs from 0 to 27, so moving on from 27 leads back to 0 and the first day's gems.
  StoreReadOnly("daily_reward_count", "27");
  StoreCurrency("DR", 1);
  claim = Run("requestDailyReward", {{"isMemoryPieceFull", false}});
  EXPECT_EQ(claim["updatedDailyRewardCount"], 0) << "after the last day, the first again";
  EXPECT_EQ(claim["itemId"], "gem");
  EXPECT_EQ(Run("requestDailyReward", {{"isMemoryPieceFull", false}})["reasonOfError"],
            "not_enough_currency");
}

TEST_F(RewardRules, TokenShopsSellEachOfferOnceAndTheSummonShopByThePiece) {
  const Json listed =
      ParseJson(Run("tokenShopList", {{"tokenId", "Guild"}})["shopItemList"].get<std::string>());
  const Json offer = listed["ItemList"][0];
  const Json buy = {{"tokenId", "Guild"}, {"itemId", offer["Id"]}, {"itemAmount", 1}};
  EXPECT_EQ(Run("tokenShopPurchaseItem", buy)["reasonOfError"], "not_enough_tokens");
  // The token balance is a plain number kept as text in the player's read-only data, under the
  // shop's name.
  StoreReadOnly("token_Guild", "1000");
  const Json bought = Run("tokenShopPurchaseItem", buy);
  EXPECT_EQ(bought["currentTokens"], 1000 - offer["Price"].get<int>());
  // Tokens are still left from the 1000, so the refusal comes from the offer being used up.
  EXPECT_EQ(Run("tokenShopPurchaseItem", buy)["reasonOfError"], "already_bought");

  // The summon shop prices one piece and sells as many as asked.
  const Json summon = ParseJson(Run("gachaTokenShopList")["shopItemList"].get<std::string>())["ItemList"][0];
  const int each = summon["Price"].get<int>();
  // One token short of three pieces: at a price of 10 that is 29 against 30. The later balance of
  // 35 pays for them and leaves 5.
  StoreReadOnly("token_Gacha", std::to_string(3 * each - 1));
  const Json three = {{"tokenId", "Gacha"}, {"itemId", summon["Id"]}, {"itemAmount", 3}};
  EXPECT_EQ(Run("tokenShopPurchaseItem", three)["reasonOfError"], "not_enough_tokens");
  StoreReadOnly("token_Gacha", std::to_string(3 * each + 5));
  EXPECT_EQ(Run("tokenShopPurchaseItem", three)["currentTokens"], 5);
  const Json pieces = ReadOnly("owned_memory_piece_list")["MemoryPieceList"];
  const auto held = std::ranges::find(pieces, summon["Id"], [](const Json& row) { return row["Id"]; });
  // The row must exist before it is read below, so a missing one ends the test here.
  ASSERT_NE(held, pieces.end());
  EXPECT_EQ((*held)["Count"], 3);

  const Json before = Run("tokenShopList", {{"tokenId", "Guild"}});
  StoreCurrency("GE", 29);
  EXPECT_EQ(Run("tokenShopRefresh", {{"tokenId", "Guild"}})["reasonOfError"], "not_enough_currency");
  // Waiting out the time the shop itself reported renews it without the gems that a refresh on
  // demand costs.
  clock_.Advance(before["leftSeconds"].get<double>());
  const Json after =
      ParseJson(Run("tokenShopList", {{"tokenId", "Guild"}})["shopItemList"].get<std::string>());
  for (const Json& row : after["ItemList"])
    EXPECT_FALSE(row["Used"].get<bool>()) << "a refreshed shop sells again";
}

TEST_F(RewardRules, AGemOffersBonusComesOnceAndOnlyAfterItWasPaidFor) {
  const Json ask = {{"purchasedGemBundleId", "bundle_gem_02"}};
  EXPECT_EQ(Run("requestGemBonus", ask)["reasonOfError"], "offer_not_bought");
  // Records the purchase that the bonus script looks for. This is a plain insert, so the row must
  // not exist yet.
  Store("INSERT INTO internal_data VALUES('" + id_ + "', 'paid_gem_bundles', '[\"bundle_gem_02\"]')");
  const std::int64_t gems = Currencies(token_)["GE"];
  const Json bonus = Run("requestGemBonus", ask);
  EXPECT_EQ(bonus["bonusGemAmount"], 30);
  // The answer carries the list as JSON text, so it is compared as a string.
  EXPECT_EQ(bonus["updatedPurchasedGemBundleList"], R"(["bundle_gem_02"])");
  EXPECT_EQ(Currencies(token_)["GE"], gems + 30);
  EXPECT_EQ(Run("requestGemBonus", ask)["reasonOfError"], "bonus_already_received");
}

TEST_F(RewardRules, TheSupplyBoxWaitsItsPeriodAndCountsTheAdsOfTheDay) {
  const Json gold = {{"isAds", false}, {"isGold", true}, {"isFeather", false}};
  const Json adFeathers = {{"isAds", true}, {"isGold", false}, {"isFeather", true}};
  EXPECT_EQ(Run("requestSupplyBox", gold)["rewardGoldAmount"], 1500);
  // Gold and advert claims share one waiting time: the gold just taken holds back the feathers
  // too.
  EXPECT_EQ(Run("requestSupplyBox", adFeathers)["reasonOfError"], "not_ready");
  // Moves exactly to the next midnight, so that the six views at hours 0, 3, 6, 9, 12 and 15 and
  // the refused one at hour 18 fall on the same day.
  clock_.Advance(static_cast<double>(kSecondsPerDay - clock_.Seconds() % kSecondsPerDay));
  for (int view = 0; view < 6; ++view) {
    EXPECT_EQ(Run("requestSupplyBox", adFeathers)["rewardFeatherAmount"], 30) << view;
    clock_.Advance(3 * kSecondsPerHour);
  }
  EXPECT_EQ(Run("requestSupplyBox", adFeathers)["reasonOfError"], "no_ads_left_today");
  // The limit counts adverts only; the box is ready again, so the gold claim without one still
  // pays.
  EXPECT_EQ(Run("requestSupplyBox", gold)["rewardGoldAmount"], 1500);
}

}  // namespace
}  // namespace lumenfort::backend
