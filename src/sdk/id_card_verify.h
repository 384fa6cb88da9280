#pragma once

#include <functional>
#include <string>

#include "sdk/local_date.h"

namespace lumenfort::sdk {

// Checks a real name and an identity-card number by their form alone, on the device: the name two to six
// Chinese characters, the number one of the two national layouts with a real month and day. Nothing is
// sent, stored or logged.
class IdCardVerifyManager {
 public:
  using VerifiedCallback = std::function<void(bool success, const std::string& message)>;

  void IdCardVerify(const std::string& name, const std::string& id, const VerifiedCallback& done) const;
};

bool IsRealName(const std::string& name);
bool IsIdCardNumber(const std::string& id);

// The age that an identity number gives on `today`; a birthday counts as not yet reached on its day.
int GetAge(const std::string& idcard, const LocalDate& today);

}  // namespace lumenfort::sdk
