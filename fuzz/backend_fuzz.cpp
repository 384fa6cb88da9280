// Feeds the backend's one entry point with whatever the fuzzer makes of a request. An input is three parts
// on their own lines: the path, who calls (0 nobody, 1 or 2 one of two players signed in at the start),
// and the body. Every input must be answered: no crash, no undefined behaviour, no leak.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include <unistd.h>

#include "backend/backend.h"
#include "backend/publisher/publisher.h"
#include "backend/scripts/script.h"
#include "base/clock.h"
#include "base/http.h"
#include "base/json.h"

namespace {

using namespace lumenfort;

// The calls the game makes, as seeds for the fuzzer to start from.
constexpr std::string_view kPaths[] = {"/login",
                                       "/display-name",
                                       "/language",
                                       "/link",
                                       "/unlink",
                                       "/push",
                                       "/title-data",
                                       "/news",
                                       "/player-data",
                                       "/player-data/update",
                                       "/read-only-data",
                                       "/catalog",
                                       "/inventory",
                                       "/purchase",
                                       "/coupon",
                                       "/leaderboard",
                                       "/leaderboard/around",
                                       backend::kSwitchPath,
                                       backend::kSendCodePath,
                                       backend::kConfirmCodePath,
                                       backend::kValidateWordsPath,
                                       backend::kAppleCheckPath};

struct World {
  std::filesystem::path folder;
  ManualClock clock;
  std::unique_ptr<backend::Backend> service;
  std::string tokens[2];
};

World* TheWorld() {
  static World* world = [] {
    auto* made = new World;
    made->folder = std::filesystem::temp_directory_path() / ("lumenfort-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(made->folder);
    made->service = std::make_unique<backend::Backend>(
        made->folder / "world.db", backend::LoadTitle(LUMENFORT_TITLE_FOLDER), made->clock, Random(1),
        backend::PublisherSetup{}, true);
    for (int player = 0; player < 2; ++player) {
      const HttpResponse login = made->service->Handle(
          {.path = "/login", .body = DumpJson(Json{{"customId", "fuzz-" + std::to_string(player)}})});
      made->tokens[player] = ParseJson(login.body).value("sessionToken", "");
      made->service->Handle(
          {.path = "/script",
           .headers = {{std::string(backend::kSessionHeader), "Bearer " + made->tokens[player]}},
           .body = R"({"name":"defaultPlayerSetting"})"});
    }
    std::atexit([] { std::filesystem::remove_all(TheWorld()->folder); });
    return made;
  }();
  return world;
}

void WriteSeed(const std::filesystem::path& folder, const std::string& name, const std::string& text) {
  std::ofstream(folder / name) << text;
}

}  // namespace

// With LUMENFORT_FUZZ_SEEDS set, writes a seed for every call and script into that folder first.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (const char* seeds = std::getenv("LUMENFORT_FUZZ_SEEDS")) {
    const std::filesystem::path folder(seeds);
    std::filesystem::create_directories(folder);
    int index = 0;
    for (const std::string_view path : kPaths)
      WriteSeed(folder, "call-" + std::to_string(index++), std::string(path) + "\n1\n{}");
    for (const std::string& name : backend::AllScripts().Names())
      WriteSeed(folder, "script-" + name,
                "/script\n1\n" + DumpJson(Json{{"name", name}, {"args", Json::object()}}));
  }
  TheWorld();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t first = input.find('\n');
  if (first == std::string_view::npos) return 0;
  const std::size_t second = input.find('\n', first + 1);
  if (second == std::string_view::npos) return 0;
  World& world = *TheWorld();
  HttpRequest request{.path = std::string(input.substr(0, first)),
                      .body = std::string(input.substr(second + 1))};
  const std::string_view caller = input.substr(first + 1, second - first - 1);
  if (caller == "1" || caller == "2")
    request.headers[std::string(backend::kSessionHeader)] = "Bearer " + world.tokens[caller == "2"];
  world.service->Handle(request);
  // Days pass now and then, so that the calls that turn on the date are reached.
  if (size % 7 == 0) world.clock.Advance(3600);
  return 0;
}
