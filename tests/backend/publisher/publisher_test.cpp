/*
 * Takes phone and Apple sign-in through the backend's request handler, from asking for a code to
 * the login that needs the proof, and also covers the word filter, the switches, two dungeon and
 * rebate scripts and the program that delivers codes. A code goes out through the SMS delivery, is
 * confirmed in exchange for a proof, and the proof then accompanies the login. The fixture shares
 * its inbox with the backend, since the tests can learn a code only there. Tests that need other
 * settings open the backend again on the same file.
 */
#include "backend/publisher/publisher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <thread>

#include "backend/backend_fixture.h"
#include "backend/publisher/program_sms_delivery.h"
#include "base/installation.h"
#include "base/log.h"

namespace lumenfort::backend {
namespace {

// Stands in for the phone: keeps what it was handed, or refuses.
struct PhoneInbox final : SmsDelivery {
  // A refusal leaves last as it was, so an empty last means that no code has been handed over.
  bool Deliver(const std::string& phone, const std::string& code) override {
    if (!isWorking) return false;
    last = {phone, code};
    return true;
  }
  bool isWorking = true;
  std::pair<std::string, std::string> last;
};

// Confirms one pair of user and token and refuses every other.
struct TestAppleTokens final : AppleTokens {
  Verdict Check(const std::string& userId, const std::string& token) override {
    return userId == kUser && token == "good-token" ? Verdict::kConfirmed : Verdict::kRefused;
  }
  static constexpr const char* kUser = "001234.0123456789abcdef0123456789abcdef.0042";
};

constexpr const char* kPhone = "13800138000";

class PublisherTest : public BackendTest {
 protected:
  // inbox_ has its own initializer, which runs before this body, so the setup already holds the
  // phone that the tests look into. Apple sign-in starts without a checker.
  PublisherTest() { Open({.sms = inbox_, .apple = nullptr, .blockedWords = {"badword", "坏词"}}); }

  // The default switches leave out key2 on purpose of no test but the switch answer, where it
  // reads as "OFF".
  void Open(PublisherSetup setup, const std::string& switches = R"({"key1":"ON","key3":"OFF"})") {
    Title title = TestTitle();
    title.data["vantoric_swtich"] = switches;
    title.data["rebate_amounts"] = R"({"13900139000": 1999})";
    // Closes the old backend first; the assignment below would otherwise build the new one on the
    // same file while the old one still had it open.
    backend_.reset();
    backend_ = std::make_unique<Backend>(File(), std::move(title), clock_, std::move(setup));
  }

  // Returns the body alone, because the phone calls report their result inside it as httpStatus.
  // No session token is sent.
  std::string Raw(std::string_view path, const std::string& body) {
    return backend_->Handle({.method = "POST", .path = std::string(path), .headers = {}, .body = body}).body;
  }
  std::string SendCode(const std::string& phone) {
    return Raw(kSendCodePath, R"({"phone":")" + phone + R"("})");
  }
  // The proof, or empty when the code is refused.
  std::string Confirm(const std::string& phone, const std::string& code, const std::string& titleId = "T") {
    // The fields are parted by semicolons, which is not valid JSON; the backend has to read this
    // form.
    const std::string answer = Raw(kConfirmCodePath, R"({"phone":")" + phone + R"(";"code":")" + code +
                                                         R"(";"titleId":")" + titleId + R"("})");
    const Json parsed = ParseJson(answer);
    // An answer of 200 without a proof also gives an empty string, so callers can compare with ""
    // for both.
    return parsed["httpStatus"] == 200 ? parsed["data"].value("proof", "") : "";
  }
  int LoginStatus(const std::string& id, const std::string& proof) {
    Json body = {{"deviceId", id}};
    // Leaves the field out altogether when there is no proof, instead of sending an empty one.
    if (!proof.empty()) body["proof"] = proof;
    return Call("/login", DumpJson(body)).status;
  }

  std::shared_ptr<PhoneInbox> inbox_ = std::make_shared<PhoneInbox>();
};

