#pragma once

#include <optional>
#include <string_view>

#include "rules/models/character_instance_model.h"
#include "rules/models/inventory_model.h"
#include "rules/models/setting_model.h"
#include "rules/models/shop_models.h"

namespace lumenfort {

// The hero that the locked-hero sheet draws: the held one as it stands, or one of the catalogue raised to
// the top of everything (level, rank, five stars, every skill and gear place), so that the player sees
// what it can become. Nothing for an id in neither.
std::optional<CharacterInstanceModel> SheetCharacter(std::string_view characterId,
                                                     const InventoryModel& inventory,
                                                     const CatalogModel& catalog,
                                                     const SettingModel& setting);

}  // namespace lumenfort
