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
    {"defaultPlayerSetting", {"5", R"("x")", "[1]"}},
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
    {"pushNotificationSetting", {"{}", R"({"isPushOff": 1})", R"({"isPushOff": "true"})"}},
    {"updateVirtualServer",
     {"{}", R"({"serverId": 2})", R"({"serverId": "2"})", R"({"serverId": "03"})", R"({"serverId": "01"})",
      R"({"serverId": "-1"})", R"({"serverId": "002"})"}},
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
