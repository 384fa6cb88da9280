/*
 * Tests the summoning scripts and the turn of the day against an account that the fixture holds in
 * token_. Each test sets the currencies it needs, runs a script, and then reads currencies, items
 * and read-only data back. The steps inside a test build on one another: experience, held heroes
 * and mails carry over from one call to the next, so reordering them changes the expected numbers.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "backend/progress_fixture.h"
#include "rules/models/items_and_mail.h"

namespace lumenfort::backend {
namespace {

using Summons = ProgressTest;

bool Refused(const Json& result, const std::string& reason) {
  return result.value("error", false) && result.value("reasonOfError", "") == reason;
}
// The script's result field is JSON text inside the JSON answer, so it is parsed a second time
// here.
GachaResultListModel Results(const Json& answer) {
  return FromJsonText<GachaResultListModel>(answer["result"].get<std::string>());
}

TEST_F(Summons, ASingleSummonSpendsATicketFirstAndDuplicatesGiveTokens) {
  GiveItem("ticket_gacha", 1);
  const Json first = Run("gacha", {{"gachaId", "bundle_gacha_normal_01"}});
  ASSERT_EQ(Results(first).GachaResultList.size(), 1u);
  EXPECT_EQ(Uses("ticket_gacha"), 0);
  EXPECT_EQ(Currencies(token_)["GE"], 300);
  EXPECT_EQ(first["gachaExp"], 10);

  // A tenfold summon costs 1350 here, so exactly 150 gems must remain.
  SetCurrency("GE", 1350 + 150);
  const Json ten = Run("gacha", {{"gachaId", "bundle_gacha_normal_10"}});
  EXPECT_EQ(Currencies(token_)["GE"], 150);
  // Each hero drawn for the first time joins the account; a hero held already comes as tokens.
  std::set<std::string> held = {"character_001", "character_002", "character_009", "character_017",
                                Results(first).GachaResultList[0].CharacterId};
  int tokens = 0;
  // The set starts with four heroes plus the one from the single summon. Each drawn hero is
  // inserted only after its check, so a hero that comes twice within the same ten must give tokens
  // the second time.
  for (const GachaResultModel& result : Results(ten).GachaResultList) {
    EXPECT_EQ(result.Token > 0, held.contains(result.CharacterId)) << result.CharacterId;
    held.insert(result.CharacterId);
    tokens += result.Token;
    EXPECT_TRUE(Holds(result.CharacterId)) << result.CharacterId;
  }
  // The default "0" covers a draw of ten without any duplicate, when no token count may have been
  // stored yet.
  EXPECT_EQ(ReadOnly().value("token_Gacha", "0"), std::to_string(tokens));
  EXPECT_EQ(ten["gachaLevel"], 2);  // 110 experience passes the first level's 100
  // The single summon gave 10 and the ten gave 100. Level 1 uses up 100 of these 110, and 10 carry
  // over into level 2.
  EXPECT_EQ(ten["gachaExp"], 10);
  EXPECT_EQ(Currencies(token_)["GP"], 110);

  // The only ticket is spent by now, so this summon has to be paid in gems and 149 are too few.
  SetCurrency("GE", 149);
  const std::string poor = StoredState();
  EXPECT_TRUE(Refused(Run("gacha", {{"gachaId", "bundle_gacha_normal_01"}}), "not_enough_currency"));
  EXPECT_EQ(StoredState(), poor);
}

TEST_F(Summons, ThePickupHeroIsThreeTimesAsLikely) {
  // Over many draws the pick-up hero comes about three times as often as the average other hero.
  const std::string pickup = title_.settings.PickUpGachaCharacterId;
  std::map<std::string, int> counts;
  int draws = 0;
  for (int summon = 0; summon < 200; ++summon) {
    // Each tenfold pick-up summon uses up all 2700 gems, so the balance is refilled before every
    // round.
    SetCurrency("GE", 2700);
    for (const GachaResultModel& result :
         Results(Run("gacha", {{"gachaId", "bundle_gacha_special_10"}})).GachaResultList) {
      ++counts[result.CharacterId];
      ++draws;
    }
  }
  const double others = static_cast<double>(draws - counts[pickup]) / static_cast<double>(counts.size() - 1);
  // The tolerance accepts a ratio from 2.4 to 3.6, since the draws are random.
  EXPECT_NEAR(counts[pickup] / others, 3.0, 0.6);
  for (const auto& [hero, count] : counts) EXPECT_TRUE(hero < "character_100") << hero << " is a monster";
}

TEST_F(Summons, PointsBuyThePickupHeroOnceAndTheCashbackIsPaidWithTheNextTenfoldPickup) {
  const std::string pickup = title_.settings.PickUpGachaCharacterId;
  SetCurrency("GP", 299);
  EXPECT_TRUE(Refused(Run("gainCharacter", nullptr), "not_enough_currency"));
  SetCurrency("GP", 300);
  EXPECT_EQ(Run("gainCharacter", nullptr)["gachaPointLevel"], 2);
  EXPECT_TRUE(Holds(pickup));
  EXPECT_EQ(Currencies(token_)["GP"], 0);
  // The points are filled up again so that the refusal can only come from the hero being owned,
  // not from an empty balance.
  SetCurrency("GP", 300);
  EXPECT_TRUE(Refused(Run("gainCharacter", nullptr), "hero_already_owned"));

  EXPECT_TRUE(Refused(Run("registerGemCashback", Json::object()), "level_too_low"));
  SetReadOnly("level", "15");
  ASSERT_FALSE(Run("registerGemCashback", Json::object()).value("error", false));
  EXPECT_EQ(ReadOnly()["registered_gem_cashback"], "true");
  EXPECT_TRUE(Refused(Run("registerGemCashback", Json::object()), "cashback_already_registered"));
  SetCurrency("GE", 2700);
  Run("gacha", {{"gachaId", "bundle_gacha_special_10"}});
  // 2700 gems less the price of 2700 leaves 0, so these 1000 are the cashback. The same summon
  // below ends at 0, which shows that it is not paid again.
  EXPECT_EQ(Currencies(token_)["GE"], 1000);
  SetCurrency("GE", 2700);
  Run("gacha", {{"gachaId", "bundle_gacha_special_10"}});
  EXPECT_EQ(Currencies(token_)["GE"], 0);
}

TEST_F(Summons, EachNewDayBringsItsTicketsAndTakesADayOfThePass) {
  SetCurrency("DR", 0);
  SetCurrency("FP", 0);
  SetCurrency("DT", 2);
  clock_.Advance(kSecondsPerDay);
  // No script runs after the clock moves; this read alone must already show the new day.
  Json money = Currencies(token_);
  EXPECT_EQ(money["DR"], 1);
  EXPECT_EQ(money["FP"], 1);
  EXPECT_EQ(money["DT"], 1);
  PostListModel inbox = FromJsonText<PostListModel>(ReadOnly()["inbox"].get<std::string>());
  ASSERT_EQ(inbox.MailList.size(), 2u);
  EXPECT_EQ(inbox.MailList[0].AttachedItem->ItemId, "skip");
  EXPECT_EQ(inbox.MailList[0].AttachedItem->Count, 3);  // the daily skip tickets of summoning level 1
  EXPECT_EQ(inbox.MailList[1].AttachedItem->ItemId, "gem");
  EXPECT_EQ(inbox.MailList[1].AttachedItem->Count, 100);
  EXPECT_NE(inbox.MailList[0].Id, inbox.MailList[1].Id);
  EXPECT_EQ(Currencies(token_), money);  // the same day turns once

  // Three days away: one more ticket mail, and the last pass day.
  clock_.Advance(3 * kSecondsPerDay);
  EXPECT_EQ(Currencies(token_)["DT"], 0);
  // The balance was already 1 and stays 1 after three days, so DR does not pile up.
  EXPECT_EQ(Currencies(token_)["DR"], 1);
  inbox = FromJsonText<PostListModel>(ReadOnly()["inbox"].get<std::string>());
  // Two mails from the first new day, then one with tickets and one for the last pass day.
  EXPECT_EQ(inbox.MailList.size(), 4u);
}

}  // namespace
}  // namespace lumenfort::backend
