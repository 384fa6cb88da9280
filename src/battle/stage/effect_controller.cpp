/*
 * Builds the templates and pools of the effects that the index names, then answers each request to
 * show a skill by spawning parts from those pools. OnCreated runs every indexed name through Load,
 * registers a template for each look found and starts the pools manager last. Later calls fetch
 * the same cached asset, find the stage views of attacker and defenders, add the offset helpers to
 * their positions and hand the spots to Spawn. The paths that Load writes into a SkillEffect are
 * the keys of templates and pools alike, and an empty path means that the effect has no such part.
 */
#include "battle/stage/effect_controller.h"

#include "base/log.h"
#include "base/record.h"
#include "battle/stage/battle_view.h"
#include "battle/stage/camera_controller.h"
#include "battle/stage/character_animation.h"
#include "battle/stage/character_sound.h"
#include "battle/stage/effect_visual.h"
#include "battle/stage/ingame_controller.h"
#include "battle/stage/particle_collision_spawner.h"
#include "battle/stage/prop_view.h"
#include "battle/stage/special_objects.h"
#include "core/managers/option_manager.h"
#include "core/managers/sound_manager.h"
#include "core/pool/despawn_in.h"
#include "core/pool/pools_manager.h"
#include "engine/scene/world.h"

namespace lumenfort {
namespace {

// Starts every path built here. It is cut off again from names that other components spawn by,
// such as a projectile's impact.
constexpr std::string_view kPartsFolder = "EffectParts/";
// Shared by the hit offset and by the end of a projectile's flight, so that the shot and the hit
// effect finish at matching depths.
constexpr float kHitDepth = -0.15f;
// Takes the place of an effect's DarkLength when no effect could be loaded to supply one.
constexpr float kMissingDarkness = 1;
constexpr engine::Vec3 kMoodSpot{0, 0, 15};
constexpr float kSplashLift = 0.05f;
constexpr float kSplashLife = 0.3f;

struct EffectIndex {
  std::vector<std::string> effects;
  RECORD(EffectIndex, effects)
};

// The effect "slash" with the part "hit" gives "EffectParts/slash_hit".
std::string PartPath(std::string_view effect, std::string_view part) {
  return std::string(kPartsFolder) + std::string(effect) + "_" + std::string(part);
}

// A template for one look: what it shows, how long it stays out, and, for a projectile, how it flies.
// A look with a splash also leaves that pooled effect wherever one of its particles strikes the ground.
void RegisterLook(engine::World& world, const std::string& path, const EffectLook& look, std::string impact,
                  std::string splash = "") {
  // The template keeps its own copies of the look and names, because the locals that OnCreated
  // passes in are gone once its loop moves on.
  world.RegisterTemplate(
      path, [look, impact = std::move(impact), splash = std::move(splash)](engine::Node& node) {
        node.AddComponent<EffectVisual>(look);
        // A projectile lives exactly as long as it flies. Its timed despawn is therefore its
        // landing, which is when Projectile::OnDespawn brings out the impact.
        const float life = look.flight > 0 ? look.flight : look.life;
        node.AddComponent<pool::DespawnIn>(life);
        if (look.flight > 0) node.AddComponent<Projectile>(impact, look.flight);
        // EffectVisual::OnUpdate tests particles against the ground for strikes only when it finds
        // this spawner on its node.
        if (!splash.empty())
          node.AddComponent<ParticleCollisionSpawner>(std::vector<std::string>{splash}, kSplashLift, false);
      });
}

void RegisterSpecial(engine::World& world, const std::string& path, const SpecialLook& special,
                     const std::string& item) {
  // The kind decides which component drives the object; whatever is neither "ship" nor "skeleton"
  // becomes a plain SpecialObject with a field of items spread over its size. The skeleton makes
  // no use of the item.
  world.RegisterTemplate(path, [special, item](engine::Node& node) {
    if (special.kind == "ship") {
      auto& ship = node.AddComponent<SpecialObjectShip>(special);
      ship.allyMuzzleList = {{0.9f, 1.1f, 0}, {0, 1.1f, 0}, {-0.9f, 1.1f, 0}};
      ship.enemyMuzzleList = ship.allyMuzzleList;
      ship.muzzleEffectTemplate = item;
    } else if (special.kind == "skeleton") {
      node.AddComponent<SpecialObjectSkeleton>(special);
    } else {
      node.AddComponent<SpecialObject>(special);
      node.AddComponent<SpawnField>(item, ToVec3(special.size));
    }
    node.AddComponent<pool::DespawnIn>(special.life);
  });
}

// Serves both as the sign that mirrors x offsets and as the facing of a spawned effect: allies
// look towards positive x, enemies towards negative x.
float Side(bool isAlly) {
  return isAlly ? 1.0f : -1.0f;
}

}  // namespace

// Only ever switches the finish off. Without an option manager, or with the option on, the view
// keeps its own setting.
void EffectController::OnStarted() {
  OptionManager* options = OptionManager::Instance();
  if (options == nullptr || options->IsPostEffectOn()) return;
  if (BattleView* view = GetWorld().FindComponent<BattleView>()) view->postEffects = false;
}

// Body types outside the list use its nearest end: with heights 1, 1.5 and 2, type 5 gives 2 and
// type -1 gives 1. The empty list has to leave first, since the clamp would otherwise get an upper
// bound of -1.
float SkillEffect::HeightAt(const std::vector<float>& heights, int bodyType) {
  if (heights.empty()) return 0;
  return heights[static_cast<std::size_t>(std::clamp(bodyType, 0, static_cast<int>(heights.size()) - 1))];
}

// Lies ahead of the user on the side it faces. An x position of 1.2 at scale 2 gives 2.4 for an
// ally and -2.4 for an enemy.
engine::Vec3 EffectController::GetAttackEffectOffset(const SkillEffect& asset, int bodyType, float scale,
                                                     bool isAlly) {
  return {Side(isAlly) * asset.asset.attackEffectXPosition * scale,
          SkillEffect::HeightAt(asset.asset.attackEffectYPosition, bodyType) * scale, 0};
}

// Same height as the attack spot but half as far out, which puts the flash between the user and
// the start of the shot.
engine::Vec3 EffectController::GetMuzzleEffectOffset(const SkillEffect& asset, int bodyType, float scale,
                                                     bool isAlly) {
  return {Side(isAlly) * asset.asset.attackEffectXPosition * 0.5f * scale,
          SkillEffect::HeightAt(asset.asset.attackEffectYPosition, bodyType) * scale, 0};
}

// Here isAlly is the side of the one being hit, so callers pass the opposite of the attacker's
// side. The offset then points from the defender back towards the attacker.
engine::Vec3 EffectController::GetHitEffectOffset(const SkillEffect& asset, int bodyType, float scale,
                                                  bool isAlly) {
  return {Side(isAlly) * asset.asset.hitEffectXPosition * scale,
          SkillEffect::HeightAt(asset.asset.hitEffectYPosition, bodyType) * scale, kHitDepth};
}

// An index that is absent or fails to parse leaves names_ empty; the pools manager is still
// created, with no pools. Only names in the index get pools, although Load can read further names
// on demand.
void EffectController::OnCreated() {
  IngameController* controller = IngameController::Instance();
  const auto& read = controller ? controller->Kit().resourceText : nullptr;
  if (read) {
    if (const std::optional<std::string> text = read(kEffectIndex)) {
      try {
        names_ = FromJsonText<EffectIndex>(*text).effects;
      } catch (const std::exception& error) {
        Log::Error("EffectController.OnCreated: {}", error.what());
      }
    }
  }
  std::vector<pool::Pool> pools;
  // The path doubles as the pool's id. Growth is off, so the size given here is the number of
  // copies that can be out at once.
  auto addPool = [&](const std::string& path, int size) {
    pool::Pool made;
    made.templatePath = path;
    made.id = path;
    made.size = size;
    made.allowGrowth = false;
    made.debugMessages = false;
    pools.push_back(std::move(made));
  };
  engine::World& world = GetWorld();
  for (const std::string& name : names_) {
    const SkillEffect* effect = Load(name);
    if (effect == nullptr) continue;
    const SkillEffectAsset& asset = effect->asset;
    if (asset.attackEffect) {
      std::string impact;
      if (!asset.attackEffect->impact.empty()) {
        EffectLook impactLook = *asset.attackEffect;
        impactLook.look = asset.attackEffect->impact;
        // Without this the copied look would still count as a projectile: the impact would fly too
        // and stay out for the flight time instead of its own life.
        impactLook.flight = 0;
        impactLook.life = 0.35f;
        impact = PartPath(name, "impact");
        RegisterLook(world, impact, impactLook, "");
        addPool(impact, kPoolSize);
        // Projectile spawns its impact by plain name, unlike Spawn below, which wraps the full
        // path in a TemplateRef. The folder is dropped only after the template and pool have been
        // made under the full path.
        impact = impact.substr(kPartsFolder.size());
      }
      std::string splash;
      if (!asset.attackEffect->splash.empty()) {
        EffectLook splashLook = *asset.attackEffect;
        splashLook.look = asset.attackEffect->splash;
        // A splash is a small copy of the attack look: an attack of size 2 leaves splashes of size
        // 0.3.
        splashLook.size = asset.attackEffect->size * 0.15f;
        splashLook.life = kSplashLife;
        splashLook.particles = 5;
        splashLook.splash.clear();
        splash = PartPath(name, "splash");
        RegisterLook(world, splash, splashLook, "");
        // One shower can strike the ground with many particles in a short time, hence three times
        // the usual number of copies.
        addPool(splash, kPoolSize * 3);
        splash = splash.substr(kPartsFolder.size());
      }
      RegisterLook(world, effect->attackEffect, *asset.attackEffect, impact, splash);
      addPool(effect->attackEffect, kPoolSize);
    }
    if (asset.muzzleEffect) {
      RegisterLook(world, effect->muzzleEffect, *asset.muzzleEffect, "");
      addPool(effect->muzzleEffect, kPoolSize);
    }
    if (asset.hitEffect) {
      RegisterLook(world, effect->hitEffect, *asset.hitEffect, "");
      // An area skill puts one hit effect on each receiver, so this pool empties faster than that
      // of the attack, which spawns once a call.
      addPool(effect->hitEffect, kPoolSize * 2);
    }
    if (asset.specialObject) {
      std::string item;
      if (!asset.specialObject->item.empty()) {
        EffectLook itemLook{.look = asset.specialObject->item,
                            .color = asset.specialObject->color,
                            .glow = asset.specialObject->glow,
                            .size = 0.8f,
                            .life = 0.5f};
        const std::string itemPath = PartPath(name, "item");
        RegisterLook(world, itemPath, itemLook, "");
        addPool(itemPath, kPoolSize * 2);
        item = itemPath.substr(kPartsFolder.size());
      }
      RegisterSpecial(world, effect->specialObject, *asset.specialObject, item);
      addPool(effect->specialObject, kSpecialPoolSize);
    }
  }
  // Comes after the loop because the manager takes the finished list, and by now every template
  // path in that list is registered.
  GetWorld().CreateNode("Pool manager", &GetNode()).AddComponent<pool::PoolsManager>(std::move(pools));
}

// Failures are cached as null too, so a missing or broken asset is read and logged just once.
// Entries are never removed and each asset sits behind its own pointer, so a returned pointer
// stays valid for as long as the controller lives.
const SkillEffect* EffectController::Load(std::string_view name) {
  if (name.empty()) return nullptr;
  const auto found = loaded_.find(name);
  if (found != loaded_.end()) return found->second.get();
  std::unique_ptr<SkillEffect> effect;
  IngameController* controller = IngameController::Instance();
  const auto& read = controller ? controller->Kit().resourceText : nullptr;
  const std::optional<std::string> text = read ? read("Effects/" + std::string(name)) : std::nullopt;
  if (text) {
    try {
      effect = std::make_unique<SkillEffect>();
      effect->name = name;
      effect->asset = FromJsonText<SkillEffectAsset>(*text);
      const SkillEffectAsset& asset = effect->asset;
      // Moods are spawned by their own name.
      const bool isMood = asset.attackEffect && asset.attackEffect->look == "mood";
      // A mood called "night" gets "EffectParts/night", while an attack called "slash" gets
      // "EffectParts/slash_attack". OnCreated registers under whatever is stored here, so the two
      // cannot drift apart.
      if (asset.attackEffect)
        effect->attackEffect =
            isMood ? std::string(kPartsFolder) + std::string(name) : PartPath(name, "attack");
      if (asset.muzzleEffect) effect->muzzleEffect = PartPath(name, "muzzle");
      if (asset.hitEffect) effect->hitEffect = PartPath(name, "hit");
      if (asset.specialObject) effect->specialObject = PartPath(name, "special");
      effect->attackSound = asset.attackSound;
      effect->DarkLength = asset.DarkLength;
    } catch (const std::exception& error) {
      Log::Error("EffectController.Load: {}: {}", name, error.what());
      // Parsing may fail after the object was made; dropping it keeps a half-filled effect out of
      // the cache.
      effect.reset();
    }
  }
  return loaded_.emplace(std::string(name), std::move(effect)).first->second.get();
}

// Returns null for an empty path, which is how parts that an effect lacks are skipped without a
// test at each call. Callers that use the result must check it.
engine::Node* EffectController::Spawn(const std::string& path, engine::Vec3 at, float facing) {
  pool::PoolsManager* pools = pool::PoolsManager::Instance();
  if (pools == nullptr || path.empty()) return nullptr;
  engine::Node* object = pools->Spawn(pool::TemplateRef{path}, at, 0);
  if (object == nullptr) return nullptr;
  // Has to follow the spawn, since EffectVisual::OnSpawn turns the facing back to 1 on each reuse.
  if (auto* visual = object->GetComponent<EffectVisual>()) visual->facing = facing;
  return object;
}

// For sounds with no CharacterSound to play them, as in the closing attack of a boss, which is a
// prop view.
void EffectController::PlaySound(std::string_view clip) {
  if (clip.empty()) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clip);
}

