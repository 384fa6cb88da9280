/*
 * Serves the requests that unlock a hero and raise its gear, skills, stars and experience. Apart
 * from the unlock, the scripts share one path: load the balance tables and the OwnedHero, check
 * the request against the hero's present state, take the price from the player's holdings, change
 * the hero in memory and hand it to SaveHero. GearLevel and SkillLevel return references into that
 * loaded hero, so a write through them becomes part of what SaveHero receives. Broken rules end a
 * script with Refusal, and arguments that name no known place or potion with InvalidArgument.
 * AddGrowthScripts makes the scripts reachable by name.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "backend/economy/grants.h"
#include "backend/economy/heroes.h"
#include "backend/economy/holdings.h"
#include "backend/errors.h"
#include "backend/scripts/script.h"
#include "base/json.h"
#include "base/text.h"
#include "rules/growth/upgrade_rules.h"

namespace lumenfort::backend {
namespace {

// Raising an owned hero: unlocking it with memory pieces, its gear, skills, stars and level. Each script
// checks the same caps and prices as the game's growth rules and charges exactly what the game takes off
// its own copy of the inventory.

constexpr int kIdUnits = 64;
// Upper limit for the usedCount argument of one usePotion call; the automatic script takes no
// count and is bound by what the hero has room for.
constexpr int kMaxPotionsAtOnce = 10'000;
// The position of a key is the slot index used by GearLevel and GearIdsOf, so the order here must
// stay in step with both.
constexpr std::array<std::string_view, 6> kSlotKeys = {"Slot1", "Slot2", "Slot3", "Slot4", "Slot5", "Slot6"};
// In the same order as the pointers in SkillLevel, since IndexOf turns a key into that index.
constexpr std::array<std::string_view, 3> kSkillKeys = {"Skill1Level", "Skill2Level", "Skill3Level"};

struct PotionKind {
  const char* itemId;
};
// The order matters to AutoUsePotion: it spends from the front, and the last kind with potions
// left over is taken as the smallest. UsePotion uses the list only to check the potion's id.
constexpr std::array<PotionKind, 3> kPotionsBigFirst = {
    {{"exp_potion_big"}, {"exp_potion_normal"}, {"exp_potion_small"}}};

// Refuses while no balance is loaded, so scripts that call this first stop before they touch the
// player's holdings.
const BalanceTables& Tables(const Title& title) {
  if (!title.balance.IsLoaded()) throw Refusal("title_lacks_balance");
  return title.balance;
}

// Read from the read-only data, with 1 for a player who has no level stored yet.
int PlayerLevel(PlayerStore& player) {
  return static_cast<int>(player.Number(DataStore::kReadOnly, "level", 1));
}

// Maps an index to the separately named slot fields. The index is not checked and must be 0 to 5,
// which IndexOf over kSlotKeys guarantees. The reference is valid only as long as the character.
int& GearLevel(CharacterInstanceModel& character, std::size_t slot) {
  const std::array<int*, 6> levels = {&character.SlotInfo.Slot1, &character.SlotInfo.Slot2,
                                      &character.SlotInfo.Slot3, &character.SlotInfo.Slot4,
                                      &character.SlotInfo.Slot5, &character.SlotInfo.Slot6};
  return *levels[slot];
}

// Same mapping as GearLevel, for an index of 0 to 2.
int& SkillLevel(CharacterInstanceModel& character, std::size_t skill) {
  const std::array<int*, 3> levels = {&character.SkillGrowthInfo.Skill1Level,
                                      &character.SkillGrowthInfo.Skill2Level,
                                      &character.SkillGrowthInfo.Skill3Level};
  return *levels[skill];
}

// Turns a key from the request into its position, so "Slot3" gives 2. An unknown key throws with
// the argument's name in the message, not the value that was sent.
template <std::size_t N>
std::size_t IndexOf(const std::array<std::string_view, N>& keys, const std::string& key, const char* what) {
  const auto found = std::ranges::find(keys, key);
  if (found == keys.end()) throw InvalidArgument(fmt::format("\"{}\" is not a known place", what));
  return static_cast<std::size_t>(found - keys.begin());
}

OwnedHero Hero(ScriptCall& call) {
  return RequireOwnedHero(call.player, call.arguments.Text("characterId", kIdUnits), call.now);
}

// The experience of one potion, from its catalogue entry.
int PotionExp(const Title& title, const std::string& potionId) {
  // A missing entry, empty custom data, an "exp" that is not a string holding a number, and a
  // value of zero or less all end in the same refusal. Callers divide by the result, so it must be
  // above zero.
  const CatalogEntry* entry = title.FindItem(potionId);
  if (!entry || entry->customData.empty()) throw Refusal("unknown_potion");
  const Json data = ParseJson(entry->customData);
  const auto exp = data.find("exp");
  const auto value =
      exp != data.end() && exp->is_string() ? ParseNumber<int>(exp->get<std::string>()) : std::nullopt;
  if (!value || *value <= 0) throw Refusal("unknown_potion");
  return *value;
}

// A hero that the player does not have yet, for the memory pieces of its next star.
Json UnlockCharacter(ScriptCall& call) {
  const std::string characterId = call.arguments.Text("characterId", kIdUnits);
  const CharacterGrowthInfoModel* growth = Tables(call.title).GetCharacterGrowth(characterId);
  // Monsters share the growth table but wear no gear.
  if (!growth || growth->S1.empty() || !call.title.FindHero(characterId)) throw Refusal("unknown_hero");
  if (call.player.FindItem(characterId, call.now)) throw Refusal("hero_already_owned");
  if (growth->StartStar() >= kMaxStar) throw Refusal("cannot_unlock");
  // The price stands in the row of the star above the starting one: a hero that starts at star 1
  // pays the MP of row 2. The kMaxStar check above keeps this lookup from going past the top star.
  const int pieces = Tables(call.title).GetStarUpInfo(growth->StartStar() + 1).MP;
  AddMemoryPieces(call.player, characterId, -pieces);
  GrantHero(call.player, call.title, characterId);
  return {{"characterId", characterId}};
}

// One gear one level up: at most one above the rank and the settings' top; when the last of the six
// reaches rank + 1, the rank rises.
Json UpgradeGear(ScriptCall& call) {
  const BalanceTables& tables = Tables(call.title);
  OwnedHero hero = Hero(call);
  const std::size_t slot = IndexOf(kSlotKeys, call.arguments.Text("itemSlotKey", kIdUnits), "itemSlotKey");
  const std::string gearId = "gear_" + call.arguments.Text("itemId", kIdUnits);
  const int nextLevel = static_cast<int>(call.arguments.Integer("itemNextLevel", 1, kMaxAmount));
  CharacterInstanceModel& character = hero.character;
  const CharacterGrowthInfoModel* growth = tables.GetCharacterGrowth(character.CharacterId);
  // The client names both the slot and the gear, and the two must agree with the growth table:
  // itemId "12" becomes "gear_12" and has to be the gear this hero wears in that slot.
  if (!growth || GearIdsOf(*growth)[slot] != gearId) throw Refusal("wrong_gear");
  int& level = GearLevel(character, slot);
  // The client states the level it expects to reach, so a request repeated after it succeeded no
  // longer matches and is refused instead of charging for another level.
  if (nextLevel != level + 1) throw Refusal("wrong_level");
  if (level >= call.title.settings.MaxRank) throw Refusal("gear_at_max_rank");
  // With rank 2 a gear may go from 2 to 3, but not from 3 to 4 until the rank has risen.
  if (level >= character.CharacterRank() + 1) throw Refusal("gear_above_rank");
  const GearIngredientInfoModel* gear = tables.GetGearIngredient(gearId);
  if (!gear) throw Refusal("wrong_gear");
  const UpgradeInfoModel& row = tables.GetUpgradeInfo(nextLevel);
  for (const IngredientCost& cost : GearUpgradeCost(*gear, row))
    AddIngredient(call.player, cost.ingredientId, -cost.count);
  call.player.AddCurrency("GD", -row.GP);
  level = nextLevel;

  // Taken after the new level is written, so that the gear just raised counts. At rank 2 with five
  // gears at 3, raising the sixth from 2 to 3 makes the rank 3.
  const int rank = character.CharacterRank();
  const bool allRaised = std::ranges::all_of(std::array{0, 1, 2, 3, 4, 5}, [&](int place) {
    return GearLevel(character, static_cast<std::size_t>(place)) >= rank + 1;
  });
  if (allRaised) character.SetCharacterRank(rank + 1);
  SaveHero(call.player, hero);
  return {{"rank", character.CharacterRank()}};
}

// Raises one skill by several levels at once. The whole count must fit under the cap, otherwise
// nothing is raised.
Json UpgradeSkill(ScriptCall& call) {
  const BalanceTables& tables = Tables(call.title);
  OwnedHero hero = Hero(call);
  const std::size_t skill = IndexOf(kSkillKeys, call.arguments.Text("skillSlotId", kIdUnits), "skillSlotId");
  const int count = static_cast<int>(call.arguments.Integer("upgradeCount", 1, kMaxAmount));
  int& level = SkillLevel(hero.character, skill);
  // Added in 64 bits because count may be as large as kMaxAmount; once this check has passed, the
  // int sums below stay within the cap.
  if (std::int64_t{level} + count > SkillLevelCap(hero.character, call.title.settings.MaxLevel))
    throw Refusal("skill_above_level");
  std::int64_t gold = 0;
  // Each level is paid from the row of the level it reaches: two levels from 3 cost S of rows 4
  // and 5.
  for (int next = level + 1; next <= level + count; ++next) gold += tables.GetLevelUpInfo(next).S;
  call.player.AddCurrency("GD", -gold);
  level += count;
  SaveHero(call.player, hero);
  return {{"skillLevel", level}};
}

// Lets PlanAutoSkillUpgrade spread the player's gold over the three skills, then charges the
// plan's total and adds its levels.
Json AutoUpgradeSkill(ScriptCall& call) {
  const BalanceTables& tables = Tables(call.title);
  OwnedHero hero = Hero(call);
  const std::int64_t gold = call.player.Currency("GD");
  // The gold is limited to kMaxAmount before it is narrowed to int, so a very large balance does
  // not wrap.
  const SkillPlan plan = PlanAutoSkillUpgrade(hero.character, static_cast<int>(std::min(gold, kMaxAmount)),
                                              call.title.settings.MaxLevel, tables);
  if (plan.levels[0] + plan.levels[1] + plan.levels[2] == 0) throw Refusal("nothing_to_upgrade");
  call.player.AddCurrency("GD", -plan.gold);
  for (std::size_t skill = 0; skill < 3; ++skill) SkillLevel(hero.character, skill) += plan.levels[skill];
  SaveHero(call.player, hero);
  return {{"usedGold", plan.gold}};
}

// The price comes from the row of the star being reached, so the kMaxStar check has to precede the
// lookup.
Json UpgradeStar(ScriptCall& call) {
  const BalanceTables& tables = Tables(call.title);
  OwnedHero hero = Hero(call);
  const int star = hero.character.CharacterStar();
  if (star >= kMaxStar) throw Refusal("star_at_max");
  const StarUpInfoModel& row = tables.GetStarUpInfo(star + 1);
  AddMemoryPieces(call.player, hero.character.CharacterId, -row.MP);
  call.player.AddCurrency("GD", -row.GP);
  hero.character.SetCharacterStar(star + 1);
  SaveHero(call.player, hero);
  return {{"star", star + 1}};
}

// Feeds potions of one size; only as many are used as the hero can still take.
Json UsePotion(ScriptCall& call) {
  const BalanceTables& tables = Tables(call.title);
  OwnedHero hero = Hero(call);
  const std::string potionId = call.arguments.Text("potionId", kIdUnits);
  if (std::ranges::none_of(kPotionsBigFirst, [&](const PotionKind& kind) { return potionId == kind.itemId; }))
    throw InvalidArgument("\"potionId\" is not a potion");
  const int count = static_cast<int>(call.arguments.Integer("usedCount", 1, kMaxPotionsAtOnce));
  const int exp = PotionExp(call.title, potionId);
  const int room = ExperienceRoom(hero.character, PlayerLevel(call.player), tables);
  if (room == 0) throw Refusal("hero_is_full");
  if (ItemUses(call.player, potionId, call.now) < count) throw Refusal("not_enough_potions");
  // Rounded up so that the last potion may overshoot: with room for 250 and potions of 100, (250 +
  // 99) / 100 gives 3. This also keeps used * exp below room + exp.
  const int used = std::min(count, (room + exp - 1) / exp);
  AddItemUses(call.player, call.title, potionId, -used, call.now);
  const int taken = GainExperience(hero.character, used * exp, PlayerLevel(call.player), tables);
  SaveHero(call.player, hero);
  return {{"didGetExp", taken > 0}};
}

// Fills the hero with the largest potions that fit, then tops it up with one more of the smallest held.
Json AutoUsePotion(ScriptCall& call) {
  const BalanceTables& tables = Tables(call.title);
  OwnedHero hero = Hero(call);
  const int playerLevel = PlayerLevel(call.player);
  int room = ExperienceRoom(hero.character, playerLevel, tables);
  if (room == 0) throw Refusal("hero_is_full");
  std::int64_t gained = 0;
  std::optional<std::pair<std::string, int>> smallestHeld;
  for (const PotionKind& kind : kPotionsBigFirst) {
    const int held = ItemUses(call.player, kind.itemId, call.now);
    // A kind missing from the catalogue is skipped here, since PotionExp would refuse the whole
    // request for it.
    if (held <= 0 || !call.title.FindItem(kind.itemId)) continue;
    const int exp = PotionExp(call.title, kind.itemId);
    // Rounded down, so this pass never overshoots. With room for 250, potions of 100 and 30, five
    // of each and no small ones, it uses two big and one normal, leaving room for 20; the step
    // after the loop adds one more normal, for 260 gained.
    const int used = std::min(held, room / exp);
    if (used > 0) AddItemUses(call.player, call.title, kind.itemId, -used, call.now);
    room -= used * exp;
    gained += std::int64_t{used} * exp;
    if (held > used) smallestHeld = {{kind.itemId, exp}};
  }
  if (room > 0 && smallestHeld) {
    AddItemUses(call.player, call.title, smallestHeld->first, -1, call.now);
    gained += smallestHeld->second;
  }
  // Reached with zero only if no usable potion was held, because any potion left over would have
  // been spent on the top-up.
  if (gained == 0) throw Refusal("not_enough_potions");
  const int taken =
      GainExperience(hero.character, static_cast<int>(std::min(gained, kMaxAmount)), playerLevel, tables);
  SaveHero(call.player, hero);
  return {{"didGetExp", taken > 0}};
}

}  // namespace

// The scripts have internal linkage, so a new one can be called only after it is added here under
// its request name.
void AddGrowthScripts(ScriptRegistry& registry) {
  registry.Add("unlockCharacter", UnlockCharacter);
  registry.Add("upgradeGear", UpgradeGear);
  registry.Add("upgradeSkill", UpgradeSkill);
  registry.Add("autoUpgradeSkill", AutoUpgradeSkill);
  registry.Add("upgradeStar", UpgradeStar);
  registry.Add("usePotion", UsePotion);
  registry.Add("autoUsePotion", AutoUsePotion);
}

}  // namespace lumenfort::backend
