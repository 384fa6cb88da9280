#pragma once

#include <string>
#include <string_view>

#include "screens/modes/arena/arena_links.h"
#include "screens/modes/hall_of_fame/hall_of_fame_links.h"

namespace lumenfort {

class Clock;

// The menu of the arena, champion arena and hall-of-fame screens in the running game: each action goes to
// the controller of the loaded menu scene, and does nothing while there is none.
class OutgameArenaMenu final : public ArenaMenu, public HallOfFameMenu {
 public:
  explicit OutgameArenaMenu(const Clock& clock) : clock_(clock) {}

  int UtcOffsetSeconds() const override;
  double Now() const override;
  bool IsShowBeta() const override { return false; }
  std::string PublisherText(const std::string& key) const override;
  void ShowDialogue(std::string_view dialogueKey) override;
  void ShowGenericInfo(std::string_view text) override;
  void ShowAlert(std::string_view text) override;
  void ShowMainMenu() override;
  void RefreshHome() override;
  void ShowNicknamePopup() override;

  void ShowArenaPopup(int eloRating, int previousBestEloRating, int gem) override;
  void ShowChampionArenaPopup() override;
  void RefreshArena() override;
  void RefreshOpponent() override;
  void ShowCharacterDeploy(const DeployTarget& target) override;
  void RefreshChampionOpponent() override;
  void ShowCharacterDeployForArena(const DeployTarget& target, const ArenaDeployOpponent& opponent) override;
  void ShowChampionArenaLeaderBoardPopup() override;
  void ShowChampionArenaBattleRecordPopup() override;
  void ShowHallOfFamePopup() override;

  void RefreshHallOfFame() override;
  void RefreshHallOfFame2() override;

 private:
  const Clock& clock_;
};

}  // namespace lumenfort