// One attacker against one fighter. A melee skill shows attack and hit together; a ranged one
// sends a projectile or, if its attack look has no flight, shows a standing effect at the user.
void EffectController::ShowEffect(const Fighter& attacker, const Fighter& defender, int skillIndex) {
  IngameController* controller = IngameController::Instance();
  if (controller == nullptr) return;
  const SkillEffect* effect = Load(attacker.Action.GetSkillEffectTemplate(skillIndex));
  CharacterAnimation* user = controller->AnimationOf(attacker);
  CharacterAnimation* target = controller->AnimationOf(defender);
  if (effect == nullptr || user == nullptr || target == nullptr) return;
  if (auto* sound = user->GetNode().GetComponent<CharacterSound>())
    sound->PlayAttackEffectSound(effect->attackSound);
  const bool ally = attacker.Identity.isAlly;
  const engine::Vec3 from = user->GetNode().Position();
  const engine::Vec3 to = target->GetNode().Position();
  engine::Vec3 attackAt = from + GetAttackEffectOffset(*effect, user->BodyType, user->Scale, ally);
  // Moves the attack to the defender's depth, so that a blow or shot between fighters standing at
  // different depths still lines up with its target.
  attackAt.z = to.z;
  const engine::Vec3 muzzleAt = from + GetMuzzleEffectOffset(*effect, user->BodyType, user->Scale, ally);
  const engine::Vec3 forward{0, 0, effect->asset.zOffset};
  if (attacker.Action.GetSkillUseMelee(skillIndex)) {
    // A melee hit takes its height from the attacker's body type, where the blow comes from, but
    // its scale from the defender.
    const engine::Vec3 hitAt = to + GetHitEffectOffset(*effect, user->BodyType, target->Scale, !ally);
    Spawn(effect->attackEffect, attackAt + forward, Side(ally));
    Spawn(effect->hitEffect, hitAt + forward, Side(ally));
    return;
  }
  // From a distance the height follows the defender's own body type instead.
  const engine::Vec3 hitAt = to + GetHitEffectOffset(*effect, target->BodyType, target->Scale, !ally);
  // The way is measured from the attack spot, which stands at the defender's depth: a projectile keeps
  // the asset's depth shift all the way and ends just in front of the hit.
  if (engine::Node* shot = Spawn(effect->attackEffect, attackAt + forward, Side(ally))) {
    if (auto* projectile = shot->GetComponent<Projectile>()) {
      // With an ally's attack spot at x -2 and the defender at x 4 the shot covers 6. The depths
      // are already equal, so the second distance comes down to kHitDepth.
      projectile->SetSpeed(to.x - attackAt.x, to.z - attackAt.z + kHitDepth);
      Spawn(effect->muzzleEffect, muzzleAt + forward, Side(ally));
    } else {
      // Nothing flies here, so the effect returns to the user's own depth, undoing the move to the
      // defender's depth made above.
      shot->SetPosition({attackAt.x, attackAt.y, from.z + effect->asset.zOffset});
    }
  }
  // Comes out in the same call as the shot, not at its landing; what shows on landing is the
  // projectile's own impact. It also shows when there was no attack effect to spawn.
  Spawn(effect->hitEffect, hitAt, Side(ally));
}

