#pragma once

#include <nlohmann/json.hpp>

#include "base/record.h"

namespace lumenfort {

// Throws JsonError, with the place of the fault, when the text is not JSON or is nested absurdly deep.
Json ParseJson(std::string_view text);

// Compact; bytes that are not UTF-8 are replaced.
std::string DumpJson(const Json& value);

// A number, flag, text, enumeration, record or list as a JSON value.
template <typename T>
Json ToJsonValue(const T& value) {
  Json result;
  json::Write(result, value);
  return result;
}

// The reverse; throws JsonError when the value is of another type.
template <typename T>
T FromJsonValue(const Json& value) {
  T result{};
  json::Read(value, result);
  return result;
}

}  // namespace lumenfort
