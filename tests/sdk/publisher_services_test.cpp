/*
 * Checks the publisher's online services and the reporting rules near them: remote switches, the
 * chat text filter, dungeon progress events and rebate amounts. A fake transport answers inside
 * Send, which lets each test choose the server's reply and read the request that led to it. The
 * text filter still holds its answers until DeliverAnswers, and takes the time as an argument, so
 * its lock can be tested without waiting. Dungeon events compare a server result with the stage
 * numbers in preferences and move those numbers forward.
 */
#include <gtest/gtest.h>

#include "base/json.h"
#include "engine/device/preferences.h"
#include "sdk/dungeon_analytics.h"
#include "sdk/remote_switches.h"
#include "sdk/text_filter.h"
#include "support/temporary_folder.h"

namespace lumenfort::sdk {
namespace {

// Answers each request at once with what the test says, and keeps the requests.
struct AnsweringTransport final : Transport {
  // The request is kept before it is answered, so `requests.back()` is the one being answered.
  // `answer` must be set before the first send, since calling an empty std::function throws.
  void Send(HttpRequest request, Done done) override {
    requests.push_back(request);
    done(answer(request));
  }
  std::function<HttpResponse(const HttpRequest&)> answer;
  std::vector<HttpRequest> requests;
};

HttpResponse Body(std::string body, int status = 200) {
  return {.status = status, .contentType = "application/json", .body = std::move(body), .headers = {}};
}

TEST(RemoteSwitches, ReadTheSwitchServerAndStayOffOnAnyFailure) {
  AnsweringTransport server;
  server.answer = [](const HttpRequest&) {
    return Body(R"({"resultCode":0,"key1":"ON","key2":"x","key3":"ON"})");
  };
  const RemoteSwitches on = GetVantoricSwitch(server);
  // key2 is not "ON", yet both flags are set, so neither of them depends on it.
  EXPECT_TRUE(on.IsShowBeta);
  EXPECT_TRUE(on.IsAppleTest);
  // Compared as raw text because semicolons separate the pairs, which a JSON parser would refuse.
  EXPECT_EQ(server.requests.at(0).body,
            R"({"appName":"lumenfort";"platform":"ios";"language":"chinese";"channel":"appstore"})");

  // Each answer fails in its own way: a nonzero resultCode with the keys ON, status 0 with no
  // body, text that is not JSON, and a good body under status 500. A key that says ON is not
  // enough by itself.
  for (const HttpResponse& answer : {Body(R"({"resultCode":1,"key1":"ON","key3":"ON"})"), Body("", 0),
                                     Body("garbage"), Body(R"({"resultCode":0,"key1":"ON"})", 500)}) {
    server.answer = [&](const HttpRequest&) { return answer; };
    const RemoteSwitches off = GetVantoricSwitch(server);
    EXPECT_FALSE(off.IsShowBeta) << answer.body;
    EXPECT_FALSE(off.IsAppleTest) << answer.body;
  }
}

class TextFilterTest : public ::testing::Test {
 protected:
  // Each call's outcome: "pass", the failure message, or "" when no callback ran.
  std::string Check(const std::string& text, double now) {
    std::string outcome;
    // The callbacks write to a local variable, so the answers have to be delivered before this
    // function returns.
    filter_.CheckMessageLegal(
        text, [&] { outcome = "pass"; }, [&](const std::string& message) { outcome = message; }, now);
    // The transport has already answered by now, so an empty outcome shows that the filter itself
    // holds the answer back.
    EXPECT_EQ(outcome, "") << "answers come in a later frame";
    filter_.DeliverAnswers();
    return outcome;
  }