// Follows the same steps as for a fighter, but a prop is found as a bare node, with no body type
// or scale of its own to read.
void EffectController::ShowEffect(const Fighter& attacker, const Prop& defender, int skillIndex) {
  IngameController* controller = IngameController::Instance();
  if (controller == nullptr) return;
  const SkillEffect* effect = Load(attacker.Action.GetSkillEffectTemplate(skillIndex));
  CharacterAnimation* user = controller->AnimationOf(attacker);
  engine::Node* target = controller->NodeOf(defender);
  if (effect == nullptr || user == nullptr || target == nullptr) return;
  if (auto* sound = user->GetNode().GetComponent<CharacterSound>())
    sound->PlayAttackEffectSound(effect->attackSound);
  const bool ally = attacker.Identity.isAlly;
  const bool melee = attacker.Action.GetSkillUseMelee(skillIndex);
  const engine::Vec3 from = user->GetNode().Position();
  const engine::Vec3 to = target->Position();
  engine::Vec3 attackAt = from + GetAttackEffectOffset(*effect, user->BodyType, user->Scale, ally);
  attackAt.z = to.z;
  const engine::Vec3 forward{0, 0, effect->asset.zOffset};
  // A prop counts as body type 0 at scale 1, except that a melee blow keeps the height of the
  // attacker's body type.
  const engine::Vec3 hitAt = to + GetHitEffectOffset(*effect, melee ? user->BodyType : 0, 1, !ally);
  if (melee) {
    Spawn(effect->attackEffect, attackAt + forward, Side(ally));
    Spawn(effect->hitEffect, hitAt + forward, Side(ally));
    return;
  }
  if (engine::Node* shot = Spawn(effect->attackEffect, attackAt + forward, Side(ally))) {
    if (auto* projectile = shot->GetComponent<Projectile>()) {
      projectile->SetSpeed(to.x - attackAt.x, to.z - attackAt.z + kHitDepth);
      Spawn(effect->muzzleEffect,
            from + GetMuzzleEffectOffset(*effect, user->BodyType, user->Scale, ally) + forward, Side(ally));
    } else {
      shot->SetPosition({attackAt.x, attackAt.y, from.z + effect->asset.zOffset});
    }
  }
  Spawn(effect->hitEffect, hitAt, Side(ally));
}

