#pragma once

#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumenfort::backend {

// A phone number or an Apple user id is no secret, so it cannot open an account by itself. A confirmed
// text-message code or Apple token yields a random proof, which the device keeps and hands to every login
// and link of that id. Proofs are kept only as hashes; each id keeps its newest few.

// Whether logging in or linking with this id needs a proof: an 11-digit mainland phone number, or an
// Apple user id. Guest ids are random and need none.
bool NeedsProof(std::string_view id);

// A new proof for the id.
std::string IssueProof(SQLite::Database& connection, const std::string& id, std::int64_t now);

// Throws CallError 403 "proof_required" when the id needs a proof and `proof` is missing or not one of
// its own.
void RequireProof(SQLite::Database& connection, const std::string& id,
                  const std::optional<std::string>& proof);

}  // namespace lumenfort::backend
