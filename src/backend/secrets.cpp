/*
 * Wraps libsodium to make random texts, seeds and hashes. The four public functions each run
 * EnsureReady first, so callers need no start-up call of their own.
 */
#include "backend/secrets.h"

#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace lumenfort::backend {
namespace {

void EnsureReady() {
  // The static runs sodium_init once, even with several threads; a failure is remembered, so later
  // calls throw as well.
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw std::runtime_error("the system's random generator cannot be used");
}

std::string ToHex(const unsigned char* data, std::size_t size) {
  // sodium_bin2hex also writes a closing zero, hence the extra place that pop_back drops: 8 bytes
  // need 17 places and give 16 digits.
  std::string hex(size * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), data, size);
  hex.pop_back();
  return hex;
}

}  // namespace

std::string RandomHex(int bytes) {
  EnsureReady();
  std::vector<unsigned char> buffer(static_cast<std::size_t>(bytes));
  randombytes_buf(buffer.data(), buffer.size());
  return ToHex(buffer.data(), buffer.size());
}

std::uint64_t RandomSeed() {
  EnsureReady();
  std::uint64_t seed = 0;
  randombytes_buf(&seed, sizeof seed);
  return seed;
}

char RandomTailCharacter() {
  static constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  EnsureReady();
  // A plain remainder would favour some characters; randombytes_uniform does not.
  return kAlphabet[randombytes_uniform(static_cast<std::uint32_t>(kAlphabet.size()))];
}

std::string HashSecret(std::string_view text) {
  EnsureReady();
  unsigned char hash[crypto_generichash_BYTES];
  crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                     nullptr, 0);
  return ToHex(hash, sizeof hash);
}

}  // namespace lumenfort::backend
