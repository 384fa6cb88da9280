#pragma once

#include <functional>
#include <string_view>

#include "outgame/views/dungeon_views.h"
#include "screens/modes/dungeon/dungeon_links.h"

namespace lumenfort {

// What the popups shown after a dungeon battle ask of the menu scene: its controller's way on from one
// popup to the next, the start of the same floor again, its alerts and toasts, and the effects source for
// the chimes of the rewards. Each operation keeps the controller's name.
class DungeonResultMenu {
 public:
  virtual ~DungeonResultMenu() = default;

  // The result popups are done: back to the map and floor the player came from.
  virtual void OnDungeonResultComplete() = 0;
  virtual void ShowDungeonRewardResult(const DungeonOutcome& outcome) = 0;
  virtual void DungeonStart(int dungeonIndex, int floorIndex, bool isHard, bool isSpecial) = 0;
  virtual void ShowLevelUpRewardPopup(int chargedFeathersCount) = 0;
  virtual void ShowAlertLocalized(std::string_view key) = 0;
  virtual void ShowToast(std::string_view text, bool isImportant) = 0;
  // Plays a clip by resource path on the effects source.
  virtual void PlayClip(std::string_view clip) = 0;
};

// A menu whose every action does nothing, for pictures of the screens; tests override what they watch.
class QuietDungeonResultMenu : public DungeonResultMenu {
 public:
  void OnDungeonResultComplete() override {}
  void ShowDungeonRewardResult(const DungeonOutcome&) override {}
  void DungeonStart(int, int, bool, bool) override {}
  void ShowLevelUpRewardPopup(int) override {}
  void ShowAlertLocalized(std::string_view) override {}
  void ShowToast(std::string_view, bool) override {}
  void PlayClip(std::string_view) override {}
};

// How a result popup reaches the menu and the cache; the cache is the dungeon screens' own.
struct DungeonResultLinks {
  DungeonResultMenu* menu = nullptr;
  std::function<DungeonCache()> cache;
};

}  // namespace lumenfort