void EffectController::ShowEffect(const Fighter& attacker, const std::vector<const Fighter*>& defenders,
                                  const std::vector<const Prop*>& props, int skillIndex) {
  // Area skills show one attack effect for the whole group, then a hit on each receiver that has a
  // view, and last the darkness and the mood.
  IngameController* controller = IngameController::Instance();
  CameraController* camera = CameraController::Instance();
  if (controller == nullptr) return;
  const SkillEffect* effect = Load(attacker.Action.GetSkillEffectTemplate(skillIndex));
  CharacterAnimation* user = controller->AnimationOf(attacker);
  if (effect == nullptr || user == nullptr) {
    // This path never reaches Darken, which normally schedules the return of the background, so
    // the return is scheduled here.
    if (camera) camera->ShowBackgroundAfter(kMissingDarkness);
    return;
  }
  if (auto* sound = user->GetNode().GetComponent<CharacterSound>())
    sound->PlayAttackEffectSound(effect->attackSound);
  const bool ally = attacker.Identity.isAlly;
  const SkillEffectAsset& asset = effect->asset;
  const float height = SkillEffect::HeightAt(asset.attackEffectYPosition, user->BodyType);
  // True when the skill lands on the allies: an ally's skill for its own team or an enemy's skill
  // against the other team. An enemy healing its own side gives false.
  const bool onAllySide = (ally && attacker.Action.GetSkillTargetSameTeam(skillIndex)) ||
                          (!ally && !attacker.Action.GetSkillTargetSameTeam(skillIndex));
  if (!asset.isXFixed) {
    Spawn(effect->attackEffect,
          user->GetNode().Position() + GetAttackEffectOffset(*effect, user->BodyType, user->Scale, ally),
          Side(ally));
  } else if (onAllySide) {
    // With the ally anchor at x -4 and an xOffset of 1 the effect stands at -4 - 2.5 - 1 = -7.5.
    // The enemy branch mirrors this, so a larger xOffset moves either one further out. The facing
    // follows the struck side, not the caster.
    Spawn(effect->attackEffect,
          {controller->AllyPosition().Position().x - kFixedSpotGap - asset.xOffset, height, asset.zOffset},
          -1);
  } else {
    Spawn(effect->attackEffect,
          {controller->EnemyPosition().Position().x + kFixedSpotGap + asset.xOffset, height, asset.zOffset},
          1);
  }
  FireSpecial(*effect, ally, height);
  for (const Fighter* defender : defenders) {
    if (CharacterAnimation* target = controller->AnimationOf(*defender))
      Spawn(
          effect->hitEffect,
          target->GetNode().Position() + GetHitEffectOffset(*effect, target->BodyType, target->Scale, !ally),
          Side(ally));
  }
  for (const Prop* prop : props) {
    if (engine::Node* target = controller->NodeOf(*prop))
      Spawn(effect->hitEffect, target->Position() + GetHitEffectOffset(*effect, 0, 1, !ally), Side(ally));
  }
  Darken(*effect);
  const std::string& mood = attacker.Action.GetSkillMoodTemplate(skillIndex);
  if (ally && !mood.empty()) {
    if (const SkillEffect* moodEffect = Load(mood)) {
      if (engine::Node* backdrop = Spawn(moodEffect->attackEffect, kMoodSpot, 1)) {
        // The template's own life does not fit a backdrop that must last as long as the darkness.
        // The timer decides when the object goes back, and lifeOverride stretches the visual's
        // progress to match; OnSpawn clears the override, so it is set on every use.
        if (auto* timer = backdrop->GetComponent<pool::DespawnIn>()) timer->time = effect->DarkLength;
        if (auto* visual = backdrop->GetComponent<EffectVisual>()) visual->lifeOverride = effect->DarkLength;
      }
    }
  }
}

