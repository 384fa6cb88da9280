#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/combat/fighter.h"
#include "battle/combat/prop.h"
#include "battle/stage/skill_effect.h"
#include "core/managers/instance.h"
#include "engine/scene/component.h"
#include "engine/scene/vec3.h"

namespace lumenfort {

class PropView;

// Shows what a skill looks like: the effect at its user, the flash and flight of a projectile, the effect
// on every receiver, a special object, the darkened map of an area skill and the mood backdrop of an
// ally's. Every object comes from the pools made when the scene starts, one pool for each part of each
// effect the content names, and goes back on its own timed despawn; the fight never waits on any of it.
class EffectController : public engine::Component, public Reachable<EffectController> {
 public:
  // How many copies each pool holds; enough that a busy fight does not run dry.
  static constexpr int kPoolSize = 10;
  static constexpr int kSpecialPoolSize = 2;
  // A fixed-spot effect stands this far beyond the anchor of the side it strikes, then its own offset.
  static constexpr float kFixedSpotGap = 2.5f;

  // Pools every effect that the index names.
  EffectController() = default;

  // The asset "Effects/" + name, read once; none when it is missing.
  const SkillEffect* Load(std::string_view name);

  void ShowEffect(const Fighter& attacker, const Fighter& defender, int skillIndex);
  void ShowEffect(const Fighter& attacker, const Prop& defender, int skillIndex);
  void ShowEffect(const Fighter& attacker, const std::vector<const Fighter*>& defenders,
                  const std::vector<const Prop*>& props, int skillIndex);
  // Only the hit effect of an asset, as the heal between waves shows.
  void ShowEffect(const Fighter& defender, const SkillEffect* skillEffectInfo, bool isAlly);
  // The raid boss's closing attack on the allies.
  void ShowClosingAttack(const PropView& boss, const std::vector<FighterPtr>& defenders);
  void PlaySound(std::string_view clip);

  static engine::Vec3 GetAttackEffectOffset(const SkillEffect& asset, int bodyType, float scale, bool isAlly);
  static engine::Vec3 GetMuzzleEffectOffset(const SkillEffect& asset, int bodyType, float scale, bool isAlly);
  static engine::Vec3 GetHitEffectOffset(const SkillEffect& asset, int bodyType, float scale, bool isAlly);

  const std::vector<std::string>& PooledNames() const { return names_; }

 protected:
  void OnCreated() override;
  // With post effects off in the options, the battle is filmed without its screen-wide finish.
  void OnStarted() override;

 private:
  engine::Node* Spawn(const std::string& pool, engine::Vec3 at, float facing);
  void FireSpecial(const SkillEffect& effect, bool isAlly, float height);
  void Darken(const SkillEffect& effect);

  std::vector<std::string> names_;
  std::map<std::string, std::unique_ptr<SkillEffect>, std::less<>> loaded_;
};

// Names every effect asset, moods included: the list "Effects/index" holds.
inline constexpr std::string_view kEffectIndex = "Effects/index";

}  // namespace lumenfort
