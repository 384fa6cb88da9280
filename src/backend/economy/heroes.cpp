/*
 * Converts between a hero's stored item and the growth model that the rules work on. Changes to a
 * loaded hero stay in memory until SaveHero writes them back by instance id.
 */
#include "backend/economy/heroes.h"

#include "backend/errors.h"

namespace lumenfort::backend {

std::optional<OwnedHero> FindOwnedHero(PlayerStore& player, const std::string& characterId,
                                       std::int64_t now) {
  auto item = player.FindItem(characterId, now);
  // An item without custom data has no growth to build the model from, so it counts as not owned.
  if (!item || !item->customData) return std::nullopt;
  return OwnedHero{item->instanceId, CharacterInstanceModel(characterId, *item->customData)};
}

OwnedHero RequireOwnedHero(PlayerStore& player, const std::string& characterId, std::int64_t now) {
  auto hero = FindOwnedHero(player, characterId, now);
  if (!hero) throw Refusal("hero_not_owned");
  return std::move(*hero);
}

void SaveHero(PlayerStore& player, const OwnedHero& hero) {
  const CharacterInstanceModel& character = hero.character;
  // Writes all three parts, also when only one changed, under the same keys that a new hero starts
  // with.
  player.SetCustomData(hero.instanceId, {{"GrowthInfo", character.GrowthInfo.ToJson()},
                                         {"SlotInfo", character.SlotInfo.ToJson()},
                                         {"SkillGrowthInfo", character.SkillGrowthInfo.ToJson()}});
}

}  // namespace lumenfort::backend
