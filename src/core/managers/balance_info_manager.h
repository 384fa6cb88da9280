#pragma once

#include <array>
#include <string_view>

#include "core/managers/instance.h"
#include "core/managers/platform.h"
#include "engine/scene/component.h"
#include "rules/balance/balance_tables.h"

namespace lumenfort {

// Holds the balance tables for the whole game: filled from the title data after the login, and kept on
// the persistent managers so that the battle reads the same tables. A battle scene started on its own,
// without a login, fills them from the built-in sample sheets.
class BalanceInfoManager : public engine::Component, public Reachable<BalanceInfoManager> {
 public:
  // The sample sheets, in the order of the balance texts.
  static constexpr std::array<std::string_view, 6> kSampleSheets = {
      "Balance Sheets/Dummy/balance_growth_dummy",
      "Balance Sheets/Dummy/balance_dungeon_normal_dummy",
      "Balance Sheets/Dummy/balance_dungeon_special_dummy",
      "Balance Sheets/Dummy/balance_character_dummy",
      "Balance Sheets/Dummy/balance_skill_dummy",
      "Balance Sheets/Dummy/balance_dungeon_monster_dummy"};

  explicit BalanceInfoManager(const CoreServices& services) : services_(services) {}

  // All six or nothing; throws BalanceError and keeps the old tables when a text is refused.
  void LoadDataFromServer(const BalanceTexts& texts);
  // Throws BalanceError when a sample sheet is missing or refused.
  void LoadDummy();

  const BalanceTables& Tables() const { return tables_; }
  // For the gateway, whose login fills the tables from the title data.
  BalanceTables& Tables() { return tables_; }

 protected:
  void OnCreated() override;

 private:
  CoreServices services_;
  BalanceTables tables_;
};

}  // namespace lumenfort
