#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

#include "backend/backend_fixture.h"
#include "backend/progress_fixture.h"
#include "backend/scripts/script.h"

namespace lumenfort::backend {
namespace {

using BadArguments = BackendTest;

const std::string kLong(200, 'x');
// A dungeon start of the first floor, open for one more member.
const std::string kStart = R"({"currentCharacterSlotInfo": "{\"Slot1\":\"character_001\"}",
  "selectedDungeonIndex": 1, "selectedFloorIndex": 1, "isHard": false, "isSkip": false,
  "isNewWingPolicy": true)";

// Bodies that each call must refuse. Negative, huge, missing and mistyped values, and texts that are
// empty, too long or hold control characters.
const std::vector<std::pair<std::string, std::vector<std::string>>> kCalls = {
    {"/login",
     {"{}", R"({"customId": 5})", R"({"customId": ""})", R"({"customId": ")" + kLong + R"("})",
      R"({"customId": "a", "deviceId": "b"})", R"({"deviceId": "x", "deviceModel": 7})",
      R"({"customId": "new", "createAccount": "yes"})", R"({"customId": null})"}},
    {"/display-name",
     {"{}", R"({"name": 1})", R"({"name": ""})", R"({"name": "Fourteen-chars"})", R"({"name": "a\nb"})"}},
    {"/language", {"{}", R"({"language": "en us!"})", R"({"language": []})"}},
    {"/link",
     {R"({"kind": "email", "id": "y"})", R"({"kind": "custom"})",
      R"({"kind": "custom", "id": "z", "takeOver": 1})", R"({"kind": "custom", "id": "player-two"})"}},
    {"/unlink", {"{}", R"({"kind": 3})", R"({"kind": "device"})"}},
    {"/push",
     {"{}", R"({"deviceToken": ""})", R"({"deviceToken": 5})",
      R"({"deviceToken": ")" + std::string(600, 't') + R"("})", R"({"deviceToken": "ab"})",
      R"({"deviceToken": "t", "confirmationMessage": 5})"}},
    {"/title-data", {R"({"keys": "x"})", R"({"keys": [1]})", R"({"keys": [""]})"}},
    {"/news",
     {"{}", R"({"count": 0})", R"({"count": -1})", R"({"count": 1e20})", R"({"count": 18446744073709551615})",
      R"({"count": "2"})", R"({"count": 2.5})"}},
    {"/player-data", {R"({"keys": 5})"}},
    {"/player-data/update",
     {"{}", R"({"data": {}})", R"({"data": []})", R"({"data": {"tutorial_progress": 6}})",
      R"({"data": {"tutorial_progress": "-1"}})", R"({"data": {"tutorial_progress": "99999999999"}})",
      R"({"data": {"tutorial_progress": "6", "level": "9"}})"}},
    {"/read-only-data", {R"({"keys": {}})"}},
    {"/purchase",
     {"{}", R"({"itemId": "bundle_gold_01", "currency": "GE"})",
      R"({"itemId": "bundle_gold_01", "currency": "GE", "price": -100})",
      R"({"itemId": "bundle_gold_01", "currency": "GE", "price": 1000000000000})",
      R"({"itemId": "bundle_gold_01", "currency": "GE", "price": "100"})",
      R"({"itemId": "bundle_gold_01", "currency": "RM", "price": 600})",
      R"({"itemId": 5, "currency": "GE", "price": 100})",
      R"({"itemId": "bundle_skip_01", "currency": "FE", "price": 10, "extra": [)" + std::string(3000, '[') +
          "]}"}},
    {"/coupon", {"{}", R"({"code": ""})", R"({"code": "NOPE"})", R"({"code": 5})"}},
    {"/leaderboard",
     {"{}", R"({"statistic": "arena_default", "start": 0})", R"({"statistic": "arena_default", "count": 10})",
      R"({"statistic": "Arena", "start": 0, "count": 10})",
      R"({"statistic": "a b", "start": 0, "count": 10})",
      R"({"statistic": "arena_default", "start": -1, "count": 10})",
      R"({"statistic": "arena_default", "start": 0, "count": 0})",
      R"({"statistic": "arena_default", "start": 0, "count": 101})"}},
    {"/leaderboard/around",
     {"{}", R"({"statistic": ""})", R"({"statistic": "arena_default", "count": "5"})",
      R"({"statistic": "arena_default", "count": 1000})"}},
    {"/script",
     {"{}", R"({"name": "noSuchScript"})", R"({"name": 5})",
      R"({"name": "featherRecharging", "record": "yes"})"}},
};

// Arguments that each script must refuse. Every script of the registry has its row.
const std::map<std::string, std::vector<std::string>> kScripts = {
    {"checkRebate", {"{}", R"({"id": 5})", R"({"id": ""})"}},
    {"getAdInfo", {"5"}},
    {"getAdReward",
     {"{}", R"({"param": "Nope"})", R"({"param": "ads_supply_box"})", R"({"param": "NormalSummon"})",
      R"({"param": "ShopGold", "amount": -1})", R"({"param": "ShopGold", "amount": "500"})"}},
    {"getAdGaCha", {"{}", R"({"id": "FreeExp"})", R"({"id": 3})"}},
    {"getGradeGemSwitch", {"{}", R"({"id": "tutorial_gem"})"}},
    {"defaultPlayerSetting", {"5", R"("x")", "[1]"}},
    {"dailyAllowedCountAndUsedCounts", {"{}", R"({"name": "dungeon_normal"})", R"({"name": 1})"}},
    {"dungeonStart",
     {"{}", kStart, kStart + R"(, "playCount": 0})", kStart + R"(, "playCount": 26})",
      kStart + R"(, "playCount": -1})", kStart + R"(, "playCount": 1e3})",
      R"({"currentCharacterSlotInfo": "{", "selectedDungeonIndex": 1,
      "selectedFloorIndex": 1, "isHard": false, "isSkip": false, "playCount": 1, "isNewWingPolicy": true})",
      R"({"currentCharacterSlotInfo": "{}", "selectedDungeonIndex": 9, "selectedFloorIndex": 1,
      "isHard": false, "isSkip": false, "playCount": 1, "isNewWingPolicy": true})",
      R"({"currentCharacterSlotInfo": "{}", "selectedDungeonIndex": 1, "selectedFloorIndex": 4,
      "isHard": true, "isSkip": false, "playCount": 1, "isNewWingPolicy": true})"}},
    {"dungeonEnd",
     {"{}", R"({"clearedDungeonIndex": 1, "clearedFloorIndex": 1, "isHard": false, "isClear": true,
      "isUseBooster": false, "star": 3})",
      R"({"clearedDungeonIndex": 1, "clearedFloorIndex": 1, "isHard": false, "isClear": true,
      "isUseBooster": false, "star": 4})",
      R"({"clearedDungeonIndex": 1, "clearedFloorIndex": 16, "isHard": false, "isClear": true,
      "isUseBooster": false, "star": 3})",
      R"({"clearedDungeonIndex": "1", "clearedFloorIndex": 1, "isHard": false, "isClear": true,
      "isUseBooster": false, "star": 3})"}},
    {"dungeonEndSkipped",
     {"{}", R"({"selectedDungeonIndex": 1, "selectedFloorIndex": 1, "playCount": 3, "isHard": false,
      "isUseBooster": false})",
      R"({"selectedDungeonIndex": 1, "selectedFloorIndex": 1, "playCount": 99999999999, "isHard": false,
      "isUseBooster": false})"}},
    {"dungeonSpecialStart",
     {"{}", R"({"currentCharacterSlotInfo": "{\"Slot1\":\"character_001\"}", "selectedDungeonIndex": 3,
      "selectedFloorIndex": 1, "isSkip": false, "playCount": 1})",
      R"({"currentCharacterSlotInfo": "{\"Slot1\":\"character_001\"}", "selectedDungeonIndex": 1,
      "selectedFloorIndex": 8, "isSkip": false, "playCount": 1})"}},
    {"dungeonSpecialEnd",
     {"{}", R"({"clearedDungeonIndex": 1, "clearedFloorIndex": 1, "isClear": true, "star": 3})",
      R"({"clearedDungeonIndex": 1, "clearedFloorIndex": 1, "isClear": "yes", "star": 3})"}},
    {"dungeonSpecialEndSkipped",
     {"{}", R"({"selectedDungeonIndex": 1, "selectedFloorIndex": 1, "playCount": 1})",
      R"({"selectedDungeonIndex": -1, "selectedFloorIndex": 1, "playCount": 1})"}},
    {"unlockCharacter",
     {"{}", R"({"characterId": ""})", R"({"characterId": "character_001"})",
      R"({"characterId": "character_999"})"}},
    {"upgradeGear",
     {"{}", R"({"characterId": "character_001", "itemSlotKey": "Slot7", "itemId": "x", "itemNextLevel": 1})",
      R"({"characterId": "character_001", "itemSlotKey": "Slot1", "itemId": "x", "itemNextLevel": -1})",
      R"({"characterId": "character_005", "itemSlotKey": "Slot1", "itemId": "x", "itemNextLevel": 1})"}},
    {"upgradeSkill",
     {"{}", R"({"characterId": "character_001", "skillSlotId": "Skill4Level", "upgradeCount": 1})",
      R"({"characterId": "character_001", "skillSlotId": "Skill1Level", "upgradeCount": 0})",
      R"({"characterId": "character_001", "skillSlotId": "Skill1Level", "upgradeCount": 5000000000})"}},
    {"autoUpgradeSkill", {"{}", R"({"characterId": 1})", R"({"characterId": "character_005"})"}},
    {"upgradeStar", {"{}", R"({"characterId": []})", R"({"characterId": "character_005"})"}},
    {"usePotion",
     {"{}", R"({"characterId": "character_001", "potionId": "exp_potion_huge", "usedCount": 1})",
      R"({"characterId": "character_001", "potionId": "exp_potion_small", "usedCount": 0})",
      R"({"characterId": "character_001", "potionId": "exp_potion_small", "usedCount": 100001})"}},
    {"autoUsePotion", {"{}", R"({"characterId": "character_005"})", R"({"characterId": null})"}},
    {"gacha",
     {"{}", R"({"gachaId": "bundle_gacha_normal_05"})", R"({"gachaId": 1})",
      R"({"gachaId": "bundle_gold_01"})"}},
    {"gainCharacter", {"5", "[]"}},
    {"registerGemCashback", {"5", R"({"extra": 1})"}},
    {"arenaRefresh", {"5", "[]"}},
    {"getArenaDefenceTeam",
     {"{}", R"({"opponentId": 5})", R"({"opponentId": ""})", R"({"opponentId": "nobody"})"}},
    {"setArenaDefenceTeam",
     {"{}", R"({"currentCharacterSlotInfo": "{}", "currentCharacterSlotSubStars": "[0,0,0,0]"})",
      R"({"currentCharacterSlotInfo": "not json", "currentCharacterSlotSubStars": "[0,0,0,0]"})",
      R"({"currentCharacterSlotInfo": "{"Slot1":"character_001","Slot2":"","Slot3":"","Slot4":""}", "currentCharacterSlotSubStars": "[0,0,4,0]"})",
      R"({"currentCharacterSlotInfo": "{"Slot1":"character_001","Slot2":"","Slot3":"","Slot4":""}", "currentCharacterSlotSubStars": "[0,0]"})",
      R"({"currentCharacterSlotInfo": "{"Slot1":"character_009","Slot2":"","Slot3":"","Slot4":""}", "currentCharacterSlotSubStars": "[0,0,0,0]"})"}},
    {"arenaStart",
     {"{}",
      R"({"currentCharacterSlotInfo": "{"Slot1":"character_001","Slot2":"","Slot3":"","Slot4":""}", "opponentId": "nobody", "currentCharacterSlotSubStars": "[0,0,0,0]"})",
      R"({"currentCharacterSlotInfo": 5, "opponentId": "x", "currentCharacterSlotSubStars": "[0,0,0,0]"})"}},
    {"arenaEnd", {"{}", R"({"isWin": 1})", R"({"isWin": true})"}},
    {"arenaUnlockLimit",
     {"{}", R"({"unlockDailyLimit": true})", R"({"unlockDailyLimit": "yes", "unlockCooltime": false})",
      R"({"unlockDailyLimit": false, "unlockCooltime": false})",
      R"({"unlockDailyLimit": true, "unlockCooltime": false})"}},
    {"championArenaRefresh", {"5", "[]"}},
    {"getChampionArenaDefenceTeam", {"{}", R"({"opponentId": []})", R"({"opponentId": "nobody"})"}},
    {"setChampionArenaDefenceTeam",
     {"{}",
      R"({"currentCharacterSlotInfo": "{"Slot1":"character_001","Slot2":"","Slot3":"","Slot4":""}", "currentCharacterSlotSubStars": "[0,0,0,0]"})"}},
    {"championArenaStart",
     {"{}",
      R"({"currentCharacterSlotInfo": "{}", "opponentId": "x", "currentCharacterSlotSubStars": "[]"})"}},
    {"championArenaEnd",
     {"{}", R"({"isWin": true})", R"({"isWin": true, "season": -1})", R"({"isWin": true, "season": 2})"}},
    {"updatePlayerPower", {"{}", R"({"power": -1})", R"({"power": "9"})", R"({"power": 1e30})"}},
    {"getGuildArenaRank", {"5", "[1]"}},
    {"towerStart",
     {"{}",
      R"({"currentCharacterSlotInfo": "{"Slot1":"character_001","Slot2":"","Slot3":"","Slot4":""}", "floor": 0})",
      R"({"currentCharacterSlotInfo": "{"Slot1":"character_001","Slot2":"","Slot3":"","Slot4":""}", "floor": 1})"}},
    {"towerEnd", {"{}", R"({"isWin": "true"})", R"({"isWin": false})"}},
    {"featherRecharging", {"5", "[]", "true"}},
    {"getDungeonData", {"5", R"({"param": 5})"}},
    {"pushNotificationSetting", {"{}", R"({"isPushOff": 1})", R"({"isPushOff": "true"})"}},
    {"upgradeGuestRebate", {"{}", R"({"id": 5})", R"({"id": ""})"}},
    {"updateVirtualServer",
     {"{}", R"({"serverId": 2})", R"({"serverId": "2"})", R"({"serverId": "03"})", R"({"serverId": "01"})",
      R"({"serverId": "-1"})", R"({"serverId": "002"})"}},
    {"requestAttachedItem",
     {"{}", R"({"mailId": 0})", R"({"mailId": -1})", R"({"mailId": "1"})", R"({"mailId": 1e20})",
      R"({"mailId": 99})"}},
    {"requestAttachedItemAll", {"5", "{}"}},
    {"requestDeleteMail", {"{}", R"({"mailId": 1.5})", R"({"mailId": 7})"}},
    {"subtractPurchaseToken",
     {"{}", R"({"purchaseTokenId": "FP"})", R"({"purchaseTokenId": "FP", "amount": 0})",
      R"({"purchaseTokenId": "FP", "amount": 2})", R"({"purchaseTokenId": "FP", "amount": -1})",
      R"({"purchaseTokenId": "GE", "amount": 1})", R"({"purchaseTokenId": "FP", "amount": 1e3})"}},
    {"requestGemBonus",
     {"{}", R"({"purchasedGemBundleId": "bundle_gold_01"})",
      R"({"purchasedGemBundleId": ["bundle_gem_01"]})"}},
    {"grantStorePurchase", {"{}", R"({"itemId": 5})", R"({"itemId": "bundle_gold_01"})", "[]"}},
    {"tokenShopList", {"{}", R"({"tokenId": "Gold"})", R"({"tokenId": 5})", R"({"tokenId": ""})"}},
    {"gachaTokenShopList", {"5", "[]"}},
    {"tokenShopPurchaseItem",
     {"{}", R"({"tokenId": "Arena", "itemId": "character_001"})",
      R"({"tokenId": "Arena", "itemId": "character_001", "itemAmount": 0})",
      R"({"tokenId": "Arena", "itemId": "character_001", "itemAmount": 1})",
      R"({"tokenId": "Mine", "itemId": "character_001", "itemAmount": 1})"}},
    {"tokenShopRefresh", {"{}", R"({"tokenId": "Arena"})", R"({"tokenId": "arena"})"}},
    {"oneTimeReward", {"{}", R"({"id": ""})", R"({"id": "NOPE"})", R"({"id": 5})"}},
    {"requestDailyRewardInfo", {"5"}},
    {"requestDailyReward", {"{}", R"({"isMemoryPieceFull": 1})", R"({"isMemoryPieceFull": false})"}},
    {"dailyQuestProgress", {"5"}},
    {"updateDailyQuestProgress",
     {"{}", R"({"questId": "quest_001", "addedValue": 0})", R"({"questId": "quest_001", "addedValue": 1001})",
      R"({"questId": "nope", "addedValue": 1})", R"({"questId": "quest_001", "addedValue": "1"})"}},
    {"requestDailyQuestReward", {"{}", R"({"questId": "quest_001"})", R"({"questId": 5})"}},
    {"missionReward", {"{}", R"({"questId": "quest_001"})"}},
    {"requestDailyQuestRewardAll", {"{}", "[]"}},
    {"refreshAdventureGroupData", {"5"}},
    {"adventureGroupLevelUp", {"{}"}},
    {"requestMasterCharacterReward",
     {"{}", R"({"characterId": "character_001"})", R"({"characterId": "character_999"})"}},
    {"templeLevelUp", {"{}", R"({"templeId": "temple_patk"})", R"({"templeId": 7})"}},
    {"requestGrowthSupportFirst",
     {"{}", R"({"growthSupportRewardId": "growth_support_01_05"})",
      R"({"growthSupportRewardId": "growth_support_01_07"})",
      R"({"growthSupportRewardId": "growth_support_02_05"})",
      R"({"growthSupportRewardId": "growth_support_01_5"})"}},
    {"requestGrowthSupportSecond",
     {"{}", R"({"growthSupportRewardId": "growth_support_02_05"})",
      R"({"growthSupportRewardId": "growth_support_02_00"})"}},
    {"guildCreate",
     {"{}", R"({"guildName": "ab", "isPrivate": false})", R"({"guildName": "Lanterns", "isPrivate": "no"})",
      R"({"guildName": ")" + kLong + R"(", "isPrivate": false})"}},
    {"guildDelete", {"{}"}},
    {"guildMasterTransfer", {"{}", R"({"newGuildMasterId": "x"})"}},
    {"guildPrivateSet", {"{}", R"({"isPrivate": true})"}},
    {"guildApplicantAccept", {"{}", R"({"applicantId": "x"})"}},
    {"guildApplicantRefuse", {"{}", R"({"applicantId": "x"})"}},
    {"getGuildApplicantList", {"{}"}},
    {"kickGuildMember", {"{}", R"({"memberId": "x"})"}},
    {"guildNoticeUpdate", {"{}", R"({"content": ""})", R"({"content": "hello"})"}},
    {"getGuildWithId", {"{}", R"({"guildId": 5})"}},
    {"guildJoin", {"{}", R"({"guildId": "nobody"})"}},
    {"privateGuildJoin", {"{}", R"({"guildId": "nobody"})"}},
    {"guildLeave", {"{}"}},
    {"getGuildRecommendation", {"5"}},
    {"getGuildDataAndReward", {"{}"}},
    {"guildSendLikeToMember", {"{}", R"({"memberId": "x"})"}},
    {"guildDonate", {"{}", R"({"donateAmount": 0})", R"({"donateAmount": -1})", R"({"donateAmount": 1000})"}},
    {"guildMessageRefresh", {"{}"}},
    {"guildMessageAdd", {"{}", R"({"message": ""})", R"({"message": "hi"})"}},
    {"guildRaidRefresh", {"{}"}},
    {"guildRaidReceiveRewards", {"{}"}},
    {"guildRaidStart",
     {"{}", R"({"currentCharacterSlotInfo": "{", "currentCharacterSlotSubStars": "[0,0,0,0]"})",
      R"({"currentCharacterSlotInfo": "{\"Slot1\":\"character_001\"}", "currentCharacterSlotSubStars": "[0,0,0,0]"})"}},
    {"guildRaidEnd", {"{}", R"({"damage": -1, "season": 0})", R"({"damage": 10, "season": 0})"}},
    {"upgradeNextBossTier", {"{}", R"({"isAgree": true})", R"({"isAgree": 1})"}},
    {"guildArenaRefresh", {"{}"}},
    {"getGuildArenaTeam", {"{}", R"({"opponentId": 5})", R"({"opponentId": "nobody"})"}},
    {"guildArenaStart",
     {"{}", R"({"currentCharacterSlotInfo": "[]", "currentCharacterSlotSubStars": "[0,0,0,0]"})",
      R"({"currentCharacterSlotInfo": "{\"Slot1\":\"character_001\",\"Slot2\":\"\",\"Slot3\":\"\",\"Slot4\":\"\"}", "currentCharacterSlotSubStars": "[0,0,0,0]"})"}},
    {"guildArenaEnd", {"{}", R"({"damage": 1.5, "season": 0})", R"({"damage": 10, "season": 0})"}},
    {"mineRefresh", {"5"}},
    {"setMineTeam",
     {"{}",
      R"({"targetTeamNumber": 0, "currentCharacterSlotInfo": "{}", "currentCharacterSlotSubStars": "[0,0,0,0]"})",
      R"({"targetTeamNumber": 5, "currentCharacterSlotInfo": "{}", "currentCharacterSlotSubStars": "[0,0,0,0]"})"}},
    {"mineRetreat", {"{}", R"({"targetTeamNumber": 1})", R"({"targetTeamNumber": 9})"}},
    {"mineAdvanceWithNoBattle", {"{}", R"({"targetTeamNumber": 1})"}},
    {"getMineTeam",
     {"{}", R"({"opponentId": "x", "targetFloor": 6})", R"({"opponentId": "x", "targetFloor": 2})"}},
    {"mineBattleStart",
     {"{}", R"({"myTeamNumber": 1, "opponentId": "x", "opponentTeamNumber": 1})",
      R"({"myTeamNumber": 1, "opponentId": "x", "opponentTeamNumber": 0})"}},
    {"mineBattleEnd", {"{}", R"({"isWin": true})"}},
    {"mineBattleResetCooldown", {"{}"}},
    {"requestSupplyBox",
     {"{}", R"({"isAds": false, "isGold": true, "isFeather": true})",
      R"({"isAds": false, "isGold": false, "isFeather": false})",
      R"({"isAds": "no", "isGold": true, "isFeather": false})"}},
};

// The body of a call to the script of that name with the arguments' JSON text.
std::string ScriptBody(const std::string& name, const std::string& args) {
  return fmt::format(R"({{"name": "{}", "args": {}}})", name, args);
}

bool IsRefused(const Answer& answer) {
  if (answer.status != 200) return answer.body.contains("error");
  return answer.body.contains("result") && answer.body["result"].value("error", false);
}

TEST_F(BadArguments, EveryScriptHasItsRowInTheTable) {
  for (const std::string& name : AllScripts().Names()) EXPECT_TRUE(kScripts.contains(name)) << name;
}

TEST_F(BadArguments, AreRefusedAndChangeNothing) {
  const std::string token = NewPlayer();
  SignIn("player-two");
  clock_.Advance(3600);
  Call("/inventory", "{}", token);  // brings the feather clock up to date
  const std::string before = StoredState();

  for (const auto& [path, bodies] : kCalls) {
    for (const std::string& body : bodies) {
      EXPECT_TRUE(IsRefused(Call(path, body, token))) << path << " " << body.substr(0, 80);
    }
  }
  for (const auto& [name, arguments] : kScripts) {
    for (const std::string& args : arguments) {
      EXPECT_TRUE(IsRefused(Call("/script", ScriptBody(name, args), token))) << name << " " << args;
    }
  }
  EXPECT_EQ(StoredState(), before);
}

// The scripts of dungeons, growth and summons refuse the same rows on the title that the game ships, whose
// tables they would otherwise act on.
using BadArgumentsOnTheBuiltTitle = ProgressTest;

TEST_F(BadArgumentsOnTheBuiltTitle, AreRefusedAndChangeNothing) {
  const std::set<std::string> families = {"dailyAllowedCountAndUsedCounts",
                                          "dungeonStart",
                                          "dungeonEnd",
                                          "dungeonEndSkipped",
                                          "dungeonSpecialStart",
                                          "dungeonSpecialEnd",
                                          "dungeonSpecialEndSkipped",
                                          "unlockCharacter",
                                          "upgradeGear",
                                          "upgradeSkill",
                                          "autoUpgradeSkill",
                                          "upgradeStar",
                                          "usePotion",
                                          "autoUsePotion",
                                          "gacha",
                                          "gainCharacter",
                                          "registerGemCashback"};
  const std::string before = StoredState();
  for (const std::string& name : families) {
    ASSERT_TRUE(kScripts.contains(name)) << name;
    for (const std::string& args : kScripts.at(name)) {
      EXPECT_TRUE(IsRefused(Call("/script", ScriptBody(name, args), token_))) << name << " " << args;
    }
  }
  EXPECT_EQ(StoredState(), before);
}

}  // namespace
}  // namespace lumenfort::backend
