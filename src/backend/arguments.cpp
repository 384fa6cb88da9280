/*
 * Turns the members of a call's JSON object into C++ values, throwing InvalidArgument with the
 * member's name where one does not fit. The typed readers fetch through Member, so a missing or
 * null value is refused before its type is looked at. The optional readers ask Has first, then
 * hand over to the strict ones. CheckText holds the rules for texts, whether a member or an
 * element of a list.
 */
#include "backend/arguments.h"

#include <fmt/core.h>

#include <algorithm>

#include "backend/errors.h"
#include "base/json.h"
#include "base/utf8.h"

namespace lumenfort::backend {

Arguments::Arguments(const Json& object) : object_(object) {
  if (!object.is_object()) throw InvalidArgument("the arguments must be an object");
}

bool Arguments::Has(std::string_view key) const {
  const auto member = object_.find(key);
  return member != object_.end() && !member->is_null();
}

// Null counts as missing, as in Has. The reference points into the caller's JSON, not to a copy.
const Json& Arguments::Member(std::string_view key) const {
  const auto member = object_.find(key);
  if (member == object_.end() || member->is_null())
    throw InvalidArgument(fmt::format("\"{}\" is missing", key));
  return *member;
}

std::int64_t Arguments::Integer(std::string_view key, std::int64_t low, std::int64_t high) const {
  const Json& value = Member(key);
  // A number written as 3.0 is held as a float, so it is refused too.
  if (!value.is_number_integer()) throw InvalidArgument(fmt::format("\"{}\" must be a whole number", key));
  // Non-negative numbers arrive unsigned, and may be too large for a signed one.
  const bool tooLarge =
      value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(high);
  // tooLarge has to be tested first: 18446744073709551615 read as a signed number would become -1
  // and pass a range of -5 to 5.
  if (tooLarge || value.get<std::int64_t>() < low || value.get<std::int64_t>() > high) {
    throw InvalidArgument(fmt::format("\"{}\" must be from {} to {}", key, low, high));
  }
  return value.get<std::int64_t>();
}

bool Arguments::Flag(std::string_view key) const {
  const Json& value = Member(key);
  if (!value.is_boolean()) throw InvalidArgument(fmt::format("\"{}\" must be true or false", key));
  return value.get<bool>();
}

std::string CheckText(std::string_view what, std::string_view text, int maxUnits) {
  // Without the cast, where char is signed, the UTF-8 bytes from 0x80 up would be negative and
  // count as control characters.
  const bool hasControl =
      std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
  if (text.empty() || Utf16Length(text) > maxUnits || hasControl) {
    throw InvalidArgument(fmt::format("\"{}\" must be a text of 1 to {} characters", what, maxUnits));
  }
  return std::string(text);
}

std::string Arguments::Text(std::string_view key, int maxUnits) const {
  const Json& value = Member(key);
  if (!value.is_string()) throw InvalidArgument(fmt::format("\"{}\" must be a text", key));
  return CheckText(key, value.get_ref<const std::string&>(), maxUnits);
}

std::string Arguments::TextOrEmpty(std::string_view key, int maxUnits) const {
  const Json& value = Member(key);
  // Only "" skips the checks; a missing or null member has already thrown in Member.
  if (value.is_string() && value.get_ref<const std::string&>().empty()) return "";
  return Text(key, maxUnits);
}

std::vector<std::string> Arguments::TextList(std::string_view key, int maxCount, int maxUnits) const {
  const Json& value = Member(key);
  // The limit counts elements as received, before duplicates go: with maxCount 2, ["a", "a", "b"]
  // is refused.
  if (!value.is_array() || value.size() > static_cast<std::size_t>(maxCount)) {
    throw InvalidArgument(fmt::format("\"{}\" must be a list of at most {} texts", key, maxCount));
  }
  std::vector<std::string> texts;
  for (const Json& element : value) {
    if (!element.is_string()) throw InvalidArgument(fmt::format("\"{}\" must hold texts only", key));
    std::string text = CheckText(key, element.get_ref<const std::string&>(), maxUnits);
    if (std::ranges::find(texts, text) == texts.end()) texts.push_back(std::move(text));
  }
  return texts;
}

Arguments Arguments::Object(std::string_view key) const {
  const Json& value = Member(key);
  if (!value.is_object()) throw InvalidArgument(fmt::format("\"{}\" must be an object", key));
  // The result refers into the same JSON, so the outermost object must outlive it as well.
  return Arguments(value);
}

// Keys of null members are listed too, although Has denies them.
std::vector<std::string> Arguments::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object_.items()) keys.push_back(key);
  return keys;
}

// Null reads as absent, but a value of the wrong type still throws.
std::optional<bool> Arguments::OptionalFlag(std::string_view key) const {
  if (!Has(key)) return std::nullopt;
  return Flag(key);
}

std::optional<std::string> Arguments::OptionalText(std::string_view key, int maxUnits) const {
  if (!Has(key)) return std::nullopt;
  return Text(key, maxUnits);
}

}  // namespace lumenfort::backend
