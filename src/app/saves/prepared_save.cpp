#include "app/saves/prepared_save.h"

#include <fmt/core.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <vector>

#include "app/game.h"
#include "app/saves/play_forward.h"
#include "app/saves/save_session.h"
#include "backend/backend.h"
#include "base/clock.h"
#include "base/files.h"
#include "base/installation.h"
#include "base/json.h"
#include "base/random.h"
#include "engine/device/preferences.h"
#include "sdk/anti_addict_manager.h"
#include "sdk/vantoric_account.h"

namespace lumenfort::saves {

namespace {

// What the menu keeps once it has been agreed to and watched; the menu's own keys.
constexpr std::string_view kAgreedConsent = "is_agree_gdpr";
constexpr std::string_view kOpeningSeen = "is_opening_seen";
// The first server of the list, which a newcomer's start button joins.
constexpr std::string_view kFirstServer{};
// The tutorial's steps as the menu moves them on: the first battle ends before step 4, whose reward is
// then claimed, and from the last step on the tutorial is over.
constexpr int kTutorialRewardStep = 4;
constexpr int kTutorialDone = 6;
constexpr std::string_view kTutorialReward = "tutorial_gem";
// The guest has verified as an adult, so that no play-time notice stands between start and home.
constexpr int kAdultAge = sdk::AntiAddictManager::kAdultAbove + 13;
// Bumped whenever the way a save is made changes, so that the cache makes it again.
constexpr int kMakerVersion = 14;
// Sets the world's ids apart from its chance, which draws from the same seed.
constexpr std::uint64_t kIdStream = 0x1D5EED;

// Names the player as the menu's name maker would, from a small list of its own.
constexpr std::array<std::string_view, 4> kNames = {"Lanternwright", "Duskwarden", "Emberveil",
                                                    "Glimmerhart"};

std::string TitleFingerprint(const std::filesystem::path& titleFolder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(titleFolder))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::ranges::sort(files);
  // FNV-1a over the names and contents of the title's files.
  std::uint64_t hash = 14695981039346656037ull;
  const auto mix = [&hash](std::string_view bytes) {
    for (const char byte : bytes) {
      hash ^= static_cast<unsigned char>(byte);
      hash *= 1099511628211ull;
    }
  };
  for (const auto& file : files) {
    mix(file.filename().string());
    mix(ReadFile(file).value_or(""));
  }
  mix(AppVersion());
  return fmt::format("{:016x}", hash);
}

bool HoldsSave(const std::filesystem::path& folder) {
  return std::filesystem::exists(folder / kGamePreferencesFile) ||
         std::filesystem::exists(folder / kGameWorldFile);
}

void PlayTutorial(SaveSession& session) {
  // The steps as the menu records them; the first floor, the tutorial's battle, is the first that the
  // playing forward wins.
  session.UpdatePlayerData({{"tutorial_progress", "2"}});
  session.UpdatePlayerData({{"tutorial_progress", "3"}});
  session.UpdatePlayerData({{"tutorial_progress", std::to_string(kTutorialRewardStep)}});
  session.Script("oneTimeReward", {{"id", std::string(kTutorialReward)}});
  for (int step = kTutorialRewardStep + 1; step <= kTutorialDone; ++step)
    session.UpdatePlayerData({{"tutorial_progress", std::to_string(step)}});
}

// Where a save is made: in memory where the system has a memory file system, since every backend call
// waits for its disk flush and a save is thousands of calls. Removed with all it holds.
class MakingFolder {
 public:
  explicit MakingFolder(const std::string& name) {
    const std::filesystem::path memory = "/dev/shm";
    const std::filesystem::path base =
        std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path();
    path_ = base / fmt::format("lumenfort-{}-{}", name, getpid());
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~MakingFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  MakingFolder(const MakingFolder&) = delete;
  MakingFolder& operator=(const MakingFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
  for (const auto& entry : std::filesystem::directory_iterator(from))
    std::filesystem::copy(entry.path(), to / entry.path().filename(),
                          std::filesystem::copy_options::overwrite_existing);
}

}  // namespace

void MakeSave(const std::filesystem::path& folder, SaveKind kind, std::uint64_t seed) {
  if (HoldsSave(folder)) throw SaveError(fmt::format("{} already holds a save", folder.string()));
  const SavePlan& plan = PlanOf(kind);
  // The save's days end before the moment that a scripted run starts at.
  ManualClock clock(ManualClock::kDefaultStart - static_cast<double>(plan.days + 1) * kSecondsPerDay);
  Random random(seed);
  engine::Preferences preferences(folder / kGamePreferencesFile);
  const std::string deviceId = engine::DeviceId(preferences, [&random] { return random.Bits(); });
  {
    // The player's own world takes the desktop store's purchases, as the game's does.
    backend::Title title = backend::LoadTitle(AssetFolder() / "title");
    title.grantsStorePurchases = true;
    // Its ids follow the seed as well, so that the rivals' deeds, which follow ids, replay alike.
    backend::Backend backend(folder / kGameWorldFile, std::move(title), clock, Random(seed),
                             backend::PublisherSetup{}, /*withRivals=*/true,
                             backend::PublicIds::Seeded(seed ^ kIdStream));
    SaveSession session(backend);
    session.LoginWithDevice(deviceId);
    session.Script("defaultPlayerSetting");
    session.Script("updateVirtualServer", {{"serverId", std::string(kFirstServer)}});
    session.SetDisplayName(std::string(kNames[seed % kNames.size()]));
    PlayTutorial(session);
    PlayForward(session, clock, plan, backend.GetTitle().balance, backend.GetTitle().settings.MineMinLevel);
  }
  sdk::VantoricAccount account(preferences, clock);
  account.SetIsGuest(true);
  account.SetIsAppleID(false);
  account.SetLoggedAccountId(deviceId);
  account.SetLogged(true);
  account.SetLoggedIsVerified(true);
  account.SetLoggedUserAge(kAdultAge);
  preferences.SetInt(kAgreedConsent, 1);
  preferences.SetInt(kOpeningSeen, 1);
  preferences.Save();
}

std::optional<std::string> PlaceSave(const std::filesystem::path& folder, SaveKind kind, std::uint64_t seed,
                                     const std::filesystem::path& cache) {
  if (HoldsSave(folder))
    return fmt::format("{} already holds a save; choose an empty data folder", folder.string());
  const std::string name = fmt::format("{}-{}-{}-v{}", PlanOf(kind).name, seed,
                                       TitleFingerprint(AssetFolder() / "title"), kMakerVersion);
  const std::filesystem::path cached = cache / name;
  if (std::filesystem::exists(cached / kGameWorldFile)) {
    CopyFolder(cached, folder);
    return std::nullopt;
  }
  const MakingFolder making(name);
  MakeSave(making.Path(), kind, seed);
  // Into the cache, and moved into place in one step, so that runs side by side never see half a save.
  std::error_code fault;
  const std::filesystem::path staged = cache / fmt::format("{}.staged-{}", name, getpid());
  std::filesystem::create_directories(staged, fault);
  if (!fault) {
    CopyFolder(making.Path(), staged);
    std::filesystem::rename(staged, cached, fault);
    if (fault) std::filesystem::remove_all(staged, fault);
  }
  CopyFolder(making.Path(), folder);
  return std::nullopt;
}

std::filesystem::path BuildSaveCache() {
  return AssetFolder().parent_path() / "saves";
}

}  // namespace lumenfort::saves
