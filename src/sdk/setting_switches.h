#pragma once

#include <map>
#include <string>
#include <string_view>

namespace lumenfort::sdk {

// The title data that switches the settings panel's buttons on and off remotely.
inline constexpr std::string_view kSettingSwitchesKey = "vantoric_swtich";

// Reads a text such as {"Support":"ON","Group":"OFF"}: braces and double quotes are dropped, the rest is
// split at commas into pieces and each piece at its first colon into key and value, nothing trimmed. A
// piece without a colon is skipped; a repeated key keeps its first value.
std::map<std::string, std::string> ReadSettingSwitches(std::string_view text);

// A switched button shows exactly when its value is "ON".
inline bool IsSwitchOn(const std::string& value) {
  return value == "ON";
}

}  // namespace lumenfort::sdk
