#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "backend/backend_fixture.h"

namespace lumenfort::backend {
namespace {

constexpr int kKills = 200;
constexpr int kMaxStep = 1000;

// In a child process: writes one tutorial step after another, telling the parent each one that was
// answered, until it is killed.
[[noreturn]] void WriteStepsUntilKilled(const std::filesystem::path& file, int writeEnd) {
  ManualClock clock;
  Backend backend(file, TestTitle(), clock);
  const auto call = [&](const std::string& path, const std::string& body, const std::string& token) {
    HttpRequest request{.path = path, .body = body};
    if (!token.empty()) request.headers[std::string(kSessionHeader)] = "Bearer " + token;
    return ParseJson(backend.Handle(request).body);
  };
  const std::string token = call("/login", R"({"customId": "p"})", "")["sessionToken"];
  const Json data = call("/player-data", "{}", token)["data"];
  int step = data.contains("tutorial_progress") ? std::stoi(data["tutorial_progress"].get<std::string>()) : 0;
  for (;;) {
    step = (step + 1) % (kMaxStep + 1);
    const Json answer = call("/player-data/update",
                             R"({"data": {"tutorial_progress": ")" + std::to_string(step) + "\"}}", token);
    if (answer.contains("error") || write(writeEnd, &step, sizeof step) != sizeof step) _exit(1);
  }
}

TEST_F(BackendTest, AKilledBackendLeavesASoundFileWithEveryAnsweredCall) {
  backend_.reset();
  std::mt19937 random(7);
  int answered = -1;
  // What the file held before this child ran: the child starts from it, so a step it wrote but could not
  // report counts from here.
  std::string before = "-1";
  for (int kill = 0; kill < kKills; ++kill) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      WriteStepsUntilKilled(File(), pipeEnds[1]);
    }
    close(pipeEnds[1]);
    usleep(std::uniform_int_distribution<useconds_t>(2'000, 40'000)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    bool answeredNow = false;
    for (int step = 0; read(pipeEnds[0], &step, sizeof step) == sizeof step;) {
      answered = step;
      answeredNow = true;
    }
    close(pipeEnds[0]);

    {
      SQLite::Database reader(File().string(), SQLite::OPEN_READONLY);
      ASSERT_EQ(reader.execAndGet("PRAGMA integrity_check").getString(), "ok") << "kill " << kill;
    }
    // The last answered step is stored; the one in flight may be too.
    Reopen();
    const std::string token = SignIn("p");
    const std::string stored =
        Call("/player-data", "{}", token).body["data"].value("tutorial_progress", "-1");
    const int reference = answeredNow ? answered : std::stoi(before);
    if (reference >= 0) {
      EXPECT_THAT(stored, ::testing::AnyOf(std::to_string(reference),
                                           std::to_string((reference + 1) % (kMaxStep + 1))))
          << "kill " << kill;
    }
    before = stored;
    backend_.reset();
  }
  EXPECT_GE(answered, 0);
}

}  // namespace
}  // namespace lumenfort::backend