  // Declared before filter_, which is built with it and must not outlive it.
  AnsweringTransport server_;
  TextFilter filter_{server_};
};

TEST_F(TextFilterTest, SendsTheTextAsOneJsonStringAndReadsTheSuggestion) {
  server_.answer = [](const HttpRequest& request) {
    return Body(ParseJson(request.body)["word"] == "bad" ? R"({"suggestion":"block"})"
                                                         : R"({"suggestion":"pass"})");
  };
  // Quotes and a backslash would break a body put together without escaping. Parsing it back must
  // give the same text and no extra fields.
  EXPECT_EQ(Check("say \"hi\" \\ there", 0), "pass");
  EXPECT_EQ(ParseJson(server_.requests.back().body),
            (Json{{"appID", "lumenfort"}, {"word", "say \"hi\" \\ there"}}));
  EXPECT_EQ(server_.requests.back().headers.at("content-type"), "application/json");
  EXPECT_EQ(Check("bad", 0), TextFilter::kBlocked);

  // Neither a lost nor an unreadable answer lets the text pass, and neither counts as refused.
  for (const HttpResponse& answer : {Body("", 0), Body("<html>"), Body(R"({"msg":"ok"})"), Body("{}", 503)}) {
    server_.answer = [&](const HttpRequest&) { return answer; };
    EXPECT_EQ(Check("hello", 0), TextFilter::kNetworkError) << answer.body;
  }
  // Only "bad" was refused. The four failed answers after it left the count at 1, so a poor
  // connection cannot lock a player out.
  EXPECT_EQ(filter_.FailMessageCount(), 1);
}

TEST_F(TextFilterTest, ThreeRefusedTextsLockTheFilterForFiveMinutesWithoutAnswers) {
  server_.answer = [](const HttpRequest&) { return Body(R"({"suggestion":"block"})"); };
  for (int refused = 0; refused < TextFilter::kMaxRefused; ++refused)
    EXPECT_EQ(Check("x", 10), TextFilter::kBlocked);
  const std::size_t sent = server_.requests.size();
  // The lock starts with this fourth text at 20, not with the third refusal at 10: a second before
  // 20 + kLockSeconds texts are still swallowed, and at that very second they are sent again.
  // Swallowed texts reach neither callback nor the server.
  EXPECT_EQ(Check("fourth", 20), "");
  EXPECT_TRUE(filter_.IsWaitingSendMessage());
  EXPECT_EQ(Check("during", 20 + TextFilter::kLockSeconds - 1), "");
  EXPECT_EQ(server_.requests.size(), sent);

  server_.answer = [](const HttpRequest&) { return Body(R"({"suggestion":"pass"})"); };
  EXPECT_EQ(Check("after", 20 + TextFilter::kLockSeconds), "pass");
  EXPECT_EQ(filter_.FailMessageCount(), 0);
}

class DungeonEventsTest : public ::testing::Test {
 protected:
  TemporaryFolder folder_;
  engine::Preferences preferences_{folder_.Path() / "preferences"};
};

// A value with `count` "{" characters.
std::string Braces(int count) {
  // For a count of 2 this builds {"a":{"a":1}}, valid JSON whose nesting gives the wanted number
  // of braces.
  std::string value;
  for (int brace = 0; brace < count; ++brace) value += "{\"a\":";
  value += "1";
  for (int brace = 0; brace < count; ++brace) value += "}";
  return value;
}

TEST_F(DungeonEventsTest, ReportEachNewStageOnceInOrder) {
  preferences_.SetInt("hardDungeonLevel", 2);
  preferences_.SetInt("normalDungeonLevel", 14);
  const std::string result =
      R"({"hard":)" + Braces(7) + R"(,"normal":)" + Braces(18) + R"(,"special":["02_01","02_02","02_03"]})";
  // The stage reached is the brace count less two: 7 gives 5 and 18 gives 16. Stored levels 2 and
  // 14 make the new stages 3 to 5 and 15 to 16. Hard chapters hold three stages, so stage 4 is
  // 2-1; normal chapters hold fifteen, so stage 16 is 2-1. The special stages come from their
  // listed names instead.
  EXPECT_EQ(DungeonEvents(result, preferences_),
            (std::vector<std::string>{"hardDungeonLevel,1-3", "hardDungeonLevel,2-1", "hardDungeonLevel,2-2",
                                      "normalDungeonLevel,1-15", "normalDungeonLevel,2-1",
                                      "special02DungeonLevel,1-1", "special02DungeonLevel,1-2",
                                      "special02DungeonLevel,1-3"}));
  EXPECT_EQ(preferences_.GetInt("hardDungeonLevel"), 5);
  EXPECT_EQ(preferences_.GetInt("normalDungeonLevel"), 16);
  EXPECT_TRUE(DungeonEvents(result, preferences_).empty()) << "each stage is reported once";

  // A null value ends the handling there.
  EXPECT_TRUE(DungeonEvents(R"({"hard":null,"normal":)" + Braces(30) + "}", preferences_).empty());
}

TEST(RebateAmount, IsTheHundredthsTruncatedAndNothingForAnUnreadableValue) {
  // 1999 hundredths are 19.99, cut down to 19 and not rounded to 20. The value must be a JSON
  // string: the bare number 1999 below gives nothing.
  EXPECT_EQ(RebateAmount(R"({"messageValue":"1999"})"), 19);
  for (const char* none : {R"({"messageValue":"false"})", R"({})", R"({"messageValue":"12a"})",
                           R"({"messageValue":1999})", "not json", R"({"messageValue":"-300"})"})
    EXPECT_FALSE(RebateAmount(none)) << none;
}

}  // namespace
}  // namespace lumenfort::sdk
