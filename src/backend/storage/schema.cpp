/*
 * Holds the SQL scripts that build a world file and derives the file version from how many there
 * are. The scripts run in array order, since later ones refer to the accounts table that the first
 * creates. Adding a script therefore raises SchemaVersion by itself.
 */
#include "backend/storage/schema.h"

#include <array>

namespace lumenfort::backend {
namespace {

// The position in the array is the version a script starts from: entry 0 fills a new file and
// entry 2 takes version 2 to version 3. A new script goes at the end, together with a larger array
// size. An entry holds several statements, so it must be run as a whole script and not as one
// prepared statement. The keys carry rules too: coupon_claims accepts a code once per account,
// while events has no key and takes repeats.
constexpr std::array<std::string_view, 3> kSteps = {
    R"(
CREATE TABLE accounts(
  player_id TEXT PRIMARY KEY,
  display_name TEXT NOT NULL DEFAULT '',
  language TEXT NOT NULL DEFAULT '',
  created INTEGER NOT NULL);
CREATE UNIQUE INDEX accounts_by_name ON accounts(display_name) WHERE display_name <> '';

CREATE TABLE login_keys(
  key_hash TEXT PRIMARY KEY,
  kind TEXT NOT NULL,
  player_id TEXT NOT NULL REFERENCES accounts(player_id));
CREATE INDEX login_keys_by_player ON login_keys(player_id);

CREATE TABLE sessions(
  token_hash TEXT PRIMARY KEY,
  player_id TEXT NOT NULL REFERENCES accounts(player_id),
  created INTEGER NOT NULL);
CREATE INDEX sessions_by_player ON sessions(player_id);

CREATE TABLE currencies(
  player_id TEXT NOT NULL REFERENCES accounts(player_id),
  code TEXT NOT NULL,
  amount INTEGER NOT NULL,
  PRIMARY KEY(player_id, code));

CREATE TABLE items(
  instance_id TEXT PRIMARY KEY,
  player_id TEXT NOT NULL REFERENCES accounts(player_id),
  item_id TEXT NOT NULL,
  display_name TEXT NOT NULL,
  custom_data TEXT,
  expires INTEGER,
  uses INTEGER);
CREATE INDEX items_by_player ON items(player_id, item_id);

CREATE TABLE player_data(
  player_id TEXT NOT NULL REFERENCES accounts(player_id),
  key TEXT NOT NULL,
  value TEXT NOT NULL,
  PRIMARY KEY(player_id, key));

CREATE TABLE read_only_data(
  player_id TEXT NOT NULL REFERENCES accounts(player_id),
  key TEXT NOT NULL,
  value TEXT NOT NULL,
  PRIMARY KEY(player_id, key));

CREATE TABLE internal_data(
  player_id TEXT NOT NULL REFERENCES accounts(player_id),
  key TEXT NOT NULL,
  value TEXT NOT NULL,
  PRIMARY KEY(player_id, key));

CREATE TABLE tags(
  player_id TEXT NOT NULL REFERENCES accounts(player_id),
  tag TEXT NOT NULL);
CREATE UNIQUE INDEX tags_by_player ON tags(player_id, tag);

CREATE TABLE coupon_claims(
  code TEXT NOT NULL,
  player_id TEXT NOT NULL REFERENCES accounts(player_id),
  claimed INTEGER NOT NULL,
  PRIMARY KEY(code, player_id));

CREATE TABLE events(
  player_id TEXT NOT NULL REFERENCES accounts(player_id),
  time INTEGER NOT NULL,
  name TEXT NOT NULL);
)",
    R"(
CREATE TABLE login_proofs(
  proof_hash TEXT PRIMARY KEY,
  id_hash TEXT NOT NULL,
  created INTEGER NOT NULL);
CREATE INDEX login_proofs_by_id ON login_proofs(id_hash);
)",
    R"(
CREATE TABLE statistics(
  name TEXT NOT NULL,
  player_id TEXT NOT NULL REFERENCES accounts(player_id),
  value INTEGER NOT NULL,
  PRIMARY KEY(name, player_id));
CREATE INDEX statistics_by_value ON statistics(name, value DESC, player_id);

CREATE TABLE statistic_counts(
  name TEXT NOT NULL,
  level INTEGER NOT NULL,
  bucket INTEGER NOT NULL,
  count INTEGER NOT NULL,
  PRIMARY KEY(name, level, bucket));

CREATE TABLE world(
  key TEXT PRIMARY KEY,
  value TEXT NOT NULL);
)",
};

}  // namespace

// The span views a constant with static storage, so it stays valid for the whole run.
std::span<const std::string_view> SchemaSteps() {
  return kSteps;
}

// With three entries this is 3, the version reached after entry 2 has run.
int SchemaVersion() {
  return static_cast<int>(kSteps.size());
}

}  // namespace lumenfort::backend