// Aims at the side opposite the caster, whichever team the skill targets.
void EffectController::FireSpecial(const SkillEffect& effect, bool isAlly, float height) {
  IngameController* controller = IngameController::Instance();
  if (effect.specialObject.empty() || controller == nullptr) return;
  const SkillEffectAsset& asset = effect.asset;
  // The asset is sure to hold a special object here, because Load fills in the path tested above
  // only when it does.
  const SpecialLook& look = *asset.specialObject;
  const engine::Vec3 spot =
      isAlly ? engine::Vec3{controller->EnemyPosition().Position().x + kFixedSpotGap + asset.xOffset, height,
                            asset.zOffset}
             : engine::Vec3{controller->AllyPosition().Position().x - kFixedSpotGap - asset.xOffset, height,
                            asset.zOffset};
  // AdjustPosition selects the spot worked out from the anchors; otherwise the look's fixed
  // position for the caster's side is used as it stands.
  const engine::Vec3 at =
      look.AdjustPosition ? spot : ToVec3(isAlly ? look.allyPosition : look.enemyPosition);
  engine::Node* object = Spawn(effect.specialObject, at, Side(isAlly));
  if (object == nullptr) return;
  if (auto* special = object->GetComponent<SpecialObject>()) special->Fire(isAlly);
}