TEST_F(PublisherTest, ACodeIsBoundToItsNumberWorksOnceAndYieldsTheProofThatTheLoginNeeds) {
  EXPECT_EQ(LoginStatus(kPhone, ""), 403);

  const std::string sent = SendCode(kPhone);
  EXPECT_EQ(ParseJson(sent)["httpStatus"], 200);
  const auto [phone, code] = inbox_->last;
  EXPECT_EQ(phone, kPhone);
  ASSERT_EQ(code.size(), 6u);
  // The answer goes to whoever asked, so it must not give away the code.
  EXPECT_EQ(sent.find(code), std::string::npos);

  // A code tried with another number is refused but not used up: it still works for its own number
  // on the next line.
  EXPECT_EQ(Confirm("13800138001", code), "");
  const std::string proof = Confirm(kPhone, code);
  ASSERT_EQ(proof.size(), 64u);
  EXPECT_EQ(Confirm(kPhone, code), "") << "a code works once";

  // Changes only the first character, so the length stays right and the content alone is wrong.
  // The true proof still works afterwards.
  EXPECT_EQ(LoginStatus(kPhone, (proof[0] == '0' ? "1" : "0") + proof.substr(1)), 403);
  EXPECT_EQ(LoginStatus(kPhone, proof), 200);
  EXPECT_EQ(LoginStatus("0123456789abcdef0123456789abcdef", ""), 200) << "guests need no proof";

  // Linking the number to another account needs the proof too.
  const std::string token = SignIn("guest-account");
  EXPECT_EQ(Call("/link", Json{{"kind", "device"}, {"id", "13700137000"}}, token).status, 403);
}

TEST_F(PublisherTest, CodesExpireAllowFewTriesAndAreNotResentAtOnce) {
  SendCode(kPhone);
  const std::string first = inbox_->last.second;
  // The clock has not moved since the first request, so a second one comes too soon.
  EXPECT_EQ(ParseJson(SendCode(kPhone))["httpStatus"], 429);
  // Advances by exactly the lifetime, which pins the boundary: at that second the code is already
  // void. It is also long enough for a new code to be sent.
  clock_.Advance(SmsCodes::kLifetimeSeconds);
  EXPECT_EQ(Confirm(kPhone, first), "") << "expired";

  SendCode(kPhone);
  const std::string second = inbox_->last.second;
  // Picks a guess that cannot be the real code, even if that happens to be 000000.
  const std::string wrong = second == "000000" ? "111111" : "000000";
  for (int attempt = 0; attempt < SmsCodes::kMaxTries; ++attempt) EXPECT_EQ(Confirm(kPhone, wrong), "");
  EXPECT_EQ(Confirm(kPhone, second), "") << "void after too many tries";
  // Once the code is void, an empty one must not pass for it.
  EXPECT_EQ(Confirm(kPhone, ""), "");
}

TEST_F(PublisherTest, OnlyPlainMainlandNumbersGetACode) {
  // In turn: a wrong first digit, ten digits, a letter, the field given twice, an escaped quote
  // inside the number, a full-width digit, no field, and no body.
  for (const std::string body : {R"({"phone":"23800138000"})", R"({"phone":"1380013800"})",
                                 R"({"phone":"1380013800a"})", R"({"phone":"13800138000";"phone":"1"})",
                                 R"({"phone":"138001\"38000"})", R"({"phone":"１3800138000"})", "{}", ""}) {
    EXPECT_EQ(ParseJson(Raw(kSendCodePath, body))["httpStatus"], 400) << body;
  }
  // None of the refused numbers reached the delivery.
  EXPECT_EQ(inbox_->last.first, "");

  // A delivery that fails and one that is not set up both end in 503, so the caller is not told
  // that a code is on its way.
  inbox_->isWorking = false;
  EXPECT_EQ(ParseJson(SendCode(kPhone))["httpStatus"], 503);
  Open({});
  EXPECT_EQ(ParseJson(SendCode(kPhone))["httpStatus"], 503) << "without a delivery phone sign-in is refused";
}

