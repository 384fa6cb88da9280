// Two players of one shared world, each in a game process of their own on the same server: both join
// the same guild and read what the other wrote in its chat.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/game_fixture.h"

namespace lumenfort {
namespace {

// The home screen after the tutorial's first words, and the open guild that tops the list to join.
constexpr std::string_view kJoinGuild = R"(wait 1
tap "Dialogue Popup"
wait 0.5
tap "Dialogue Popup"
wait 0.5
tap "Dialogue Popup"
wait 1
tap "Guild Button"
wait-for "Guild Popup"
wait 1
tap "Guild Popup/Tabs/Tab 1"
wait 1
tap "Recommend Row 1/Join Button"
wait 1
expect "Leave Button"
)";
// The guild's own tab again, which loads its chat, and then the chat.
constexpr std::string_view kOpenChat = R"(tap "Guild Popup/Tabs/Tab 1"
wait 1
tap "Chat Button"
wait 1
)";
constexpr std::string_view kReturningToHome = R"(wait-for "Account Bar Text"
tap "Notification/Buttons/Cancel Button"
tap "Loading Initial Canvas 2/Button"
wait-for "Dungeon Button"
wait 3
tap "Notice Enter Button"
tap "Guild Button"
wait-for "Guild Popup"
wait 1
)";

const std::string kMira = "3";
const std::string kBrann = "11";

// Once the chat holds `rows` messages, the newest, at the foot, reads `line`. The answers come over the
// network in real time, while the game steps its own clock, so the script waits for the row itself.
std::string Reads(int rows, std::string_view line) {
  return "wait-for \"Message Row " + std::to_string(rows) + "\"\nexpect \"Message Rows/Message\" \"" +
         std::string(line) + "\"\n";
}
// Sends a line, which then stands as the chat's `rows`-th message.
std::string Sends(int rows, std::string_view line) {
  return "tap \"Message Field\"\ntype " + std::string(line) + "\ntap \"Send Button\"\n" + Reads(rows, line);
}

// A program of the build beside this test's own.
std::filesystem::path Program(std::string_view name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

class GuildTwoPlayers : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(Program("lumenfort-server")) ||
        !std::filesystem::exists(Program("lumenfort-drive")))
      GTEST_SKIP() << "the server and the driver are not built beside the tests";
    // Under the sanitizers the drivers, like the journeys, count no leaks: the system's OpenGL driver
    // leaves a few kilobytes behind when it unloads, which the leak checker cannot tell from the game's.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    setenv("ASAN_OPTIONS",
           (sanitizer ? std::string(sanitizer) + ":" : std::string()).append("detect_leaks=0").c_str(), 1);
    // The server picks a free port and says which on its first line.
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string program = Program("lumenfort-server").string();
    const std::string dataDir = (world_.Path() / "world").string();
    const char* arguments[] = {program.c_str(), "--data-dir",  dataDir.c_str(),
                               "--listen",      "127.0.0.1:0", nullptr};
    const int spawned =
        posix_spawn(&server_, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string line;
    char c = 0;
    while (spawned == 0 && read(out[0], &c, 1) == 1 && c != '\n') line += c;
    close(out[0]);
    ASSERT_EQ(spawned, 0);
    const std::size_t colon = line.rfind(':');
    ASSERT_NE(colon, std::string::npos) << "the server said: " << line;
    url_ = "http://127.0.0.1:" + line.substr(colon + 1);
  }

  void TearDown() override {
    if (server_ > 0) {
      kill(server_, SIGTERM);
      waitpid(server_, nullptr, 0);
    }
  }

  // Plays a script in a game process of its own on the player's data folder: "" when it went through,
  // or else what the driver printed. Each player's device draws from a seed of its own, so that the two
  // devices sign in as two guests.
  std::string Play(const TemporaryFolder& player, const std::string& seed, const std::string& script) {
    const std::filesystem::path scriptFile = player.Path() / "script.journey";
    const std::filesystem::path outputFile = player.Path() / "drive.out";
    std::ofstream(scriptFile) << script;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const std::string program = Program("lumenfort-drive").string();
    const std::string dataDir = player.Path().string();
    const std::string file = scriptFile.string();
    const char* arguments[] = {program.c_str(), "--seed",        seed.c_str(), "--server", url_.c_str(),
                               "--data-dir",    dataDir.c_str(), file.c_str(), nullptr};
    pid_t drive = 0;
    const int spawned =
        posix_spawn(&drive, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return "the driver did not start";
    int status = 0;
    waitpid(drive, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return "";
    std::stringstream printed;
    printed << std::ifstream(outputFile).rdbuf();
    return printed.str().substr(0, 4000);
  }

  TemporaryFolder world_;
  TemporaryFolder mira_;
  TemporaryFolder brann_;
  pid_t server_ = 0;
  std::string url_;
};

TEST_F(GuildTwoPlayers, MeetInOneGuildAndReadEachOthersChat) {
  // Both join the open guild that tops the list, whose chat holds its master's line from the world's start.
  const std::string newPlayer =
      std::string(kGuestSignIn) + std::string(kFirstStart) + std::string(kJoinGuild) + std::string(kOpenChat);
  ASSERT_EQ(Play(mira_, kMira, newPlayer + Sends(2, "Lanterns lit, who is here?")), "");
  ASSERT_EQ(
      Play(brann_, kBrann,
           newPlayer + Reads(2, "Lanterns lit, who is here?") + Sends(3, "Here, and ready for the raid")),
      "");
  EXPECT_EQ(
      Play(mira_, kMira,
           std::string(kReturningToHome) + std::string(kOpenChat) + Reads(3, "Here, and ready for the raid")),
      "");
}

}  // namespace
}  // namespace lumenfort