// The order matters: hide first, then schedule the return after the effect's own DarkLength.
void EffectController::Darken(const SkillEffect& effect) {
  if (CameraController* camera = CameraController::Instance()) {
    camera->HideBackground();
    camera->ShowBackgroundAfter(effect.DarkLength);
  }
}

// Here isAlly is the side the effect comes from, as with an attacker, and is flipped for the
// offset. A null effect or one without a hit part shows nothing.
void EffectController::ShowEffect(const Fighter& defender, const SkillEffect* skillEffectInfo, bool isAlly) {
  IngameController* controller = IngameController::Instance();
  if (skillEffectInfo == nullptr || skillEffectInfo->hitEffect.empty() || controller == nullptr) return;
  CharacterAnimation* target = controller->AnimationOf(defender);
  if (target == nullptr) return;
  Spawn(skillEffectInfo->hitEffect,
        target->GetNode().Position() +
            GetHitEffectOffset(*skillEffectInfo, target->BodyType, target->Scale, !isAlly),
        Side(isAlly));
}

// The boss acts as an enemy throughout: effects face -1, the special object aims at the allies,
// and hit offsets are taken for allied defenders.
void EffectController::ShowClosingAttack(const PropView& boss, const std::vector<FighterPtr>& defenders) {
  IngameController* controller = IngameController::Instance();
  CameraController* camera = CameraController::Instance();
  if (controller == nullptr) return;
  const SkillEffect* effect = Load(boss.FinalAttackEffect);
  if (effect == nullptr) {
    if (camera) camera->ShowBackgroundAfter(kMissingDarkness);
    return;
  }
  PlaySound(effect->attackSound);
  const SkillEffectAsset& asset = effect->asset;
  const float height = SkillEffect::HeightAt(asset.attackEffectYPosition, boss.BodyType);
  if (asset.isXFixed) {
    Spawn(effect->attackEffect,
          {controller->AllyPosition().Position().x - kFixedSpotGap - asset.xOffset, height, asset.zOffset},
          -1);
  } else {
    // A boss view is scaled through its node, so the node's x scale stands where a fighter's Scale
    // would.
    Spawn(effect->attackEffect,
          boss.GetNode().Position() +
              GetAttackEffectOffset(*effect, boss.BodyType, boss.GetNode().LocalScale().x, false),
          -1);
  }
  FireSpecial(*effect, false, height);
  for (const FighterPtr& defender : defenders) {
    if (CharacterAnimation* target = controller->AnimationOf(*defender))
      Spawn(effect->hitEffect,
            target->GetNode().Position() + GetHitEffectOffset(*effect, target->BodyType, target->Scale, true),
            -1);
  }
  Darken(*effect);
}

}  // namespace lumenfort
