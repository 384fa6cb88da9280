#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace lumenfort::backend {

// The text-message codes waiting to be typed in. A code is six random digits bound to the number it was
// sent to; it expires, works once, and is void after a few wrong tries. Codes live in memory only, so no
// file or log ever holds one; a restart voids those waiting.
class SmsCodes {
 public:
  static constexpr std::int64_t kLifetimeSeconds = 5 * 60;
  static constexpr std::int64_t kResendSeconds = 60;
  static constexpr int kMaxTries = 5;
  static constexpr std::size_t kMaxWaiting = 10'000;

  // A new code for the number, replacing its earlier one; nothing while the last code is younger than the
  // resend interval, or while too many codes are waiting.
  std::optional<std::string> Issue(const std::string& phone, std::int64_t now);
  // Whether the code is the number's, unexpired and untried too often; a right code is used up by this.
  bool Confirm(const std::string& phone, const std::string& code, std::int64_t now);

 private:
  struct Waiting {
    std::string code;
    std::int64_t issued = 0;
    int tries = 0;
  };
  void DropExpired(std::int64_t now);

  std::map<std::string, Waiting> waiting_;
};

}  // namespace lumenfort::backend
