/*
 * Draws strips of four hero cells and totals their buffed power, for the player's own teams and
 * for opponents' stored ones. BindTeamCells has to run first, because both draw functions
 * dereference its handles without a check. Each of them walks the cells once, either showing a
 * hero and adding its BuffedPower or showing an empty cell, so the total covers just the heroes on
 * screen. OpponentCover separately switches an opponent row between nobody, a known opponent and a
 * known team, and also needs its Bind first.
 */
#include "screens/modes/arena/team_strip.h"

#include "base/log.h"
#include "engine/scene/node.h"
#include "engine/ui/layout_loader.h"
#include "rules/balance/balance_tables.h"
#include "rules/models/inventory_model.h"
#include "screens/characters/cells/list_item_slot.h"

namespace lumenfort {

namespace {

constexpr std::string_view kSlotFile = "characters/slot_cell.xml";

void ShowEmpty(ListItemSlot& cell) {
  cell.UpdateEntity("", 0, 0, 0, true, SlotType::NONE);
}

void ShowHero(ListItemSlot& cell, const CharacterInstanceModel& hero) {
  cell.UpdateEntity(hero.CharacterId, hero.CharacterLevel(), hero.CharacterRank(), hero.CharacterStar(),
                    false, SlotType::NONE);
}

}  // namespace

TeamCells BindTeamCells(const engine::ui::Layout& layout, std::string_view cellPrefix) {
  TeamCells cells;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    engine::Node& node = layout.Find(std::string(cellPrefix) + std::to_string(i + 1));
    auto& cell = node.AddComponent<ListItemSlot>();
    cell.Bind(engine::ui::Layout(std::string(kSlotFile), node));
    cells[i] = &cell;
  }
  return cells;
}

std::array<std::string, 4> OwnTeamCellIds(const Characters& displayOrder) {
  std::array<std::string, 4> ids;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // With three heroes, cell 0 asks for element 3 and gets no id, while cells 1, 2 and 3 take
    // elements 2, 1 and 0.
    const std::size_t element = ids.size() - 1 - i;
    if (element < displayOrder.size() && displayOrder[element]) ids[i] = displayOrder[element]->CharacterId;
  }
  return ids;
}

std::int64_t BuffedPower(const CharacterInstanceModel& hero, const TeamBuffs& buffs,
                         const BalanceTables& tables) {
  // A hero that raises a BalanceError counts as 0, so the rest of the team is still drawn and
  // totalled.
  try {
    return hero.GetCurrentPowerWithBuffs(buffs.adventureGroupBuff, 0, buffs.temples, buffs.templeBuffValues,
                                         tables);
  } catch (const BalanceError& error) {
    Log::Error("TeamStrip.BuffedPower: {}", error.what());
    return 0;
  }
}

std::int64_t DrawOwnTeam(const TeamCells& cells, const Characters& displayOrder,
                         const InventoryModel& inventory, const TeamBuffs& buffs,
                         const BalanceTables& tables) {
  const std::array<std::string, 4> ids = OwnTeamCellIds(displayOrder);
  std::int64_t power = 0;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // The hero is looked up again by id, so the level, rank and star shown come from the inventory
    // and not from the displayOrder entry.
    const CharacterPtr hero = ids[i].empty() ? nullptr : inventory.GetPurchasedCharacterInfo(ids[i]);
    if (!hero) {
      ShowEmpty(*cells[i]);
      continue;
    }
    ShowHero(*cells[i], *hero);
    power += BuffedPower(*hero, buffs, tables);
  }
  return power;
}

std::int64_t DrawOpponentTeam(const TeamCells& cells, const Characters& defenders, const TeamBuffs& buffs,
                              const BalanceTables& tables) {
  std::int64_t power = 0;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const CharacterPtr hero = i < defenders.size() ? defenders[i] : nullptr;
    if (!hero) {
      ShowEmpty(*cells[i]);
      continue;
    }
    ShowHero(*cells[i], *hero);
    power += BuffedPower(*hero, buffs, tables);
  }
  return power;
}

void OpponentCover::Bind(const engine::ui::Layout& layout) {
  cover_ = &layout.Find("Empty Cover");
  who_ = &layout.Find("Who");
  teamParts_ = {&layout.Find("Defenders"), &layout.Find("Power"), &layout.Find("Challenge Button")};
}

void OpponentCover::ShowNobody() {
  cover_->SetActive(true);
  who_->SetActive(false);
  for (const auto& part : teamParts_) part->SetActive(false);
}

void OpponentCover::ShowWho() {
  who_->SetActive(true);
}

// The cover and the team parts are always opposites here. who_ is left alone, so a row coming from
// ShowNobody needs ShowWho as well.
void OpponentCover::ShowTeam(bool hasTeam) {
  cover_->SetActive(!hasTeam);
  for (const auto& part : teamParts_) part->SetActive(hasTeam);
}

bool OpponentCover::IsCovered() const {
  return cover_->IsActiveSelf();
}

}  // namespace lumenfort
