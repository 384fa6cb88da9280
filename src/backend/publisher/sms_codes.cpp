/*
 * Keeps at most one waiting code per phone number and compares typed codes with it. Issue and
 * Confirm both drop expired entries before they look, so neither acts on a stale code. Times are
 * in seconds and come from the caller.
 */
#include "backend/publisher/sms_codes.h"

#include <sodium.h>

#include <stdexcept>

#include <fmt/core.h>

namespace lumenfort::backend {
namespace {

constexpr std::uint32_t kCodeRange = 1'000'000;

std::string RandomCode() {
  if (sodium_init() < 0) throw std::runtime_error("the system's random generator cannot be used");
  // Padded with zeros to six digits: 42 becomes "000042".
  return fmt::format("{:06}", randombytes_uniform(kCodeRange));
}

}  // namespace

void SmsCodes::DropExpired(std::int64_t now) {
  // A code issued at 1000 still works at 1299 and is gone at 1300.
  std::erase_if(waiting_, [now](const auto& entry) { return now - entry.second.issued >= kLifetimeSeconds; });
}

std::optional<std::string> SmsCodes::Issue(const std::string& phone, std::int64_t now) {
  DropExpired(now);
  const auto earlier = waiting_.find(phone);
  if (earlier != waiting_.end() && now - earlier->second.issued < kResendSeconds) return std::nullopt;
  // The limit holds for new numbers only; replacing a waiting number's code adds no entry.
  if (earlier == waiting_.end() && waiting_.size() >= kMaxWaiting) return std::nullopt;
  Waiting& entry = waiting_[phone];
  entry = Waiting{.code = RandomCode(), .issued = now, .tries = 0};
  return entry.code;
}

bool SmsCodes::Confirm(const std::string& phone, const std::string& code, std::int64_t now) {
  DropExpired(now);
  const auto entry = waiting_.find(phone);
  if (entry == waiting_.end()) return false;
  const std::string& expected = entry->second.code;
  // The sizes must agree first, because sodium_memcmp reads the same number of bytes from both.
  // Its running time does not depend on where the codes differ.
  if (code.size() == expected.size() && sodium_memcmp(expected.data(), code.data(), code.size()) == 0) {
    waiting_.erase(entry);
    return true;
  }
  // The fifth wrong try removes the entry, so even the right code fails after it.
  if (++entry->second.tries >= kMaxTries) waiting_.erase(entry);
  return false;
}

}  // namespace lumenfort::backend
