#include "backend/errors.h"
#include "backend/scripts/script.h"
#include "base/json.h"

namespace lumenfort::backend {
namespace {

// Rebates owed to players of an earlier test, by their publisher account id, in hundredths.
const std::string kRebateData = "rebate_amounts";
// The publisher account whose rebate this game account has taken over in a guest upgrade.
const std::string kRebateAccountKey = "rebate_account";

constexpr int kMaxAccountUnits = 64;
constexpr int kMaxParamUnits = 64;

// "false" when the account is owed nothing.
std::string RebateOf(const Title& title, const std::string& accountId) {
  const auto data = title.data.find(kRebateData);
  if (data == title.data.end()) return "false";
  const Json rebates = ParseJson(data->second);
  const auto amount = rebates.find(accountId);
  if (amount == rebates.end() || !amount->is_number_integer() || amount->get<std::int64_t>() <= 0)
    return "false";
  return std::to_string(amount->get<std::int64_t>());
}

Json CheckRebate(ScriptCall& call) {
  const std::string accountId = call.arguments.Text("id", kMaxAccountUnits);
  std::string value = RebateOf(call.title, accountId);
  if (value == "false") {
    // An upgraded guest keeps what was owed to the account it was.
    if (const auto earlier = call.player.Data(DataStore::kInternal, kRebateAccountKey))
      value = RebateOf(call.title, *earlier);
  }
  return {{"messageValue", value}};
}

// After a guest took a phone number: the rebate follows the game account to the new publisher id.
Json UpgradeGuestRebate(ScriptCall& call) {
  const std::string accountId = call.arguments.Text("id", kMaxAccountUnits);
  if (!call.player.Data(DataStore::kInternal, kRebateAccountKey))
    call.player.SetData(DataStore::kInternal, kRebateAccountKey, accountId);
  return {{"messageValue", RebateOf(call.title, accountId)}};
}

// The clears as the analytics count them: each value holds one "{" for each cleared floor, plus two.
Json Clears(ScriptCall& call, const std::string& key) {
  Json clears = {{"ClearInfoList", Json::array()}};
  if (const auto stored = call.player.Data(DataStore::kReadOnly, key)) {
    try {
      const Json list = ParseJson(*stored).value("ClearInfoList", Json::array());
      for (const Json& clear : list)
        if (clear.is_object()) clears["ClearInfoList"].push_back({{"Id", clear.value("Id", "")}});
    } catch (const std::exception&) {
      // An unreadable list counts as no clears.
    }
  }
  return clears;
}

Json GetDungeonData(ScriptCall& call) {
  call.arguments.OptionalText("param", kMaxParamUnits);
  return {{"hard", {{"clears", Clears(call, "dungeon_clear_hard")}}},
          {"normal", {{"clears", Clears(call, "dungeon_clear_normal")}}},
          {"special", Clears(call, "dungeon_clear_special")}};
}

}  // namespace

void AddPublisherScripts(ScriptRegistry& registry) {
  registry.Add("checkRebate", CheckRebate);
  registry.Add("upgradeGuestRebate", UpgradeGuestRebate);
  registry.Add("getDungeonData", GetDungeonData);
}

}  // namespace lumenfort::backend
