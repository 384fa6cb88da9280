/*
 * Sends the requests that make heroes stronger and, once the backend has accepted one, brings the
 * cached inventory into line. Small changes are repeated on the device: the handler finds the
 * hero, works out the cost from the balance tables and changes levels, gold and items itself.
 * Unlocks, automatic upgrades and steps that may change more reload the inventory instead. The
 * local handlers look up the rows and entries they need before they change anything, so a missing
 * one leaves the cache untouched.
 */
#include "net/gateway/growth_requests.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "net/gateway/inventory_requests.h"
#include "net/gateway/script_request.h"
#include "net/gateway/server_network_manager.h"
#include "rules/balance/balance_tables.h"

namespace lumenfort {
namespace {

constexpr int kGearPlaces = 6;

// Small, normal, big: the position is the value of ExpPotionType, and kPotionCounts below must
// keep the same order, or a used potion would be taken from another size's count.
const std::array<std::string, 3> kPotionIds = {"exp_potion_small", "exp_potion_normal", "exp_potion_big"};
const std::array<int InventoryModel::*, 3> kPotionCounts = {
    &InventoryModel::SmallExpPotion, &InventoryModel::NormalExpPotion, &InventoryModel::BigExpPotion};

// Used for the log line only. The order follows the gear places, so index 0 is the item kept in
// Slot1.
constexpr std::array<std::string_view, kGearPlaces> kSlotTypeNames = {"MainWeapon", "SubWeapon", "Costume",
                                                                      "Helmet",     "Accessory", "Relic"};

// A value past the last type is held at the last index: 7 becomes 2, the big potion.
std::size_t PotionIndex(ExpPotionType type) {
  return std::min<std::size_t>(static_cast<std::size_t>(type), kPotionIds.size() - 1);
}

// Pointers into the hero's own slots, so that one place can be raised through its index. Index 0
// is Slot1.
std::array<int*, kGearPlaces> GearLevels(CharacterInstanceModel& character) {
  SlotInfoModel& slots = character.SlotInfo;
  return {&slots.Slot1, &slots.Slot2, &slots.Slot3, &slots.Slot4, &slots.Slot5, &slots.Slot6};
}

// Returns a reference for the caller to raise. Every number other than 1 and 2 means the third
// skill.
int& SkillLevel(CharacterInstanceModel& character, int skillNumber) {
  SkillGrowthInfoModel& skills = character.SkillGrowthInfo;
  if (skillNumber == 1) return skills.Skill1Level;
  if (skillNumber == 2) return skills.Skill2Level;
  return skills.Skill3Level;
}

// The owned hero that a request names; the backend has just accepted it, so its absence is a fault.
CharacterInstanceModel& OwnedHero(const InventoryModel& inventory, const std::string& characterId) {
  // The reference outlasts this local pointer, so it relies on the inventory going on to hold the
  // hero.
  const CharacterPtr hero = inventory.GetPurchasedCharacterInfo(characterId);
  if (!hero) throw DataFault(characterId + " is not among the owned heroes");
  return *hero;
}

template <typename Entry>
Entry& EntryWithId(std::vector<Entry>& entries, const std::string& id) {
  // The result refers into the vector itself; adding or removing entries while it is in use could
  // leave it dangling.
  const auto found = std::ranges::find(entries, id, &Entry::Id);
  if (found == entries.end()) throw DataFault(id + " is not held");
  return *found;
}

std::string IngredientId(const std::string& kind, int tier) {
  // The tier is padded to two digits: tier 3 of kind "x" is "ingredient_x_03", and tier 12 ends in
  // "_12".
  return fmt::format("ingredient_{}_{:02}", kind, tier);
}

// A hero made again from its own records, in place, so that everything it read once from the tables,
// its gear's stats above all, is read afresh; teams and battles holding it see the change.
void ForgetTableRows(CharacterInstanceModel& hero) {
  // The new hero is built in full from the old records before it is assigned over them. Assigning
  // into the same object, instead of putting a new one into the inventory, is what keeps other
  // holders up to date.
  hero = CharacterInstanceModel(hero.CharacterId, hero.GrowthInfo, hero.SlotInfo, hero.SkillGrowthInfo);
}

}  // namespace

void GrowthRequests::UnlockCharacter(const std::string& targetCharacterId, Reply<> onSuccess,
                                     Reply<> onFailure) {
  auto onError = DropReason(onFailure);
  RunScript(
      gateway_,
      {.script = "unlockCharacter",
       .arguments = DumpJson(Json{{"characterId", targetCharacterId}}),
       .entryLine = "ServerNetworkManager.UnlockCharacter." + targetCharacterId,
       .label = "Unlock Character",
       .noResultLine = "ServerNetworkManager.UnlockCharacter: No json result exists"},
      [this, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](const ScriptResult&) {
        // The answer itself is not read; the new hero arrives with the inventory, and the caller
        // hears of success after that.
        gateway_.Stock().GetInventory(false, onSuccess, onFailure);
      },
      std::move(onError));
}

void GrowthRequests::UpgradeGear(const std::string& targetCharacterId, ItemSlotType itemSlotType,
                                 const std::string& itemId, int itemNextLevel, Reply<> onSuccess,
                                 Reply<> onFailure) {
  // Places count from 0 but the backend's slot keys from 1, so place 0 is sent as "Slot1". A place
  // past the sixth gets an empty name in the log line.
  const auto place = static_cast<std::size_t>(itemSlotType);
  const std::string_view typeName = place < kGearPlaces ? kSlotTypeNames[place] : "";
  Json arguments = {{"characterId", targetCharacterId},
                    {"itemSlotKey", fmt::format("Slot{}", place + 1)},
                    {"itemId", itemId},
                    {"itemNextLevel", itemNextLevel}};
  auto onError = DropReason(onFailure);
  RunScript(
      gateway_,
      {.script = "upgradeGear",
       .arguments = DumpJson(arguments),
       .entryLine = fmt::format("ServerNetworkManager.UpgradeGear.{}.{}", targetCharacterId, typeName),
       .label = "Upgrade Gear",
       .noResultLine = "ServerNetworkManager.UpgradeGear: No json result exists"},
      [this, targetCharacterId, place, itemId, itemNextLevel, onSuccess = std::move(onSuccess),
       onFailure = std::move(onFailure)](const ScriptResult&) {
        // The inventory and hero are looked up when the answer arrives, not when the request is
        // sent, since a reload in between may have replaced them.
        InventoryModel& inventory = *gateway_.inventory;
        CharacterInstanceModel& hero = OwnedHero(inventory, targetCharacterId);
        const std::array<int*, kGearPlaces> levels = GearLevels(hero);
        // The sum is taken before the level goes up, hence the + 1 below. Levels 1, 1, 1, 1, 1, 0
        // add up to 5, and 5 + 1 is a multiple of 6, so the inventory is reloaded; with six levels
        // of 1 the next sum is 7 and the change is made here.
        int sum = 0;
        for (const int* level : levels) sum += *level;
        // A level that completes a rank changes more than this hero's gear: let the backend say what.
        if ((sum + 1) % kGearPlaces == 0) return gateway_.Stock().GetInventory(false, onSuccess, onFailure);
        // `place` indexes the array of six level pointers below, so it has to be checked before
        // that.
        if (place >= kGearPlaces) throw DataFault("not a gear place");

        const BalanceTables& tables = gateway_.Services().Balance();
        const GearIngredientInfoModel* gear = tables.GetGearIngredient("gear_" + itemId);
        if (!gear) throw DataFault("gear_" + itemId + " has no ingredient row");
        const UpgradeInfoModel& row = tables.GetUpgradeInfo(itemNextLevel);
        // The costs are gathered as pointers first and taken later. An ingredient that is not held
        // throws here, while levels, counts and gold are still unchanged.
        std::vector<std::pair<IngredientModel*, int>> costs = {
            {&EntryWithId(inventory.OwnedIngredientInfo.IngredientList, IngredientId(gear->I1, row.T1)),
             row.C1},
            {&EntryWithId(inventory.OwnedIngredientInfo.IngredientList, IngredientId(gear->I2, row.T2)),
             row.C2}};
        // A third count of 0 means that the level needs no third ingredient, so none is looked up;
        // looking it up regardless could throw for an item the upgrade does not use.
        if (row.C3 != 0)
          costs.emplace_back(
              &EntryWithId(inventory.OwnedIngredientInfo.IngredientList, IngredientId(gear->I3, row.T3)),
              row.C3);

        // The level rises by one whatever `itemNextLevel` says, while that argument picks the cost
        // row; the two agree when it is the present level plus one.
        ++*levels[place];
        for (const auto& [ingredient, count] : costs) ingredient->Count -= count;
        inventory.Gold -= row.GP;
        // Comes after the level is raised, because the hero is rebuilt from its slots, and before
        // the success call, so that the caller reads the new stats.
        ForgetTableRows(hero);
        onSuccess();
      },
      std::move(onError));
}

// Skill upgrades may buy several levels in one request. The slot is sent by name, so skill 2 goes
// as "Skill2Level".
void GrowthRequests::UpgradeSkill(const std::string& targetCharacterId, int targetSkillNumber,
                                  int upgradeCount, Reply<> onSuccess, Reply<> onFailure) {
  Json arguments = {{"characterId", targetCharacterId},
                    {"skillSlotId", fmt::format("Skill{}Level", targetSkillNumber)},
                    {"upgradeCount", upgradeCount}};
  RunScript(
      gateway_,
      {.script = "upgradeSkill",
       .arguments = DumpJson(arguments),
       .entryLine = fmt::format("ServerNetworkManager.UpgradeSkill:{}, Skill: {}", targetCharacterId,
                                targetSkillNumber),
       .label = "Character's Skill Upgrade",
       .noResultLine = "ServerNetworkManager.UpgradeSkill: No json result exits"},
      [this, targetCharacterId, targetSkillNumber, upgradeCount,
       onSuccess = std::move(onSuccess)](const ScriptResult&) {
        InventoryModel& inventory = *gateway_.inventory;
        int& level = SkillLevel(OwnedHero(inventory, targetCharacterId), targetSkillNumber);
        const BalanceTables& tables = gateway_.Services().Balance();
        // The sum is 64-bit, as many levels together may cost more than an int holds. From level 4
        // with a count of 3, the rows of levels 5, 6 and 7 are added up and the skill ends at 7.
        std::int64_t gold = 0;
        for (int next = level + 1; next <= level + upgradeCount; ++next)
          gold += tables.GetLevelUpInfo(next).S;
        inventory.Gold = static_cast<int>(inventory.Gold - gold);
        // Raised only after the loop, whose bounds read `level`. A zero or negative count has cost
        // nothing above and changes nothing here.
        level += std::max(upgradeCount, 0);
        onSuccess();
      },
      DropReason(std::move(onFailure)));
}

void GrowthRequests::AutoUpgradeSkill(const std::string& targetCharacterId, Reply<> onSuccess,
                                      Reply<> onFailure) {
  auto onError = DropReason(onFailure);
  RunScript(
      gateway_,
      {.script = "autoUpgradeSkill",
       .arguments = DumpJson(Json{{"characterId", targetCharacterId}}),
       .entryLine = "ServerNetworkManager.AutoUpgradeSkill:" + targetCharacterId,
       .label = "Character's Skill Auto Upgrade",
       .noResultLine = "ServerNetworkManager.AutoUpgradeSkill: No json result exits"},
      [this, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](const ScriptResult&) {
        // The backend chooses how many levels to buy, so the device has no count to work from and
        // reads the inventory again.
        gateway_.Stock().GetInventory(true, onSuccess, onFailure);
      },
      std::move(onError));
}

void GrowthRequests::UpgradeStar(const std::string& targetCharacterId, Reply<> onSuccess, Reply<> onFailure) {
  RunScript(
      gateway_,
      {.script = "upgradeStar",
       .arguments = DumpJson(Json{{"characterId", targetCharacterId}}),
       .entryLine = "ServerNetworkManager.UpgradeStar." + targetCharacterId,
       .label = "Character's Star Upgrade",
       .noResultLine = "ServerNetworkManager.UpgradeStar: No json result exists"},
      [this, targetCharacterId, onSuccess = std::move(onSuccess)](const ScriptResult&) {
        InventoryModel& inventory = *gateway_.inventory;
        CharacterInstanceModel& hero = OwnedHero(inventory, targetCharacterId);
        // The row of the star being reached holds the price: going from 2 to 3 stars reads row 3.
        // It is fetched before the star is raised, or it would be the row after that.
        const StarUpInfoModel& row = gateway_.Services().Balance().GetStarUpInfo(hero.CharacterStar() + 1);
        MemoryPieceModel& pieces =
            EntryWithId(inventory.OwnedMemoryPieceInfo.MemoryPieceList, targetCharacterId);
        hero.SetCharacterStar(hero.CharacterStar() + 1);
        pieces.Count -= row.MP;
        inventory.Gold -= row.GP;
        // Called once the hero has its new star, so that what is worked out from the stars starts
        // from the new value.
        gateway_.Stock().ApplySubStars();
        onSuccess();
      },
      DropReason(std::move(onFailure)));
}

void GrowthRequests::UsePotion(const std::string& targetCharacterId, ExpPotionType usedPotionType, int count,
                               Reply<bool> onSuccess, Reply<> onFailure) {
  // The clamped index is used for the id sent, the id logged and the count lowered later, so all
  // three speak of the same potion.
  const std::size_t potion = PotionIndex(usedPotionType);
  Json arguments = {
      {"characterId", targetCharacterId}, {"potionId", kPotionIds[potion]}, {"usedCount", count}};
  auto onError = DropReason(onFailure);
  RunScript(
      gateway_,
      {.script = "usePotion",
       .arguments = DumpJson(arguments),
       .entryLine =
           fmt::format("ServerNetworkManager.UsePotion.{}.{}", targetCharacterId, kPotionIds[potion]),
       .label = "Character's Level Upgrade",
       .noResultLine = "ServerNetworkManager.UsePotion: No json result exists"},
      [this, targetCharacterId, potion, count, onSuccess = std::move(onSuccess),
       onFailure = std::move(onFailure)](const ScriptResult& result) {
        const bool didGetExp = result.Flag("didGetExp");
        InventoryModel& inventory = *gateway_.inventory;
        CharacterInstanceModel& hero = OwnedHero(inventory, targetCharacterId);
        // The experience per potion comes from the catalogue, not from the balance tables. A
        // potion that is missing there throws before any count changes.
        const std::vector<PotionModel>& potions = gateway_.catalog->PotionList;
        const auto found = std::ranges::find(potions, kPotionIds[potion], &PotionModel::ItemId);
        if (found == potions.end()) throw DataFault(kPotionIds[potion] + " is not in the catalogue");
        // Widened before the multiplication, so a large count cannot overflow an int.
        const std::int64_t exp = std::int64_t{count} * found->GivingExp;
        // The hero's experience is measured against this row as it stands. If the row says 1000
        // and the hero has 700, a gain of 300 or more reloads the inventory, and 299 is added
        // here.
        const int nextLevelExp = gateway_.Services().Balance().GetLevelUpInfo(hero.CharacterLevel() + 1).C;
        // Reaching the next level may raise more than the experience: let the backend say what.
        if (exp >= std::int64_t{nextLevelExp} - hero.CharacterExp()) {
          return gateway_.Stock().GetInventory(
              true, [onSuccess, didGetExp] { onSuccess(didGetExp); }, onFailure);
        }
        inventory.*kPotionCounts[potion] -= count;
        // The sum is below the next level's threshold at this point, so it fits an int again.
        hero.SetCharacterExp(static_cast<int>(hero.CharacterExp() + exp));
        onSuccess(didGetExp);
      },
      std::move(onError));
}

void GrowthRequests::AutoUsePotion(const std::string& targetCharacterId, Reply<bool> onSuccess,
                                   Reply<> onFailure) {
  auto onError = DropReason(onFailure);
  RunScript(
      gateway_,
      {.script = "autoUsePotion",
       .arguments = DumpJson(Json{{"characterId", targetCharacterId}}),
       .entryLine = "ServerNetworkManager.AutoUsePotion." + targetCharacterId,
       .label = "Character's Level Auto Upgrade",
       .noResultLine = "ServerNetworkManager.AutoUsePotion: No json result exists"},
      [this, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](const ScriptResult& result) {
        // Read now and captured by value, because the caller is answered only after the reload. As
        // the backend picks the potions, their counts and the hero's level come from that reload.
        const bool didGetExp = result.Flag("didGetExp");
        gateway_.Stock().GetInventory(
            true, [onSuccess, didGetExp] { onSuccess(didGetExp); }, onFailure);
      },
      std::move(onError));
}

}  // namespace lumenfort
