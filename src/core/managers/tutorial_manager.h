#pragma once

#include "core/managers/instance.h"
#include "engine/scene/component.h"

namespace lumenfort {

// The first-play tutorial: six steps on the progress that the backend keeps. After the login, at the
// start of a battle and after a dungeon battle it looks at the progress, shows that step's dialogue and
// moves the progress on at once, so that a player who quits during a dialogue does not see it again.
// Each check takes at most one step; from 6 on the tutorial is over.
class TutorialManager : public engine::Component, public Reachable<TutorialManager> {
 public:
  void CheckTutorialForLogin();
  void CheckTutorialForIngame();
  void CheckTutorialForEndBattle();
};

}  // namespace lumenfort
