/*
 * Does the JSON work behind the templates of RECORD. Reading starts at ParseJson and goes through
 * ReadMember, ReadMembers or ReadElements, whose callbacks come back to Read for each value
 * inside. Writing fills a tree through MakeObject or MakeArray, AddMember or AddElement, and
 * Write, and DumpJson turns the tree into text. Parse faults and wrong types both surface as
 * JsonError.
 */
#include "base/json.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>

#include "base/text.h"

namespace lumenfort {
namespace {

// Copying and writing values recurse, so outside input must not choose the depth.
constexpr int kMaxDepth = 64;

void Expect(bool isRightType, std::string_view type, const Json& value) {
  if (!isRightType) throw JsonError(fmt::format("expected {}, found {}", type, value.type_name()));
}

template <typename Whole>
Whole ReadWhole(const Json& value) {
  Expect(value.is_number(), "a number", value);
  // The limit is one past the maximum, a power of two that a double holds exactly: 2147483648 for
  // int. The test must come before the conversion, which is undefined for a floating value out of
  // range. A fraction passes and is cut, so 2.9 gives 2.
  const double limit = -static_cast<double>(std::numeric_limits<Whole>::min());
  const auto number = value.get<double>();
  if (number < -limit || number >= limit) throw JsonError("the number is out of range");
  return value.get<Whole>();
}

}  // namespace

Json ParseJson(std::string_view text) {
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    // JsonError is not a Json::exception, so it passes the handler below unchanged.
    if (depth > kMaxDepth) throw JsonError("nested too deeply");
    return true;
  };
  try {
    return Json::parse(text, limitDepth);
  } catch (const Json::exception& error) {
    throw JsonError(error.what());
  }
}

std::string DumpJson(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace json {

// Cuts the first name off the list: "Id, Count" gives "Id" and leaves " Count", and the next call
// gives "Count" and leaves nothing. Calls must follow the order of the fields, as position alone
// pairs a name with its field.
std::string_view TakeName(std::string_view& names) {
  const std::size_t comma = names.find(',');
  const std::string_view name = Trim(names.substr(0, comma));
  names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 1);
  return name;
}

void WithParsed(std::string_view text, const std::function<void(const Json&)>& use) {
  use(ParseJson(text));
}

std::string Dumped(const std::function<void(Json&)>& fill) {
  Json value;
  fill(value);
  return DumpJson(value);
}

void ReadMember(const Json& object, std::string_view key, const std::function<void(const Json&)>& read,
                const std::function<void()>& readNull) {
  Expect(object.is_object(), "an object", object);
  const auto member = object.find(key);
  // A missing key calls neither function, so the field keeps its value.
  if (member == object.end()) return;
  if (member->is_null()) {
    readNull();
    return;
  }
  try {
    read(*member);
  } catch (const JsonError& error) {
    // Each level of records puts its key in front, so a nested fault reads like "Hero: Count:
    // expected a number, found string".
    throw JsonError(fmt::format("{}: {}", key, error.what()));
  }
}

void ReadMembers(const Json& object, const std::function<void(const std::string&, const Json&)>& read) {
  Expect(object.is_object(), "an object", object);
  for (const auto& [key, member] : object.items()) read(key, member);
}

void ReadElements(const Json& array, const std::function<void(const Json&)>& read) {
  // Without this check a lone number would be walked as a list of one element.
  Expect(array.is_array(), "a list", array);
  for (const Json& element : array) read(element);
}

// A fresh Json is null, so a record that writes no field would come out as null rather than {}.
void MakeObject(Json& value) {
  value = Json::object();
}

void MakeArray(Json& value) {
  value = Json::array();
}

// The reference must be filled before the next member is added, because ordered_json keeps members
// in a vector that may move them. The same holds for AddElement.
Json& AddMember(Json& object, std::string_view key) {
  return object[std::string(key)];
}

Json& AddElement(Json& array) {
  return array.emplace_back();
}

void Read(const Json& value, bool& target) {
  Expect(value.is_boolean(), "a flag", value);
  target = value.get<bool>();
}

void Read(const Json& value, int& target) {
  target = ReadWhole<int>(value);
}

void Read(const Json& value, std::int64_t& target) {
  target = ReadWhole<std::int64_t>(value);
}

void Read(const Json& value, float& target) {
  Expect(value.is_number(), "a number", value);
  target = value.get<float>();
}

void Read(const Json& value, double& target) {
  Expect(value.is_number(), "a number", value);
  target = value.get<double>();
}

void Read(const Json& value, std::string& target) {
  Expect(value.is_string(), "a text", value);
  target = value.get<std::string>();
}

void Write(Json& target, bool value) {
  target = value;
}

void Write(Json& target, int value) {
  target = value;
}

void Write(Json& target, std::int64_t value) {
  target = value;
}

void Write(Json& target, float value) {
  // By way of its shortest text, so that 0.1f is written 0.1 and not 0.10000000149011612.
  target = ParseNumber<double>(fmt::format("{}", value)).value_or(0);
}

void Write(Json& target, double value) {
  target = value;
}

void Write(Json& target, const std::string& value) {
  target = value;
}

}  // namespace json
}  // namespace lumenfort
