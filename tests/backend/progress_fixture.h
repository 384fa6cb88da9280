#pragma once

#include "backend/backend_fixture.h"
#include "base/installation.h"

#include <functional>

namespace lumenfort::backend {

// The backend on the title data that the build makes, with a new player signed in, and a way to hand that
// player what a test needs without going through the shop.
class ProgressTest : public BackendTest {
 protected:
  explicit ProgressTest(std::uint64_t seed = 1, const std::function<void(Title&)>& edit = {})
      : BackendTest(EditedTitle(edit), seed) {
    token_ = NewPlayer();
  }

  static Title EditedTitle(const std::function<void(Title&)>& edit) {
    Title title = LoadTitle(AssetFolder() / "title");
    if (edit) edit(title);
    return title;
  }
  void GiveItem(const std::string& itemId, int uses) {
    Sql("INSERT INTO items(instance_id, player_id, item_id, display_name, uses) SELECT '" + itemId +
        "', player_id, '" + itemId + "', '" + itemId + "', " + std::to_string(uses) + " FROM accounts");
  }

  void Sql(const std::string& statement, const std::string& value = "") {
    SQLite::Database raw(File().string(), SQLite::OPEN_READWRITE);
    SQLite::Statement write(raw, statement);
    if (!value.empty()) write.bind(1, value);
    write.exec();
  }
  void SetCurrency(const std::string& code, std::int64_t amount) {
    Sql("INSERT INTO currencies SELECT player_id, '" + code + "', " + std::to_string(amount) +
        " FROM accounts WHERE true ON CONFLICT(player_id, code) DO UPDATE SET amount = excluded.amount");
  }
  void SetReadOnly(const std::string& key, const std::string& value) {
    Sql("INSERT INTO read_only_data SELECT player_id, '" + key +
            "', ? FROM accounts WHERE true ON CONFLICT(player_id, key) DO UPDATE SET value = excluded.value",
        value);
  }
  Json ReadOnly() { return Call("/read-only-data", "{}", token_).body["data"]; }
  Json Inventory() { return Call("/inventory", "{}", token_).body; }
  // The uses of a held item, 0 when none is held.
  int Uses(const std::string& itemId) {
    const Json inventory = Inventory();
    for (const Json& item : inventory["items"]) {
      if (item["itemId"] == itemId) return item.value("uses", 0);
    }
    return 0;
  }
  bool Holds(const std::string& itemId) {
    const Json inventory = Inventory();
    return std::ranges::any_of(inventory["items"],
                               [&](const Json& item) { return item["itemId"] == itemId; });
  }
  // The stored growth of a held hero: "GrowthInfo", "SlotInfo" or "SkillGrowthInfo".
  Json Growth(const std::string& heroId, const std::string& part) {
    const Json inventory = Inventory();
    for (const Json& item : inventory["items"]) {
      if (item["itemId"] == heroId) return ParseJson(item["customData"][part].get<std::string>());
    }
    return nullptr;
  }
  Json Run(const std::string& name, const Json& args) { return Script(token_, name, args); }

  std::string token_;
};

}  // namespace lumenfort::backend
