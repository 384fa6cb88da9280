#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/combat/combat_stage.h"
#include "battle/combat/fighter.h"
#include "battle/combat/prop.h"
#include "engine/scene/vec3.h"

namespace lumenfort {

// What the battle scene tells its heads-up displays: the fixed bars and labels, the bars and numbers that
// float over the fighters, the loading cover and the result page. The views implement it as components of
// the battle scene; every call does nothing until one is there, so a battle also runs with no display.
// Floating things are placed in world coordinates: BattleView::WorldToScreen turns them into pixels, and
// a fighter's bars follow CharacterAnimation::TopPosition.
class BattleHud {
 public:
  virtual ~BattleHud() = default;

  virtual void Init(const std::vector<FighterPtr>& /*allies*/, std::string_view /*dungeonId*/,
                    int /*floorIndex*/) {}
  // The skills that the battle's fighters may use, in every bout and wave: their names are rendered before
  // the fight, with every number that the displays may show, so that none is rendered mid-fight.
  virtual void ReadyTexts(const std::vector<std::string>& /*skillIds*/) {}
  virtual void RefreshLeftTime(int /*seconds*/) {}
  // -1 hides the wave label.
  virtual void RefreshWave(int /*wave*/) {}
  virtual void ShowAnnounce(const std::string& /*text*/) {}
  virtual void HideAnnounce() {}
  virtual void OnBossHPUpdate(int /*hp*/, int /*maxHp*/) {}
  virtual void OnSkillUsed(const Fighter& /*user*/, int /*slot*/) {}

  virtual void AddAllyBars(const FighterPtr& /*ally*/) {}
  // Forgets the enemy bars of the last wave first.
  virtual void AddEnemyBars(const std::vector<FighterPtr>& /*enemies*/) {}
  virtual void SetEnemyProp(const PropPtr& /*prop*/) {}
  // A number that pops at a point of the world.
  virtual void AddNumber(engine::Vec3 /*at*/, int /*amount*/, NumberKind /*kind*/) {}
  // Once per fixed step.
  virtual void Refresh() {}

  virtual void ShowLoadingPageImmediate() {}
  // A one-second fade in and out.
  virtual void ShowLoadingPage() {}
  virtual void HideLoadingPage() {}
  virtual void ShowResultPage(bool /*didWin*/) {}
  virtual void ShowResultPage(int /*wins*/, int /*losses*/) {}
};

}  // namespace lumenfort
