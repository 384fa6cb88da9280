#include <gmock/gmock.h>

#include "backend/backend_fixture.h"
#include "backend/scripts/script.h"

namespace lumenfort::backend {
namespace {

using BadArguments = BackendTest;

const std::string kLong(200, 'x');

// Bodies that each call must refuse. Negative, huge, missing and mistyped values, and texts that are
// empty, too long or hold control characters.
const std::vector<std::pair<std::string, std::vector<std::string>>> kCalls = {
    {"/login",
     {"{}", R"({"customId": 5})", R"({"customId": ""})", R"({"customId": ")" + kLong + R"("})",
      R"({"customId": "a", "deviceId": "b"})", R"({"deviceId": "x", "deviceModel": 7})",
      R"({"customId": "new", "createAccount": "yes"})", R"({"customId": null})"}},
    {"/display-name",
     {"{}", R"({"name": 1})", R"({"name": ""})", R"({"name": "Thirteen-char"})", R"({"name": "a\nb"})"}},
    {"/language", {"{}", R"({"language": "en us!"})", R"({"language": []})"}},
    {"/link",
     {R"({"kind": "email", "id": "y"})", R"({"kind": "custom"})",
      R"({"kind": "custom", "id": "z", "takeOver": 1})", R"({"kind": "custom", "id": "player-two"})"}},
    {"/unlink", {"{}", R"({"kind": 3})", R"({"kind": "device"})"}},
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
    {"/script",
     {"{}", R"({"name": "noSuchScript"})", R"({"name": 5})",
      R"({"name": "featherRecharging", "record": "yes"})"}},
};

// Arguments that each script must refuse. Every script of the registry has its row.
const std::map<std::string, std::vector<std::string>> kScripts = {
    {"defaultPlayerSetting", {"5", R"("x")", "[1]"}},
    {"featherRecharging", {"5", "[]", "true"}},
    {"pushNotificationSetting", {"{}", R"({"isPushOff": 1})", R"({"isPushOff": "true"})"}},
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
    {"requestSupplyBox",
     {"{}", R"({"isAds": false, "isGold": true, "isFeather": true})",
      R"({"isAds": false, "isGold": false, "isFeather": false})",
      R"({"isAds": "no", "isGold": true, "isFeather": false})"}},
};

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
      const std::string body = R"({"name": ")" + name + R"(", "args": )" + args + "}";
      EXPECT_TRUE(IsRefused(Call("/script", body, token))) << name << " " << args;
    }
  }
  EXPECT_EQ(StoredState(), before);
}

}  // namespace
}  // namespace lumenfort::backend
