/*
 * Checks the reward rules as plain functions: the time left on mail, attachment looks, daily
 * reward states, the exchange of spare memory pieces, and supply box hours. Most cases pass
 * numbers or small models directly. The memory piece tests use a fixture whose inventory is
 * refilled between offers, together with star-up costs from the sample balance tables.
 */
#include <gtest/gtest.h>

#include "rules/balance/balance_tables.h"
#include "screens/rewards/reward_rules.h"
#include "screens/sample_balance.h"

namespace lumenfort {
namespace {

TEST(RewardRulesTest, MailClockReadsTheLargestWholeUnitLeft) {
  struct Case {
    double left;
    std::string key;
    // Empty for the keys that carry no number, namely ending soon and ended.
    std::optional<long long> value;
  };
  // Limits belong to the larger unit: 86400 seconds is one day, and one second less is 23 hours.
  // Units are cut down, not rounded, so 3599 gives 59 minutes. Around zero, -0.5 still reads as
  // ending soon and -1.5 as ended, as when the fraction is cut off toward zero.
  const Case cases[] = {{86400, "time_days", 1},  {86399, "time_hours", 23},  {3600, "time_hours", 1},
                        {3599, "time_mins", 59},  {60, "time_mins", 1},       {59.9, "time.end_soon", {}},
                        {1, "time.end_soon", {}}, {0.5, "time.end_soon", {}}, {-0.5, "time.end_soon", {}},
                        {-1.5, "time_end", {}}};
  for (const Case& c : cases) {
    const MailClock clock = MailClockOf(MailSecondsLeft(1000 + c.left, 1000));
    EXPECT_EQ(clock.key, c.key) << c.left;
    EXPECT_EQ(clock.value, c.value) << c.left;
    EXPECT_EQ(clock.expired, c.key == "time_end") << c.left;
  }
}

TEST(RewardRulesTest, MailAttachmentsOfKnownKindsCountBoostersTenfold) {
  // Three boosters read as x30, while three of gold stay x3.
  EXPECT_EQ(MailAttachmentOf({.ItemId = "booster", .Count = 3}).countText, "x30");
  EXPECT_EQ(MailAttachmentOf({.ItemId = "gold", .Count = 3}).countText, "x3");
  EXPECT_EQ(MailAttachmentOf({.ItemId = "gacha", .Count = 2}).kind, MailItemKind::Gacha);
  const MailAttachmentLook stranger = MailAttachmentOf({.ItemId = "potion_big", .Count = 3});
  EXPECT_FALSE(stranger.kind) << "an unknown attachment can only be deleted";
  EXPECT_EQ(stranger.countText, "");
}

TEST(RewardRulesTest, OnlyTheDayAfterTheLastClaimOpensAndOnlyWithATicket) {
  using enum DailyRewardState;
  // Day 2 was claimed last, counting from zero, so days 0 to 2 are received, day 3 opens and later
  // days wait. Without a ticket day 3 is locked too.
  const DailyRewardState withTicket[] = {Received, Received, Received, Open, Locked, Locked};
  for (int day = 0; day < 6; ++day) {
    EXPECT_EQ(DailyRewardStateOf(day, 2, 1), withTicket[day]) << day;
    EXPECT_EQ(DailyRewardStateOf(day, 2, 0), day <= 2 ? Received : Locked) << day;
  }
}

class MemoryPieceTest : public ::testing::Test {
 protected:
  // Replaces both lists instead of adding to them, so a second call starts from a clean inventory
  // with one hero.
  void Own(int star, int pieces) {
    auto hero = std::make_shared<CharacterInstanceModel>();
    hero->CharacterId = "character_002";
    hero->GrowthInfo.Star = star;
    inventory_.PurchasedCharacterList = {hero};
    inventory_.OwnedMemoryPieceInfo.MemoryPieceList = {{"character_002", pieces}};
  }
  OfferedDailyReward Offer(std::string characterId) const {
    return OfferedDailyRewardOf(
        {.ItemId = "memoryPiece", .ItemCode = std::move(characterId), .ItemCount = 10}, inventory_,
        SampleBalance());
  }

  InventoryModel inventory_;
};

TEST_F(MemoryPieceTest, SparePiecesBecomeSummonTicketsAndOthersStay) {
  EXPECT_FALSE(Offer("character_009").isMemoryPieceFull) << "a character not owned still wants pieces";
  EXPECT_EQ(Offer("character_009").reward.ItemId, "memoryPiece");

  // The costs below come from the tables, so the test stops here if they did not load.
  ASSERT_TRUE(SampleBalance().IsLoaded());
  // A three-star hero still has to reach stars four and five, so pieces are spare once both costs
  // are covered. One piece less must leave the offer unchanged.
  const int needed = SampleBalance().GetStarUpInfo(4).MP + SampleBalance().GetStarUpInfo(5).MP;
  Own(3, needed - 1);
  EXPECT_FALSE(Offer("character_002").isMemoryPieceFull) << "short of stars four and five";
  Own(3, needed);
  const OfferedDailyReward spare = Offer("character_002");
  EXPECT_TRUE(spare.isMemoryPieceFull);
  EXPECT_EQ(spare.reward.ItemId, "gacha");
  EXPECT_EQ(spare.reward.ItemCode, "gacha_ticket");
  EXPECT_EQ(spare.reward.ItemCount, 5) << "this character's pieces are worth five";

  auto other = std::make_shared<CharacterInstanceModel>();
  other->CharacterId = "character_004";
  other->GrowthInfo.Star = 5;
  inventory_.PurchasedCharacterList.push_back(other);
  // The same offer of ten pieces is worth one ticket here and five for character_002, so the worth
  // depends on the character.
  EXPECT_EQ(Offer("character_004").reward.ItemCount, 1);
  EXPECT_TRUE(Offer("character_004").isMemoryPieceFull) << "a five-star hero needs no pieces";
}

TEST(RewardRulesTest, SupplyBoxPeriodIsToldInWholeHours) {
  EXPECT_EQ(SupplyBoxHours(14400), 4);
  // An hour and a half is cut down to 1.
  EXPECT_EQ(SupplyBoxHours(5400), 1);
}

}  // namespace
}  // namespace lumenfort
