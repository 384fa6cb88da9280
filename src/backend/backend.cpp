/*
 * Takes each HTTP request through a fixed order: the size limit, the publisher's endpoints, the
 * drop table page, then the table of game calls. A game call runs under the mutex inside one
 * database transaction, which checks the session, brings the player's days up to date and only
 * then runs the call. Calls report failure by throwing; the exception leaves the transaction,
 * which undoes its writes, and Handle turns it into a status and an error body.
 */
#include "backend/backend.h"

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>

#include "backend/calls/calls.h"
#include "backend/economy/day_turn.h"
#include "backend/errors.h"
#include "backend/guild/rival_guilds.h"
#include "backend/leaderboards.h"
#include "backend/pages/drop_table_page.h"
#include "backend/rivals/rivals.h"
#include "backend/secrets.h"
#include "backend/storage/accounts.h"
#include "base/json.h"
#include "base/log.h"

namespace lumenfort::backend {
namespace {

// The defaults suit an ordinary call, so a route spells out a flag only where it departs from
// them.
struct Route {
  std::string_view path;
  Call call;
  bool needsSession = true;
  bool refusalIsResult = false;  // a script's "no" is its result, not a failed call
};

// The count must match the list: a larger one would compile and leave entries with an empty path
// and no call behind it.
constexpr std::array<Route, 18> kRoutes = {{
    {"/login", LoginCall, false},
    {"/display-name", DisplayNameCall},
    {"/language", LanguageCall},
    {"/link", LinkCall},
    {"/unlink", UnlinkCall},
    {"/push", PushRegistrationCall},
    {"/title-data", TitleDataCall},
    {"/news", NewsCall},
    {"/player-data", PlayerDataCall},
    {"/player-data/update", UpdatePlayerDataCall},
    {"/read-only-data", ReadOnlyDataCall},
    {"/catalog", CatalogCall},
    {"/inventory", InventoryCall},
    {"/purchase", PurchaseCall},
    {"/coupon", CouponCall},
    {"/leaderboard", LeaderboardCall},
    {"/leaderboard/around", LeaderboardAroundCall},
    {"/script", RunScriptCall, true, true},
}};

// The space belongs to the prefix, so that cutting the prefix off leaves the bare token.
constexpr std::string_view kBearer = "Bearer ";
constexpr std::size_t kTokenLength = 64;

HttpResponse Answer(int status, const Json& body) {
  return {.status = status, .body = DumpJson(body)};
}

// A failed call's body has the form {"error": {"code": "unknown_call", "message": "there is no
// such call"}}.
HttpResponse Failure(int status, std::string_view code, std::string_view message) {
  return Answer(status, {{"error", {{"code", code}, {"message", message}}}});
}

// Runs inside the call's transaction. A missing header or another scheme gives "no_session"; a
// token that is malformed or not on record gives "invalid_session".
std::string SessionPlayer(SQLite::Database& connection, const HttpRequest& request) {
  const auto header = request.headers.find(std::string(kSessionHeader));
  if (header == request.headers.end() || !header->second.starts_with(kBearer)) {
    throw CallError(401, "no_session", "sign in first");
  }
  const std::string token = header->second.substr(kBearer.size());
  // Only 64 lower-case hex digits are looked up; anything else is turned down without a query.
  const bool wellFormed = token.size() == kTokenLength && std::ranges::all_of(token, [](char c) {
                            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                          });
  const auto player = wellFormed ? Accounts(connection).FindSession(token) : std::nullopt;
  if (!player) throw CallError(401, "invalid_session", "the session is not known; sign in again");
  return *player;
}

}  // namespace

Backend::Backend(const std::filesystem::path& file, Title title, const Clock& clock, PublisherSetup publisher,
                 bool withRivals)
    : Backend(file, std::move(title), clock, Random(RandomSeed()), std::move(publisher), withRivals) {}

Backend::Backend(const std::filesystem::path& file, Title title, const Clock& clock, Random random,
                 PublisherSetup publisher, bool withRivals, PublicIds ids)
    : database_(file, ids),
      title_(std::move(title)),
      clock_(clock),
      random_(random),
      publisher_(std::move(publisher)) {
  // One transaction for both, so a failure between them leaves no rivals without their guilds.
  if (withRivals) {
    database_.Transact([&] {
      SeedRivals(database_.Connection(), title_, clock_.Seconds());
      SeedRivalGuildsAndMine(database_.Connection(), title_, clock_.Seconds());
    });
  }
}

HttpResponse Backend::Handle(const HttpRequest& request) {
  if (request.body.size() > kMaxRequestBytes)
    return Failure(413, "body_too_large", "the request is too large");
  {
    // The lock ends with this block: the mutex is not recursive and is taken again below, and page
    // building and parsing need not hold up other calls.
    const std::lock_guard lock(mutex_);
    try {
      // The publisher sees the request before the table does, so a path it answers never reaches
      // kRoutes.
      if (auto answer = publisher_.Handle(request, database_, title_, clock_.Seconds())) return *answer;
    } catch (const std::exception& error) {
      Log::Error("Backend {}: {}", request.path, error.what());
      return Failure(500, "internal", "the call could not be carried out");
    }
  }
  if (request.method == "GET" && request.path.starts_with(kDropTablePath)) {
    const PageText texts = ReadPageTexts(TextSheetFile(), PageLanguage(request.path));
    return {.status = 200, .contentType = "text/html; charset=utf-8", .body = DropTablePage(title_, texts)};
  }
  // Paths match whole, so "/leaderboard" does not catch "/leaderboard/around". An unknown path
  // gives 404 whatever its method; a known one gives 405 unless it is a POST.
  const auto route = std::ranges::find(kRoutes, request.path, &Route::path);
  if (route == kRoutes.end()) return Failure(404, "unknown_call", "there is no such call");
  if (request.method != "POST") return Failure(405, "wrong_method", "calls are made with POST");
  if (request.body.size() > kMaxRequestBytes)
    return Failure(413, "body_too_large", "the request is too large");

  Json body;
  try {
    // An empty body stands for {}, so calls without arguments may send none. A body such as []
    // parses here and is refused when Arguments is built.
    body = request.body.empty() ? Json::object() : ParseJson(request.body);
  } catch (const JsonError& error) {
    return Failure(400, "bad_body", error.what());
  }

  const std::lock_guard lock(mutex_);
  try {
    const Json answer = database_.Transact([&] {
      // Read once, so that the day turn and the call agree on the time.
      const std::int64_t now = clock_.Seconds();
      std::string playerId = route->needsSession ? SessionPlayer(database_.Connection(), request) : "";
      // The login has no player yet and does these same steps itself once it knows the account.
      // For the others they come before the call, so that it works on the current day's state; if
      // the call then fails, they are undone with it.
      if (!playerId.empty()) {
        PlayerStore player(database_.Connection(), playerId);
        TurnDays(player, title_, now);
        LetRivalMastersAnswer(database_.Connection(), playerId, now);
      }
      // Arguments keeps a reference, which holds because body outlives the transaction.
      const Arguments arguments(body);
      CallContext context{database_.Connection(), title_, now, arguments, random_, std::move(playerId)};
      return route->call(context);
    });
    isDiskFull_ = false;
    // Reached only after Transact has returned, so success is not reported for work still
    // uncommitted.
    return Answer(200, answer);
  } catch (const Refusal& refusal) {
    if (route->refusalIsResult) return Answer(200, ScriptAnswerForRefusal(refusal.Reason()));
    return Failure(409, refusal.Reason(), "refused");
  } catch (const CallError& error) {
    // Only bad arguments become a script's result; a session error stays a 401, which tells the
    // client to sign in again.
    if (route->refusalIsResult && error.Code() == "invalid_argument") {
      return Answer(200, ScriptAnswerForRefusal(error.Code()));
    }
    return Failure(error.Status(), error.Code(), error.what());
  } catch (const SQLite::Exception& error) {
    // This handler must precede the std::exception one, which would otherwise catch SQLite errors
    // too and hide a full disk behind a plain 500.
    if (error.getErrorCode() != SQLITE_FULL) {
      Log::Error("Backend {}: {}", request.path, error.what());
      return Failure(500, "internal", "the call could not be carried out");
    }
    isDiskFull_ = true;
    Log::Error("Backend {}: the disk is full, and the call was undone", request.path);
    return Failure(507, "disk_full", "the disk is full; nothing was changed");
  } catch (const std::exception& error) {
    // The details go to the log only; the client gets a general message.
    Log::Error("Backend {}: {}", request.path, error.what());
    return Failure(500, "internal", "the call could not be carried out");
  }
}

}  // namespace lumenfort::backend