TEST_F(PublisherTest, NoLogLineOrRowHoldsACode) {
  // Starts before the first request, so the lines of the whole exchange are captured.
  const Log::Capture log;
  SendCode(kPhone);
  const std::string code = inbox_->last.second;
  // A wrong guess takes the refusal path as well, whose log lines must not name the code either.
  Confirm(kPhone, "999999" == code ? "000000" : "999999");
  const std::string proof = Confirm(kPhone, code);
  LoginStatus(kPhone, proof);
  EXPECT_EQ(log.Text().find(code), std::string::npos);
  EXPECT_EQ(log.Text().find(proof), std::string::npos);
  const std::string stored = StoredState();
  EXPECT_EQ(stored.find(code), std::string::npos);
  EXPECT_EQ(stored.find(proof), std::string::npos);
  // The number was just used to log in, yet its plain text must not be in the stored state.
  EXPECT_EQ(stored.find(kPhone), std::string::npos);
}

TEST_F(PublisherTest, ReviewAndTestRulesWorkOnlyWhenSet) {
  // Unset settings match nothing, not even empty input.
  EXPECT_EQ(Confirm(kPhone, "123456", ""), "");

  // No code is sent in this test: the review pair and the test code are confirmed from the
  // settings alone. The test code works for a number other than the review phone, but only with
  // its own title id.
  Open({.sms = inbox_,
        .reviewPhone = kPhone,
        .reviewCode = "123456",
        .testTitleId = "AB12C",
        .testCode = "4321"},
       R"({"key3":"ON"})");
  EXPECT_NE(Confirm(kPhone, "123456"), "");
  EXPECT_NE(Confirm("13700137000", "4321", "AB12C"), "");
  EXPECT_EQ(Confirm("13700137000", "4321", "OTHER"), "");

  Open({.sms = inbox_, .reviewPhone = kPhone, .reviewCode = "123456"}, R"({"key3":"OFF"})");
  EXPECT_EQ(Confirm(kPhone, "123456"), "") << "the review rule needs its switch";
}

TEST_F(PublisherTest, FiltersWordsAndAnswersTheSwitches) {
  const auto suggestion = [&](const std::string& word) {
    return ParseJson(
        Raw(kValidateWordsPath, DumpJson(Json{{"appID", "lumenfort"}, {"word", word}})))["suggestion"];
  };
  EXPECT_EQ(suggestion("hello"), "pass");
  // Matches once case and spaces are set aside: the text becomes "abadword!", which contains
  // "badword".
  EXPECT_EQ(suggestion("a B a d W o r d!"), "block");
  // The blocked word stands inside a longer run of characters with no space to mark it off.
  EXPECT_EQ(suggestion("这是坏词"), "block");
  EXPECT_EQ(suggestion("quote \" and \\ pass"), "pass");
  EXPECT_EQ(ParseJson(Raw(kValidateWordsPath, "not json"))["code"], 400);

  // Compared as text, so the order of the keys counts too.
  EXPECT_EQ(Raw(kSwitchPath, R"({"appName":"lumenfort";"platform":"ios"})"),
            R"({"resultCode":0,"key1":"ON","key2":"OFF","key3":"OFF"})");
  // Switch data that cannot be parsed gives a failing result code and no keys.
  Open({}, "not json");
  EXPECT_EQ(Raw(kSwitchPath, "{}"), R"({"resultCode":1})");
}

TEST(WordList, TheShippedListLoadsWithoutItsNotes) {
  const auto words = LoadWordList((AssetFolder() / kBlockedWordsFile).string());
  ASSERT_TRUE(words.has_value());
  EXPECT_TRUE(std::ranges::find(*words, "admin") != words->end());
  EXPECT_TRUE(std::ranges::none_of(*words, [](const std::string& word) {
    return word.empty() || word.starts_with('#') || word.ends_with(' ');
  }));
  // A missing file gives no value rather than an empty list, so the two can be told apart.
  EXPECT_FALSE(LoadWordList("no/such/list.txt").has_value());
}

