#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/json_fwd.h"

// Gives a plain struct its JSON form: one object whose keys are the listed fields' own names, in order.
//
//   struct IngredientModel {
//     std::string Id;
//     int Count = 0;
//     RECORD(IngredientModel, Id, Count)
//   };
//
// A field is a flag, number, text, enumeration or record, or a vector, text-keyed map, optional or shared
// pointer of one. FromJson overwrites only the fields that the text names and ignores other keys; a null
// empties a text, list, map or optional and leaves any other field as it was. It throws JsonError when a
// value has the wrong type. An empty optional or pointer is not written; a shared record is read in place, or
// made when there is none yet.
#define RECORD(Type, ...)                                       \
  static constexpr std::string_view kFieldNames = #__VA_ARGS__; \
  template <typename Visitor>                                   \
  void VisitFields(Visitor&& visit) {                           \
    visit(__VA_ARGS__);                                         \
  }                                                             \
  template <typename Visitor>                                   \
  void VisitFields(Visitor&& visit) const {                     \
    visit(__VA_ARGS__);                                         \
  }                                                             \
  template <typename Self = Type>                               \
  std::string ToJson() const {                                  \
    return ::lumenfort::ToJsonText<Self>(*this);                \
  }                                                             \
  template <typename Self = Type>                               \
  Self& FromJson(std::string_view text) {                       \
    return ::lumenfort::ReadJsonText<Self>(text, *this);        \
  }

namespace lumenfort {

// Any struct declared with RECORD.
template <typename T>
concept ModelBase = requires {
  T::kFieldNames;
};

// Reading and writing values with only the forward declaration of Json, which keeps headers light.
namespace json {

std::string_view TakeName(std::string_view& names);
void WithParsed(std::string_view text, const std::function<void(const Json&)>& use);
std::string Dumped(const std::function<void(Json&)>& fill);
void ReadMember(const Json& object, std::string_view key, const std::function<void(const Json&)>& read,
                const std::function<void()>& readNull);
void ReadMembers(const Json& object, const std::function<void(const std::string&, const Json&)>& read);
void ReadElements(const Json& array, const std::function<void(const Json&)>& read);
void MakeObject(Json& value);
void MakeArray(Json& value);
Json& AddMember(Json& object, std::string_view key);
Json& AddElement(Json& array);

void Read(const Json& value, bool& target);
void Read(const Json& value, int& target);
void Read(const Json& value, std::int64_t& target);
void Read(const Json& value, float& target);
void Read(const Json& value, double& target);
void Read(const Json& value, std::string& target);
void Write(Json& target, bool value);
void Write(Json& target, int value);
void Write(Json& target, std::int64_t value);
void Write(Json& target, float value);
void Write(Json& target, double value);
void Write(Json& target, const std::string& value);

template <typename T>
concept Optional = std::is_same_v<T, std::optional<typename T::value_type>>;
template <typename T>
concept Shared = std::is_same_v<T, std::shared_ptr<typename T::element_type>>;
template <typename T>
concept List = std::is_same_v<T, std::vector<typename T::value_type>>;
template <typename T>
concept Map = std::is_same_v<typename T::key_type, std::string>;
template <typename T>
concept Compound = std::is_enum_v<T> || Optional<T> || Shared<T> || List<T> || Map<T> || ModelBase<T>;

// What a null does to a field: a text, list, map or optional is left without value; anything else keeps.
template <typename T>
void ReadNull(T& target) {
  if constexpr (std::is_same_v<T, std::string> || List<T> || Map<T>) {
    target.clear();
  } else if constexpr (Optional<T>) {
    target.reset();
  }
}

template <Compound T>
void Read(const Json& value, T& target) {
  if constexpr (std::is_enum_v<T>) {
    int number = 0;
    Read(value, number);
    target = static_cast<T>(number);
  } else if constexpr (Optional<T>) {
    Read(value, target ? *target : target.emplace());
  } else if constexpr (Shared<T>) {
    if (!target) target = std::make_shared<typename T::element_type>();
    Read(value, *target);
  } else if constexpr (List<T>) {
    target.clear();
    ReadElements(value, [&](const Json& element) {
      typename T::value_type item{};
      Read(element, item);
      target.push_back(std::move(item));
    });
  } else if constexpr (Map<T>) {
    target.clear();
    ReadMembers(value, [&](const std::string& key, const Json& member) { Read(member, target[key]); });
  } else {
    std::string_view names = T::kFieldNames;
    target.VisitFields([&](auto&... fields) {
      (ReadMember(
           value, TakeName(names), [&fields](const Json& member) { Read(member, fields); },
           [&fields] { ReadNull(fields); }),
       ...);
    });
  }
}

template <Compound T>
void Write(Json& target, const T& value) {
  if constexpr (std::is_enum_v<T>) {
    Write(target, static_cast<int>(value));
  } else if constexpr (Optional<T> || Shared<T>) {
    if (value) Write(target, *value);
  } else if constexpr (List<T>) {
    MakeArray(target);
    for (const typename T::value_type& item : value) Write(AddElement(target), item);
  } else if constexpr (Map<T>) {
    MakeObject(target);
    for (const auto& [key, member] : value) Write(AddMember(target, key), member);
  } else {
    MakeObject(target);
    std::string_view names = T::kFieldNames;
    const auto writeField = [&]<typename Field>(const Field& field) {
      const std::string_view name = TakeName(names);
      if constexpr (Optional<Field> || Shared<Field>) {
        if (!field) return;
      }
      Write(AddMember(target, name), field);
    };
    value.VisitFields([&](const auto&... fields) { (writeField(fields), ...); });
  }
}

}  // namespace json

// The compact JSON text of a record, or of a list of them.
template <typename T>
std::string ToJsonText(const T& value) {
  return json::Dumped([&](Json& target) { json::Write(target, value); });
}

// Overwrites `target` from a text; throws JsonError.
template <typename T>
T& ReadJsonText(std::string_view text, T& target) {
  json::WithParsed(text, [&](const Json& value) { json::Read(value, target); });
  return target;
}

// A new record, or list of them, from a text; throws JsonError.
template <typename T>
T FromJsonText(std::string_view text) {
  T result{};
  ReadJsonText(text, result);
  return result;
}

}  // namespace lumenfort
