#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/combat/fighter.h"
#include "battle/combat/prop.h"
#include "core/managers/instance.h"
#include "engine/animation/rig.h"
#include "engine/scene/component.h"
#include "rules/models/character_instance_model.h"

namespace lumenfort {

// The battle's one spawner: turns character records into fighters on the field, fully wired (stats with
// their side's buffs, skills, clips, skin, scale and both formation spots), and makes the guild crystal
// and the raid boss. Fighter spots are offsets from their side's anchor, mirrored on the enemy side; a
// point (x, d) of the lists stands for x along the line and d in depth.
class SpawnController : public engine::Component, public Reachable<SpawnController> {
 public:
  struct Spot {
    float x = 0;
    float depth = 0;
  };

  // Slot 0 stands in front; the others fan out behind it, a fighter's width apart, so that a team of
  // four spreads over its half of the field instead of crowding the middle. The battle controller's
  // forward positions follow these x values.
  std::vector<Spot> idlePositionList{{3.0f, 0.2f}, {0.6f, 1.6f}, {0.0f, -1.1f}, {-2.6f, 0.9f}};
  std::vector<Spot> marchPositionList{{3.0f, 0.6f}, {0.8f, 1.3f}, {0.0f, -0.6f}, {-2.4f, 0.5f}};
  Spot allyPropPosition{-9, 1.5f};
  Spot enemyPropPosition{8.5f, 1.5f};
  Spot enemyBossPosition{6.5f, 1.2f};

  // `nodes` receives the fighters' objects in the same order.
  std::vector<FighterPtr> SpawnCharacters(const Characters& charaterInfoList, bool isAlly,
                                          engine::Node& anchor, std::vector<engine::Node*>& nodes);
  std::vector<PropPtr> SpawnProps(PropType type, int power, bool isAlly, std::vector<engine::Node*>& nodes);
  std::vector<PropPtr> SpawnProps(PropType type, std::string_view bossId, int bossMaxHP, int bossHP,
                                  std::vector<engine::Node*>& nodes);

  // The rig of a body type: 0 and 1 the cut-out figure, any other the creature.
  std::shared_ptr<const engine::Rig> RigFor(int bodyType);

 private:
  std::shared_ptr<const engine::Rig> LoadRig(std::string_view name);

  std::map<std::string, std::shared_ptr<const engine::Rig>, std::less<>> rigs_;
};

// The animation name of a skill row: the victory pose, the first row's name when empty, or its own.
std::string SkillAnimationName(std::string_view rowAnimation, std::string_view firstRowAnimation,
                               std::string_view clearAnimation);
// The raid boss template of an id: 1 for "boss_002", 2 for "boss_003", 0 for any other.
int BossTemplateIndex(std::string_view bossId);

}  // namespace lumenfort