TEST_F(PublisherTest, AnAppleTokenYieldsAProofOnlyWhereItCanBeChecked) {
  const std::string check =
      DumpJson(Json{{"userId", TestAppleTokens::kUser}, {"identityToken", "good-token"}});
  // The fixture has no checker, and the reason says so; "refused" is kept for a token that was
  // checked and turned down.
  EXPECT_EQ(ParseJson(Raw(kAppleCheckPath, check))["reason"], "unavailable");

  Open({.apple = std::make_shared<TestAppleTokens>()});
  EXPECT_EQ(ParseJson(Raw(kAppleCheckPath, DumpJson(Json{{"userId", TestAppleTokens::kUser},
                                                         {"identityToken", "forged"}})))["reason"],
            "refused");
  const Json confirmed = ParseJson(Raw(kAppleCheckPath, check));
  ASSERT_TRUE(confirmed["confirmed"].get<bool>());
  EXPECT_EQ(LoginStatus(TestAppleTokens::kUser, ""), 403);
  EXPECT_EQ(LoginStatus(TestAppleTokens::kUser, confirmed["proof"]), 200);
}

TEST_F(PublisherTest, DungeonDataCountsClearsAndRebatesFollowAnUpgradedGuest) {
  const std::string token = NewPlayer();
  // Clears are written by the dungeon scripts; here straight into the file.
  {
    // The block closes this connection before the script reads the row. Only one account exists
    // here, so the query without a condition finds the right player.
    SQLite::Database writer(File().string(), SQLite::OPEN_READWRITE);
    const std::string playerId = writer.execAndGet("SELECT player_id FROM accounts").getString();
    SQLite::Statement insert(writer, "INSERT INTO read_only_data(player_id, key, value) VALUES(?, ?, ?)");
    insert.bind(1, playerId);
    insert.bind(2, "dungeon_clear_hard");
    insert.bind(3, R"({"ClearInfoList":[{"Id":"01_01","Star":3},{"Id":"01_02","Star":1}]})");
    insert.exec();
  }
  const Json data = Script(token, "getDungeonData", {{"param", "hahaha"}});
  // Counts objects by their opening braces. Two stored clears give 2 + 2 in "hard"; "normal" has
  // no stored clears and shows the 2 that are there regardless.
  const auto braces = [](const Json& value) { return std::ranges::count(DumpJson(value), '{'); };
  EXPECT_EQ(braces(data["hard"]), 2 + 2);
  EXPECT_EQ(braces(data["normal"]), 0 + 2);

  EXPECT_EQ(Script(token, "checkRebate", {{"id", "13900139000"}})["messageValue"], "1999");
  EXPECT_EQ(Script(token, "checkRebate", {{"id", "guest"}})["messageValue"], "false");
  // Ties the rebate to the account: the check that follows names a number without a rebate of its
  // own and still gets 1999.
  Script(token, "upgradeGuestRebate", {{"id", "13900139000"}});
  EXPECT_EQ(Script(token, "checkRebate", {{"id", "13700137000"}})["messageValue"], "1999");
}

TEST(ProgramSmsDelivery, HandsTheNumberAndCodeToTheProgramAsArguments) {
  TemporaryFolder folder;
  const auto program = folder.Path() / "deliver";
  const auto written = folder.Path() / "written";
  {
    std::ofstream script(program);
    // Writes the number of arguments and then the first two, so an extra or a split argument would
    // show.
    script << "#!/bin/sh\nprintf '%s|%s|%s' \"$#\" \"$1\" \"$2\" > " << written.string() << "\n";
  }
  // The stream is closed by now, which matters because Linux refuses to run a file that is still
  // open for writing.
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);

  ASSERT_TRUE(ProgramSmsDelivery(program.string()).Deliver(kPhone, "012345"));
  // Deliver may return before the program is done, so this waits up to 200 times 10 ms for its
  // file.
  for (int wait = 0; wait < 200 && !std::filesystem::exists(written); ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The shell creates the file before printf fills it, so its existence alone does not mean that
  // the text is there.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::ifstream in(written);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The leading zero survives because the code is passed as text.
  EXPECT_EQ(text, "2|13800138000|012345");

  EXPECT_FALSE(ProgramSmsDelivery((folder.Path() / "missing").string()).Deliver(kPhone, "012345"));
}

}  // namespace
}  // namespace lumenfort::backend
