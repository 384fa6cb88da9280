/*
 * Drives the HTTP clients over real sockets: a loopback server on its own thread gives the answers
 * that each test registers, and the client reaches it through the curl transport. The later tests,
 * on the readers, the empty response and the JSON formatter, need no server. Handlers run on the
 * server's side and write into locals of the test, which reads them after the client call has
 * returned.
 */
#include "sdk/http_clients.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "net/transport_curl.h"
#include "sdk/json_formatter.h"

namespace lumenfort::sdk {
namespace {

using namespace std::chrono_literals;

// A real HTTP server on a free loopback port, answering from its own thread.
class LoopbackServer {
 public:
  LoopbackServer() {
    // Binding comes before the thread starts, so the port is known and Url() is usable once the
    // constructor ends.
    port_ = server_.bind_to_any_port("127.0.0.1");
    // Listening blocks, hence the thread. The constructor then waits until the server runs, so
    // that no request comes too early.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackServer() {
    // Stopping makes the listen call return; without it the join would wait forever.
    server_.stop();
    thread_.join();
  }
  httplib::Server& Server() { return server_; }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

class HttpClientsTest : public ::testing::Test {
 protected:
  // Must stay above the transport, which takes its address from the running server.
  LoopbackServer server_;
  CurlTransport transport_{server_.Url()};
};

TEST_F(HttpClientsTest, PostsFieldsInThePublishersBodyFormat) {
  std::string received;
  std::string userAgent;
  server_.Server().Post("/cross", [&](const httplib::Request& request, httplib::Response& response) {
    received = request.body;
    userAgent = request.get_header_value("User-Agent");
    response.set_content(R"({"resultCode":0,"key1":"ON"})", "text/plain");
  });

  HttpClients client(transport_);
  client.UserAgent = "lumenfort-test";
  const ResultResponse answer = client.OpenPostUrl(server_.Url() + "/cross", {}, {{"a", "1"}, {"b", "2"}});

  // Fields are joined by a semicolon, not a comma, so this body is not valid JSON. Two fields of 7
  // characters, the separator and two braces make the 17 below.
  EXPECT_EQ(received, R"({"a":"1";"b":"2"})");
  EXPECT_EQ(received.size(), 17u);
  EXPECT_EQ(userAgent, "lumenfort-test");
  EXPECT_EQ(answer.StatusCode(), "OK");
  EXPECT_EQ(answer.Method(), "POST");
  const auto fields = HttpClients::JsonToDict(*answer.GetContent("utf-8"));
  // Values come back as text, so the number 0 is read as "0".
  EXPECT_EQ(*fields, (TextDictionary{{"resultCode", "0"}, {"key1", "ON"}}));

  EXPECT_EQ(HttpClients::DictToBytes({}), "{}");
}

TEST_F(HttpClientsTest, ASilentServerIsAFailedRequestAfterTheTimeOut) {
  // Atomic because the test sets it while the handler's thread reads it.
  std::atomic<bool> release = false;
  server_.Server().Post("/silent", [&](const httplib::Request&, httplib::Response& response) {
    // Waits up to 100 * 10 ms, about a second and well past the client's 200 ms, but not without
    // end, so that the server can still be stopped.
    for (int wait = 0; wait < 100 && !release; ++wait) std::this_thread::sleep_for(10ms);
    response.set_content("{}", "text/plain");
  });

  HttpClients client(transport_, 200ms);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_THROW(client.OpenPostUrl("/silent", {}, {}), HttpClientError);
  // A loose bound against hanging. The server would answer after about a second, so it is the
  // throw above that shows the time-out.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
  release = true;
}

TEST_F(HttpClientsTest, ARedirectLoopStopsAtTheLimit) {
  int requests = 0;
  server_.Server().Get("/loop", [&](const httplib::Request&, httplib::Response& response) {
    ++requests;
    response.set_redirect("/loop", 302);
  });
  // The loop is served for GET and POST alike, so the count holds whichever method the client uses
  // after a 302.
  server_.Server().Post("/loop", [&](const httplib::Request&, httplib::Response& response) {
    ++requests;
    response.set_redirect("/loop", 302);
  });

  HttpClients client(transport_);
  EXPECT_THROW(client.OpenGetUrlRedirect("/loop", {}, nullptr), HttpClientError);
  // The first request plus each redirect followed; the next redirect is the one that throws.
  EXPECT_EQ(requests, HttpClients::kMaxRedirects + 1);

  requests = 0;
  EXPECT_THROW(client.OpenPostUrl("/loop", {}, {}), HttpClientError);
  EXPECT_EQ(requests, HttpClients::kMaxRedirects + 1);

  // Without automatic redirects the 302 itself comes back, once shown to the action.
  requests = 0;
  int shown = 0;
  const ResultResponse found = client.OpenPostUrlRedirect("/loop", {}, {}, [&](const ResultResponse&) {
    ++shown;
    // Returning true does not make this call follow the redirect, as the single request shows.
    return true;
  });
  EXPECT_EQ(found.StatusCode(), "Found");
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(shown, 1);
}

TEST_F(HttpClientsTest, FollowsARedirectWithTheFirstHeadersOnlyAndKeepsCookies) {
  // A missing header reads as an empty string, so this start value shows that the second handler
  // really ran.
  std::string secondHeader = "unset";
  std::string cookie;
  server_.Server().Get("/start", [&](const httplib::Request&, httplib::Response& response) {
    response.set_header("Set-Cookie", "visit=7; Path=/");
    response.set_redirect("/end", 302);
  });
  server_.Server().Get("/end", [&](const httplib::Request& request, httplib::Response& response) {
    secondHeader = request.get_header_value("X-Extra");
    cookie = request.get_header_value("Cookie");
    response.set_content("done", "text/plain");
  });

  HttpClients client(transport_);
  const ResultResponse answer = client.OpenGetUrlRedirect("/start", {{"X-Extra", "1"}}, nullptr);
  EXPECT_EQ(*answer.GetContent("utf-8"), "done");
  EXPECT_EQ(secondHeader, "");
  // Only the name and value go back to the server; the Path attribute stays with the client.
  EXPECT_EQ(cookie, "visit=7");

  // Declining the redirect hands back the 302.
  EXPECT_EQ(client.OpenGetUrlRedirect("/start", {}, [](const ResultResponse&) { return false; }).StatusCode(),
            "Found");
}

TEST_F(HttpClientsTest, AnErrorStatusOrAClosedPortFails) {
  server_.Server().Post("/broken",
                        [](const httplib::Request&, httplib::Response& response) { response.status = 500; });
  HttpClients client(transport_);
  EXPECT_THROW(client.OpenPostUrl("/broken", {}, {}), HttpClientError);

  // Nothing is expected to listen on this port, so the request fails without any HTTP status, and
  // the client reports it with the same exception as a 500.
  CurlTransport nowhere("http://127.0.0.1:1");
  HttpClients lost(nowhere);
  EXPECT_THROW(lost.OpenPostUrl("/cross", {}, {}), HttpClientError);
}

TEST(HttpClientsReaders, SplitFlatAndNestedAnswers) {
  // Empty text gives an empty result, while a repeated key or a key without a value throws.
  EXPECT_FALSE(HttpClients::JsonToDict(""));
  EXPECT_THROW(HttpClients::JsonToDict(R"({"a":1,"a":2})"), HttpClientError);
  EXPECT_THROW(HttpClients::JsonToDict(R"({"a"})"), HttpClientError);

  const auto outer = HttpClients::JsonToDictWithObject(R"( {"httpStatus": 200,"data": {"sent":"yes"}} )");
  ASSERT_TRUE(outer);
  EXPECT_EQ(outer->at("httpStatus"), "200");
  // A nested object is kept as its raw text, which can go through the same reader again, as the
  // next line does.
  EXPECT_EQ(outer->at("data"), R"({"sent":"yes"})");
  EXPECT_EQ(HttpClients::JsonToDictWithObject(outer->at("data"))->at("sent"), "yes");
  EXPECT_FALSE(HttpClients::JsonToDictWithObject(""));
  EXPECT_THROW(HttpClients::JsonToDictWithObject(R"({"a":1,"b"})"), HttpClientError);
}

TEST(HttpClientsReaders, ResponseWithoutAnswerIsEmpty) {
  const ResultResponse none;
  EXPECT_EQ(none.StatusCode(), "");
  EXPECT_EQ(none.Method(), "");
  EXPECT_FALSE(none.GetContent("utf-8"));
  // Without an answer there are no headers to point to, so a caller has to check for null.
  EXPECT_EQ(none.Headers(), nullptr);
}

TEST(JsonFormatter, BreaksLinesOutsideStringsOnly) {
  // The escaped quote does not end the string, so the comma after it breaks no line.
  EXPECT_EQ(FormatJson(R"({"a":[1,2],"b":"x\",y"})"),
            "{\n    \"a\": [\n        1,\n        2\n    ],\n    \"b\": \"x\\\",y\"\n}");
  // Closing braces without a partner do not push the depth below zero: each gets its own line with
  // no indent.
  EXPECT_EQ(FormatJson("}}"), "\n}\n}");
}

}  // namespace
}  // namespace lumenfort::sdk
