#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace lumenfort::engine {
class Preferences;
}

namespace lumenfort::sdk {

enum class AchievemenType {
  LOG_IN = 0,
  FIRST_DUNGEON_CLEAR = 1,
  SUMMON = 2,
  SKIP_DUNGEON = 3,
  FIRST_ARENA_WIN = 4
};
enum class LeaderBoardType { USER_LEVEL = 0 };

// A game-services platform: a signed-in user, achievements and leaderboards by id.
class GameServices {
 public:
  virtual ~GameServices() = default;
  // `done` gets whether the user is now signed in.
  virtual void Authenticate(std::function<void(bool)> done) = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual void SignOut() = 0;
  virtual void ReportProgress(const std::string& achievementId, float progress) = 0;
  virtual void ReportScore(const std::string& leaderboardId, std::int64_t score) = 0;
  virtual void ShowAchievements() = 0;
  virtual void ShowLeaderboard() = 0;
};

// The ids of the build's achievements, by kind, and of its one leaderboard.
struct GameServicesIds {
  std::array<std::string, 5> achievements = {"achievement_log_in", "achievement_first_dungeon_clear",
                                             "achievement_summon", "achievement_skip_dungeon",
                                             "achievement_first_arena_win"};
  std::string userLevelBoard = "leaderboard_user_level";
};

// The game's use of the game-services platform: every call but the sign-in does nothing until a user is
// signed in, and the platform's answers to reports are not waited for.
class SocialPlatformManager {
 public:
  // `services` must outlive this.
  explicit SocialPlatformManager(GameServices& services, GameServicesIds ids = {})
      : services_(services), ids_(std::move(ids)) {}

  void LoginSocialService(std::function<void()> onSuccess, std::function<void()> onFailure);
  void LogoutSocialService();
  void CompleteAchievement(int kind, float progress);
  void UploadLeaderBoard(LeaderBoardType kind, std::int64_t value);
  void ShowLeaderBoard();
  void ShowAchievements();

 private:
  GameServices& services_;
  GameServicesIds ids_;
};

// Game services kept on the desktop itself: achievements and the best scores live in the preferences. It
// can be turned off, and then no one can sign in.
class LocalGameServices final : public GameServices {
 public:
  // `preferences` must outlive this.
  LocalGameServices(engine::Preferences& preferences, bool isAvailable = true)
      : preferences_(preferences), isAvailable_(isAvailable) {}

  void Authenticate(std::function<void(bool)> done) override;
  bool IsAuthenticated() const override { return isAuthenticated_; }
  void SignOut() override { isAuthenticated_ = false; }
  void ReportProgress(const std::string& achievementId, float progress) override;
  void ReportScore(const std::string& leaderboardId, std::int64_t score) override;
  void ShowAchievements() override;
  void ShowLeaderboard() override;

  float Progress(const std::string& achievementId) const;
  std::int64_t BestScore(const std::string& leaderboardId) const;

 private:
  engine::Preferences& preferences_;
  bool isAvailable_;
  bool isAuthenticated_ = false;
};

}  // namespace lumenfort::sdk
