/*
 * Gates the game's calls to a game-services platform on a signed-in user, and supplies a desktop
 * platform that stores results in the preferences. The manager forwards requests through the
 * GameServices interface, while LocalGameServices keeps progress and scores under prefixed keys.
 * The sign-in check for reports sits in the manager alone; the local report methods do not repeat
 * it.
 */
#include "sdk/native/social_platform_manager.h"

#include <algorithm>

#include "base/log.h"
#include "engine/device/preferences.h"

namespace lumenfort::sdk {
namespace {

const std::string kAchievementPrefix = "local_achievement_";
const std::string kScorePrefix = "local_leaderboard_";
constexpr float kFullProgress = 100;

}  // namespace

void SocialPlatformManager::LoginSocialService(std::function<void()> onSuccess,
                                               std::function<void()> onFailure) {
  if (services_.IsAuthenticated()) {
    if (onSuccess) onSuccess();
    return;
  }
  // The callback reads services_ through this, so the manager must still exist when the platform
  // answers.
  services_.Authenticate(
      [this, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](bool success) {
        // The user's id opens an account, so it stays out of the log.
        Log::Info("SocialPlatformManager.LoginSocialService");
        Log::Info("sucesss => {}", success);
        Log::Info("authenticated => {}", services_.IsAuthenticated());
        if (success) {
          if (onSuccess) onSuccess();
        } else if (onFailure) {
          onFailure();
        }
      });
}

void SocialPlatformManager::LogoutSocialService() {
  if (services_.IsAuthenticated()) services_.SignOut();
}

void SocialPlatformManager::CompleteAchievement(int kind, float progress) {
  // The kind becomes an array index, so with five ids 0 to 4 pass, while -1 and 5 are dropped
  // before the cast.
  if (!services_.IsAuthenticated() || kind < 0 || kind >= static_cast<int>(ids_.achievements.size())) return;
  services_.ReportProgress(ids_.achievements[static_cast<std::size_t>(kind)], progress);
}

void SocialPlatformManager::UploadLeaderBoard(LeaderBoardType kind, std::int64_t value) {
  if (kind != LeaderBoardType::USER_LEVEL || !services_.IsAuthenticated()) return;
  services_.ReportScore(ids_.userLevelBoard, value);
}

void SocialPlatformManager::ShowLeaderBoard() {
  if (services_.IsAuthenticated()) services_.ShowLeaderboard();
}

void SocialPlatformManager::ShowAchievements() {
  if (services_.IsAuthenticated()) services_.ShowAchievements();
}

void LocalGameServices::Authenticate(std::function<void(bool)> done) {
  // The flag is set before done runs, so a callback that asks IsAuthenticated already sees the new
  // state.
  isAuthenticated_ = isAvailable_;
  if (done) done(isAuthenticated_);
}

void LocalGameServices::ReportProgress(const std::string& achievementId, float progress) {
  // Kept progress does not fall: with 60 stored, a report of 40 leaves 60 and a report of 250
  // stores 100.
  const float kept = std::max(Progress(achievementId), std::clamp(progress, 0.0F, kFullProgress));
  preferences_.SetFloat(kAchievementPrefix + achievementId, kept);
}

void LocalGameServices::ReportScore(const std::string& leaderboardId, std::int64_t score) {
  // The key check lets a first score in even when it is zero or negative; after that only a higher
  // one replaces it.
  if (!preferences_.Has(kScorePrefix + leaderboardId) || score > BestScore(leaderboardId))
    preferences_.SetInt(kScorePrefix + leaderboardId, score);
}

void LocalGameServices::ShowAchievements() {
  Log::Info("Game services: the achievements are kept on this computer");
}

void LocalGameServices::ShowLeaderboard() {
  Log::Info("Game services: the leaderboard is kept on this computer");
}

float LocalGameServices::Progress(const std::string& achievementId) const {
  return preferences_.GetFloat(kAchievementPrefix + achievementId);
}

std::int64_t LocalGameServices::BestScore(const std::string& leaderboardId) const {
  return preferences_.GetInt(kScorePrefix + leaderboardId);
}

}  // namespace lumenfort::sdk
