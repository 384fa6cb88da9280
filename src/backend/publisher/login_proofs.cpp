/*
 * Issues and checks the proofs that stand behind phone and Apple ids. IssueProof returns the plain
 * proof once and stores just its hash beside a hash of the id; RequireProof hashes what it is
 * given the same way and looks for that pair. A proof is not used up by a check, so it serves many
 * logins until newer ones push it out.
 */
#include "backend/publisher/login_proofs.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/VariadicBind.h>

#include <regex>

#include "backend/errors.h"
#include "backend/secrets.h"

namespace lumenfort::backend {
namespace {

constexpr int kProofBytes = 32;
constexpr int kProofsKept = 4;

// The prefix keeps this hash apart from a plain HashSecret of the same id. Changing it would
// orphan the stored proofs.
std::string IdHash(const std::string& id) {
  return HashSecret("proof\n" + id);
}

}  // namespace

bool NeedsProof(std::string_view id) {
  // The whole id must match, so a longer text that merely contains eleven digits needs no proof.
  // Being static, the patterns are compiled once.
  static const std::regex kPhone("1[0-9]{10}");
  static const std::regex kAppleUser("[0-9]{6}\\.[0-9a-fA-F]{32}\\.[0-9]{4}");
  const std::string text(id);
  return std::regex_match(text, kPhone) || std::regex_match(text, kAppleUser);
}

std::string IssueProof(SQLite::Database& connection, const std::string& id, std::int64_t now) {
  std::string proof = RandomHex(kProofBytes);
  const std::string idHash = IdHash(id);
  SQLite::Statement insert(connection,
                           "INSERT INTO login_proofs(proof_hash, id_hash, created) VALUES(?, ?, ?)");
  SQLite::bind(insert, HashSecret(proof), idHash, now);
  insert.exec();
  // Runs after the insert so that the new row counts among the four kept: a fifth proof for an id
  // deletes its oldest.
  SQLite::Statement trim(connection,
                         "DELETE FROM login_proofs WHERE id_hash = ? AND rowid NOT IN "
                         "(SELECT rowid FROM login_proofs WHERE id_hash = ? ORDER BY rowid DESC LIMIT ?)");
  SQLite::bind(trim, idHash, idHash, kProofsKept);
  trim.exec();
  return proof;
}

void RequireProof(SQLite::Database& connection, const std::string& id,
                  const std::optional<std::string>& proof) {
  if (!NeedsProof(id)) return;
  bool known = false;
  if (proof && !proof->empty()) {
    // Both hashes must be in one row, so a proof issued for another id does not count.
    SQLite::Statement find(connection, "SELECT 1 FROM login_proofs WHERE proof_hash = ? AND id_hash = ?");
    SQLite::bind(find, HashSecret(*proof), IdHash(id));
    known = find.executeStep();
  }
  if (!known)
    throw CallError(403, "proof_required", "this id signs in only with the proof its confirmation gave");
}

}  // namespace lumenfort::backend
