#pragma once

#include "engine/time/routine.h"

namespace lumenfort {

class OutgameController;

// Counts the countdowns of the cached server state down once a second of real time (arena cooldown,
// token-shop refreshes, refund offer, guild raid, mine cooldown) and redraws the screens that show them.
// Before the player's data has arrived there is nothing to count. It also keeps the stamps with which
// the screens hold back requests repeated too soon.
class SecondTicker {
 public:
  explicit SecondTicker(OutgameController& root) : root_(root) {}

  // Starts the routine; it runs until the scene ends.
  void LogicOnEverySecondCoroutine();
  // Counts every countdown down by `elapsed` seconds and redraws.
  void Tick(int elapsed);
  // Whole seconds of real time since start-up.
  int CurrentSecond() const;

  // The whole second of the last load or purchase of the arena and guild token shops, of the last mine
  // action and of the last guild chat message; 0 until then.
  int TimeArenaTokenShopRefreshForOtherReasons = 0;
  int TimeGuildTokenShopRefreshForOtherReasons = 0;
  int TimeMineRefreshedForOtherReasons = 0;
  int TimeSendGuildMessageForOtherReasons = 0;

 private:
  engine::Routine Run();

  OutgameController& root_;
};

}  // namespace lumenfort
