/*
 * Gives the backend tests a real backend on a database file of their own, called in memory through
 * its request handler. Calls are turned into requests with the session token in the header, and
 * the answers come back as a status and parsed JSON. Script and the sign-in helpers build on Call,
 * and StoredState reads the file past the backend.
 */
#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/backend.h"
#include "backend/test_title.h"
#include "base/json.h"
#include "support/temporary_folder.h"

namespace lumenfort::backend {

struct Answer {
  int status = 0;
  Json body;
};

// A backend on a fresh file with the test title and a clock that the test moves.
class BackendTest : public ::testing::Test {
 protected:
  BackendTest() : BackendTest(TestTitle()) {}
  // On another title; draws of chance follow the seed.
  explicit BackendTest(Title title, std::uint64_t seed = 1) : title_(std::move(title)), seed_(seed) {
    Reopen();
  }

  std::filesystem::path File() const { return folder_.Path() / "world.db"; }
  // The old backend is released first, so that two never have the file open at once. Stored data
  // and the clock carry over, while the draws of chance begin again from the seed.
  void Reopen() {
    backend_.reset();
    backend_ = std::make_unique<Backend>(File(), title_, clock_, Random(seed_));
  }

  Answer Call(const std::string& path, const std::string& body, const std::string& token = "") {
    HttpRequest request{.path = path, .body = body};
    // Without a token the header is left out altogether, as for a login.
    if (!token.empty()) request.headers[std::string(kSessionHeader)] = "Bearer " + token;
    const HttpResponse response = backend_->Handle(request);
    return {response.status, ParseJson(response.body)};
  }
  Answer Call(const std::string& path, const Json& body, const std::string& token) {
    return Call(path, DumpJson(body), token);
  }
  // A string literal converts equally well to std::string and to Json, so a call with a literal
  // body and a token would be ambiguous without this overload.
  Answer Call(const std::string& path, const char* body, const std::string& token = "") {
    return Call(path, std::string(body), token);
  }

  // Signs in with a custom id and gives the session token.
  std::string SignIn(const std::string& customId = "player-one") {
    const Answer answer = Call("/login", DumpJson(Json{{"customId", customId}}));
    EXPECT_EQ(answer.status, 200) << answer.body.dump();
    return answer.body.value("sessionToken", "");
  }
  // The result of a script, or its error answer.
  Json Script(const std::string& token, const std::string& name, const Json& args = nullptr) {
    Json body = {{"name", name}};
    // Null stands for no arguments: the field is then missing from the body, which differs from
    // sending null.
    if (!args.is_null()) body["args"] = args;
    const Answer answer = Call("/script", body, token);
    EXPECT_EQ(answer.status, 200) << answer.body.dump();
    return answer.body["result"];
  }
  std::string NewPlayer(const std::string& customId = "player-one") {
    const std::string token = SignIn(customId);
    // A login alone leaves the account without its starting state, which this script sets up.
    Script(token, "defaultPlayerSetting");
    return token;
  }
  Json Currencies(const std::string& token) { return Call("/inventory", "{}", token).body["currencies"]; }

  // Every row of every table, to show that a call changed nothing.
  std::string StoredState() {
    SQLite::Database reader(File().string(), SQLite::OPEN_READONLY);
    // Tables are sorted by name and rows by rowid, so equal contents give equal text and two
    // states can be compared as strings.
    SQLite::Statement tables(reader, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    std::string state;
    while (tables.executeStep()) {
      const std::string table = tables.getColumn(0).getString();
      SQLite::Statement rows(reader, "SELECT * FROM " + table + " ORDER BY rowid");
      state += table + ":\n";
      while (rows.executeStep()) {
        for (int column = 0; column < rows.getColumnCount(); ++column)
          state += rows.getColumn(column).getString() + "|";
        state += "\n";
      }
    }
    return state;
  }

  // Members are destroyed in reverse order, so backend_ must stay last: it closes the file before
  // the folder goes.
  Title title_;
  std::uint64_t seed_;
  TemporaryFolder folder_;
  ManualClock clock_;
  std::unique_ptr<Backend> backend_;
};

}  // namespace lumenfort::backend
