/*
 * Checks the plain data records: the JSON they write, the values they start with and the few
 * lookups they answer. Reading JSON lays the given keys over a record's present values, so its
 * defaults decide what a missing key means. Most expectations are exact text or exact lists, which
 * makes field order part of what is tested.
 */
#include <gmock/gmock.h>

#include "rules/models/guild_models.h"
#include "rules/models/inventory_model.h"
#include "rules/models/mine_models.h"
#include "rules/models/setting_model.h"
#include "rules/models/team_models.h"

namespace lumenfort {
namespace {

TEST(Records, WriteEveryFieldInOrder) {
  // Empty fields are written too, so a reader of this JSON finds every slot key even in an unset
  // team.
  EXPECT_EQ(CharacterSlotModel().ToJson(), R"({"Slot1":"","Slot2":"","Slot3":"","Slot4":""})");
  EXPECT_EQ(CharacterSlotModel{.Slot1 = "character_a"}.ToJson(),
            R"({"Slot1":"character_a","Slot2":"","Slot3":"","Slot4":""})");
  EXPECT_EQ(ThreeTeamCharacterSlotModel().ToJson(),
            R"({"Slot1":"","Slot2":"","Slot3":"","Slot4":"","Slot5":"","Slot6":"","Slot7":"","Slot8":"",)"
            R"("Slot9":"","Slot10":"","Slot11":"","Slot12":""})");
}

TEST(Records, OverwriteOnlyTheKeysGiven) {
  CharacterSlotModel team{"a", "b", "c", "d"};
  // FromJson returns the record itself, which allows calls to be chained. An empty object changes
  // nothing, and an unknown key such as Slot9 is dropped without an error.
  EXPECT_EQ(&team.FromJson("{}"), &team);
  EXPECT_EQ(team.ToJson(), R"({"Slot1":"a","Slot2":"b","Slot3":"c","Slot4":"d"})");
  team.FromJson(R"({"Slot2":"x","Slot9":"ignored"})");
  EXPECT_EQ(team.ToJson(), R"({"Slot1":"a","Slot2":"x","Slot3":"c","Slot4":"d"})");
}

TEST(Records, StartWithTheirDefaults) {
  const GuildModel guild;
  EXPECT_TRUE(guild.GuildMemberData.GuildMemberList.empty());
  EXPECT_EQ(guild.GuildRaidData.BossTier, 1);
  EXPECT_EQ(guild.GuildRaidData.BossId, "");
  EXPECT_EQ(guild.DailyLimitMaxCount, 3);
  EXPECT_EQ(guild.DailyLimitRaidMaxCount, 3);
  const MineFloorModel floor;
  // Both team numbers start at -1, so a new floor can be told from one that holds 0.
  EXPECT_EQ(floor.MaxAllowedTeamNumber, -1);
  EXPECT_EQ(floor.CurrentTeamNumber, -1);
}

TEST(Records, AnswerTheirReadOnlyProperties) {
  const TempleModel temple{.TempleTypeIndex = 4, .Level = 9};
  // The type is the stored index read as a TempleType, so reordering that enum would change what
  // index 4 means. The top level comes from the balance passed in: level 9 is the top of 9 but not
  // of 10.
  EXPECT_EQ(temple.Type(), TempleType::HP);
  EXPECT_TRUE(temple.IsMaxLevel(TempleBalanceModel{.TempleMaxLevel = 9}));
  EXPECT_FALSE(temple.IsMaxLevel(TempleBalanceModel{.TempleMaxLevel = 10}));
}

TEST(Records, ReadSettingsWithTheirOwnDefaults) {
  const SettingModel empty = FromJsonText<SettingModel>("{}");
  EXPECT_EQ(empty.ToJson(), SettingModel().ToJson());
  // The array and the expected list are matched by position, so a setting added here needs its
  // number at the same place below. SupplyBoxPeriod, for example, is seventh and pairs with 10800.
  const int defaults[] = {empty.VirtualServerCount,
                          empty.GuildMaxLevel,
                          empty.MaxGuildDonateValue,
                          empty.PickUpGachaCharacterStar,
                          empty.ArenaTopPlayerRank,
                          empty.MaxGrowthSupportLevel,
                          empty.SupplyBoxPeriod,
                          empty.SupplyBoxGoldRewardAmount,
                          empty.SupplyBoxGoldAdsRewardAmount,
                          empty.SupplyBoxFeatherRewardAmount,
                          empty.SupplyBoxFeatherAdsRewardAmount,
                          empty.MaxNoticeListCount,
                          empty.ChamptionArenaResetDay,
                          empty.LimitGuildDonate};
  EXPECT_THAT(defaults,
              ::testing::ElementsAre(1, 10, 1000000, 3, 10, 50, 10800, 1500, 3000, 15, 30, 4, 1, 1));
  EXPECT_EQ(empty.MaxLevel, 0);
  EXPECT_FALSE(empty.IsMaintenance);

  // The JSON keys match the field names letter for letter, so respelling a field would stop it
  // from reading this text. Server types arrive as numbers, where 3 is CHINESE and 0 is GLOBAL.
  const SettingModel read = FromJsonText<SettingModel>(
      R"({"ReviewingiOSVersoin":"1.2","RefundlOfferMinGem":7,"VirtualServerTypeList":[3,0],)"
      R"("AdMediationRatioAndroid":[[1,2],[3]],"VirtualServerAvailList":[true,false]})");
  EXPECT_EQ(read.ReviewingiOSVersoin, "1.2");
  EXPECT_EQ(read.RefundlOfferMinGem, 7);
  EXPECT_THAT(read.VirtualServerTypeList,
              ::testing::ElementsAre(VirtualServerType::CHINESE, VirtualServerType::GLOBAL));
  EXPECT_THAT(read.AdMediationRatioAndroid,
              ::testing::ElementsAre(::testing::ElementsAre(1, 2), ::testing::ElementsAre(3)));
  EXPECT_THAT(read.VirtualServerAvailList, ::testing::ElementsAre(true, false));
}

TEST(Records, FindOwnedCharactersByTheirExactId) {
  // The same id appears twice with levels 3 and 9 to show that the first entry wins. The third
  // entry has an empty id, so even an empty search can find something.
  InventoryModel inventory = FromJsonText<InventoryModel>(
      R"({"Gold":5,"PurchasedCharacterList":[{"CharacterId":"character_a","GrowthInfo":{"Level":3}},)"
      R"({"CharacterId":"character_a","GrowthInfo":{"Level":9}},{"CharacterId":""}]})");
  ASSERT_EQ(inventory.PurchasedCharacterList.size(), 3u);
  // The result is the very object in the list, not a copy. No match, be it a difference in case or
  // only a shared beginning, gives null.
  EXPECT_EQ(inventory.GetPurchasedCharacterInfo("character_a"), inventory.PurchasedCharacterList[0]);
  EXPECT_EQ(inventory.GetPurchasedCharacterInfo("character_a")->GrowthInfo.Level, 3);
  EXPECT_EQ(inventory.GetPurchasedCharacterInfo("Character_A"), nullptr);
  EXPECT_EQ(inventory.GetPurchasedCharacterInfo("character_"), nullptr);
  EXPECT_EQ(inventory.GetPurchasedCharacterInfo(""), inventory.PurchasedCharacterList[2]);
  EXPECT_EQ(InventoryModel().GetPurchasedCharacterInfo(""), nullptr);
}

TEST(Records, ShowNamesWithoutTheirTail) {
  // The tail is the last four characters, and a name of four or fewer becomes empty. The longer
  // names end in four single-byte characters, so the multi-byte ones before them must come through
  // whole. Both models have to follow the same rule.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},         {"abcd", ""}, {"abcde", "a"}, {"Lumen#1a2b", "Lumen#"}, {"龍騎士0001", "龍騎士"},
      {"😀x1234", "😀x"},
  };
  for (const auto& [stored, shown] : cases) {
    EXPECT_EQ(LeaderboardParticipantModel{.NickName = stored}.NickNameWithoutTail(), shown) << stored;
    EXPECT_EQ(MineBattleOpponentModel{.NickName = stored}.NickNameWithoutTail(), shown) << stored;
  }
}

}  // namespace
}  // namespace lumenfort
