/*
 * Turns the client's callback calls into plain blocking ones, so that a save can be made as a
 * straight run of steps. Each method sends one request through a transport that has the backend
 * answer it on the spot, then calls Settle, which delivers the answer to the callbacks and throws
 * SaveError if a failure was noted. The callbacks write into the method's own locals by reference,
 * so Settle has to run before the method returns.
 */
#include "app/saves/save_session.h"

#include <fmt/core.h>

#include "backend/backend.h"
#include "base/json.h"

namespace lumenfort::saves {

namespace {

// What the backend is told about the device at a guest's login, as the desktop game tells it.
constexpr std::string_view kDeviceModel = "desktop";
constexpr std::string_view kOperatingSystem = "Linux";

// Carries each request into the backend at once, on the caller's thread.
class InlineTransport final : public Transport {
 public:
  // Keeps only a reference, so the backend must outlive the session; MakeSave declares it first
  // for that reason.
  explicit InlineTransport(backend::Backend& backend) : backend_(backend) {}
  void Send(HttpRequest request, Done done) override { done(backend_.Handle(request)); }

 private:
  backend::Backend& backend_;
};

}  // namespace

// Members are built in the order the class declares them, so transport_ has to stand before
// client_, which is handed *transport_.
SaveSession::SaveSession(backend::Backend& backend)
    : transport_(std::make_unique<InlineTransport>(backend)), client_(*transport_) {}

SaveSession::~SaveSession() = default;

// `call` only names the step in the error text.
void SaveSession::Settle(const std::string& call) {
  client_.DeliverAnswers();
  // Taking the failure out also clears it, so a caller that catches the error can go on without
  // the next call throwing it again.
  if (const auto failure = std::exchange(failure_, std::nullopt))
    throw SaveError(fmt::format("{}: {} {}", call, failure->code, failure->message));
}

BackendLogin SaveSession::LoginWithDevice(const std::string& deviceId) {
  BackendLogin answer;
  client_.LoginWithDeviceId(
      deviceId, std::string(kDeviceModel), std::string(kOperatingSystem), true,
      [&answer](const BackendLogin& login) { answer = login; },
      [this](const BackendFailure& failure) { failure_ = failure; });
  Settle("login");
  return answer;
}

// Null arguments are sent as none at all, while an empty object is still sent, as its JSON text.
Json SaveSession::RunScript(const std::string& name, const Json& arguments) {
  Json result = Json::object();
  client_.ExecuteScript(
      name, arguments.is_null() ? std::nullopt : std::optional<std::string>(DumpJson(arguments)), false,
      [&result](const BackendScriptAnswer& answer) {
        // An answer without a result leaves the empty object in place.
        if (answer.result) result = ParseJson(*answer.result);
      },
      [this](const BackendFailure& failure) { failure_ = failure; });
  Settle(name);
  return result;
}

// Hands a script's own refusal back in the result for the caller to inspect; a failed request
// still throws.
Json SaveSession::TryScript(const std::string& name, const Json& arguments) {
  return RunScript(name, arguments);
}

Json SaveSession::Script(const std::string& name, const Json& arguments) {
  Json result = RunScript(name, arguments);
  // A refusal arrives as a normal answer, so Settle lets it pass: {"error": true, "reasonOfError":
  // "full"} throws "<name>: refused, full" here. The object check comes first because a result may
  // be any JSON value, and looking up a key needs an object.
  if (result.is_object() && result.value("error", false))
    throw SaveError(
        fmt::format("{}: refused, {}", name, result.value("reasonOfError", std::string("no reason"))));
  return result;
}

Json SaveSession::Script(const std::string& name) {
  return Script(name, Json());
}

// The items in the answer are dropped; a caller that needs them asks Inventory afterwards.
void SaveSession::Purchase(const std::string& itemId, const std::string& currency, int price) {
  client_.PurchaseItem(
      itemId, currency, price, [](const std::vector<BackendItem>&) {},
      [this](const BackendFailure& failure) { failure_ = failure; });
  Settle("purchase " + itemId);
}

void SaveSession::RedeemCoupon(const std::string& code) {
  client_.RedeemCoupon(
      code, [](const std::vector<BackendItem>&) {},
      [this](const BackendFailure& failure) { failure_ = failure; });
  Settle("coupon " + code);
}

void SaveSession::UpdatePlayerData(const TextMap& data) {
  client_.UpdatePlayerData(
      data, [] {}, [this](const BackendFailure& failure) { failure_ = failure; });
  Settle("player data");
}

void SaveSession::SetDisplayName(const std::string& name) {
  client_.SetDisplayName(
      name, [](const std::string&) {}, [this](const BackendFailure& failure) { failure_ = failure; });
  Settle("display name");
}

// The empty inventory is never returned in place of a failed request, since Settle throws first.
BackendInventory SaveSession::Inventory() {
  BackendInventory inventory;
  client_.GetInventory([&inventory](const BackendInventory& answer) { inventory = answer; },
                       [this](const BackendFailure& failure) { failure_ = failure; });
  Settle("inventory");
  return inventory;
}

std::vector<BackendCatalogItem> SaveSession::Catalog() {
  std::vector<BackendCatalogItem> catalog;
  client_.GetCatalog([&catalog](const std::vector<BackendCatalogItem>& answer) { catalog = answer; },
                     [this](const BackendFailure& failure) { failure_ = failure; });
  Settle("catalogue");
  return catalog;
}

TextMap SaveSession::ReadOnlyData() {
  TextMap data;
  client_.GetReadOnlyData([&data](const TextMap& answer) { data = answer; },
                          [this](const BackendFailure& failure) { failure_ = failure; });
  Settle("read-only data");
  return data;
}

std::vector<BackendLeaderboardEntry> SaveSession::LeaderboardAroundPlayer(const std::string& statistic,
                                                                          int count) {
  std::vector<BackendLeaderboardEntry> board;
  client_.GetLeaderboardAroundPlayer(
      statistic, count, [&board](const BackendClient::Board& answer) { board = answer; },
      [this](const BackendFailure& failure) { failure_ = failure; });
  Settle("leaderboard");
  return board;
}

}  // namespace lumenfort::saves
