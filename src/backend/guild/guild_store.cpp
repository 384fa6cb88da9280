#include "backend/guild/guild_store.h"

#include <SQLiteCpp/Statement.h>

#include "backend/rivals/world_values.h"
#include "base/json.h"

namespace lumenfort::backend {
namespace {

const std::string kPrefix = "guild/";

}  // namespace

std::optional<Json> GuildStore::Find(const std::string& guildId) {
  if (guildId.empty()) return std::nullopt;
  const auto text = WorldValues(connection_).Get(kPrefix + guildId);
  if (!text) return std::nullopt;
  return ParseJson(*text);
}

void GuildStore::Save(const std::string& guildId, const Json& guild) {
  WorldValues(connection_).Set(kPrefix + guildId, DumpJson(guild));
}

void GuildStore::Remove(const std::string& guildId) {
  SQLite::Statement remove(connection_, "DELETE FROM world WHERE key = ?");
  remove.bind(1, kPrefix + guildId);
  remove.exec();
}

std::string GuildOf(PlayerStore& player) {
  return player.Data(DataStore::kReadOnly, "guild_id").value_or("");
}

std::vector<std::string> GuildStore::Ids() {
  SQLite::Statement select(connection_, "SELECT substr(key, ?) FROM world WHERE key >= ? AND key < ?");
  select.bind(1, static_cast<int>(kPrefix.size()) + 1);
  select.bind(2, kPrefix);
  select.bind(3, "guild0");  // '0' follows '/'
  std::vector<std::string> ids;
  while (select.executeStep()) ids.push_back(select.getColumn(0).getString());
  return ids;
}

}  // namespace lumenfort::backend
